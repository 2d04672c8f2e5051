/*
 * Tests that a double-mass project is saved and loaded intact. guardar_proyecto writes a marker
 * line and then one line per box, and cargar_proyecto reads those lines back into
 * EntradasDobleMasa. The tests check the exact bytes written, a round trip with awkward text, the
 * refusals that leave the entries untouched, and line ends of every kind.
 */
#include <gtest/gtest.h>

#include "doublemass/dm_proyecto.h"
#include "dm_prueba.h"

namespace doblemasa {
namespace {

using dm_prueba::escribir;
using dm_prueba::leer;

// Fills four series boxes and leaves boxes 2, 3 and 5 to 7 empty, so the gaps between filled boxes
// show in the file.
EntradasDobleMasa cuatro_series() {
  EntradasDobleMasa e;
  e.series[0] = "/datos/norte.txt";
  e.series[1] = "/datos/centro.txt";
  e.series[4] = "/datos/sur.txt";
  e.series[8] = "/datos/este.txt";
  e.a_inicio = "1990";
  e.a_fin = "2000";
  e.informe = "/datos/informe.txt";
  e.titulo = "Cuenca alta";
  e.titular = "Dobles masas";
  return e;
}

TEST(ProyectoDob, WritesFifteenLinesWithEmptyLinesForEmptyBoxes) {
  platform::TempDir dir;
  const std::string ruta = dir.file("p.dob");
  ASSERT_TRUE(guardar_proyecto(ruta, cuatro_series()));
  // Expected: the marker, nine series lines (boxes 0 to 8, empty ones as a bare CRLF), then the
  // start year, end year, report path, title and holder, which gives 1 + 9 + 5 = 15 lines.
  EXPECT_EQ(leer(ruta),
            "PROYECTO DOBLES MASAS\r\n"
            "/datos/norte.txt\r\n/datos/centro.txt\r\n\r\n\r\n/datos/sur.txt\r\n\r\n\r\n\r\n"
            "/datos/este.txt\r\n"
            "1990\r\n2000\r\n/datos/informe.txt\r\nCuenca alta\r\nDobles masas\r\n");
}

TEST(ProyectoDob, LoadsBackEveryBoxAsWritten) {
  platform::TempDir dir;
  const std::string ruta = dir.file("p.dob");
  EntradasDobleMasa e = cuatro_series();
  // Commas, quotes, leading blanks and a letter outside ASCII come back as typed.
  e.series[1] = "/datos/serie, nueva.txt";
  e.series[4] = "\"/datos/sur.txt\"";
  e.titulo = "  Cuenca \"alta\", año 2000";
  e.titular = "";
  ASSERT_TRUE(guardar_proyecto(ruta, e));
  // On disk the ñ is the single byte 0xF1, not two UTF-8 bytes.
  EXPECT_NE(leer(ruta).find("a\xF1o 2000"), std::string::npos);  // Windows-1252 on disk

  EntradasDobleMasa leidas;
  ASSERT_EQ(cargar_proyecto(ruta, leidas), CargaProyecto::correcta);
  EXPECT_EQ(leidas, e);
}

TEST(ProyectoDob, RefusesAFileWithoutTheMarker) {
  platform::TempDir dir;
  // The marker must match in case and must be the very first line; an empty file is refused too.
  const std::string casos[] = {
      "proyecto dobles masas\r\n/a.txt\r\n",
      "PROYECTO CORRELACION\r\n/a.txt\r\n",
      "\r\nPROYECTO DOBLES MASAS\r\n",
      "",
  };
  for (const std::string& contenido : casos) {
    EntradasDobleMasa e = cuatro_series();
    EXPECT_EQ(cargar_proyecto(escribir(dir, "p.dob", contenido), e), CargaProyecto::no_es_proyecto)
        << contenido;
    EXPECT_EQ(e, cuatro_series());
  }
  EntradasDobleMasa e = cuatro_series();
  // A missing file and a folder both give no_se_lee rather than no_es_proyecto.
  EXPECT_EQ(cargar_proyecto(dir.file("falta.dob"), e), CargaProyecto::no_se_lee);
  EXPECT_EQ(cargar_proyecto(dir.str(), e), CargaProyecto::no_se_lee);
  EXPECT_EQ(e, cuatro_series());
}

TEST(ProyectoDob, ReadsLineEndsOfEveryKindAndMissingLinesAsEmptyBoxes) {
  platform::TempDir dir;
  EntradasDobleMasa e;
  // LF, a lone CR and CRLF each end a line; boxes past the last line stay empty.
  ASSERT_EQ(cargar_proyecto(escribir(dir, "p.dob", "PROYECTO DOBLES MASAS\n/a.txt\r/b.txt\r\n"), e),
            CargaProyecto::correcta);
  EntradasDobleMasa esperadas;
  esperadas.series[0] = "/a.txt";
  esperadas.series[1] = "/b.txt";
  EXPECT_EQ(e, esperadas);
}

}  // namespace
}  // namespace doblemasa
