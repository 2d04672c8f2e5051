// Water balance engine: the worked cases of casos/ (one year after a one-year ETP run whose
// station name holds a comma, the typical years, a series of three years with two capacities)
// byte for byte under both separators, the monthly cases, and the refusals.

#include "engines/balance.h"
#include "engines/textos_motores.h"
#include "carpeta_prueba.h"
#include "engines/ficheros_motor.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <functional>

namespace {

using namespace textos_motores;

class Balance : public CarpetaPrueba {
 public:
  // Case `n` of casos/: its exchange and input files under the names the runner gives them.
  void caso(int n) {
    const std::string p = "bal" + std::to_string(n) + "_";
    for (const char* f : {"PROTOC.BAL", "BALAN.OUT", "BALANCE1.INP", "BALANCE2.INP"})
      copiar_caso(p + f, f);
    copiar_caso(p + "etp.txt", "etp.txt");
    copiar_caso("bal_lluvia.txt", "lluvia.txt");
    copiar_caso("bal_tipos.txt", "tipos.txt");
  }
  void limpiar() {
    for (const auto& f : ficheros()) std::filesystem::remove_all(ruta(f));
    cajas.events.clear();
  }
};

TEST_F(Balance, CasosResueltosAmbosSeparadores) {
  const std::pair<int, const char*> casos[] = {{1, "bal_uno.txt"}, {2, "bal_tipos.txt"},
                                               {3, "bal_serie.txt"}};
  for (const auto& [sep, sufijo] : {std::pair{'.', "punto"}, std::pair{',', "coma"}}) {
    platform::ScopedDecimalSeparator separador(sep);
    for (const auto& [n, informe] : casos) {
      SCOPED_TRACE(std::string(sufijo) + " " + informe);
      limpiar();
      caso(n);
      EXPECT_TRUE(balance_hidrico("Valle Alto"));
      EXPECT_TRUE(cajas.events.empty());
      EXPECT_EQ(leer(informe),
                caso_("bal" + std::to_string(n) + "_informe_" + sufijo + ".txt"));
    }
  }
}

TEST_F(Balance, CasosDelMes) {
  using A = std::array<double, 13>;
  auto mes = [](double p, double e, double r, double h) {
    A lluvia{}, etp{};
    lluvia[1] = p;
    etp[1] = e;
    const AñoBalance b = balance_año(lluvia, etp, h, r);
    return std::tuple{b.etr[1], b.reserva[2], b.exceso[1]};
  };
  EXPECT_EQ(mes(50, 50, 20, 100), std::tuple(50.0, 20.0, 0.0));   // P = E keeps the reserve
  EXPECT_EQ(mes(80, 50, 20, 100), std::tuple(50.0, 50.0, 0.0));   // surplus kept
  EXPECT_EQ(mes(80, 50, 20, 40), std::tuple(50.0, 40.0, 10.0));   // beyond capacity: excess
  EXPECT_EQ(mes(80, 50, 20, 0), std::tuple(50.0, 0.0, 50.0));     // capacity 0: all excess
  EXPECT_EQ(mes(30, 40, 20, 100), std::tuple(40.0, 10.0, 0.0));   // reserve covers the lack
  EXPECT_EQ(mes(30, 50, 20, 100), std::tuple(50.0, 0.0, 0.0));    // exactly used up
  EXPECT_EQ(mes(30, 60, 20, 100), std::tuple(50.0, 0.0, -10.0));  // deficit
}

// A series with a gap between its years balances the year of "BALANCE2.INP" and the records
// after it by position, with annual totals summed from the months.
TEST_F(Balance, SerieConHuecoTomaLosRegistrosEnOrden) {
  caso(3);
  std::string etp = caso_("bal3_etp.txt");
  etp.replace(etp.find(" 1992 "), 6, " 1993 ");
  escribir("etp.txt", etp);
  balance_hidrico("Valle Alto");
  EXPECT_TRUE(cajas.events.empty());
  const std::string informe = leer("bal_serie.txt");
  EXPECT_EQ(informe.find("   719.9"), std::string::npos);  // not the totals of "BALAN.OUT"
  EXPECT_NE(informe.find("   820.3"), std::string::npos);
  EXPECT_NE(informe.find("A\xD1O  1992"), std::string::npos);  // years from the rainfall file
}

TEST_F(Balance, SinHipotesisInformeVacio) {
  caso(1);
  escribir("BALANCE1.INP", "\"bal_uno.txt\",1,\"etp.txt\",\"lluvia.txt\", 0 ,0,0,0,0,0,");
  balance_hidrico("Valle Alto");
  EXPECT_TRUE(cajas.events.empty());
  EXPECT_EQ(leer("bal_uno.txt"), "");
}

// Every refusal: its message, and every file of the folder as it was, an earlier report
// included.
TEST_F(Balance, Rechazos) {
  struct Caso {
    const char* nombre;
    std::function<void(Balance&)> preparar;
    std::string mensaje;
  };
  auto quitar = [](const char* nombre) {
    return [nombre](Balance& b) { std::filesystem::remove(b.ruta(nombre)); };
  };
  auto poner = [](const char* nombre, std::string texto) {
    return [nombre, texto](Balance& b) { b.escribir(nombre, texto); };
  };
  auto informe = [&](const std::string& nombre) {
    return poner("BALANCE1.INP", "\"" + nombre + "\",3,\"etp.txt\",\"lluvia.txt\", 1 ,50,0,0,0,0,");
  };
  const std::vector<Caso> casos = {
      {"sin BALANCE1.INP", quitar("BALANCE1.INP"), mensaje_lectura(ruta("BALANCE1.INP"))},
      {"sin PROTOC.BAL", quitar("PROTOC.BAL"), mensaje_lectura(ruta("PROTOC.BAL"))},
      {"sin BALAN.OUT", quitar("BALAN.OUT"), mensaje_lectura(ruta("BALAN.OUT"))},
      {"sin serie de ETP", quitar("etp.txt"), mensaje_lectura(ruta("etp.txt"))},
      {"sin lluvias", quitar("lluvia.txt"), mensaje_lectura(ruta("lluvia.txt"))},
      {"ETP de 26 años", poner("PROTOC.BAL", "Estacion\r\n 26 \r\n"), kErrorCalculo},
      {"seis hipotesis",
       poner("BALANCE1.INP", "\"bal_serie.txt\",3,\"etp.txt\",\"lluvia.txt\", 6 ,1,2,3,4,5,"), kErrorCalculo},
      {"BALAN.OUT corto", poner("BALAN.OUT", " 719.9\r\n"), kErrorCalculo},
      {"lluvias sin el primer año", poner("lluvia.txt", "1995 1 2 3 4 5 6 7 8 9 10 11 12\r\n"), kCargaFichero},
      // The one rule: by name in another case, link, hard link, "..", and a table of the program's.
      {"informe es la serie de ETP", informe("ETP.TXT"),
       "No se puede escribir en ETP.TXT porque es uno de los ficheros de datos."},
      {"informe es el protocolo", informe("PROTOC.BAL"),
       "No se puede escribir en PROTOC.BAL porque es uno de los ficheros de datos."},
      {"informe enlazado a las lluvias",
       [](Balance& b) {
         std::filesystem::create_symlink(b.ruta("lluvia.txt"), b.ruta("otra/l"));
         b.escribir("BALANCE1.INP", "\"otra/l\",3,\"etp.txt\",\"lluvia.txt\", 1 ,50,0,0,0,0,");
       },
       "No se puede escribir en otra/l porque es uno de los ficheros de datos."},
      {"informe con enlace duro a BALAN.OUT",
       [](Balance& b) {
         std::filesystem::create_hard_link(b.ruta("BALAN.OUT"), b.ruta("otra/a"));
         b.escribir("BALANCE1.INP", "\"otra/a\",3,\"etp.txt\",\"lluvia.txt\", 1 ,50,0,0,0,0,");
       },
       "No se puede escribir en otra/a porque es uno de los ficheros de datos."},
      {"informe por ..", informe("otra/../BALANCE2.INP"),
       "No se puede escribir en otra/../BALANCE2.INP porque es uno de los ficheros de datos."},
      {"informe es una tabla", informe("Corretpc.dat"),
       "No se puede utilizar Corretpc.dat porque es un fichero del programa."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    limpiar();
    std::filesystem::create_directory(ruta("otra"));
    caso(3);
    escribir("bal_serie.txt", "antes");
    c.preparar(*this);
    const auto antes = contenido();
    EXPECT_FALSE(balance_hidrico("Valle Alto"));
    EXPECT_EQ(cajas.events, mensajes({c.mensaje}));
    EXPECT_EQ(contenido(), antes);
    EXPECT_EQ(error_calculo, 0);
  }
}

// A field too wide stops the run; the report keeps the last complete run.
TEST_F(Balance, CampoDemasiadoAnchoDejaElInformeAnterior) {
  platform::ScopedDecimalSeparator separador('.');
  caso(3);
  ASSERT_TRUE(balance_hidrico("Valle Alto"));
  std::string lluvia = caso_("bal_lluvia.txt");
  lluvia.replace(lluvia.find("1991 30.1"), 9, "1991 123456789");
  escribir("lluvia.txt", lluvia);
  const auto antes = contenido();
  EXPECT_FALSE(balance_hidrico("Valle Alto"));
  EXPECT_EQ(cajas.events, mensajes({kCargaFichero}));
  EXPECT_EQ(contenido(), antes);
  EXPECT_EQ(leer("bal_serie.txt"), caso_("bal3_informe_punto.txt"));
}

}  // namespace

// When two names of an engine's files are one file: by device and inode when they exist,
// else where a write of each would land, letter case aside.
TEST_F(CarpetaPrueba, MismoFicheroPorDispositivoEInodo) {
  std::filesystem::create_directories(carpeta_ + "/sub");
  platform::writeFileBytes(ruta("BALAN.OUT"), "x");
  std::filesystem::create_symlink(ruta("BALAN.OUT"), carpeta_ + "/sub/enlace");
  std::filesystem::create_symlink(ruta("nuevo.txt"), carpeta_ + "/sub/colgante");
  struct Caso {
    std::string a, b;
    bool mismo;
  };
  const Caso casos[] = {
      {ruta("BALAN.OUT"), ruta("BALAN.OUT"), true},
      {ruta("BALAN.OUT"), carpeta_ + "/sub/../BALAN.OUT", true},
      {ruta("BALAN.OUT"), carpeta_ + "/sub/enlace", true},
      {ruta("BALAN.OUT"), ruta("balan.out"), true},
      {ruta("nuevo.txt"), ruta("NUEVO.TXT"), true},
      {ruta("nuevo.txt"), carpeta_ + "/sub/colgante", true},
      {ruta("nuevo.txt"), carpeta_ + "/sub/nuevo.txt", false},
      {ruta("BALAN.OUT"), ruta("PROTOC.BAL"), false},
      {ruta("BALAN.OUT"), "", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(platform::sameWriteTarget(c.a, c.b), c.mismo) << c.a << " | " << c.b;
}
