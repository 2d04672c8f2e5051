// The runners: each engine's input and data files byte for byte under both decimal
// separators, the report shown, the balance runner's copies and report copy, and the checks
// of the calculation command.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <set>
#include <chrono>
#include <thread>
#include <filesystem>
#include <optional>

#include "engines/textos_motores.h"
#include "platform/cp1252.h"
#include "platform/folder_lock.h"
#include "etp_prueba.h"
#include "workbench/etp_ejecutores.h"
#include "workbench/etp_mascaras.h"
#include "workbench/etp_textos.h"
#include "common/escritura.h"
#include "common/salidas.h"

namespace {

using namespace etp;
using namespace etp_prueba;
using platform::Event;
using platform::messageEvent;
namespace textos = etp::textos;

class Ejecutores : public ConSeparador {
 public:
  // A Thornthwaite run of two years from 1990 at latitude 40, report and series elsewhere.
  CajasEtp cajas_thornthwaite() {
    CajasEtp c;
    c.salida = carpeta.otra("informe.txt");
    c.ficheroETP = carpeta.otra("serie.txt");
    c.años = "2";
    c.primer = "1990";
    c.estacion = "Soria, Observatorio";
    c.latitud = "40";
    return c;
  }
  Event visor(const std::string& ruta) { return {Event::Kind::Start, programa_visor() + "|" + ruta, ""}; }
};

// No two names of the program's folder differ only in letter case.
void sin_nombres_que_solo_difieren_en_mayusculas(const Carpeta& carpeta) {
  std::set<std::string> nombres;
  for (const auto& f : std::filesystem::directory_iterator(carpeta.programa.str())) {
    std::string n = f.path().filename().string();
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char ch) { return std::tolower(ch); });
    EXPECT_TRUE(nombres.insert(n).second) << n;
  }
}

const char kEst2tem[] =
    " 1990 16.2 11.5 8.1 7 8.4 10.9 12.8 16.5 21 24.3 24 20.6 \r\n"
    " 1991 15 10.2 7.5 6.3 7.9 11.4 13 17.2 22.1 25 24.8 21.3 \r\n";

TEST_P(Ejecutores, ThornthwaiteEscribeSusEntradasConPuntoYDejaLaTablaComoEsta) {
  poner_temperaturas(estado);
  const CajasEtp c = cajas_thornthwaite();
  thorwaitc(c, estado, false);
  EXPECT_EQ(leer(carpeta.prog("THORWAIT.INP")),
            "\"" + c.salida + "\"," + c.ficheroETP + ",\"est2tem.dat\",2,1990,\"Soria, Observatorio\",40\r\n");
  EXPECT_EQ(leer(carpeta.prog("est2tem.dat")), kEst2tem);
  // The grid keeps the text as typed.
  EXPECT_EQ(estado.tabla_temperaturas[0].temperatura, dec("16", "2"));
  // The engine ran: its report is where the box says, and nothing was opened.
  EXPECT_TRUE(platform::isRegularFile(c.salida));
  EXPECT_EQ(error_calculo, 0);
  EXPECT_TRUE(desktop.events.empty());
}

// The numbers of an input line: the box read with a decimal point, written back with one.
TEST_P(Ejecutores, NumerosDeLaLineaDeEntrada) {
  const std::pair<const char*, const char*> casos[] = {
      {"40.5", "40.5"}, {"40,5", "40"}, {"", "0"}, {"0.5", ".5"}, {" 41", "41"}, {"abc", "0"}};
  for (const auto& [latitud, escrito] : casos) {
    CajasEtp c = cajas_thornthwaite();
    c.latitud = latitud;
    c.años = "0";
    ASSERT_TRUE(entradas_thornthwaite(c, estado));
    const std::string linea = leer(carpeta.prog("THORWAIT.INP"));
    EXPECT_EQ(linea.substr(linea.rfind(',') + 1), std::string(escrito) + "\r\n") << latitud;
    EXPECT_EQ(leer(carpeta.prog("est2tem.dat")), "") << latitud;
  }
}

TEST_P(Ejecutores, BlaneyEscribeEntradaTemperaturasYCultivos) {
  poner_temperaturas(estado);
  estado.zona_climatica = 3;
  CajasEtp c = cajas_thornthwaite();
  c.latitud = "40.5";
  for (int k = 1; k <= kCultivos; ++k) c.cultivo[static_cast<size_t>(k)] = cero_cultivo(sep());
  c.cultivo[1] = dec("40", "0");
  c.cultivo[11] = dec("35", "5");
  c.cultivo[15] = dec("24", "5");
  ASSERT_TRUE(entradas_blaney(c, estado));
  EXPECT_EQ(leer(carpeta.prog("ETPBLANE.INP")),
            "\"" + c.salida + "\"," + c.ficheroETP + ",\"est1tem.dat\",2,1990,\"Soria, Observatorio\",40.5,3\r\n");
  EXPECT_EQ(leer(carpeta.prog("est1tem.dat")),
            " 1990 16.2,11.5,8.1,7,8.4,10.9,12.8,16.5,21,24.3,24,20.6, 1991 15,10.2,7.5,6.3,7.9,11.4,13,17.2,22.1,25,24.8,21.3,");
  EXPECT_EQ(leer(carpeta.prog("CULTIVO.INP")),
            "40.0,00.0,00.0,00.0,00.0,00.0,00.0,00.0,00.0,00.0,35.5,00.0,00.0,00.0,24.5,00.0,00.0,00.0,00.0,00.0,");
  EXPECT_EQ(c.cultivo[11], dec("35", "5"));
}

TEST_P(Ejecutores, TurcCoutagnePoneLosPuntosEnLaTablaYAbreSiempreElInforme) {
  const double temperaturas[] = {14.8, 10.5, 15.6};
  const double lluvias[] = {612.4, 700, 845.9};
  for (size_t i = 0; i < 3; ++i) {
    estado.tabla_temperaturas[i].temperatura = platform::localeForm(temperaturas[i]);
    estado.tabla_pluviometria[i].pluviometria = platform::localeForm(lluvias[i]);
  }
  estado.metodo_turc = 3;
  CajasEtp c;
  c.salida = carpeta.otra("turc.txt");
  c.estacion = "Termo Sur";
  c.estacionplu = "Pluvio Sur";
  c.años = "3";
  c.primer = "1990";
  turcoutac(c, estado);
  EXPECT_EQ(leer(carpeta.prog("TURCOUTA.INP")),
            "\"" + c.salida + "\",\"Termo Sur\",\"turn.inp\",\"Pluvio Sur\",\"est1tem.inp\",3,1990,3\r\n");
  EXPECT_EQ(leer(carpeta.prog("est1tem.inp")), " 1990 ,612.4\r\n 1991 ,700\r\n 1992 ,845.9\r\n");
  EXPECT_EQ(leer(carpeta.prog("turn.inp")), " 1990 14.8\r\n 1991 10.5\r\n 1992 15.6\r\n");
  EXPECT_EQ(estado.tabla_temperaturas[0].temperatura, "14.8");
  EXPECT_EQ(estado.tabla_pluviometria[2].pluviometria, "845.9");
  // Opened whatever the view option, with a copy left in the program's folder.
  EXPECT_EQ(desktop.events, std::vector<Event>{visor(c.salida)});
  EXPECT_EQ(leer(carpeta.prog("turc.txt")), leer(c.salida));
}

TEST_P(Ejecutores, ElInformeSeCopiaALaCarpetaDelProgramaSoloDesdeFuera) {
  poner_temperaturas(estado);
  CajasEtp c = cajas_thornthwaite();
  thorwaitc(c, estado, true);
  EXPECT_EQ(desktop.events, std::vector<Event>{visor(c.salida)});
  EXPECT_EQ(leer(carpeta.prog("informe.txt")), leer(c.salida));

  // A bare name lies in the program's folder already: opened there, nothing copied.
  desktop.events.clear();
  c.salida = "propio.txt";
  thorwaitc(c, estado, true);
  EXPECT_EQ(desktop.events, std::vector<Event>{visor(carpeta.prog("propio.txt"))});
  EXPECT_TRUE(platform::isRegularFile(carpeta.prog("propio.txt")));

  // A report named like a file of the program never replaces it: its copy takes a name of its
  // own, and no two names of the folder differ only in letter case.
  desktop.events.clear();
  platform::writeFileBytes(carpeta.prog("ETP.txt"), "ayuda");
  c.salida = carpeta.otra("etp.TXT");
  thorwaitc(c, estado, true);
  EXPECT_EQ(leer(carpeta.prog("ETP.txt")), "ayuda");
  EXPECT_EQ(leer(carpeta.prog("usuario_etp.TXT")), leer(c.salida));
  EXPECT_EQ(desktop.events, std::vector<Event>{visor(c.salida)});
  // Nor the series the run wrote there, nor an engine's input.
  c.salida = carpeta.otra("serie.txt");
  c.ficheroETP = carpeta.prog("SERIE.TXT");
  thorwaitc(c, estado, true);
  EXPECT_EQ(leer(carpeta.prog("SERIE.TXT")).substr(0, 8), " 1990 \r\n");
  EXPECT_EQ(leer(carpeta.prog("usuario_serie.txt")), leer(c.salida));
  estado.tabla_temperaturas[0].temperatura = "14.8";
  estado.tabla_pluviometria[0].pluviometria = "612";
  c.años = "1";
  c.salida = carpeta.otra("turn.inp");
  ASSERT_TRUE(turcoutac(c, estado));
  EXPECT_EQ(leer(carpeta.prog("turn.inp")), " 1990 14.8\r\n");
  EXPECT_EQ(leer(carpeta.prog("usuario_turn.inp")), leer(c.salida));
  sin_nombres_que_solo_difieren_en_mayusculas(carpeta);
}

TEST_P(Ejecutores, UnaEntradaQueNoSePuedeEscribirParaLaEjecucion) {
  std::filesystem::create_directory(carpeta.prog("THORWAIT.INP"));
  poner_temperaturas(estado);
  const CajasEtp c = cajas_thornthwaite();
  EXPECT_FALSE(calcular(kThornthwaite, c, estado, true, true));
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(mensaje_escritura(carpeta.prog("THORWAIT.INP")))});
  EXPECT_EQ(error_calculo, 1);
  EXPECT_FALSE(platform::isRegularFile(c.salida));
}

// What no run may write over, per runner: the files its engine reads (by path, link, hard
// link, ".."), the program's tables (in any letter case) and its exchange files. Each case is
// refused with its message before anything is written: a complete earlier run's report, series
// and "BALAN.OUT" stay byte for byte, and neither viewer nor chart follows. So does a run
// that its engine refuses. "PROTOC.BAL" then tells the balance that the last Thornthwaite or
// Blaney-Criddle run did not complete: it holds the station line alone.
TEST_P(Ejecutores, RechazosDejanCadaFicheroComoEstaba) {
  poner_temperaturas(estado);
  for (size_t i = 0; i < 2; ++i) estado.tabla_pluviometria[i].pluviometria = "600";
  const double anuales[] = {14.8, 10.5};
  const auto previa = [&](int metodo) {
    CajasEtp c = cajas_thornthwaite();
    for (int k = 1; k <= kCultivos; ++k) c.cultivo[static_cast<size_t>(k)] = cero_cultivo(sep());
    c.cultivo[1] = dec("100", "0");
    if (metodo == kTurcCoutagne) {
      for (size_t i = 0; i < 2; ++i) estado.tabla_temperaturas[i].temperatura = platform::localeForm(anuales[i]);
    } else {
      poner_temperaturas(estado);
    }
    return c;
  };
  std::filesystem::create_symlink(carpeta.prog("THORWAIT.INP"), carpeta.otra("enlace_entrada"));
  std::filesystem::create_symlink(carpeta.prog("corretpc.dat"), carpeta.otra("enlace_tabla"));
  std::filesystem::create_symlink(carpeta.prog("turn.inp"), carpeta.otra("enlace_turn"));
  const auto datos = [](const std::string& ruta) {
    return "No se puede escribir en " + ruta + " porque es uno de los ficheros de datos.";
  };
  const auto programa = [](const std::string& ruta) {
    return "No se puede utilizar " + ruta + " porque es un fichero del programa.";
  };
  struct Caso {
    const char* nombre;
    int metodo;
    std::function<void(CajasEtp&)> cambiar;
    std::string mensaje;
    std::function<void()> enlazar = [] {};
  };
  const std::string lat = sep() == ',' ? "40,4" : "40.4";
  const std::vector<Caso> casos = {
      {"informe es las temperaturas", kThornthwaite, [&](CajasEtp& c) { c.salida = carpeta.prog("est2tem.dat"); },
       datos(carpeta.prog("est2tem.dat"))},
      {"informe enlazado a la entrada", kThornthwaite, [&](CajasEtp& c) { c.salida = carpeta.otra("enlace_entrada"); },
       datos(carpeta.otra("enlace_entrada"))},
      {"informe con enlace duro a las temperaturas", kThornthwaite,
       [&](CajasEtp& c) { c.salida = carpeta.otra("duro"); }, datos(carpeta.otra("duro")),
       [&] { std::filesystem::create_hard_link(carpeta.prog("est2tem.dat"), carpeta.otra("duro")); }},
      {"informe por ..", kThornthwaite, [&](CajasEtp& c) { c.salida = carpeta.por_arriba("est2tem.dat"); },
       datos(carpeta.por_arriba("est2tem.dat"))},
      {"informe es la tabla en minúsculas", kThornthwaite,
       [&](CajasEtp& c) { c.salida = carpeta.prog("corretpt.dat"); }, programa(carpeta.prog("corretpt.dat"))},
      {"serie es la tabla", kThornthwaite, [&](CajasEtp& c) { c.ficheroETP = carpeta.prog("CORRETPT.DAT"); },
       programa(carpeta.prog("CORRETPT.DAT"))},
      {"informe es el protocolo", kThornthwaite, [&](CajasEtp& c) { c.salida = "protoc.bal"; },
       programa("protoc.bal")},
      {"latitud que la tabla no tiene", kThornthwaite, [&](CajasEtp& c) { c.latitud = "40.4"; },
       "La latitud " + lat + " no está en la tabla CORRETPT.DAT, que tiene las latitudes de 27 a 44 en grados enteros."},
      {"ningún año", kThornthwaite, [&](CajasEtp& c) { c.años = "0"; }, textos_motores::kSinAños},
      {"informe es los cultivos", kBlaney, [&](CajasEtp& c) { c.salida = carpeta.prog("CULTIVO.INP"); },
       datos(carpeta.prog("CULTIVO.INP"))},
      {"serie enlazada a la tabla", kBlaney, [&](CajasEtp& c) { c.ficheroETP = carpeta.otra("enlace_tabla"); },
       programa(carpeta.otra("enlace_tabla"))},
      {"latitud que la tabla de Blaney no tiene", kBlaney, [&](CajasEtp& c) { c.latitud = "40.25"; },
       "La latitud " + (sep() == ',' ? std::string("40,25") : "40.25") +
           " no está en la tabla corretpc.dat, que tiene las latitudes de 27 a 44 de medio en medio grado."},
      {"informe enlazado a las temperaturas anuales", kTurcCoutagne,
       [&](CajasEtp& c) { c.salida = carpeta.otra("enlace_turn"); }, datos(carpeta.otra("enlace_turn"))},
      {"informe con enlace duro a las lluvias", kTurcCoutagne, [&](CajasEtp& c) { c.salida = carpeta.otra("duro"); },
       datos(carpeta.otra("duro")),
       [&] { std::filesystem::create_hard_link(carpeta.prog("est1tem.inp"), carpeta.otra("duro")); }},
      {"Turc-Coutagne sin años", kTurcCoutagne, [&](CajasEtp& c) { c.años = "0"; }, textos_motores::kAñosTurc},
      // Links to files not there yet: judged by where they lead, and left as they are.
      {"informe enlazado a una ayuda aún no instalada", kThornthwaite,
       [&](CajasEtp& c) { c.salida = carpeta.otra("enlace_ayuda"); }, programa(carpeta.otra("enlace_ayuda")),
       [&] { std::filesystem::create_symlink(carpeta.prog("ETP.txt"), carpeta.otra("enlace_ayuda")); }},
      {"serie enlazada a un fichero que aún no existe en una ejecución detenida", kThornthwaite,
       [&](CajasEtp& c) {
         c.ficheroETP = carpeta.otra("enlace_nuevo");
         c.latitud = "40.4";
       },
       "La latitud " + lat + " no está en la tabla CORRETPT.DAT, que tiene las latitudes de 27 a 44 en grados enteros.",
       [&] { std::filesystem::create_symlink("nuevo.txt", carpeta.otra("enlace_nuevo")); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    std::filesystem::remove(carpeta.otra("duro"));
    // A complete earlier run of the method.
    CajasEtp c = previa(caso.metodo);
    const bool completa = caso.metodo == kThornthwaite ? thorwaitc(c, estado, true)
                          : caso.metodo == kBlaney     ? etpblanec(c, estado, true)
                                                       : turcoutac(c, estado);
    ASSERT_TRUE(completa);
    caso.enlazar();
    previa(caso.metodo);
    desktop.events.clear();
    const auto antes = carpeta.contenido();

    caso.cambiar(c);
    EXPECT_FALSE(calcular(caso.metodo, c, estado, true, true));

    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(caso.mensaje)});
    EXPECT_EQ(carpeta.contenido(),
              caso.metodo == kTurcCoutagne ? antes : carpeta.sin_ejecucion_completa(antes, c.estacion));
  }
}

// A run refused with no earlier results: while its message is on screen, as after it, no
// output of the run stands under its name (the report, the ETP series, the exchange files).
TEST_P(Ejecutores, UnaEjecucionRechazadaNoDejaSalidasNiMientrasAvisa) {
  const std::string lat = sep() == ',' ? "40,4" : "40.4";
  struct Caso {
    const char* nombre;
    int metodo;
    std::function<void(CajasEtp&)> cambiar;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"Thornthwaite, latitud", kThornthwaite, [](CajasEtp& c) { c.latitud = "40.4"; },
       "La latitud " + lat + " no está en la tabla CORRETPT.DAT, que tiene las latitudes de 27 a 44 en grados enteros."},
      {"Thornthwaite, sin años", kThornthwaite, [](CajasEtp& c) { c.años = "0"; }, textos_motores::kSinAños},
      {"Blaney-Criddle, latitud", kBlaney, [](CajasEtp& c) { c.latitud = "40.25"; },
       "La latitud " + (sep() == ',' ? std::string("40,25") : "40.25") +
           " no está en la tabla corretpc.dat, que tiene las latitudes de 27 a 44 de medio en medio grado."},
      {"Turc-Coutagne, sin años", kTurcCoutagne, [](CajasEtp& c) { c.años = "0"; }, textos_motores::kAñosTurc},
      {"balance sin protocolo", kBalance,
       [&](CajasEtp& c) {
         platform::writeFileBytes(c.ficheroETP, " 1990 \r\n");
         c.FicheroPrec = carpeta.otra("lluvia.txt");
         platform::writeFileBytes(c.FicheroPrec, "1990,1,2,3,4,5,6,7,8,9,10,11,12\r\n");
         c.SalidaBalance = carpeta.otra("balance.txt");
       },
       mensaje_lectura(carpeta.prog("PROTOC.BAL"))},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    poner_temperaturas(estado);
    CajasEtp c = cajas_thornthwaite();
    for (int k = 1; k <= kCultivos; ++k) c.cultivo[static_cast<size_t>(k)] = cero_cultivo(sep());
    c.cultivo[1] = dec("100", "0");
    caso.cambiar(c);
    const std::vector<std::string> salidas = {c.salida, c.SalidaBalance, carpeta.prog("informe.txt"),
                                              carpeta.prog("balance.txt"), carpeta.prog("PROTOC.BAL"),
                                              carpeta.prog("BALAN.OUT")};
    const std::string serie = caso.metodo == kBalance ? std::string() : c.ficheroETP;
    const auto ninguna = [&](const std::string&) {
      for (const std::string& f : salidas)
        if (!f.empty()) EXPECT_FALSE(std::filesystem::exists(f)) << f;
      if (!serie.empty()) EXPECT_FALSE(std::filesystem::exists(serie)) << serie;
    };
    desktop.events.clear();
    desktop.whileShown = ninguna;
    EXPECT_FALSE(calcular(caso.metodo, c, estado, true, true));
    desktop.whileShown = nullptr;
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(caso.mensaje)});
    ninguna({});
    std::filesystem::remove(c.ficheroETP);
  }
}

// A value typed in the grids with which an engine's sums, squares or powers are no finite
// number stops the run before anything is written, naming the engine's data file and the
// year: no report, series or chart shows "Infinity".
TEST_P(Ejecutores, UnValorDemasiadoGrandeDetieneElMotorYNombraElAño) {
  struct Caso {
    const char* nombre;
    int metodo;
    std::function<void()> poner;
    std::string mensaje;
  };
  const auto excesivo = [](const std::string& fichero, const char* año) {
    return "El fichero " + fichero + " tiene en el año " + año + " un valor demasiado grande para el cálculo.";
  };
  const auto anuales = [&](const char* t0, const char* t1, const char* p0, const char* p1) {
    estado.tabla_temperaturas[0].temperatura = t0;
    estado.tabla_temperaturas[1].temperatura = t1;
    estado.tabla_pluviometria[0].pluviometria = p0;
    estado.tabla_pluviometria[1].pluviometria = p1;
  };
  const Caso casos[] = {
      {"Blaney-Criddle, una temperatura", kBlaney,
       [&] {
         poner_temperaturas(estado);
         estado.tabla_temperaturas[12].temperatura = "1E+308";
       },
       excesivo(carpeta.prog("est1tem.dat"), "1991")},
      {"Turc, el cuadrado de una lluvia", kTurcCoutagne, [&] { anuales("14", "10", "600", "1E+200"); },
       excesivo(carpeta.prog("est1tem.inp"), "1991")},
      {"Turc, la potencia de una temperatura", kTurcCoutagne, [&] { anuales("1E+120", "10", "600", "500"); },
       excesivo(carpeta.prog("turn.inp"), "1990")},
      // Thornthwaite's heat index of such a year is out of its range: the engine's own refusal.
      {"Thornthwaite, una temperatura", kThornthwaite,
       [&] {
         poner_temperaturas(estado);
         estado.tabla_temperaturas[12].temperatura = "1E+308";
       },
       textos_motores::kNoEsPosible},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CajasEtp c = cajas_thornthwaite();
    for (int k = 1; k <= kCultivos; ++k) c.cultivo[static_cast<size_t>(k)] = cero_cultivo(sep());
    c.cultivo[1] = dec("100", "0");
    caso.poner();
    desktop.events.clear();
    EXPECT_FALSE(calcular(caso.metodo, c, estado, true, true));
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(caso.mensaje)});
    for (const std::string& f : {c.salida, c.ficheroETP, carpeta.prog("informe.txt"), carpeta.prog("PROTOC.BAL"),
                                 carpeta.prog("BALAN.OUT")})
      EXPECT_FALSE(std::filesystem::exists(f)) << f;
  }
}

// Names and texts that go into an engine's input file, with a character that Windows-1252
// lacks: the run stops with the message that names the character before anything is
// written, so nothing is ever written as "?". Earlier results stay byte for byte, but for the
// protocol of a Thornthwaite or Blaney-Criddle run that did not complete.
TEST_P(Ejecutores, UnCaracterQueWindows1252NoTieneDetieneLaEjecucion) {
  poner_temperaturas(estado);
  ASSERT_TRUE(thorwaitc(cajas_thornthwaite(), estado, false));
  platform::writeFileBytes(carpeta.otra("lluvia.txt"), "1990,1,2,3,4,5,6,7,8,9,10,11,12\r\n");
  struct Caso {
    int metodo;
    std::function<void(CajasEtp&)> cambiar;
    char32_t caracter;
  };
  const std::vector<Caso> casos = {
      {kThornthwaite, [&](CajasEtp& c) { c.salida = carpeta.otra("ΔP.txt"); }, U'Δ'},
      {kThornthwaite, [&](CajasEtp& c) { c.ficheroETP = carpeta.otra("serie₂.txt"); }, U'₂'},
      {kThornthwaite, [](CajasEtp& c) { c.estacion = "Łódź"; }, U'Ł'},
      {kBlaney, [](CajasEtp& c) { c.estacion = "Soria 🌧"; }, U'🌧'},
      {kBlaney, [&](CajasEtp& c) { c.ficheroETP = carpeta.otra("ETP Δ.txt"); }, U'Δ'},
      {kTurcCoutagne, [](CajasEtp& c) { c.estacionplu = "Pluvio ₂"; }, U'₂'},
      {kTurcCoutagne, [&](CajasEtp& c) { c.salida = carpeta.otra("informe😀.txt"); }, U'😀'},
      {kBalance, [&](CajasEtp& c) { c.SalidaBalance = carpeta.otra("balanceŁ.txt"); }, U'Ł'},
      {kBalance, [&](CajasEtp& c) { c.FicheroPrec = carpeta.otra("Δlluvia.txt"); }, U'Δ'},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(platform::outsideCp1252Message(caso.caracter));
    CajasEtp c = cajas_thornthwaite();
    c.estacionplu = "Pluvio";
    c.FicheroPrec = carpeta.otra("lluvia.txt");
    c.SalidaBalance = carpeta.otra("balance.txt");
    caso.cambiar(c);
    desktop.events.clear();
    const auto antes = carpeta.contenido();
    EXPECT_FALSE(calcular(caso.metodo, c, estado, true, true));
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(platform::outsideCp1252Message(caso.caracter))});
    const bool etp = caso.metodo == kThornthwaite || caso.metodo == kBlaney;
    // A station the code page cannot hold leaves an empty station line.
    EXPECT_EQ(carpeta.contenido(),
              etp ? carpeta.sin_ejecucion_completa(antes, rechazo_cp1252(c.estacion) ? "" : c.estacion) : antes);
  }
  // A temperature typed with such a character does not reach the data file either.
  estado.tabla_temperaturas[3].temperatura = "7Δ";
  desktop.events.clear();
  const auto antes = carpeta.contenido();
  EXPECT_FALSE(thorwaitc(cajas_thornthwaite(), estado, true));
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(platform::outsideCp1252Message(U'Δ'))});
  EXPECT_EQ(carpeta.contenido(), carpeta.sin_ejecucion_completa(antes, cajas_thornthwaite().estacion));
}

// A name of 255 bytes, the longest a folder entry takes, reaches the input line whole.
TEST_P(Ejecutores, UnNombreDe255BytesLlegaEnteroALaEntrada) {
  CajasEtp c = cajas_thornthwaite();
  c.salida = carpeta.otra(std::string(251, 'n') + ".txt");
  c.años = "0";
  ASSERT_TRUE(entradas_thornthwaite(c, estado));
  EXPECT_EQ(leer(carpeta.prog("THORWAIT.INP")).substr(0, c.salida.size() + 3), "\"" + c.salida + "\",");
}

// A result that cannot be written is named in the message, as the other tools name theirs.
TEST_P(Ejecutores, ElMensajeNombraElFicheroQueNoSePuedeEscribir) {
  poner_temperaturas(estado);
  estado.tabla_pluviometria[0].pluviometria = estado.tabla_pluviometria[1].pluviometria = "600";
  std::filesystem::create_directory(carpeta.otra("carpeta"));
  const std::string carpeta_informe = carpeta.otra("carpeta");
  struct Caso {
    int metodo;
    std::function<void(CajasEtp&)> cambiar;
    std::vector<std::string> mensajes;
  };
  const std::vector<Caso> casos = {
      {kThornthwaite, [&](CajasEtp& c) { c.salida = carpeta_informe; }, {mensaje_escritura(carpeta_informe)}},
      {kThornthwaite, [&](CajasEtp& c) { c.ficheroETP = carpeta_informe; }, {mensaje_escritura(carpeta_informe)}},
      {kBlaney, [&](CajasEtp& c) { c.salida = carpeta_informe; }, {mensaje_escritura(carpeta_informe)}},
      {kTurcCoutagne, [&](CajasEtp& c) { c.salida = carpeta_informe; },
       {mensaje_escritura(carpeta_informe), textos_motores::kCargaFichero}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.metodo);
    CajasEtp c = cajas_thornthwaite();
    for (int k = 1; k <= kCultivos; ++k) c.cultivo[static_cast<size_t>(k)] = cero_cultivo(sep());
    c.cultivo[1] = dec("100", "0");
    caso.cambiar(c);
    desktop.events.clear();
    EXPECT_FALSE(calcular(caso.metodo, c, estado, true, true));
    EXPECT_EQ(desktop.messageTexts(), caso.mensajes);
  }
}

// Another run that holds the program's folder longer than a run waits: the busy cursor while
// the run waits, then the message, for every method; nothing changes and no chart follows.
// Once the folder is free the run goes ahead.
TEST_P(Ejecutores, OtraEjecucionQueOcupaLaCarpetaDelPrograma) {
  using namespace std::chrono_literals;
  poner_temperaturas(estado);
  estado.tabla_pluviometria[0].pluviometria = estado.tabla_pluviometria[1].pluviometria = "600";
  ASSERT_TRUE(thorwaitc(cajas_thornthwaite(), estado, false));
  platform::writeFileBytes(carpeta.otra("lluvia.txt"), "1990,60,80,90,70,60,50,45,40,20,5,10,30\r\n");
  const auto espera = espera_carpeta_ocupada;
  espera_carpeta_ocupada = 100ms;
  // Another open of the folder holds the lock, as another process would.
  platform::FolderLock otra;
  ASSERT_TRUE(otra.acquire(carpeta.programa.str(), 0ms));
  ASSERT_TRUE(otra.held());
  const auto antes = carpeta.contenido();
  CajasEtp c = cajas_thornthwaite();
  c.FicheroPrec = carpeta.otra("lluvia.txt");
  c.SalidaBalance = carpeta.otra("balance.txt");
  for (int metodo : {kThornthwaite, kBlaney, kTurcCoutagne, kBalance}) {
    SCOPED_TRACE(metodo);
    desktop.events.clear();
    error_calculo = 0;
    EXPECT_FALSE(calcular(metodo, c, estado, true, true));
    EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Busy, "", "on"},
                                                  {Event::Kind::Busy, "", "off"},
                                                  messageEvent(textos::carpeta_ocupada(carpeta.programa.str()))}));
  }
  EXPECT_EQ(carpeta.contenido(), antes);
  EXPECT_EQ(estado.tabla_pluviometria[0].pluviometria, "600");

  // Another process that lets the folder go while the run waits.
  otra.release();
  espera_carpeta_ocupada = 5s;
  int aviso[2];
  ASSERT_EQ(::pipe(aviso), 0);
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    platform::FolderLock suya;
    const bool tomada = suya.acquire(carpeta.programa.str(), 0ms) && suya.held();
    ::write(aviso[1], tomada ? "1" : "0", 1);
    std::this_thread::sleep_for(300ms);
    ::_exit(0);
  }
  char tomada = 0;
  ASSERT_EQ(::read(aviso[0], &tomada, 1), 1);
  ASSERT_EQ(tomada, '1');
  desktop.events.clear();
  EXPECT_TRUE(calcular(kThornthwaite, c, estado, true, false));
  EXPECT_EQ(desktop.events, (std::vector<Event>{{Event::Kind::Busy, "", "on"}, {Event::Kind::Busy, "", "off"}}));
  int estado_hijo = 0;
  ::waitpid(hijo, &estado_hijo, 0);
  ::close(aviso[0]);
  ::close(aviso[1]);
  espera_carpeta_ocupada = espera;
}

// ---- The balance runner ----

class Balance : public Ejecutores {
 public:
  // A Thornthwaite run leaves the protocol, the annual file and the ETP series; then a
  // rainfall file of the same two years, elsewhere.
  void preparar() {
    poner_temperaturas(estado);
    thorwaitc(cajas_thornthwaite(), estado, false);
    ASSERT_EQ(error_calculo, 0);
    platform::writeFileBytes(carpeta.otra("lluvia.txt"),
                             "1990,60,80,90,70,60,50,45,40,20,5,10,30\r\n1991,65,85,95,75,55,45,40,35,25,8,12,35\r\n");
  }
  CajasEtp cajas_balance() {
    CajasEtp c;
    c.SalidaBalance = carpeta.otra("balance.txt");
    c.ficheroETP = carpeta.otra("serie.txt");
    c.FicheroPrec = carpeta.otra("lluvia.txt");
    c.Text1 = "Soria";
    c.hipotesis = {"", dec("050", "00"), blanco_hipotesis(sep()), dec("100", "25"), cero_hipotesis(sep()),
                   cero_hipotesis(sep())};
    estado.tipo_balance = 3;
    return c;
  }
};

TEST_P(Balance, CopiaLasEntradasEscribeSusFicherosYCopiaElInforme) {
  preparar();
  const CajasEtp c = cajas_balance();
  Balancec(c, estado, true);
  EXPECT_EQ(leer(carpeta.prog("serie.txt")), leer(c.ficheroETP));
  EXPECT_EQ(leer(carpeta.prog("lluvia.txt")), leer(c.FicheroPrec));
  EXPECT_EQ(leer(carpeta.prog("BALANCE1.INP")),
            "\"balance.txt\",3,\"serie.txt\",\"lluvia.txt\", 3 ,050.00, 0 ,100.25,000.00,000.00,");
  // The station holds a comma: the protocol's years are read past it.
  EXPECT_EQ(leer(carpeta.prog("BALANCE2.INP")), "EJEMPLO,2,1990\r\n");
  ASSERT_TRUE(platform::isRegularFile(carpeta.prog("balance.txt")));
  EXPECT_EQ(leer(c.SalidaBalance), leer(carpeta.prog("balance.txt")));
  EXPECT_EQ(desktop.events, std::vector<Event>{visor(c.SalidaBalance)});
}

// A capacity left partly typed is one number for the engine, as the project reads it back:
// the blanks of its unfilled places never split it into two items.
TEST_P(Balance, UnaHipotesisTecleadaEnParteEsUnSoloNumero) {
  preparar();
  CajasEtp c = cajas_balance();
  c.hipotesis = {"", dec("75 ", "  "), dec(" 7 ", "5 "), dec("1 2", " 5"), cero_hipotesis(sep()),
                 blanco_hipotesis(sep())};
  ASSERT_TRUE(Balancec(c, estado, false));
  EXPECT_EQ(leer(carpeta.prog("BALANCE1.INP")),
            "\"balance.txt\",3,\"serie.txt\",\"lluvia.txt\", 3 ,75.,7.5,12.5,000.00, 0 ,");
  const std::string informe = leer(carpeta.prog("balance.txt"));
  const std::string sep_(1, sep());
  for (const std::string& h : {std::string("RESERVA 75 \r\n"), "RESERVA 7" + sep_ + "5 \r\n", "RESERVA 12" + sep_ + "5 \r\n"})
    EXPECT_NE(informe.find(h), std::string::npos) << h;
}

TEST_P(Balance, SinVerResultadosElInformeQuedaSoloEnLaCarpetaDelPrograma) {
  preparar();
  const CajasEtp c = cajas_balance();
  Balancec(c, estado, false);
  EXPECT_TRUE(platform::isRegularFile(carpeta.prog("balance.txt")));
  EXPECT_FALSE(platform::isRegularFile(c.SalidaBalance));
  EXPECT_TRUE(desktop.events.empty());
}

TEST_P(Balance, UnBalanceQueFallaNoMuestraUnInformeAnterior) {
  // No protocol: the engine tells so; the report of an earlier run stays where it was, and
  // the program's folder loses the copies and input files that the runner wrote for it.
  platform::writeFileBytes(carpeta.otra("serie.txt"), " 1990 \r\n");
  platform::writeFileBytes(carpeta.otra("lluvia.txt"), "1990,1,2,3,4,5,6,7,8,9,10,11,12\r\n");
  platform::writeFileBytes(carpeta.prog("balance.txt"), "viejo");
  const CajasEtp c = cajas_balance();
  EXPECT_FALSE(Balancec(c, estado, true));
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(mensaje_lectura(carpeta.prog("PROTOC.BAL")))});
  EXPECT_FALSE(platform::isRegularFile(c.SalidaBalance));
  EXPECT_EQ(leer(carpeta.prog("balance.txt")), "viejo");
  for (const char* f : {"BALANCE1.INP", "BALANCE2.INP", "serie.txt", "lluvia.txt"})
    EXPECT_FALSE(platform::isRegularFile(carpeta.prog(f))) << f;
}

// A rainfall too large for its report field (also one whose sums would not be finite) stops
// the balance with the engine's message, and no report stands anywhere.
TEST_P(Balance, UnaLluviaDemasiadoGrandeNoDejaInforme) {
  preparar();
  platform::writeFileBytes(carpeta.otra("lluvia.txt"),
                           "1990,1E+308,1E+308,90,70,60,50,45,40,20,5,10,30\r\n1991,65,85,95,75,55,45,40,35,25,8,12,35\r\n");
  desktop.events.clear();
  const CajasEtp c = cajas_balance();
  EXPECT_FALSE(Balancec(c, estado, true));
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(textos_motores::kCargaFichero)});
  EXPECT_FALSE(std::filesystem::exists(c.SalidaBalance));
  EXPECT_FALSE(std::filesystem::exists(carpeta.prog("balance.txt")));
}

// Two files under one name would be one file in the program's folder, and a report chosen in
// the program's folder under a name of the program's would be that file: both refused.
TEST_P(Balance, NingunaCopiaReemplazaFicherosDelProgramaNiUnaEntradaALaOtra) {
  struct Caso {
    std::string etp, lluvia, informe;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {carpeta.otra("datos.txt"), carpeta.prog("DATOS.TXT"), carpeta.otra("b.txt"), textos::kMismoNombre},
      {carpeta.otra("serie.txt"), carpeta.otra("lluvia.txt"), carpeta.prog("etp.TXT"),
       mensaje_choque("etp.TXT", Choque::programa)},
      {carpeta.otra("serie.txt"), carpeta.otra("lluvia.txt"), "PROTOC.BAL", mensaje_choque("PROTOC.BAL", Choque::programa)},
  };
  for (const Caso& caso : casos) {
    desktop.events.clear();
    CajasEtp c = cajas_balance();
    c.ficheroETP = caso.etp;
    c.FicheroPrec = caso.lluvia;
    c.SalidaBalance = caso.informe;
    Balancec(c, estado, true);
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(caso.mensaje)}) << caso.etp << " " << caso.lluvia;
    EXPECT_FALSE(platform::isRegularFile(carpeta.prog("BALANCE1.INP")));
  }
}

// Files of the user's named as files of the program, letter case aside (help texts, tables,
// the engines' files, the program itself), Thornthwaite's series "etp.txt" first: the
// balance brings them into the program's folder, and writes its report there, under names of
// their own, and gives the same report, byte for byte, as with any other names. The program's
// files keep their bytes and no two names of the folder differ only in letter case.
TEST_P(Balance, UnFicheroDelUsuarioConElNombreDeUnoDelPrograma) {
  poner_temperaturas(estado);
  CajasEtp th = cajas_thornthwaite();
  th.ficheroETP = carpeta.otra("etp.txt");
  ASSERT_TRUE(thorwaitc(th, estado, false));
  const std::string serie = leer(th.ficheroETP);
  const std::string lluvia = "1990,60,80,90,70,60,50,45,40,20,5,10,30\r\n1991,65,85,95,75,55,45,40,35,25,8,12,35\r\n";
  for (const char* f : {"ETP.txt", "log.txt", "Gum.txt", "TIPO.txt", "DM.txt", "brisalde"})
    platform::writeFileBytes(carpeta.prog(f), std::string("del programa: ") + f);
  const auto del_programa = [&] {
    std::map<std::string, std::string> todo = carpeta.contenido();
    std::erase_if(todo, [&](const auto& f) {
      const std::string n = std::filesystem::path(f.first).filename().string();
      return !f.first.starts_with(carpeta.programa.str()) || !es_fichero_del_programa(n) || n.ends_with(".INP");
    });
    return todo;
  };
  const auto informe_de = [&](const std::string& etp, const std::string& lluvias, const std::string& informe) {
    platform::writeFileBytes(carpeta.otra(etp), serie);
    platform::writeFileBytes(carpeta.otra(lluvias), lluvia);
    CajasEtp c = cajas_balance();
    c.ficheroETP = carpeta.otra(etp);
    c.FicheroPrec = carpeta.otra(lluvias);
    c.SalidaBalance = carpeta.otra(informe);
    desktop.events.clear();
    EXPECT_TRUE(Balancec(c, estado, true));
    EXPECT_EQ(desktop.events, std::vector<Event>{visor(c.SalidaBalance)});
    return leer(c.SalidaBalance);
  };
  const std::string esperado = informe_de("serie.txt", "lluvia.txt", "balance.txt");
  ASSERT_NE(esperado.find("BALANCE HIDRICO MENSUAL"), std::string::npos);
  const auto antes = del_programa();

  struct Caso {
    const char *etp, *lluvia, *informe;
    std::string entrada;  // "BALANCE1.INP" up to the kind, the ETP file and the rainfall file
  };
  const std::vector<Caso> casos = {
      {"etp.txt", "lluvia.txt", "balance.txt", "\"balance.txt\",3,\"usuario_etp.txt\",\"lluvia.txt\","},
      {"serie.txt", "LOG.TXT", "etp.txt", "\"usuario_etp.txt\",3,\"serie.txt\",\"usuario_LOG.TXT\","},
      {"PROTOC.BAL", "balan.out", "gum.txt", "\"usuario_gum.txt\",3,\"usuario_PROTOC.BAL\",\"usuario_balan.out\","},
      {"corretpt.dat", "tipo.txt", "est2tem.dat", "\"usuario_est2tem.dat\",3,\"usuario_corretpt.dat\",\"usuario_tipo.txt\","},
      {"dm.txt", "usuario_dm.txt", "brisalde", "\"usuario_brisalde\",3,\"usuario_dm.txt\",\"usuario_usuario_dm.txt\","},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.etp) + " " + caso.lluvia + " " + caso.informe);
    EXPECT_EQ(informe_de(caso.etp, caso.lluvia, caso.informe), esperado);
    EXPECT_EQ(leer(carpeta.prog("BALANCE1.INP")).substr(0, caso.entrada.size()), caso.entrada);
    EXPECT_EQ(del_programa(), antes);
  }
  sin_nombres_que_solo_difieren_en_mayusculas(carpeta);
  // Without "Ver Resultados" the report stays in the program's folder, under its name there
  // (which takes the place of an earlier "usuario_LOG.TXT").
  CajasEtp c = cajas_balance();
  c.SalidaBalance = carpeta.otra("Log.txt");
  platform::writeFileBytes(carpeta.prog("usuario_LOG.TXT"), "copia anterior");
  desktop.events.clear();
  EXPECT_TRUE(Balancec(c, estado, false));
  EXPECT_EQ(leer(carpeta.prog("usuario_LOG.TXT")), esperado);
  EXPECT_FALSE(platform::isRegularFile(carpeta.prog("usuario_Log.txt")));
  EXPECT_FALSE(platform::isRegularFile(c.SalidaBalance));
  EXPECT_EQ(del_programa(), antes);
}

// The balance's results: the report in the program's folder, the copies of the two files
// there and the report's copy at the chosen path never go over a file the run reads. Each
// case is refused with its message before anything is written: the complete earlier
// balance, its copies and input files stay byte for byte, and no viewer follows.
TEST_P(Balance, RechazosDejanCadaFicheroComoEstaba) {
  preparar();
  ASSERT_TRUE(Balancec(cajas_balance(), estado, true));
  std::filesystem::create_directory(carpeta.otra("sub"));
  std::filesystem::create_symlink(carpeta.otra("serie.txt"), carpeta.otra("enlace_etp"));
  std::filesystem::create_symlink(carpeta.otra("lluvia.txt"), carpeta.otra("enlace_lluvia"));
  std::filesystem::create_symlink(carpeta.prog("BALAN.OUT"), carpeta.otra("enlace_anual"));
  const auto datos = [](const std::string& ruta) {
    return "No se puede escribir en " + ruta + " porque es uno de los ficheros de datos.";
  };
  struct Caso {
    const char* nombre;
    std::function<void(CajasEtp&)> cambiar;
    std::string mensaje;
    std::function<void()> enlazar = [] {};
    std::function<void()> deshacer = [] {};
  };
  const std::vector<Caso> casos = {
      {"copia del informe enlazada a la serie", [&](CajasEtp& c) { c.SalidaBalance = carpeta.otra("enlace_etp"); },
       datos(carpeta.otra("enlace_etp"))},
      {"copia del informe con enlace duro a las lluvias",
       [&](CajasEtp& c) { c.SalidaBalance = carpeta.otra("duro"); }, datos(carpeta.otra("duro")),
       [&] { std::filesystem::create_hard_link(carpeta.otra("lluvia.txt"), carpeta.otra("duro")); },
       [&] { std::filesystem::remove(carpeta.otra("duro")); }},
      {"copia del informe por .. a un enlace", [&](CajasEtp& c) { c.SalidaBalance = carpeta.otra("sub/../enlace_lluvia"); },
       datos(carpeta.otra("sub/../enlace_lluvia"))},
      {"copia del informe enlazada a BALAN.OUT", [&](CajasEtp& c) { c.SalidaBalance = carpeta.otra("enlace_anual"); },
       datos(carpeta.otra("enlace_anual"))},
      {"informe con el nombre de la serie", [&](CajasEtp& c) { c.SalidaBalance = carpeta.otra("sub/SERIE.TXT"); },
       datos(carpeta.prog("serie.txt"))},
      {"informe en la carpeta del programa con el nombre de una tabla",
       [&](CajasEtp& c) { c.SalidaBalance = carpeta.prog("corretpc.DAT"); },
       mensaje_choque("corretpc.DAT", Choque::programa)},
      {"estación que Windows-1252 no tiene", [](CajasEtp& c) { c.Text1 = "Łódź"; },
       "El carácter \"Ł\" (U+0141) no existe en Windows-1252 y no se puede escribir"},
      {"copia de la serie sobre las lluvias", [](CajasEtp&) {}, datos(carpeta.prog("serie.txt")),
       [&] {
         std::filesystem::rename(carpeta.prog("serie.txt"), carpeta.otra("serie_copia"));
         std::filesystem::create_hard_link(carpeta.otra("lluvia.txt"), carpeta.prog("serie.txt"));
       },
       [&] {
         std::filesystem::remove(carpeta.prog("serie.txt"));
         std::filesystem::rename(carpeta.otra("serie_copia"), carpeta.prog("serie.txt"));
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    caso.enlazar();
    desktop.events.clear();
    const auto antes = carpeta.contenido();
    CajasEtp c = cajas_balance();
    caso.cambiar(c);
    EXPECT_FALSE(Balancec(c, estado, true));
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(caso.mensaje)});
    EXPECT_EQ(carpeta.contenido(), antes);
    caso.deshacer();
  }
}

// A copy of the chosen ETP or rainfall file into the program's folder that fails stops the
// run with a message naming the file: the engine never balances the copy an earlier run
// left there. Every file stays as it was.
TEST_P(Balance, UnaCopiaQueFallaDetieneElBalance) {
  preparar();
  ASSERT_TRUE(Balancec(cajas_balance(), estado, true));
  namespace fs = std::filesystem;
  // Each case moves a file aside, a folder taking its place or not, and puts it back after.
  struct Caso {
    const char* nombre;
    std::string fichero;
    bool carpeta_en_su_lugar;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {"lluvias movidas", carpeta.otra("lluvia.txt"), false, mensaje_lectura(carpeta.otra("lluvia.txt"))},
      {"serie que ahora es una carpeta", carpeta.otra("serie.txt"), true, mensaje_lectura(carpeta.otra("serie.txt"))},
      {"copia que no se puede escribir", carpeta.prog("lluvia.txt"), true,
       mensaje_escritura(carpeta.prog("lluvia.txt"))},
  };
  const std::string aparte = carpeta.otra("aparte");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    fs::rename(caso.fichero, aparte);
    if (caso.carpeta_en_su_lugar) fs::create_directory(caso.fichero);
    desktop.events.clear();
    const auto antes = carpeta.contenido();
    EXPECT_FALSE(Balancec(cajas_balance(), estado, true));
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(caso.mensaje)});
    EXPECT_EQ(carpeta.contenido(), antes);
    fs::remove(caso.fichero);
    fs::rename(aparte, caso.fichero);
  }
}

// An evapotranspiration run that does not complete, at whatever step once it holds the
// program's folder (a check of the runner, a file that cannot be written, the engine), leaves
// no complete run for the balance: "PROTOC.BAL" holds its station line alone, and the balance
// that follows stops with "Error en el calculo" and writes no report. Every file of the
// user's (the series at its path, the reports) keeps its bytes, as does "BALAN.OUT". No run
// took place where the calculation command stops before the runner, or where another run
// holds the folder: the balance then follows the last run, which completed.
TEST_P(Balance, TrasUnaEjecucionQueNoTerminaNoHayBalance) {
  using namespace std::chrono_literals;
  preparar();
  const auto espera = espera_carpeta_ocupada;
  espera_carpeta_ocupada = 50ms;
  platform::FolderLock otra;
  const std::string lat = sep() == ',' ? "40,4" : "40.4";
  struct Caso {
    const char* nombre;
    int metodo;
    std::function<void(CajasEtp&)> cambiar;
    std::string mensaje;
    std::optional<std::string> estacion;  // the protocol's line; none when no run took place
    std::function<void()> preparar = [] {};
    std::function<void()> deshacer = [] {};
  };
  const std::vector<Caso> casos = {
      {"temperatura negativa", kThornthwaite, [](CajasEtp& c) { c.estacion = "Estación B"; },
       textos_motores::kErrorCalculo, "Estación B", [&] { estado.tabla_temperaturas[14].temperatura = "-0.5"; },
       [&] { poner_temperaturas(estado); }},
      {"latitud fuera de Blaney-Criddle", kBlaney, [](CajasEtp& c) { c.latitud = "50"; }, textos_motores::kLatitudBlaney,
       "Soria, Observatorio"},
      {"latitud que la tabla no tiene", kThornthwaite, [](CajasEtp& c) { c.latitud = "40.4"; },
       "La latitud " + lat + " no está en la tabla CORRETPT.DAT, que tiene las latitudes de 27 a 44 en grados enteros.",
       "Soria, Observatorio"},
      {"informe sobre sus temperaturas", kThornthwaite, [&](CajasEtp& c) { c.salida = carpeta.prog("est2tem.dat"); },
       "No se puede escribir en " + carpeta.prog("est2tem.dat") + " porque es uno de los ficheros de datos.",
       "Soria, Observatorio"},
      {"estación que Windows-1252 no tiene", kBlaney, [](CajasEtp& c) { c.estacion = "Łódź"; },
       platform::outsideCp1252Message(U'Ł'), ""},
      {"entrada que no se puede escribir", kThornthwaite, [](CajasEtp&) {},
       mensaje_escritura(carpeta.prog("THORWAIT.INP")), "Soria, Observatorio",
       [&] {
         std::filesystem::remove(carpeta.prog("THORWAIT.INP"));
         std::filesystem::create_directory(carpeta.prog("THORWAIT.INP"));
       },
       [&] { std::filesystem::remove(carpeta.prog("THORWAIT.INP")); }},
      {"serie que no se puede escribir", kBlaney, [&](CajasEtp& c) { c.ficheroETP = carpeta.otra("lluvia.txt/serie.txt"); },
       mensaje_escritura(carpeta.otra("lluvia.txt/serie.txt")), "Soria, Observatorio"},
      {"carpeta de salida que no existe", kThornthwaite, [&](CajasEtp& c) { c.salida = carpeta.otra("no/informe.txt"); },
       textos::kSinDirectorioSalida, std::nullopt},
      {"carpeta del programa ocupada", kBlaney, [](CajasEtp&) {}, textos::carpeta_ocupada(carpeta.programa.str()),
       std::nullopt, [&] { ASSERT_TRUE(otra.acquire(carpeta.programa.str(), 0ms)); }, [&] { otra.release(); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // A complete run, and the balance on it.
    ASSERT_TRUE(thorwaitc(cajas_thornthwaite(), estado, false));
    ASSERT_TRUE(Balancec(cajas_balance(), estado, false));
    const std::string balance = leer(carpeta.prog("balance.txt"));
    caso.preparar();
    CajasEtp c = cajas_thornthwaite();
    caso.cambiar(c);
    desktop.events.clear();
    const auto antes = carpeta.contenido();
    EXPECT_FALSE(calcular(caso.metodo, c, estado, true, true));
    EXPECT_EQ(desktop.messageTexts(), std::vector<std::string>{caso.mensaje});
    EXPECT_EQ(carpeta.contenido(), caso.estacion ? carpeta.sin_ejecucion_completa(antes, *caso.estacion) : antes);
    caso.deshacer();

    desktop.events.clear();
    const auto tras_la_ejecucion = carpeta.contenido();
    CajasEtp b = cajas_balance();
    if (caso.estacion) {
      EXPECT_FALSE(Balancec(b, estado, true));
      EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(textos_motores::kErrorCalculo)});
      EXPECT_EQ(carpeta.contenido(), tras_la_ejecucion);
      EXPECT_FALSE(platform::isRegularFile(b.SalidaBalance));
    } else {
      EXPECT_TRUE(Balancec(b, estado, true));
      EXPECT_EQ(leer(b.SalidaBalance), balance);
      std::filesystem::remove(b.SalidaBalance);
    }
  }
  espera_carpeta_ocupada = espera;
}

// ---- The calculation command ----

TEST_P(Ejecutores, ComprobacionesDelCalculo) {
  struct Caso {
    int metodo;
    std::string salida, etp, lluvia;
    const char* mensaje;
  };
  const std::string no_existe = carpeta.otra("no/existe/x.txt");
  const std::string bien = carpeta.otra("x.txt");
  const std::vector<Caso> casos = {
      {kThornthwaite, no_existe, bien, "", textos::kSinDirectorioSalida},
      {kBalance, no_existe, bien, bien, textos::kSinDirectorioSalida},
      {kThornthwaite, bien, no_existe, "", textos::kSinDirectorioBalance},
      {kThornthwaite, bien, "", "", textos::kSinFicheroBalance},
      {kThornthwaite, "", "", "", textos::kSinFicheroBalance},
      {kBlaney, bien, "", "", textos::kSinFicheroBalance},
      {kBalance, bien, bien, "", textos::kSinFicheroBalance},
      {kBalance, bien, "", bien, textos::kSinFicheroBalance},
  };
  for (const Caso& caso : casos) {
    desktop.events.clear();
    CajasEtp c = cajas_thornthwaite();
    c.salida = caso.salida;
    c.ficheroETP = caso.etp;
    c.FicheroPrec = caso.lluvia;
    EXPECT_FALSE(calcular(caso.metodo, c, estado, true, true));
    EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(caso.mensaje)}) << caso.metodo << " " << caso.salida;
  }
  EXPECT_FALSE(platform::isRegularFile(carpeta.prog("THORWAIT.INP")));
  EXPECT_FALSE(platform::isRegularFile(carpeta.prog("BALANCE1.INP")));
  EXPECT_FALSE(calcular(0, cajas_thornthwaite(), estado, true, true));
}

TEST_P(Ejecutores, LaGraficaSigueSoloAUnaEjecucionAceptada) {
  poner_temperaturas(estado);
  CajasEtp c = cajas_thornthwaite();
  EXPECT_TRUE(calcular(kThornthwaite, c, estado, true, false));
  EXPECT_FALSE(calcular(kThornthwaite, c, estado, false, true));
  desktop.events.clear();
  c.latitud = "50";
  EXPECT_FALSE(calcular(kBlaney, c, estado, true, false));
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(textos_motores::kLatitudBlaney)});
}

// ---- Two programs at once ----

// Two processes run Thornthwaite 100 times each at the same moment in one program folder,
// each with its own station, temperatures, latitude and results: every result matches the
// inputs of its own run.
TEST(DosProgramas, CadaResultadoSigueASusPropiasEntradas) {
  platform::ScopedDecimalSeparator punto('.');
  llenar_meses_y_separador();
  // The folders in memory where the system has such a place: 200 runs of synced writes take
  // many seconds on a disk.
  Carpeta carpeta(platform::TempDir::inMemory());
  platform::ScriptedDesktop desktop;
  struct Programa {
    EstadoEtp estado;
    CajasEtp cajas;
    std::string serie_esperada;
  };
  std::array<Programa, 2> programas;
  for (int p = 0; p < 2; ++p) {
    Programa& pr = programas[static_cast<size_t>(p)];
    for (int a = 0; a < 2; ++a)
      for (int m = 0; m < 12; ++m)
        pr.estado.tabla_temperaturas[static_cast<size_t>(12 * a + m)].temperatura =
            platform::localeForm(kTemperaturas[a][m] + 3 * p);
    const std::string yo(1, static_cast<char>('A' + p));
    pr.cajas.salida = carpeta.otra("informe_" + yo + ".txt");
    pr.cajas.ficheroETP = carpeta.otra("serie_" + yo + ".txt");
    pr.cajas.años = "2";
    pr.cajas.primer = "1990";
    pr.cajas.latitud = p == 0 ? "40" : "36";
    pr.cajas.estacion = "Estacion " + yo;
    // The series of each program, from a run of its own.
    ASSERT_TRUE(thorwaitc(pr.cajas, pr.estado, false));
    pr.serie_esperada = leer(pr.cajas.ficheroETP);
  }
  ASSERT_NE(programas[0].serie_esperada, programas[1].serie_esperada);

  // 0 when every run matched its inputs; otherwise what went wrong, in the run it went wrong.
  const auto correr = [&](Programa& pr) {
    for (int i = 1; i <= 100; ++i) {
      CajasEtp c = pr.cajas;
      c.estacion += " " + std::to_string(i);
      std::filesystem::remove(c.salida);
      std::filesystem::remove(c.ficheroETP);
      if (!thorwaitc(c, pr.estado, false) || !desktop.messageTexts().empty()) return 1;
      if (leer(c.salida).find("ESTACION TERMOMETRICA: " + c.estacion + " ") == std::string::npos) return 2;
      if (leer(c.ficheroETP) != pr.serie_esperada) return 3;
    }
    return 0;
  };
  // Both start together, once both exist.
  int salida[2];
  ASSERT_EQ(::pipe(salida), 0);
  std::array<pid_t, 2> hijos{};
  for (size_t p = 0; p < 2; ++p) {
    hijos[p] = ::fork();
    ASSERT_GE(hijos[p], 0);
    if (hijos[p] == 0) {
      char c;
      ::close(salida[1]);
      ::_exit(::read(salida[0], &c, 1) == 1 ? correr(programas[p]) : 9);
    }
  }
  ::close(salida[0]);
  ASSERT_EQ(::write(salida[1], "ab", 2), 2);
  ::close(salida[1]);
  for (size_t p = 0; p < 2; ++p) {
    int estado = -1;
    ASSERT_EQ(::waitpid(hijos[p], &estado, 0), hijos[p]);
    ASSERT_TRUE(WIFEXITED(estado)) << p;
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "programa " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(Separadores, Ejecutores, ::testing::Values(',', '.'), nombre_separador);
INSTANTIATE_TEST_SUITE_P(Separadores, Balance, ::testing::Values(',', '.'), nombre_separador);

}  // namespace
