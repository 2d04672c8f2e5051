/*
 * Checks how the correlation window's entries are saved to and loaded from a project file.
 * guardar_proyecto writes a marker line and then one line per entry, each ending in CRLF.
 * cargar_proyecto reads such a file back into an EntradasCorrelacion, checking the first line
 * against the marker. The tests cover the exact bytes on disk, a full round trip, refused files
 * that leave the boxes untouched, and short files.
 */
#include <gtest/gtest.h>

#include "cor_prueba.h"
#include "correlation/cor_proyecto.h"

namespace correlacion {
namespace {

using cor_prueba::escribir;
using cor_prueba::leer;

// Fills station boxes 0, 1, 4 and 8 and leaves the others empty, so the empty boxes between them
// must show up as empty lines in the file.
EntradasCorrelacion cuatro_estaciones() {
  EntradasCorrelacion e;
  e.series[0] = "/datos/norte.txt";
  e.series[1] = "/datos/centro.txt";
  e.series[4] = "/datos/sur.txt";
  e.series[8] = "/datos/este.txt";
  e.a_inicio = "1960";
  e.a_fin = "1990";
  e.resultados = "/datos/informe.txt";
  e.coeficiente = "0.85";
  e.titular = "Cuenca alta";
  return e;
}

TEST(ProyectoCor, WritesFifteenLinesWithTheCoefficientInPointForm) {
  platform::TempDir dir;
  const std::string ruta = dir.file("p.cor");
  EntradasCorrelacion e = cuatro_estaciones();
  // Typed with a decimal comma so the test shows the file always holds the point form "0.85".
  e.coeficiente = "0,85";
  ASSERT_TRUE(guardar_proyecto(ruta, e));
  // Expected layout: the marker, nine station lines (2, 3, 5, 6 and 7 empty), then first year,
  // last year, results, coefficient and title, 15 lines in all.
  EXPECT_EQ(leer(ruta),
            "PROYECTO VELDORAN\r\n"
            "/datos/norte.txt\r\n/datos/centro.txt\r\n\r\n\r\n/datos/sur.txt\r\n\r\n\r\n\r\n"
            "/datos/este.txt\r\n"
            "1960\r\n1990\r\n/datos/informe.txt\r\n0.85\r\nCuenca alta\r\n");

  // An empty window: the marker and 14 empty lines.
  ASSERT_TRUE(guardar_proyecto(ruta, {}));
  std::string vacio = "PROYECTO VELDORAN\r\n";
  for (int i = 0; i < 14; ++i) vacio += "\r\n";
  EXPECT_EQ(leer(ruta), vacio);
  // Loading starts from filled boxes to show that a correct load overwrites every box, empty ones
  // included, instead of keeping old values.
  EntradasCorrelacion leidas = cuatro_estaciones();
  ASSERT_EQ(cargar_proyecto(ruta, leidas), CargaProyecto::correcta);
  EXPECT_EQ(leidas, EntradasCorrelacion{});
}

TEST(ProyectoCor, LoadsBackEveryBoxAsWritten) {
  platform::TempDir dir;
  const std::string ruta = dir.file("p.cor");
  EntradasCorrelacion e = cuatro_estaciones();
  // Commas, quotes, leading blanks and letters outside ASCII come back as typed.
  e.series[1] = "/datos/serie, nueva.txt";
  e.series[4] = "\"/datos/sur.txt\"";
  e.resultados = "  /datos/informe año 2000.txt";
  e.titular = "Cuenca \"alta\", río Tajo";
  ASSERT_TRUE(guardar_proyecto(ruta, e));
  // On disk "í" is the single Windows-1252 byte 0xED, and loading must turn it back into the same
  // text.
  EXPECT_NE(leer(ruta).find("r\xEDo Tajo"), std::string::npos);  // Windows-1252 on disk

  EntradasCorrelacion leidas;
  ASSERT_EQ(cargar_proyecto(ruta, leidas), CargaProyecto::correcta);
  EXPECT_EQ(leidas, e);
}

TEST(ProyectoCor, RefusesAFileWithoutTheMarkerAndKeepsTheBoxes) {
  platform::TempDir dir;
  // The marker must be exactly the first line, in capitals; a lowercase marker, another marker, a
  // blank line before it, and an empty file are all refused.
  const std::string casos[] = {
      "proyecto veldoran\r\n/a.txt\r\n",
      "PROYECTO DOBLES MASAS\r\n/a.txt\r\n",
      "\r\nPROYECTO VELDORAN\r\n",
      "",
  };
  for (const std::string& contenido : casos) {
    EntradasCorrelacion e = cuatro_estaciones();
    EXPECT_EQ(cargar_proyecto(escribir(dir, "p.cor", contenido), e), CargaProyecto::no_es_proyecto)
        << contenido;
    // A refused file leaves every box as it was.
    EXPECT_EQ(e, cuatro_estaciones());
  }
  EntradasCorrelacion e = cuatro_estaciones();
  // A file that cannot be opened gives no_se_lee, not no_es_proyecto, and also keeps the boxes.
  EXPECT_EQ(cargar_proyecto(dir.file("falta.cor"), e), CargaProyecto::no_se_lee);
  EXPECT_EQ(e, cuatro_estaciones());
}

TEST(ProyectoCor, AShortFileLeavesTheMissingBoxesEmpty) {
  platform::TempDir dir;
  EntradasCorrelacion e = cuatro_estaciones();
  // LF, CR and CRLF each end a line, so "/a.txt" and "/b.txt" fill boxes 0 and 1, and every box
  // past the end of the file is emptied.
  ASSERT_EQ(cargar_proyecto(escribir(dir, "p.cor", "PROYECTO VELDORAN\n/a.txt\r/b.txt\r\n"), e),
            CargaProyecto::correcta);
  EntradasCorrelacion esperadas;
  esperadas.series[0] = "/a.txt";
  esperadas.series[1] = "/b.txt";
  EXPECT_EQ(e, esperadas);
}

}  // namespace
}  // namespace correlacion
