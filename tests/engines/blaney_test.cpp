// Blaney-Criddle engine: the worked case of casos/ (two years found after others in the
// temperature file, latitude 40.5, three crops) byte for byte under both separators, the
// limits, the zone shift, and every way the run refuses.

#include "engines/blaney.h"
#include "engines/datos_etp.h"
#include "engines/textos_motores.h"
#include "carpeta_prueba.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace textos_motores;

// Writes the engine's inputs into the test's folder. They are either the worked case from casos/
// or a single ETPBLANE.INP line, temperatures and crop shares built for one check.
class Blaney : public CarpetaPrueba {
 public:
  void caso() {
    copiar_caso("bc_ETPBLANE.INP", "ETPBLANE.INP");
    copiar_caso("bc_est1tem.dat", "est1tem.dat");
    copiar_caso("bc_CULTIVO.INP", "CULTIVO.INP");
  }
  void entrada(const std::string& años, const std::string& primero, const std::string& latitud,
               const std::string& zona = "1", const std::string& informe = "i.txt",
               const std::string& serie = "s.txt") {
    // The fields are a quoted report, the series name unquoted, the quoted temperature file, the
    // year count, the first year, a station, the latitude and the zone.
    escribir("ETPBLANE.INP", "\"" + informe + "\"," + serie + ",\"est1tem.dat\"," + años + "," +
                                 primero + ",\"Alcala\"," + latitud + "," + zona + "\r\n");
  }
  // Every year from `primero` on, all months at `t` degrees.
  void temperaturas_fijas(int primero, int n, double t) {
    // Writes one comma-separated run with no line breaks: each year, then its twelve values
    // written by localeForm with '.', whatever separator the test has set.
    std::string texto;
    for (int y = 0; y < n; ++y) {
      texto += std::to_string(primero + y) + ",";
      for (int m = 0; m < 12; ++m) texto += platform::localeForm(t, '.') + ",";
    }
    escribir("est1tem.dat", texto);
  }
  void cultivos(std::initializer_list<std::pair<int, const char*>> porcentajes) {
    // Index 0 is unused, so crop c sits at q[c]. Crops not listed get "0", and all kCultivos
    // values are written, each followed by a comma.
    std::array<std::string, kCultivos + 1> q;
    q.fill("0");
    for (const auto& [c, v] : porcentajes) q[c] = v;
    std::string texto;
    for (int c = 1; c <= kCultivos; ++c) texto += q[c] + ",";
    escribir("CULTIVO.INP", texto);
  }
  void limpiar() {
    // ficheros() leaves out the two tables, so they survive while inputs, outputs and subfolders
    // are removed.
    for (const auto& f : ficheros()) std::filesystem::remove_all(ruta(f));
    cajas.events.clear();
    error_calculo = 0;
  }
};

// The same inputs run under both separators. Only the report differs between them; the series,
// PROTOC.BAL and BALAN.OUT must each match one file.
TEST_F(Blaney, CasoResueltoAmbosSeparadores) {
  for (const auto& [sep, sufijo] : {std::pair{'.', "punto"}, std::pair{',', "coma"}}) {
    SCOPED_TRACE(sufijo);
    platform::ScopedDecimalSeparator separador(sep);
    caso();
    calculo_blaney();
    EXPECT_TRUE(cajas.events.empty());
    EXPECT_EQ(error_calculo, 0);
    EXPECT_EQ(leer("informe_bc.txt"), caso_(std::string("bc_informe_") + sufijo + ".txt"));
    EXPECT_EQ(leer("serie_bc.txt"), caso_("bc_serie.txt"));
    EXPECT_EQ(leer("PROTOC.BAL"), caso_("bc_PROTOC.BAL"));
    EXPECT_EQ(leer("BALAN.OUT"), caso_("bc_BALAN.OUT"));
  }
  // The case's file holds other years first, and the run keeps the two from 1989 on.
  EXPECT_EQ(años_blaney[1], 1989);
  EXPECT_EQ(años_blaney[2], 1990);
  // Only two years are computed, so the third row must keep its zero.
  EXPECT_EQ(etp_blaney[3][1], 0);  // emptied at the start of the run
}

// coeficiente_cultivo(crop, month) returns the list's text, for example "0.3" with no trailing
// zero. Month 1 is October and month 12 is September, as the zone test shows.
TEST_F(Blaney, CoeficientesDeLasListas) {
  EXPECT_EQ(coeficiente_cultivo(1, 1), "0.64");
  EXPECT_EQ(coeficiente_cultivo(1, 12), "0.41");
  EXPECT_EQ(coeficiente_cultivo(12, 8), "1.34");
  EXPECT_EQ(coeficiente_cultivo(20, 12), "0.3");
  // Outside Levante and Andalucía October takes September's coefficient.
  const TablaCultivos levante = coeficientes_zona(1), duero = coeficientes_zona(3);
  EXPECT_EQ(levante[1][1], 0.64);
  EXPECT_EQ(duero[1][1], 0.41);
  EXPECT_EQ(duero[1][2], 0.64);
  EXPECT_EQ(coeficientes_zona(2)[1][1], 0.64);
  EXPECT_EQ(coeficientes_zona(7)[1][1], 0.41);
  // The zone is a whole number: 1.4 and 2.5 are zone 1 and 2, 2.6 is zone 3.
  EXPECT_EQ(coeficientes_zona(1.4), levante);
  // 2.5 stays zone 2 rather than becoming 3.
  EXPECT_EQ(coeficientes_zona(2.5), coeficientes_zona(2));
  EXPECT_EQ(coeficientes_zona(2.6), duero);
}

TEST_F(Blaney, ZonaDelDueroDesplazaLosCoeficientes) {
  entrada("1", "2000", "40", "3");
  temperaturas_fijas(2000, 1, 20);
  cultivos({{1, "100"}});
  calculo_blaney();
  EXPECT_TRUE(cajas.events.empty());
  // At 20 degrees, 0.457 * 20 + 8.13 = 17.27. October then gives 17.27 * 0.41 * 7.70, about 54.5,
  // times a 100% crop share. EXPECT_EQ compares these doubles with no tolerance.
  const double octubre = 7.70, noviembre = 6.70;  // percentages of latitude 40 in the table
  EXPECT_EQ(etp_blaney[1][1], std::fabs(100 * ((0.457 * 20 + 8.13) * (0.41 * octubre)) / 100));
  EXPECT_EQ(etp_blaney[1][2], std::fabs(100 * ((0.457 * 20 + 8.13) * (0.64 * noviembre)) / 100));
  EXPECT_EQ(etp_blaney[1][5], 0);  // February: no coefficient at all
}

TEST_F(Blaney, LimitesAceptados) {
  // Latitudes 27 and 44 and counts 1 and 25 are the edges that pass. The test below refuses 26.9,
  // 44.1, 0 and 26.
  for (const auto& [latitud, años] : {std::pair{"27", 1}, std::pair{"44", 25}}) {
    SCOPED_TRACE(latitud);
    limpiar();
    entrada(std::to_string(años), "1970", latitud);
    temperaturas_fijas(1970, años, 15);
    cultivos({{11, "100"}});
    calculo_blaney();
    EXPECT_TRUE(cajas.events.empty());
    EXPECT_EQ(error_calculo, 0);
    const std::string anual = leer("BALAN.OUT");
    // BALAN.OUT carries one line per year.
    EXPECT_EQ(std::count(anual.begin(), anual.end(), '\n'), años);
  }
}

TEST_F(Blaney, PorcentajesConTolerancia) {
  // 25.1 + 25.1 + 25.1 + 24.7 is 100 in decimals, a hair above it in binary.
  entrada("1", "2000", "40");
  temperaturas_fijas(2000, 1, 20);
  cultivos({{1, "25.1"}, {2, "25.1"}, {3, "25.1"}, {4, "24.7"}});
  calculo_blaney();
  EXPECT_TRUE(cajas.events.empty());
  EXPECT_EQ(error_calculo, 0);

  // 100.1 warns, and the run completes.
  limpiar();
  // A total of 100.1 is reported with kPorcentajes and sets the flag, yet the report and BALAN.OUT
  // are still written.
  entrada("1", "2000", "40");
  temperaturas_fijas(2000, 1, 20);
  cultivos({{1, "50"}, {2, "50.1"}});
  calculo_blaney();
  EXPECT_EQ(cajas.events, mensajes({kPorcentajes}));
  EXPECT_EQ(error_calculo, 1);
  EXPECT_NE(leer("i.txt").find("E.T.P. ANUAL"), std::string::npos);
  EXPECT_EQ(ficheros().count("BALAN.OUT"), 1u);

  // The array holds crops 1 to 20 after the unused index 0. Exactly 100 passes and 100.01 is
  // excessive.
  EXPECT_FALSE(porcentajes_excesivos(std::array<double, 21>{0, 100}));
  EXPECT_TRUE(porcentajes_excesivos(std::array<double, 21>{0, 100.01}));
}

// Every refusal: one message, the flag, and every file of the folder as it was: the results
// of an earlier run and the inputs alike.
TEST_F(Blaney, Rechazos) {
  // Under ',' the latitude in the table's message appears as "40,25".
  platform::ScopedDecimalSeparator separador(',');
  struct Caso {
    const char* nombre;
    std::string años, latitud, informe;
    std::function<void(Blaney&)> preparar;
    std::string mensaje;
  };
  auto nada = [](Blaney&) {};
  const std::vector<Caso> casos = {
      {"latitud 26.9", "2", "26.9", "i.txt", nada, kLatitudBlaney},
      {"latitud 44.1", "2", "44.1", "i.txt", nada, kLatitudBlaney},
      {"cero años", "0", "40", "i.txt", nada, kAñosBlaney},
      {"26 años", "26", "40", "i.txt", nada, kAñosBlaney},
      {"latitud ausente de la tabla", "2", "40.25", "i.txt", nada,
       "La latitud 40,25 no está en la tabla corretpc.dat, que tiene las latitudes de 27 a 44 de medio en "
       "medio grado."},
      {"latitud ausente de 36 registros", "2", "40.25", "i.txt",
       [](Blaney& b) {
         std::string tabla;
         // Thirty-six records run from 27 to 44.5 by halves, with no 40.25, so the run gives
         // kCoeficientes instead of the message naming corretpc.dat.
         for (int i = 0; i < 36; ++i) tabla += std::to_string(27 + i / 2.0) + " 8 8 8 8 8 8 8 8 8 8 8 8 96\r\n";
         b.escribir("corretpc.dat", tabla);
       },
       kCoeficientes},
      {"tabla cortada", "2", "40", "i.txt", [](Blaney& b) { b.escribir("corretpc.dat", "27 8 8 8\r\n"); },
       kErrorCalculo},
      {"sin tabla", "2", "40", "i.txt",
       [](Blaney& b) { std::filesystem::remove(b.ruta("corretpc.dat")); }, mensaje_lectura(ruta("corretpc.dat"))},
      {"sin porcentajes de cultivo", "2", "40", "i.txt",
       [](Blaney& b) { std::filesystem::remove(b.ruta("CULTIVO.INP")); }, mensaje_lectura(ruta("CULTIVO.INP"))},
      {"primer año ausente", "2", "40", "i.txt",
       [](Blaney& b) { b.temperaturas_fijas(1950, 5, 12); }, kCargaDatos},
      {"años insuficientes", "2", "40", "i.txt",
       [](Blaney& b) { b.temperaturas_fijas(1989, 1, 12); }, kCargaDatos},
      {"informe sin carpeta", "2", "40", "no/hay/i.txt", nada, mensaje_escritura("no/hay/i.txt")},
      // The one rule: by path, link, hard link, "..", and the table in another case.
      {"informe es CULTIVO.INP", "2", "40", "cultivo.inp", nada,
       "No se puede escribir en cultivo.inp porque es uno de los ficheros de datos."},
      {"informe enlazado a las temperaturas", "2", "40", carpeta_ + "/otra/t",
       [](Blaney& b) { std::filesystem::create_symlink(b.ruta("est1tem.dat"), b.ruta("otra/t")); },
       "No se puede escribir en " + carpeta_ + "/otra/t porque es uno de los ficheros de datos."},
      {"informe con enlace duro a los cultivos", "2", "40", carpeta_ + "/otra/c",
       [](Blaney& b) { std::filesystem::create_hard_link(b.ruta("CULTIVO.INP"), b.ruta("otra/c")); },
       "No se puede escribir en " + carpeta_ + "/otra/c porque es uno de los ficheros de datos."},
      {"informe por ..", "2", "40", carpeta_ + "/otra/../ETPBLANE.INP", nada,
       "No se puede escribir en " + carpeta_ + "/otra/../ETPBLANE.INP porque es uno de los ficheros de datos."},
      {"informe es la tabla", "2", "40", carpeta_ + "/corretpc.dat", nada,
       "No se puede utilizar " + carpeta_ + "/corretpc.dat porque es un fichero del programa."},
      {"informe es la tabla en mayúsculas", "2", "40", "CORRETPC.DAT", nada,
       "No se puede utilizar CORRETPC.DAT porque es un fichero del programa."},
      // Two results in one file.
      {"informe es el protocolo", "2", "40", "Protoc.Bal", nada, fichero_de_datos("Protoc.Bal")},
  };
  // Each case rebuilds the folder: the subfolder otra for links, the worked case, a fresh table
  // and an input line starting in 1989. Earlier outputs read "antes" so that any overwrite shows.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    limpiar();
    std::filesystem::create_directory(ruta("otra"));
    caso();
    // A case may have replaced the table. copy_file refuses an existing target by default, so the
    // old table is removed first.
    std::filesystem::remove(ruta("corretpc.dat"));
    std::filesystem::copy_file(BRISALDE_SOURCE_DIR "/data/corretpc.dat", ruta("corretpc.dat"));
    entrada(c.años, "1989", c.latitud, "1", c.informe);
    for (const char* f : {"i.txt", "s.txt", "PROTOC.BAL", "BALAN.OUT"}) escribir(f, std::string("antes ") + f);
    c.preparar(*this);
    // The snapshot is taken after the case's changes, so only the run itself must leave the folder
    // untouched.
    const auto antes = contenido();

    EXPECT_FALSE(calculo_blaney());

    EXPECT_EQ(cajas.events, mensajes({c.mensaje}));
    // Every refusal sets the flag to 1 beside its single message box.
    EXPECT_EQ(error_calculo, 1);
    EXPECT_EQ(contenido(), antes);
  }
}

// Without ETPBLANE.INP the run stops at its read, naming that path, and creates no file beside the
// tables.
TEST_F(Blaney, SinFicheroDeEntradaNoCreaNada) {
  calculo_blaney();
  EXPECT_EQ(cajas.events, mensajes({mensaje_lectura(ruta("ETPBLANE.INP"))}));
  EXPECT_EQ(error_calculo, 1);
  EXPECT_TRUE(ficheros().empty());
}

}  // namespace
