// Series and station files through every tool's reader: a file that starts with a UTF-8
// byte-order mark (a spreadsheet's "CSV UTF-8", an editor's "UTF-8 with BOM") reads as the
// same file without it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "correlation/cor_lectura.h"
#include "distfit/serie_anual.h"
#include "doublemass/dm_series.h"
#include "platform/numtext.h"
#include "platform/testing/ficheros_prueba.h"
#include "typicalyears/ti_series.h"
#include "workbench/etp_series.h"

namespace {

// The three bytes of the UTF-8 byte-order mark; the test writes them in front of each reader's
// content to make the marked copy of the same file.
constexpr const char* kMarca = "\xEF\xBB\xBF";

// Each value is formatted by platform::localeForm with '.' passed as the separator, and a space
// follows each one, so two readings can be compared as plain strings.
std::string numeros(const std::vector<double>& v) {
  std::string s;
  for (const double x : v) s += platform::localeForm(x, '.') + " ";
  return s;
}

// The member pointer picks the column to read, so one helper serves both the temperature and the
// rainfall readers; rows 0 to n-1 are read without a bound check and give "label=value " each.
std::string filas(const etp::TablaSerie& tabla, std::string etp::fila_rejilla::*valor, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += tabla[static_cast<size_t>(i)].etiqueta + "=" + tabla[static_cast<size_t>(i)].*valor + " ";
  return s;
}

// A reader and a file it reads correctly; what it read, as text, "fallo" and a code when it
// refused the file.
struct Lector {
  // Name shown by SCOPED_TRACE, so a failure names the reader.
  const char* nombre;
  // Bytes written to the file before it is read, once without the mark and once with it.
  std::string contenido;
  // Returns the reading as text; the test treats any "fallo" in that text as a refusal.
  std::function<std::string(const std::string& ruta)> leer;
};

// Three year-value records with CRLF endings, 1990 to 1992, which matches the first year 1990 and
// count 3 that the first reader asks for.
const std::string kAnual = "1990 100.5\r\n1991 200\r\n1992 300\r\n";
// Two years of twelve comma-separated monthly values, 24 values in all.
const std::string kMensual =
    "1990,1,2,3,4,5,6,7,8,9,10,11,12\r\n1991,13,14,15,16,17,18,19,20,21,22,23,24\r\n";

const Lector kLectores[] = {
    {"QUINTELAR", kAnual,
     [](const std::string& ruta) {
       // Asks for three values from 1990, exactly the records kAnual holds.
       const auto l = doblemasa::leer_serie(ruta, 1990, 3);
       // The message is part of the returned text, so a failed baseline read shows its cause in
       // the assertion output.
       if (l.fallo != doblemasa::FalloSerie::ninguno) return "fallo " + doblemasa::mensaje_serie(l, ruta, 1990, 3);
       return numeros(l.valores);
     }},
    {"TIPO", kMensual,
     [](const std::string& ruta) {
       // The same 2 is passed to mensaje_serie, so the failure text describes the same request.
       const auto l = tipo::leer_estacion(ruta, 2);
       if (l.fallo != tipo::FalloSerie::ninguno) return "fallo " + tipo::mensaje_serie(l.fallo, ruta, 2, l.año_esperado);
       std::string s;
       // Each row is copied into a vector of doubles and added to the text, so every row's values
       // end up in one string.
       for (const auto& r : l.tabla) s += numeros({r.begin(), r.end()});
       return s;
     }},
    {"TIPO, vista previa", kMensual,
     [](const std::string& ruta) {
       // An empty optional is the refusal; 199 is passed to the reader as it stands.
       const auto v = tipo::leer_vista(ruta, 199);
       if (!v) return std::string("fallo");
       std::string s;
       for (const auto& r : *v) s += numeros(r);
       return s;
     }},
    {"VELDORAN, anual", kAnual + "1993 400\r\n",
     [](const std::string& ruta) {
       // The same file is given as both stations, so one file exercises the reading of a
       // two-station run.
       correlacion::Ejecucion e;
       e.ficheros = {ruta, ruta};
       e.a_inicio = 1990;
       // kAnual plus the 1993 record spans 1990 to 1993, which is the whole run.
       e.a_fin = 1993;
       const auto l = correlacion::leer_estaciones(e, '.');
       if (l.fallo) return "fallo " + l.fallo->mensaje;
       std::string s = numeros(l.estado.años_serie);
       // Indices run from 1 to indice_fin; the year list and each value of station 1 together show
       // what was read.
       for (int k = 1; k <= l.estado.indice_fin; ++k) s += numeros({l.estado.datos_serie(k, 13, 1)});
       return s;
     }},
    {"VELDORAN, mensual", kMensual,
     [](const std::string& ruta) {
       correlacion::Ejecucion e;
       e.ficheros = {ruta, ruta};
       e.a_inicio = 1990;
       e.a_fin = 1991;
       const auto l = correlacion::leer_estaciones(e, '.');
       if (l.fallo) return "fallo " + l.fallo->mensaje;
       std::string s = numeros(l.estado.años_serie);
       for (int k = 1; k <= l.estado.indice_fin; ++k)
         for (int m = 1; m <= 12; ++m) s += numeros({l.estado.datos_serie(k, m, 2)});
       return s;
     }},
    {"MIRTALE", kAnual,
     [](const std::string& ruta) {
       mirtale::SerieAnual serie;
       // Any result other than Correcta is a refusal.
       if (mirtale::leer_serie_anual(ruta, serie) != mirtale::LecturaSerie::Correcta) return std::string("fallo");
       // The first year comes before the year-value pairs, so a shift in the first record would
       // show.
       std::string s = std::to_string(serie.primer) + ": ";
       for (const auto& [año, valor] : serie.pares) s += numeros({año, valor});
       return s;
     }},
    {"ETP, Cargar Temperaturas", kMensual,
     [](const std::string& ruta) {
       etp::TablaSerie tabla{};
       std::string primer, años;
       // false selects the monthly form of the loader.
       if (etp::cargar_temperaturas(ruta, false, tabla, primer, años).carga != etp::Carga::Correcta)
         return std::string("fallo");
       // 24 rows cover the twelve months of each of kMensual's two years.
       return primer + " " + años + ": " + filas(tabla, &etp::fila_rejilla::temperatura, 24);
     }},
    {"ETP, Cargar Temperaturas anuales", kAnual,
     [](const std::string& ruta) {
       etp::TablaSerie tabla{};
       std::string primer, años;
       // true selects the annual form, read from kAnual.
       if (etp::cargar_temperaturas(ruta, true, tabla, primer, años).carga != etp::Carga::Correcta)
         return std::string("fallo");
       // Three rows, one for each year in kAnual.
       return primer + " " + años + ": " + filas(tabla, &etp::fila_rejilla::temperatura, 3);
     }},
    {"ETP, Cargar Estación", kAnual,
     [](const std::string& ruta) {
       etp::TablaSerie tabla{};
       if (etp::cargar_pluviometria(ruta, tabla).carga != etp::Carga::Correcta) return std::string("fallo");
       return filas(tabla, &etp::fila_rejilla::pluviometria, 3);
     }},
};

TEST(Lectores, UnaMarcaDeOrdenDeBytesNoEsUnDatoDelFichero) {
  // The installed separator is ','; numeros and the VELDORAN readers pass '.' explicitly.
  platform::ScopedDecimalSeparator coma(',');
  platform::TempDir dir;
  for (const Lector& l : kLectores) {
    SCOPED_TRACE(l.nombre);
    // Both writes use the same name, so the marked copy replaces the plain one and each reader
    // sees one file at a time.
    const std::string sin_marca = l.leer(prueba::escribir(dir, "serie.txt", l.contenido));
    // The baseline must succeed first; otherwise two refusals could give equal text and the
    // comparison would pass without reading anything.
    ASSERT_EQ(sin_marca.find("fallo"), std::string::npos) << sin_marca;
    // The marked copy must give exactly the same text, so the mark is neither a value nor a cause
    // of refusal.
    EXPECT_EQ(l.leer(prueba::escribir(dir, "serie.txt", kMarca + l.contenido)), sin_marca);
  }
}

}  // namespace
