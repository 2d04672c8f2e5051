// Thornthwaite engine: the worked case of casos/ (two years at latitude 40, a station name
// with a comma) byte for byte under both separators, and every way the run refuses.

#include "engines/datos_etp.h"
#include "engines/ficheros_motor.h"
#include "engines/textos_motores.h"
#include "engines/thornthwaite.h"
#include "carpeta_prueba.h"

#include <cmath>
#include <functional>
#include "platform/numtext.h"

namespace {

using namespace textos_motores;

class Thornthwaite : public CarpetaPrueba {
 public:
  void caso() {
    copiar_caso("th_THORWAIT.INP", "THORWAIT.INP");
    copiar_caso("th_est2tem.dat", "est2tem.dat");
  }
  void entrada(const std::string& informe, const std::string& serie, const std::string& años,
               const std::string& latitud) {
    escribir("THORWAIT.INP", "\"" + informe + "\"," + serie + ",\"est2tem.dat\"," + años +
                                 ",1990,\"Soria, Observatorio\"," + latitud + "\r\n");
  }
  // The first `n` lines of a text.
  static std::string lineas(const std::string& texto, int n) {
    size_t p = 0;
    for (int i = 0; i < n; ++i) p = texto.find("\r\n", p) + 2;
    return texto.substr(0, p);
  }
};

TEST_F(Thornthwaite, CasoResueltoAmbosSeparadores) {
  for (const auto& [sep, sufijo] : {std::pair{'.', "punto"}, std::pair{',', "coma"}}) {
    SCOPED_TRACE(sufijo);
    platform::ScopedDecimalSeparator separador(sep);
    caso();
    calculo_thornthwaite();
    EXPECT_TRUE(cajas.events.empty());
    EXPECT_EQ(error_calculo, 0);
    EXPECT_EQ(leer("informe_th.txt"), caso_(std::string("th_informe_") + sufijo + ".txt"));
    EXPECT_EQ(leer("serie_th.txt"), caso_("th_serie.txt"));
    EXPECT_EQ(leer("PROTOC.BAL"), caso_("th_PROTOC.BAL"));
    EXPECT_EQ(leer("BALAN.OUT"), caso_("th_BALAN.OUT"));
  }
  // The chart's table: rounded months and their plain sum.
  EXPECT_DOUBLE_EQ(etp_thornthwaite[1][1], 59.3);
  double suma = 0;
  for (int m = 1; m <= 12; ++m) suma += etp_thornthwaite[2][m];
  EXPECT_EQ(etp_thornthwaite[2][13], suma);
  // The balance side reads the station name whole, comma and all.
  const auto protocolo = motor::leer_protocolo();
  ASSERT_TRUE(protocolo.has_value());
  EXPECT_EQ(protocolo->estacion, "Soria, Observatorio");
  EXPECT_EQ(protocolo->años, 2);
  EXPECT_EQ(protocolo->primer_año, 1990);
}

TEST_F(Thornthwaite, FilasPosterioresConservanLaEjecucionAnterior) {
  etp_thornthwaite[3][5] = 42.5;
  caso();
  calculo_thornthwaite();
  EXPECT_EQ(etp_thornthwaite[3][5], 42.5);
}

TEST_F(Thornthwaite, NucleoDelAño) {
  TablaMeses t{}, f{}, indices{}, etp{};
  f.fill(1);
  // Heat index at its limit of 160 is computed; above it, or an exponent over 4.25, not.
  t.fill(5 * std::pow(160.0 / 12, 1 / 1.514));
  EXPECT_NE(thornthwaite_año(t, f, indices, etp).estado, AñoThornthwaite::Estado::Error);
  t.fill(25);
  t[3] = 0;  // a month at 0 °C has no evapotranspiration
  const auto r = thornthwaite_año(t, f, indices, etp);
  ASSERT_EQ(r.estado, AñoThornthwaite::Estado::Correcto);
  EXPECT_EQ(etp[3], 0);
  t.fill(0);
  EXPECT_EQ(thornthwaite_año(t, f, indices, etp).estado, AñoThornthwaite::Estado::Error);
  t.fill(10);
  t[7] = -0.1;
  EXPECT_EQ(thornthwaite_año(t, f, indices, etp).estado, AñoThornthwaite::Estado::Error);
  t.fill(45);
  EXPECT_EQ(thornthwaite_año(t, f, indices, etp).estado, AñoThornthwaite::Estado::FueraDeRango);
}

// Every refusal: its message, the flag, and every file of the folder as it was: the results
// of an earlier run (report, series, "PROTOC.BAL", "BALAN.OUT") and the inputs alike.
TEST_F(Thornthwaite, RechazosDejanCadaFicheroComoEstaba) {
  platform::ScopedDecimalSeparator separador(',');
  std::filesystem::create_directory(ruta("otra"));
  std::filesystem::create_symlink(ruta("est2tem.dat"), ruta("otra/enlace.txt"));
  struct Caso {
    const char* nombre;
    std::string informe, serie, años, latitud;
    std::string mensaje;
    std::function<void(Thornthwaite&)> preparar = [](Thornthwaite&) {};
  };
  const std::string enteros = ", que tiene las latitudes de 27 a 44 en grados enteros.";
  const std::vector<Caso> casos = {
      {"latitud no entera", "i.txt", "s.txt", "2", "40.4",
       "La latitud 40,4 no está en la tabla CORRETPT.DAT" + enteros},
      {"latitud fuera de la tabla", "i.txt", "s.txt", "2", "45",
       "La latitud 45 no está en la tabla CORRETPT.DAT" + enteros},
      // A report through a link to no file: the link stays, and no file appears behind it.
      {"informe enlazado a ningún fichero", carpeta_ + "/otra/colgante", "s.txt", "2", "40.4",
       "La latitud 40,4 no está en la tabla CORRETPT.DAT" + enteros,
       [](Thornthwaite& t) { std::filesystem::create_symlink(t.ruta("otra/nada"), t.ruta("otra/colgante")); }},
      {"cero años", "i.txt", "s.txt", "0", "40", "No hay ningún año que calcular."},
      {"más de 25 años", "i.txt", "s.txt", "26", "40", kErrorCalculo},
      {"faltan registros", "i.txt", "s.txt", "3", "40", kErrorCalculo},
      {"informe sin carpeta", "no/existe/i.txt", "s.txt", "2", "40", mensaje_escritura("no/existe/i.txt")},
      {"tabla sin registros", "i.txt", "s.txt", "2", "40", kErrorCalculo,
       [](Thornthwaite& t) { t.escribir("CORRETPT.DAT", "\r\n"); }},
      // The one rule: by path, link, hard link, "..", and a table of the program's in another case.
      {"informe es el fichero de temperaturas", "est2tem.dat", "s.txt", "2", "40",
       "No se puede escribir en est2tem.dat porque es uno de los ficheros de datos."},
      {"informe enlazado a las temperaturas", carpeta_ + "/otra/enlace.txt", "s.txt", "2", "40",
       "No se puede escribir en " + carpeta_ + "/otra/enlace.txt porque es uno de los ficheros de datos."},
      {"informe con enlace duro a las temperaturas", carpeta_ + "/otra/duro.txt", "s.txt", "2", "40",
       "No se puede escribir en " + carpeta_ + "/otra/duro.txt porque es uno de los ficheros de datos.",
       [](Thornthwaite& t) { std::filesystem::create_hard_link(t.ruta("est2tem.dat"), t.ruta("otra/duro.txt")); }},
      {"informe por ..", carpeta_ + "/otra/../est2tem.dat", "s.txt", "2", "40",
       "No se puede escribir en " + carpeta_ + "/otra/../est2tem.dat porque es uno de los ficheros de datos."},
      {"informe es la tabla en minúsculas", "corretpt.dat", "s.txt", "2", "40",
       "No se puede utilizar corretpt.dat porque es un fichero del programa."},
      {"serie es la entrada", "i.txt", "THORWAIT.INP", "2", "40",
       "No se puede escribir en THORWAIT.INP porque es uno de los ficheros de datos."},
      {"serie enlazada a la tabla", "i.txt", carpeta_ + "/otra/tabla", "2", "40",
       "No se puede utilizar " + carpeta_ + "/otra/tabla porque es un fichero del programa.",
       [](Thornthwaite& t) { std::filesystem::create_symlink(t.ruta("CORRETPT.DAT"), t.ruta("otra/tabla")); }},
      // Two results in one file.
      {"informe es el protocolo", "protoc.bal", "s.txt", "2", "40", fichero_de_datos("protoc.bal")},
      {"informe es la serie", "i.txt", "i.txt", "2", "40", fichero_de_datos("i.txt")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const char* f : {"otra/duro.txt", "otra/tabla", "otra/colgante"}) std::filesystem::remove(ruta(f));
    std::filesystem::remove(ruta("CORRETPT.DAT"));
    std::filesystem::copy_file(BRISALDE_SOURCE_DIR "/data/CORRETPT.DAT", ruta("CORRETPT.DAT"));
    cajas.events.clear();
    error_calculo = 0;
    caso();
    entrada(c.informe, c.serie, c.años, c.latitud);
    for (const char* f : {"i.txt", "s.txt", "PROTOC.BAL", "BALAN.OUT"}) escribir(f, std::string("antes ") + f);
    c.preparar(*this);
    const auto antes = contenido();

    EXPECT_FALSE(calculo_thornthwaite());

    EXPECT_EQ(cajas.events, mensajes({c.mensaje}));
    EXPECT_EQ(error_calculo, 1);
    EXPECT_EQ(contenido(), antes);
  }
}

// Only the first 19 records are searched; a latitude beyond them is one the table lacks.
TEST_F(Thornthwaite, LatitudMasAllaDelRegistro19) {
  std::string tabla;
  for (int lat = 1; lat <= 20; ++lat) tabla += std::to_string(lat) + " 1 1 1 1 1 1 1 1 1 1 1 1\r\n";
  escribir("CORRETPT.DAT", tabla);
  caso();
  entrada("i.txt", "s.txt", "2", "20");
  const auto antes = contenido();
  EXPECT_FALSE(calculo_thornthwaite());
  EXPECT_EQ(cajas.events, mensajes({"La latitud 20 no está en la tabla CORRETPT.DAT, que tiene las "
                                    "latitudes de 1 a 19 en grados enteros."}));
  EXPECT_EQ(error_calculo, 1);
  EXPECT_EQ(contenido(), antes);

  // Record 19 is still found.
  entrada("i.txt", "s.txt", "2", "19");
  error_calculo = 0;
  EXPECT_TRUE(calculo_thornthwaite());
  EXPECT_EQ(error_calculo, 0);
  EXPECT_EQ(ficheros().count("BALAN.OUT"), 1u);
}

TEST_F(Thornthwaite, SinFicheroDeEntradaNoCreaNada) {
  calculo_thornthwaite();
  EXPECT_EQ(cajas.events, mensajes({mensaje_lectura(ruta("THORWAIT.INP"))}));
  EXPECT_EQ(error_calculo, 1);
  EXPECT_TRUE(ficheros().empty());
}

// A year that cannot be computed stops the run: the years before it are written nowhere, and
// every result keeps the last complete run.
TEST_F(Thornthwaite, AñoImposibleDetieneElCalculo) {
  struct Caso {
    const char* nombre;
    const char* segundo_año;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"temperatura negativa", " 1991 15 10 7 -0.5 7 11 13 17 22 25 24 21 \r\n", kErrorCalculo},
      {"indice de calor nulo", " 1991 0 0 0 0 0 0 0 0 0 0 0 0 \r\n", kErrorCalculo},
      {"indice de calor mayor de 160", " 1991 40 40 40 40 40 40 40 40 40 40 40 40 \r\n",
       kNoEsPosible},
  };
  platform::ScopedDecimalSeparator separador('.');
  caso();
  ASSERT_TRUE(calculo_thornthwaite());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    cajas.events.clear();
    error_calculo = 0;
    escribir("est2tem.dat", lineas(caso_("th_est2tem.dat"), 1) + c.segundo_año);
    const auto antes = contenido();
    EXPECT_FALSE(calculo_thornthwaite());
    EXPECT_EQ(cajas.events, mensajes({c.mensaje}));
    EXPECT_EQ(error_calculo, 1);
    EXPECT_EQ(contenido(), antes);
  }
  // What stays is the complete run of the worked case.
  EXPECT_EQ(leer("informe_th.txt"), caso_("th_informe_punto.txt"));
  EXPECT_EQ(leer("BALAN.OUT"), caso_("th_BALAN.OUT"));
}

}  // namespace
