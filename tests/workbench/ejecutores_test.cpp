// The runners: each engine's input and data files byte for byte under both decimal
// separators, the report shown, the balance runner's copies and report copy, and the checks
// of the calculation command.
#include <gtest/gtest.h>

#include <filesystem>

#include "engines/textos_motores.h"
#include "etp_prueba.h"
#include "workbench/etp_ejecutores.h"
#include "workbench/etp_mascaras.h"
#include "workbench/etp_textos.h"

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

  // A report named like a file of the program never replaces it.
  desktop.events.clear();
  platform::writeFileBytes(carpeta.prog("ETP.txt"), "ayuda");
  c.salida = carpeta.otra("ETP.txt");
  thorwaitc(c, estado, true);
  EXPECT_EQ(leer(carpeta.prog("ETP.txt")), "ayuda");
  EXPECT_EQ(desktop.events, std::vector<Event>{visor(c.salida)});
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

TEST_P(Balance, SinVerResultadosElInformeQuedaSoloEnLaCarpetaDelPrograma) {
  preparar();
  const CajasEtp c = cajas_balance();
  Balancec(c, estado, false);
  EXPECT_TRUE(platform::isRegularFile(carpeta.prog("balance.txt")));
  EXPECT_FALSE(platform::isRegularFile(c.SalidaBalance));
  EXPECT_TRUE(desktop.events.empty());
}

TEST_P(Balance, UnBalanceQueFallaNoMuestraUnInformeAnterior) {
  // No protocol: the engine tells so; the report of an earlier run stays where it was.
  platform::writeFileBytes(carpeta.otra("serie.txt"), " 1990 \r\n");
  platform::writeFileBytes(carpeta.otra("lluvia.txt"), "1990,1,2,3,4,5,6,7,8,9,10,11,12\r\n");
  platform::writeFileBytes(carpeta.prog("balance.txt"), "viejo");
  const CajasEtp c = cajas_balance();
  Balancec(c, estado, true);
  EXPECT_EQ(leer(carpeta.prog("BALANCE2.INP")), "EJEMPLO,,\r\n");
  EXPECT_EQ(desktop.events, std::vector<Event>{messageEvent(textos_motores::kNoEncontrado)});
  EXPECT_FALSE(platform::isRegularFile(c.SalidaBalance));
}

TEST_P(Balance, NingunaCopiaReemplazaFicherosDelProgramaNiUnaEntradaALaOtra) {
  struct Caso {
    std::string etp, lluvia, informe;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {carpeta.otra("PROTOC.BAL"), carpeta.otra("lluvia.txt"), carpeta.otra("b.txt"),
       textos::fichero_del_programa("PROTOC.BAL")},
      {carpeta.otra("serie.txt"), carpeta.otra("corretpt.dat"), carpeta.otra("b.txt"),
       textos::fichero_del_programa("corretpt.dat")},
      {carpeta.otra("serie.txt"), carpeta.otra("lluvia.txt"), carpeta.otra("ETP.txt"),
       textos::fichero_del_programa("ETP.txt")},
      {carpeta.otra("datos.txt"), carpeta.prog("DATOS.TXT"), carpeta.otra("b.txt"), textos::kMismoNombre},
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

INSTANTIATE_TEST_SUITE_P(Separadores, Ejecutores, ::testing::Values(',', '.'), nombre_separador);
INSTANTIATE_TEST_SUITE_P(Separadores, Balance, ::testing::Values(',', '.'), nombre_separador);

}  // namespace
