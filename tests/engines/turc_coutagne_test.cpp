// Turc-Coutagne engine: the worked case of casos/ (both methods, three years, one rainfall
// below Coutagne's range) byte for byte under both separators, and the refusals.

#include "engines/textos_motores.h"
#include "engines/turc_coutagne.h"
#include "carpeta_prueba.h"
#include "platform/numtext.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using namespace textos_motores;

class TurcCoutagne : public CarpetaPrueba {
 public:
  void caso() {
    copiar_caso("tc_TURCOUTA.INP", "TURCOUTA.INP");
    copiar_caso("tc_turn.inp", "turn.inp");
    copiar_caso("tc_est1tem.inp", "est1tem.inp");
  }
  void entrada(const std::string& informe, const std::string& años, const std::string& metodo) {
    escribir("TURCOUTA.INP", "\"" + informe + "\",\"Termo Sur\",\"turn.inp\",\"Pluvio Sur\"," +
                                 "\"est1tem.inp\"," + años + ",1990," + metodo + "\r\n");
  }
  void limpiar() {
    for (const auto& f : ficheros()) std::filesystem::remove_all(ruta(f));
    cajas.events.clear();
  }
};

TEST_F(TurcCoutagne, CasoResueltoAmbosSeparadores) {
  for (const auto& [sep, sufijo] : {std::pair{'.', "punto"}, std::pair{',', "coma"}}) {
    SCOPED_TRACE(sufijo);
    platform::ScopedDecimalSeparator separador(sep);
    limpiar();
    caso();
    calculo_turc_coutagne();
    EXPECT_EQ(cajas.events, mensajes({kAvisoTurc}));
    EXPECT_EQ(leer("informe_tc.txt"), caso_(std::string("tc_informe_") + sufijo + ".txt"));
    EXPECT_EQ(error_calculo, 0);
  }
}

TEST_F(TurcCoutagne, RangosDeLasFormulas) {
  // Turc: ETR never above the rainfall; below about 0.316 L it is the rainfall, with a warning.
  EXPECT_FALSE(etr_turc(10, 190).aviso);
  const Etr seco = etr_turc(10, 189);
  EXPECT_TRUE(seco.aviso);
  EXPECT_EQ(seco.etr, 189);
  // Coutagne at 10 °C holds between 275 and 1100 mm.
  EXPECT_FALSE(etr_coutagne(10, 275).aviso);
  EXPECT_FALSE(etr_coutagne(10, 1100).aviso);
  EXPECT_TRUE(etr_coutagne(10, 274).aviso);
  EXPECT_TRUE(etr_coutagne(10, 1101).aviso);
  EXPECT_EQ(etr_coutagne(10, 1101).etr, 1101);
}

TEST_F(TurcCoutagne, UnMetodoPorSeccion) {
  for (const auto& [metodo, turc, coutagne] :
       {std::tuple{"1", true, false}, std::tuple{"2", false, true}, std::tuple{"7", true, false}}) {
    SCOPED_TRACE(metodo);
    limpiar();
    caso();
    entrada("i.txt", "3", metodo);
    calculo_turc_coutagne();
    const std::string informe = leer("i.txt");
    EXPECT_EQ(informe.find("SEGUN TURC") != std::string::npos, turc);
    EXPECT_EQ(informe.find("SEGUN COUTAGNE") != std::string::npos, coutagne);
    EXPECT_EQ(std::count(informe.begin(), informe.end(), '\f'), 1);
  }
}

// Fifty years fill three pages of Turc: 20 year lines to a page.
TEST_F(TurcCoutagne, CincuentaAños) {
  std::string temperaturas, lluvias;
  for (int y = 1990; y < 2040; ++y) {
    temperaturas += std::to_string(y) + " 14\r\n";
    lluvias += std::to_string(y) + ",650\r\n";
  }
  escribir("turn.inp", temperaturas);
  escribir("est1tem.inp", lluvias);
  entrada("i.txt", "50", "1");
  calculo_turc_coutagne();
  EXPECT_TRUE(cajas.events.empty());
  const std::string informe = leer("i.txt");
  EXPECT_EQ(std::count(informe.begin(), informe.end(), '\f'), 3);
  EXPECT_NE(informe.find(" PAG.- 3 "), std::string::npos);
  EXPECT_NE(informe.find(" 2039 "), std::string::npos);
}

// Every refusal: its messages, and every file of the folder as it was, an earlier report
// included.
TEST_F(TurcCoutagne, Rechazos) {
  struct Caso {
    const char* nombre;
    std::string informe, años;
    std::function<void(TurcCoutagne&)> preparar;
    std::vector<std::string> mensajes;
  };
  auto nada = [](TurcCoutagne&) {};
  auto quitar = [](const char* nombre) {
    return [nombre](TurcCoutagne& t) { std::filesystem::remove(t.ruta(nombre)); };
  };
  const std::vector<Caso> casos = {
      {"cero años", "i.txt", "0", nada, {kAñosTurc}},
      {"51 años", "i.txt", "51", nada, {kAñosTurc}},
      {"sin temperaturas", "i.txt", "3", quitar("turn.inp"), {mensaje_lectura(ruta("turn.inp")), kCargaFichero}},
      {"sin lluvias", "i.txt", "3", quitar("est1tem.inp"), {kCargaFichero}},
      {"lluvias sin el primer año", "i.txt", "3",
       [](TurcCoutagne& t) { t.escribir("est1tem.inp", "1991,250\r\n1992,845.9\r\n"); }, {kCargaFichero}},
      {"lluvias cortas", "i.txt", "4", nada, {kCargaFichero}},
      {"informe sin carpeta", "no/hay/i.txt", "3", nada, {mensaje_escritura("no/hay/i.txt"), kCargaFichero}},
      // The one rule: by path, link, hard link, "..", and a table of the program's.
      {"informe es el fichero de lluvias", "EST1TEM.INP", "3", nada,
       {"No se puede escribir en EST1TEM.INP porque es uno de los ficheros de datos."}},
      {"informe enlazado a las temperaturas", carpeta_ + "/otra/t", "3",
       [](TurcCoutagne& t) { std::filesystem::create_symlink(t.ruta("turn.inp"), t.ruta("otra/t")); },
       {"No se puede escribir en " + carpeta_ + "/otra/t porque es uno de los ficheros de datos."}},
      {"informe con enlace duro a la entrada", carpeta_ + "/otra/e", "3",
       [](TurcCoutagne& t) { std::filesystem::create_hard_link(t.ruta("TURCOUTA.INP"), t.ruta("otra/e")); },
       {"No se puede escribir en " + carpeta_ + "/otra/e porque es uno de los ficheros de datos."}},
      {"informe por ..", carpeta_ + "/otra/../turn.inp", "3", nada,
       {"No se puede escribir en " + carpeta_ + "/otra/../turn.inp porque es uno de los ficheros de datos."}},
      {"informe es una tabla en minúsculas", "corretpt.dat", "3", nada,
       {"No se puede utilizar corretpt.dat porque es un fichero del programa."}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    limpiar();
    std::filesystem::create_directory(ruta("otra"));
    caso();
    entrada(c.informe, c.años, "3");
    escribir("i.txt", "antes");
    c.preparar(*this);
    const auto antes = contenido();
    EXPECT_FALSE(calculo_turc_coutagne());
    std::vector<platform::Event> esperados;
    for (const auto& m : c.mensajes) esperados.push_back(platform::messageEvent(m));
    EXPECT_EQ(cajas.events, esperados);
    EXPECT_EQ(contenido(), antes);
  }
}

TEST_F(TurcCoutagne, SinFicheroDeEntrada) {
  // Each failing step says so, until the missing years end the run; the report, which the
  // missing file does not name, by the general message.
  calculo_turc_coutagne();
  EXPECT_EQ(cajas.events, mensajes({mensaje_lectura(ruta("TURCOUTA.INP")), kErrorCalculo, kAñosTurc}));
  EXPECT_TRUE(ficheros().empty());
  EXPECT_EQ(error_calculo, 0);
}

}  // namespace
