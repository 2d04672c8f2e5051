/*
 * Tests the saving and loading of a typical-years project file. guardar_proyecto writes a marker
 * line and then 39 box values, each ended by CRLF. cargar_proyecto reads those values back into an
 * EntradasTipo and returns correcta, no_es_proyecto or no_se_lee. The tests check the exact bytes
 * on disk, check that a load replaces every box, and check that a refused load leaves the target
 * entries as they were.
 */
#include <gtest/gtest.h>

#include "ti_prueba.h"
#include "typicalyears/ti_proyecto.h"

namespace tipo {
namespace {

using ti_prueba::escribir;
using ti_prueba::leer;

// Two stations in rows 0 and 4. Their limits are typed with a decimal comma and with a point plus
// a comma, so the saved file shows which characters are rewritten.
EntradasTipo dos_estaciones() {
  EntradasTipo e;
  e.filas[0] = {"/datos/norte.txt", "30", "350,5", "700"};
  e.filas[4] = {"/datos/sur.txt", "25", "400.25", "1.000,5"};
  e.resultados = "/datos/informe.txt";
  e.balance = "/datos/balance.txt";
  e.informe = "Cuenca alta";
  return e;
}

TEST(ProyectoTip, WritesFortyLinesWithTheLimitsInPointForm) {
  platform::TempDir dir;
  const std::string ruta = dir.file("p.tip");
  ASSERT_TRUE(guardar_proyecto(ruta, dos_estaciones()));
  // Traced layout: the marker, then four lines per row (series, years, lower, upper) for nine
  // rows, then results, balance and title, which gives 1 + 36 + 3 = 40 lines. Only commas in the
  // limits become points, so "350,5" becomes "350.5" and "1.000,5" becomes "1.000.5"; the years
  // and the paths stay as typed.
  std::string esperado = "PROYECTO TIPO\r\n/datos/norte.txt\r\n30\r\n350.5\r\n700\r\n";
  // Rows 1 to 3 are empty and take four empty lines each.
  for (int i = 1; i < 4; ++i) esperado += "\r\n\r\n\r\n\r\n";
  esperado += "/datos/sur.txt\r\n25\r\n400.25\r\n1.000.5\r\n";
  // Rows 5 to 8 are likewise empty.
  for (int i = 5; i < 9; ++i) esperado += "\r\n\r\n\r\n\r\n";
  esperado += "/datos/informe.txt\r\n/datos/balance.txt\r\nCuenca alta\r\n";
  EXPECT_EQ(leer(ruta), esperado);

  // An empty window: the marker and 39 empty lines.
  ASSERT_TRUE(guardar_proyecto(ruta, EntradasTipo{}));
  std::string vacio = "PROYECTO TIPO\r\n";
  for (int i = 0; i < 39; ++i) vacio += "\r\n";
  EXPECT_EQ(leer(ruta), vacio);
}

TEST(ProyectoTip, LoadsBackEveryBoxAsWrittenSaveTheLimitsComma) {
  platform::TempDir dir;
  const std::string ruta = dir.file("p.tip");
  EntradasTipo e = dos_estaciones();
  // Commas, quotes, leading blanks and letters outside ASCII come back as typed.
  e.filas[8] = {"/datos/serie, nueva.txt", "\"10\"", "  5", "6"};
  e.filas[4].series = "\"/datos/sur.txt\"";
  e.informe = "  Cuenca \"alta\", año 2000";
  ASSERT_TRUE(guardar_proyecto(ruta, e));
  // The ñ of the title is stored as the single byte 0xF1, not as a multi-byte sequence.
  EXPECT_NE(leer(ruta).find("a\xF1o 2000"), std::string::npos);  // Windows-1252 on disk

  EntradasTipo leidas;
  ASSERT_EQ(cargar_proyecto(ruta, leidas), CargaProyecto::correcta);
  EntradasTipo esperadas = e;
  // A load gives back the saved point form, so only the two limits that were typed with commas
  // differ from the entries that were saved.
  esperadas.filas[0].inferior = "350.5";
  esperadas.filas[4].superior = "1.000.5";
  EXPECT_EQ(leidas, esperadas);
}

TEST(ProyectoTip, OpeningReplacesEveryBoxAlsoWithEmptyValues) {
  platform::TempDir dir;
  const std::string ruta = dir.file("p.tip");
  EntradasTipo una;
  una.filas[3] = {"/a.txt", "1", "2", "3"};
  ASSERT_TRUE(guardar_proyecto(ruta, una));
  EntradasTipo e = dos_estaciones();
  // e starts out holding dos_estaciones and must equal una after the load, so empty values in the
  // file clear boxes that were filled.
  ASSERT_EQ(cargar_proyecto(ruta, e), CargaProyecto::correcta);
  EXPECT_EQ(e, una);

  // Lines missing at the end, and line ends of every kind.
  ASSERT_EQ(cargar_proyecto(escribir(dir, "corto.tip", "PROYECTO TIPO\n/a.txt\r7\r\n"), e), CargaProyecto::correcta);
  EntradasTipo corto;
  corto.filas[0].series = "/a.txt";
  corto.filas[0].años = "7";
  EXPECT_EQ(e, corto);
}

TEST(ProyectoTip, RefusesAFileWithoutTheMarker) {
  platform::TempDir dir;
  // Lowercase, another marker, a blank line before it, an extra letter and an empty file are all
  // refused, so the marker must match the whole first line exactly.
  const std::string casos[] = {
      "proyecto tipo\r\n/a.txt\r\n",
      "PROYECTO DOBLES MASAS\r\n/a.txt\r\n",
      "\r\nPROYECTO TIPO\r\n",
      "PROYECTO TIPOS\r\n",
      "",
  };
  for (const std::string& contenido : casos) {
    EntradasTipo e = dos_estaciones();
    EXPECT_EQ(cargar_proyecto(escribir(dir, "p.tip", contenido), e), CargaProyecto::no_es_proyecto) << contenido;
    // A refused file leaves the target entries unchanged.
    EXPECT_EQ(e, dos_estaciones());
  }
  EntradasTipo e = dos_estaciones();
  // A missing file and a folder path both give no_se_lee rather than no_es_proyecto.
  EXPECT_EQ(cargar_proyecto(dir.file("falta.tip"), e), CargaProyecto::no_se_lee);
  EXPECT_EQ(cargar_proyecto(dir.str(), e), CargaProyecto::no_se_lee);
  EXPECT_EQ(e, dos_estaciones());
}

}  // namespace
}  // namespace tipo
