// Thornthwaite engine: the worked case of casos/ (two years at latitude 40, a station name
// with a comma) byte for byte under both separators, and every way the run refuses.

#include "engines/datos_etp.h"
#include "engines/ficheros_motor.h"
#include "engines/textos_motores.h"
#include "engines/thornthwaite.h"
#include "carpeta_prueba.h"

#include <cmath>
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

// Refusals before any year is computed: the message, the flag, and what the folder holds.
TEST_F(Thornthwaite, RechazosAntesDelPrimerAño) {
  const std::string protocolo_dos = "Soria, Observatorio\r\n 2 \r\n";
  struct Caso {
    const char* nombre;
    std::string informe, serie, años, latitud;
    std::vector<std::string> mensajes;
    std::set<std::string> ficheros;
    std::string protocolo;  // "" when it must not exist
  };
  const std::set<std::string> entradas = {"THORWAIT.INP", "est2tem.dat", "BALAN.OUT"};
  auto mas = [&](std::set<std::string> s) {
    s.insert(entradas.begin(), entradas.end());
    return s;
  };
  const std::vector<Caso> casos = {
      // The table holds fewer than 19 records: a latitude it lacks is read past its end.
      {"latitud fuera de la tabla", "i.txt", "s.txt", "2", "45", {kErrorCalculo},
       mas({"i.txt", "s.txt", "PROTOC.BAL"}), protocolo_dos},
      {"latitud no entera", "i.txt", "s.txt", "2", "40.5", {kErrorCalculo},
       mas({"i.txt", "s.txt", "PROTOC.BAL"}), protocolo_dos},
      {"más de 25 años", "i.txt", "s.txt", "26", "40", {kErrorCalculo},
       mas({"i.txt", "s.txt", "PROTOC.BAL"}), "Soria, Observatorio\r\n 26 \r\n"},
      {"faltan registros", "i.txt", "s.txt", "3", "40", {kErrorCalculo},
       mas({"i.txt", "s.txt", "PROTOC.BAL"}), "Soria, Observatorio\r\n 3 \r\n"},
      {"informe sin carpeta", "no/existe/i.txt", "s.txt", "2", "40", {kErrorCalculo},
       mas({"s.txt"}), ""},
      {"informe es el fichero de temperaturas", "est2tem.dat", "s.txt", "2", "40",
       {fichero_de_datos("est2tem.dat")}, entradas, ""},
      {"informe es el protocolo", "protoc.bal", "s.txt", "2", "40",
       {fichero_de_datos("protoc.bal")}, entradas, ""},
      {"informe es la serie", "i.txt", "i.txt", "2", "40", {fichero_de_datos("i.txt")}, entradas,
       ""},
      {"serie es la entrada", "i.txt", "THORWAIT.INP", "2", "40",
       {fichero_de_datos("THORWAIT.INP")}, entradas, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const auto& f : ficheros()) std::filesystem::remove(ruta(f));
    cajas.events.clear();
    error_calculo = 0;
    caso();
    entrada(c.informe, c.serie, c.años, c.latitud);
    escribir("BALAN.OUT", " 1.5\r\n");

    calculo_thornthwaite();

    std::vector<platform::Event> esperados;
    for (const auto& m : c.mensajes) esperados.push_back(platform::messageEvent(m));
    EXPECT_EQ(cajas.events, esperados);
    EXPECT_EQ(error_calculo, 1);
    EXPECT_EQ(ficheros(), c.ficheros);
    if (c.ficheros.count("i.txt")) {
      EXPECT_EQ(leer("i.txt"), "");
    }
    if (c.ficheros.count("s.txt")) {
      EXPECT_EQ(leer("s.txt"), "");
    }
    if (!c.protocolo.empty()) {
      EXPECT_EQ(leer("PROTOC.BAL"), c.protocolo);
    }
    EXPECT_EQ(leer("BALAN.OUT"), " 1.5\r\n");
    EXPECT_EQ(leer("est2tem.dat"), caso_("th_est2tem.dat"));
  }
}

// Only the first 19 records are searched; a latitude beyond them ends the run without a
// message, and without a result.
TEST_F(Thornthwaite, LatitudMasAllaDelRegistro19) {
  std::string tabla;
  for (int lat = 1; lat <= 20; ++lat) tabla += std::to_string(lat) + " 1 1 1 1 1 1 1 1 1 1 1 1\r\n";
  escribir("CORRETPT.DAT", tabla);
  caso();
  entrada("i.txt", "s.txt", "2", "20");
  calculo_thornthwaite();
  EXPECT_TRUE(cajas.events.empty());
  EXPECT_EQ(error_calculo, 1);
  EXPECT_EQ(leer("i.txt"), "");
  EXPECT_EQ(leer("s.txt"), "");
  EXPECT_EQ(leer("PROTOC.BAL"), "Soria, Observatorio\r\n 2 \r\n");
  EXPECT_EQ(ficheros().count("BALAN.OUT"), 0u);

  // Record 19 is still found.
  entrada("i.txt", "s.txt", "2", "19");
  error_calculo = 0;
  calculo_thornthwaite();
  EXPECT_EQ(error_calculo, 0);
  EXPECT_EQ(ficheros().count("BALAN.OUT"), 1u);
}

TEST_F(Thornthwaite, SinFicheroDeEntradaNoCreaNada) {
  calculo_thornthwaite();
  EXPECT_EQ(cajas.events, mensajes({kErrorCalculo}));
  EXPECT_EQ(error_calculo, 1);
  EXPECT_TRUE(ficheros().empty());
}

// A year that cannot be computed stops the run after the years before it, which stay
// complete; "BALAN.OUT" keeps the last complete run.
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
  const std::string informe = caso_("th_informe_punto.txt");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    cajas.events.clear();
    error_calculo = 0;
    caso();
    escribir("est2tem.dat", lineas(caso_("th_est2tem.dat"), 1) + c.segundo_año);
    escribir("BALAN.OUT", " 1.5\r\n");
    calculo_thornthwaite();
    EXPECT_EQ(cajas.events, mensajes({c.mensaje}));
    EXPECT_EQ(error_calculo, 1);
    EXPECT_EQ(leer("informe_th.txt"), informe.substr(0, informe.find('\f', 1)));
    EXPECT_EQ(leer("serie_th.txt"), lineas(caso_("th_serie.txt"), 13));
    EXPECT_EQ(leer("PROTOC.BAL"), lineas(caso_("th_PROTOC.BAL"), 9));
    EXPECT_EQ(leer("BALAN.OUT"), " 1.5\r\n");
    const std::string todo = leer("informe_th.txt") + leer("serie_th.txt") + leer("PROTOC.BAL");
    EXPECT_EQ(todo.find("NaN"), std::string::npos);
    EXPECT_EQ(todo.find("Inf"), std::string::npos);
  }
}

TEST_F(Thornthwaite, CeroAñosNoDaResultado) {
  caso();
  entrada("i.txt", "s.txt", "0", "40");
  escribir("BALAN.OUT", " 1.5\r\n");
  calculo_thornthwaite();
  EXPECT_TRUE(cajas.events.empty());
  EXPECT_EQ(error_calculo, 1);
  EXPECT_EQ(leer("i.txt"), "");
  EXPECT_EQ(leer("s.txt"), "");
  EXPECT_EQ(leer("PROTOC.BAL"), "Soria, Observatorio\r\n 0 \r\n");
  EXPECT_EQ(leer("BALAN.OUT"), "");
}

}  // namespace
