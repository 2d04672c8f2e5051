// The fit project file: its exact contents, the round trip and the reader's rules.
#include <gtest/gtest.h>

#include "distfit/proyecto_mirtale.h"
#include "mirtale_prueba.h"
#include "platform/cp1252.h"
#include "platform/profile.h"

namespace {

using namespace mirtale;
using namespace mirtale_prueba;

// A three-year project most tests save; only the first of the seven return periods is filled.
CajasProyecto cajas_3() {
  CajasProyecto c;
  c.titulo = "Estación norte";
  c.salida = "/datos/norte.txt";
  c.primer = "1950";
  c.años = "3";
  c.primers = "1950";
  c.añoss = "3";
  c.Text1 = "norte.dat";
  c.periodo = {"10", "", "", "", "", "", ""};
  return c;
}

TEST(Proyecto, ContenidoExactoDelFichero) {
  platform::TempDir dir;
  // Under a decimal comma the values are written with the comma, as in "612,4".
  platform::ScopedDecimalSeparator coma(',');
  TablaDatos datos;
  poner_serie(datos, {612.4, 580, 701.2});
  ASSERT_TRUE(guardar_proyecto(dir.file("p.in"), cajas_3(), datos));
  // Header keys first, then one Pluviometria key per year plus one left empty (four for three
  // years) and all seven periodo keys, each line ending in CRLF.
  const std::string esperado =
      "[Cabecera]\r\nTipo=MIRTALE\r\nProyecto=Estación norte\r\nSalida=/datos/norte.txt\r\nPrimer=1950\r\n"
      "Años=3\r\nPrimers=1950\r\nAñoss=3\r\nfichero=norte.dat\r\n[Valores]\r\nPluviometria1=612,4\r\n"
      "Pluviometria2=580\r\nPluviometria3=701,2\r\nPluviometria4=\r\nperiodo1=10\r\nperiodo2=\r\n"
      "periodo3=\r\nperiodo4=\r\nperiodo5=\r\nperiodo6=\r\nperiodo7=\r\n";
  // The file is in Windows-1252, so the UTF-8 text of "Estación" and "Años" is converted before
  // comparing.
  EXPECT_EQ(leer(dir.file("p.in")), platform::utf8ToCp1252(esperado));
}

// The save writes the file once; what it writes is what one write per key gave, in the
// order of the file, over whatever file was there before.
TEST(Proyecto, UnaSolaEscrituraDaLosBytesDeLaEscrituraClaveAClave) {
  const std::vector<std::pair<std::string, std::string>> cabecera = {
      {"Tipo", "MIRTALE"}, {"Proyecto", "Estación norte"}, {"Salida", "/datos/norte.txt"}, {"Primer", "1950"},
      {"Años", "3"},       {"Primers", "1950"},            {"Añoss", "3"},                  {"fichero", "norte.dat"}};
  const std::vector<std::pair<std::string, std::string>> valores = {
      {"Pluviometria1", "612,4"}, {"Pluviometria2", "580"}, {"Pluviometria3", "701,2"}, {"Pluviometria4", ""},
      {"periodo1", "10"},         {"periodo2", ""},         {"periodo3", ""},           {"periodo4", ""},
      {"periodo5", ""},           {"periodo6", ""},         {"periodo7", ""}};
  // Starting states: no file, an empty file, an older project with other keys and a differently
  // cased key, and a file with a comment, a foreign section, a lowercase section name, a spaced
  // key and no final line break.
  const std::vector<const char*> anteriores = {
      nullptr,  // no file yet
      "",
      "[Cabecera]\r\nTipo=MIRTALE\r\nPrimer=1940\r\nAÑOS=40\r\n[Valores]\r\nPluviometria1=1\r\n"
      "Pluviometria40=9\r\nperiodo3=50\r\n",
      "; notas\n[Otra]\nclave=valor\n\n[valores]\nperiodo7 = 100\n[Cabecera]\nfichero=viejo.dat",
  };
  platform::ScopedDecimalSeparator coma(',');
  TablaDatos datos;
  poner_serie(datos, {612.4, 580, 701.2});
  for (const char* anterior : anteriores) {
    SCOPED_TRACE(anterior ? anterior : "(sin fichero)");
    platform::TempDir dir;
    if (anterior) {
      // Both files begin with the same bytes, so only the way of writing differs.
      platform::writeFileBytes(dir.file("una.in"), anterior);
      platform::writeFileBytes(dir.file("clave.in"), anterior);
    }
    ASSERT_TRUE(guardar_proyecto(dir.file("una.in"), cajas_3(), datos));
    for (const auto& [clave, valor] : cabecera)
      ASSERT_TRUE(platform::writeProfileString("Cabecera", clave, valor, dir.file("clave.in")));
    for (const auto& [clave, valor] : valores)
      ASSERT_TRUE(platform::writeProfileString("Valores", clave, valor, dir.file("clave.in")));
    // Equal bytes mean the single write keeps, merges and replaces old content exactly as the
    // key-by-key writes do.
    EXPECT_EQ(leer(dir.file("una.in")), leer(dir.file("clave.in")));
  }
}

// A save that cannot write the file leaves the old one whole and says so.
TEST(Proyecto, UnGuardadoQueNoPuedeEscribirDejaElFicheroAnterior) {
  platform::TempDir dir;
  const std::string anterior = "[Cabecera]\r\nTipo=MIRTALE\r\nProyecto=antiguo\r\n";
  platform::writeFileBytes(dir.file("p.in"), anterior);
  // Every file write fails while this object lives.
  const prueba::EscriturasFallidas sin_escritura;
  TablaDatos datos;
  poner_serie(datos, serie());
  EXPECT_FALSE(guardar_proyecto(dir.file("p.in"), cajas_3(), datos));
  // The old project is still there byte for byte, so the save did not empty the file before the
  // failing write.
  EXPECT_EQ(leer(dir.file("p.in")), anterior);
}

TEST(Proyecto, IdaYVueltaConAmbosSeparadores) {
  for (char guardado : {',', '.'}) {
    for (char leido : {',', '.'}) {
      SCOPED_TRACE(std::string(1, guardado) + " -> " + std::string(1, leido));
      platform::TempDir dir;
      CajasProyecto c = cajas_3();
      c.años = "30";
      c.añoss = "25";
      c.primers = "1953";
      // The third period carries the saving separator; reading under the other one converts it, so
      // "2,5" saved comes back as "2.5" under a point.
      c.periodo = {"2", "", "2" + std::string(1, guardado) + "5", "", "", "", "100"};
      c.salida = "/" + std::string(300, 'x') + "/informe largo.txt";
      TablaDatos datos;
      {
        platform::ScopedDecimalSeparator sep(guardado);
        poner_serie(datos, serie());
        ASSERT_TRUE(guardar_proyecto(dir.file("p.in"), c, datos));
      }
      platform::ScopedDecimalSeparator sep(leido);
      TablaDatos vuelta;
      // A row beyond the series; it must survive the read.
      vuelta[40].valor = "se queda";
      CajasProyecto leidas;
      ASSERT_TRUE(leer_proyecto(dir.file("p.in"), leidas, vuelta));
      EXPECT_EQ(leidas.titulo, c.titulo);
      EXPECT_EQ(leidas.salida, c.salida);  // not cut at 99 characters
      EXPECT_EQ(leidas.primer, "1950");
      EXPECT_EQ(leidas.años, "30");
      EXPECT_EQ(leidas.primers, "1953");
      EXPECT_EQ(leidas.añoss, "25");
      EXPECT_EQ(leidas.Text1, "norte.dat");
      EXPECT_EQ(leidas.periodo, (std::array<std::string, 7>{"2", "", "2" + std::string(1, leido) + "5", "", "", "", "100"}));
      for (size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(vuelta[i].año, std::to_string(1950 + i));
        EXPECT_EQ(vuelta[i].valor, platform::localeForm(serie()[i])) << i;
        // The text parses back to the very double saved, whichever separator wrote it.
        EXPECT_EQ(platform::strictLocaleNumber(vuelta[i].valor), serie()[i]);
      }
      // Row 30 is the empty 31st Pluviometria key, read back as an empty value.
      EXPECT_EQ(vuelta[30].valor, "");
      EXPECT_EQ(vuelta[40].valor, "se queda");
    }
  }
}

TEST(Proyecto, UnPeriodoBorradoNoVuelveDeUnFicheroAnterior) {
  platform::TempDir dir;
  TablaDatos datos;
  poner_serie(datos, {612.4, 580, 701.2});
  CajasProyecto c = cajas_3();
  c.periodo = {"10", "", "50", "", "", "", ""};
  ASSERT_TRUE(guardar_proyecto(dir.file("p.in"), c, datos));
  // Clearing every period and saving over the old file must drop periodo1=10 and periodo3=50
  // rather than leave them in place.
  c.periodo = {"", "", "", "", "", "", ""};
  ASSERT_TRUE(guardar_proyecto(dir.file("p.in"), c, datos));
  CajasProyecto leidas;
  ASSERT_TRUE(leer_proyecto(dir.file("p.in"), leidas, datos));
  EXPECT_EQ(leidas.periodo, c.periodo);
}

TEST(Proyecto, SerieDe30AñosEscribe31ValoresYLosAñosSalenDePrimer) {
  platform::TempDir dir;
  TablaDatos datos;
  poner_serie(datos, serie());
  CajasProyecto c = cajas_3();
  c.años = "30";
  c.primer = "1960";  // years rebuilt from here, not taken from the table
  ASSERT_TRUE(guardar_proyecto(dir.file("p.in"), c, datos));
  // 30 years give keys 1 to 31, the 31st present but empty; key 32 is absent, so the default comes
  // back.
  EXPECT_EQ(platform::getProfileString("Valores", "Pluviometria31", "falta", dir.file("p.in")), "");
  EXPECT_EQ(platform::getProfileString("Valores", "Pluviometria32", "falta", dir.file("p.in")), "falta");
  TablaDatos vuelta;
  CajasProyecto leidas;
  ASSERT_TRUE(leer_proyecto(dir.file("p.in"), leidas, vuelta));
  EXPECT_EQ(vuelta[0].año, "1960");
  // Years run from Primer: index 29 is 1960 + 29 = 1989, and the row after the series gets no
  // year.
  EXPECT_EQ(vuelta[29].año, "1989");
  EXPECT_EQ(vuelta[30].año, "");
}

TEST(Proyecto, SoloElTipoMirtaleSeLee) {
  platform::TempDir dir;
  struct Caso {
    const char* contenido;
    bool aceptado;
  };
  // Section and key names match in any case and the value is trimmed, yet the Tipo value must be
  // MIRTALE in upper case; a file without Tipo is refused.
  const Caso casos[] = {
      {"[Cabecera]\r\nTipo=MIRTALE\r\naños=2\r\nPrimer=1990\r\n[Valores]\r\nPluviometria1=1\r\n", true},
      {"[cabecera]\r\ntipo = MIRTALE \r\nAÑos=2\r\n", true},
      {"[Cabecera]\r\nTipo=mirtale\r\n", false},
      {"[Cabecera]\r\nTipo=THORWAIT\r\n", false},
      {"[Cabecera]\r\nProyecto=x\r\n", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contenido);
    platform::writeFileBytes(dir.file("p.in"), c.contenido);
    TablaDatos datos;
    datos[0].valor = "7";
    CajasProyecto cajas;
    cajas.titulo = "antes";
    EXPECT_EQ(leer_proyecto(dir.file("p.in"), cajas, datos), c.aceptado);
    // A refused file leaves the boxes and the table as they were.
    if (!c.aceptado) {
      EXPECT_EQ(cajas.titulo, "antes");
      EXPECT_EQ(datos[0].valor, "7");
    }
  }
  TablaDatos datos;
  CajasProyecto cajas;
  EXPECT_FALSE(leer_proyecto(dir.file("no-existe.in"), cajas, datos));
  // A missing file and an empty path both read as false.
  EXPECT_FALSE(leer_proyecto("", cajas, datos));
}

}  // namespace
