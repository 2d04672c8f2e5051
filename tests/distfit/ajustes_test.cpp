// The three fits: their reports byte for byte, the selection of the years to fit, the
// moments, the return periods, the hand-over arrays and every refusal.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/cp1252.h"
#include "distfit/ajuste_comun.h"
#include "distfit/ajustes.h"
#include "distfit/mirtale_textos.h"
#include "common/common.h"
#include "mirtale_prueba.h"
#include "platform/testing/scripted.h"

namespace {

using namespace mirtale;
using namespace mirtale_prueba;
namespace textos = mirtale::textos;
using Ajuste = bool (*)(const EntradaAjuste&, EstadoMirtale&);

// The name is used in the golden file's name and in the traces. kAjustes is shared by the report
// test and the report-path test.
struct CasoInforme {
  const char* nombre;
  Ajuste ajuste;
};
const CasoInforme kAjustes[] = {{"gumbel", &ajuste_gumbel}, {"lognormal", &ajuste_lognormal}, {"goodrich", &ajuste_goodrich}};

// mensajes records the messages the fits show, so each test can check that none appeared or
// exactly one did. carpeta holds the fit tables that the refusal tests remove or truncate.
class Ajustes : public ::testing::Test {
 protected:
  Carpeta carpeta;
  platform::ScriptedMessages mensajes;
  EstadoMirtale estado;
};

// The expected reports are golden/informe_<fit>_<punto|coma>.txt, worked out by
// golden/hacer_informes.py from the same series and tables.
TEST_F(Ajustes, CadaInformeCoincideByteAByteConAmbosSeparadores) {
  // Each fit runs under each separator, and the suffix picks the golden file of that separator.
  // The separator holds only for one pass of the outer loop.
  for (const auto& [sep, sufijo] : {std::pair{'.', "punto"}, std::pair{',', "coma"}}) {
    platform::ScopedDecimalSeparator separador(sep);
    for (const CasoInforme& caso : kAjustes) {
      SCOPED_TRACE(std::string(caso.nombre) + " " + sufijo);
      // The series is loaded again before every fit, so each report is computed from the same data
      // whatever ran before.
      poner_serie(estado.datos, serie());
      const EntradaAjuste e = entrada_25(carpeta);
      ASSERT_TRUE(caso.ajuste(e, estado));
      EXPECT_EQ(leer(e.salida),
                leer(fuente(std::string("tests/distfit/golden/informe_") + caso.nombre + "_" + sufijo + ".txt")));
    }
  }
  // All six runs must finish without showing a message.
  EXPECT_TRUE(mensajes.events.empty());
}

TEST_F(Ajustes, SinEstacionNoHayLineaDeEstacion) {
  poner_serie(estado.datos, serie());
  EntradaAjuste e = entrada_25(carpeta);
  // With Text1 empty, the report has no station line and opens with four CRLF, the centred title,
  // four more CRLF, and then " Numero".
  e.Text1.clear();
  ASSERT_TRUE(ajuste_gumbel(e, estado));
  const std::string informe = leer(e.salida);
  EXPECT_EQ(informe.find("Estaci"), std::string::npos);
  const std::string inicio = "\r\n\r\n\r\n\r\n        ****   AJUSTE GUMBEL   ****             \r\n\r\n\r\n\r\n Numero";
  EXPECT_EQ(informe.substr(0, inicio.size()), inicio);
}

TEST_F(Ajustes, LaSeleccionTomaLosAñosDesdePrimers) {
  poner_serie(estado.datos, serie());
  EntradaAjuste e = entrada_25(carpeta);
  // serie() holds thirty years from 1950, so starting at 1960 and taking 20 years ends on 1979,
  // the last row, and x is serie() from index 10.
  e.primers = "1960";
  e.añoss = "20";
  const auto s = seleccionar(e, estado.datos);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->n, 20);
  EXPECT_EQ(s->año_inicial, "1960");
  EXPECT_EQ(s->x, std::vector<double>(serie().begin() + 10, serie().end()));
}

TEST_F(Ajustes, LaSeleccionRechazaLoQueNoPuedeAjustar) {
  struct Caso {
    const char* primers;
    const char* añoss;
    const char* años;
    std::string mensaje;
  };
  // 1949 comes before the first year. 1960 plus 21 years reaches 1980, one past the last. With
  // años empty, the first row past the thirty loaded, 1980, is named as having no value. Fewer
  // than 2 years and more than 100 each have their own message, and a start that is not a number
  // counts as out of range.
  const Caso casos[] = {
      {"1949", "10", "30", textos::kRangoIncorrecto},           // before the series
      {"1960", "21", "30", textos::kRangoIncorrecto},           // runs past its last year
      {"1960", "25", "", textos::valor_no_numerico("1980")},    // rows without values
      {"1953", "1", "30", textos::kPocosAños},
      {"1953", "0", "30", textos::kPocosAños},
      {"1950", "101", "30", textos::kDemasiadosAños},
      {"1953", "x", "30", textos::kAñossIncorrecto},
      {"abc", "10", "30", textos::kRangoIncorrecto},
  };
  poner_serie(estado.datos, serie());
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.primers) + " " + c.añoss + " " + c.años);
    // Messages are cleared each time, so every case must show exactly its one message.
    mensajes.events.clear();
    EntradaAjuste e = entrada_25(carpeta);
    e.primers = c.primers;
    e.añoss = c.añoss;
    e.años = c.años;
    EXPECT_FALSE(seleccionar(e, estado.datos));
    EXPECT_EQ(mensajes.messageTexts(), std::vector<std::string>{c.mensaje});
  }
  // The last row of the series is accepted.
  EntradaAjuste e = entrada_25(carpeta);
  e.primers = "1960";
  e.añoss = "20";
  mensajes.events.clear();
  EXPECT_TRUE(seleccionar(e, estado.datos));
  EXPECT_TRUE(mensajes.events.empty());
}

TEST_F(Ajustes, LaMediaEsLaMediaSimple) {
  // The mean is (−1 + 3 − 2 + 4)/4 = 1. The squares add to 30, so the deviation is √(30/4 − 1²) =
  // √6.5, dividing by n. Equal values give no moments.
  const auto m = momentos({-1, 3, -2, 4});
  ASSERT_TRUE(m);
  EXPECT_DOUBLE_EQ(m->media, 1.0);
  EXPECT_DOUBLE_EQ(m->desviacion, std::sqrt(30.0 / 4 - 1));
  EXPECT_FALSE(momentos({5, 5, 5}));
}

TEST_F(Ajustes, LineasDePeriodosDeRetorno) {
  struct Caso {
    char sep;
    std::array<std::string, 7> periodos;
    std::vector<std::string> lineas;
  };
  // The probability is 1 − 1/T: 10 gives 0.9, 1000 gives 0.999, 0.5 gives 1 − 2 = −1, and −4 gives
  // 1 + 0.25 = 1.25. An empty box or "0" prints period 0 with probability 0. Numbers are written
  // with up to 15 significant digits and the separator's decimal mark.
  const Caso casos[] = {
      {',', {"10", "3", "", "0", "0,5", "2", "1000"},
       {"Periodo retorno  10   Probabilidad 0,9", "Periodo retorno  3   Probabilidad 0,666666666666667",
        "Periodo retorno  0   Probabilidad 0", "Periodo retorno  0   Probabilidad 0",
        "Periodo retorno  0,5   Probabilidad -1", "Periodo retorno  2   Probabilidad 0,5",
        "Periodo retorno  1000   Probabilidad 0,999"}},
      {'.', {"10", "", "", "", "", "", "-4"},
       {"Periodo retorno  10   Probabilidad 0.9", "Periodo retorno  0   Probabilidad 0",
        "Periodo retorno  0   Probabilidad 0", "Periodo retorno  0   Probabilidad 0",
        "Periodo retorno  0   Probabilidad 0", "Periodo retorno  0   Probabilidad 0",
        "Periodo retorno  -4   Probabilidad 1.25"}},
  };
  for (const Caso& c : casos) {
    platform::ScopedDecimalSeparator separador(c.sep);
    poner_serie(estado.datos, serie());
    EntradaAjuste e = entrada_25(carpeta);
    e.periodo = c.periodos;
    ASSERT_TRUE(ajuste_gumbel(e, estado));
    const std::string informe = leer(e.salida);
    // The seven lines are compared in box order, starting at the first "Periodo retorno".
    const size_t desde = informe.find("Periodo retorno");
    std::string bloque;
    for (const std::string& l : c.lineas) bloque += l + "\r\n";
    EXPECT_EQ(informe.substr(desde, bloque.size()), bloque);
  }
}

TEST_F(Ajustes, ElArrayDeTraspasoQuedaComoLoDejaCadaAjuste) {
  poner_serie(estado.datos, serie());
  EntradaAjuste e = entrada_25(carpeta);
  e.primers = "1950";
  e.añoss = "12";
  // The log-normal fit runs over 12 years from 1950. It fills 20 curve points at i/20, the sorted
  // values ascending, and the plotting positions (2i − 1)/24, that is (2i − 1)/(2n) with n = 12.
  ASSERT_TRUE(ajuste_lognormal(e, estado));
  std::vector<double> ordenados(serie().begin(), serie().begin() + 12);
  std::sort(ordenados.begin(), ordenados.end());
  for (size_t i = 1; i <= 20; ++i) EXPECT_DOUBLE_EQ(estado.datos_ordenados[i], static_cast<double>(i) / 20) << i;
  for (size_t i = 1; i <= 12; ++i) {
    EXPECT_DOUBLE_EQ(estado.probabilidad_tabla[i], ordenados[i - 1]);
    EXPECT_DOUBLE_EQ(estado.valor_tabla[i], (2.0 * static_cast<double>(i) - 1) / 24);
  }
  // The curve value at 0.5 is exp(mean of the logarithms).
  double suma = 0;
  for (double v : ordenados) suma += std::log(v);
  EXPECT_NEAR(estado.frecuencia_teorica[10], std::exp(suma / 12), 1e-9);
  // This copy keeps the log-normal curve, to show which entries the Gumbel fit leaves untouched.
  const auto log_20 = estado.frecuencia_teorica;

  // Gumbel rewrites only entries 1 to 12. It stores the values in descending order with 1 − (2i −
  // 1)/24 beside them and keeps the selected series in its own order, while entries 13 to 20 keep
  // the log-normal's values.
  ASSERT_TRUE(ajuste_gumbel(e, estado));
  for (size_t i = 13; i <= 20; ++i) {
    EXPECT_DOUBLE_EQ(estado.datos_ordenados[i], static_cast<double>(i) / 20) << i;
    EXPECT_DOUBLE_EQ(estado.frecuencia_teorica[i], log_20[i]) << i;
  }
  std::sort(ordenados.begin(), ordenados.end(), std::greater<>());
  for (size_t i = 1; i <= 12; ++i) {
    EXPECT_DOUBLE_EQ(estado.datos_ordenados[i], ordenados[i - 1]);
    EXPECT_DOUBLE_EQ(estado.frecuencia_teorica[i], 1 - (2.0 * static_cast<double>(i) - 1) / 24);
    EXPECT_DOUBLE_EQ(estado.datos_ajuste[i], serie()[i - 1]);
  }
  // probabilidad_tabla now holds the Gumbel values, with 0.05 first and 0.995 at entry 14.
  EXPECT_DOUBLE_EQ(estado.probabilidad_tabla[1], 0.05);
  EXPECT_DOUBLE_EQ(estado.probabilidad_tabla[14], 0.995);
  EXPECT_TRUE(mensajes.events.empty());
}

// Every refusal, and a report that cannot be written: one message, an existing report
// byte for byte as it was, and the hand-over arrays as they were.
TEST_F(Ajustes, CadaRechazoAvisaYNoTocaNada) {
  // preparar sets up the fault in the entries, the state or the folder before the fit runs. An
  // empty mensaje means the report write itself fails.
  struct Caso {
    const char* nombre;
    Ajuste ajuste;
    std::string mensaje;
    std::function<void(EntradaAjuste&, EstadoMirtale&, Carpeta&)> preparar;
  };
  // sin deletes a table. corta leaves a table with only two lines. salida points the report at a
  // path inside the case folder, and an empty path stays empty.
  const auto sin = [](const char* tabla) {
    return [tabla](EntradaAjuste&, EstadoMirtale&, Carpeta& c) { std::filesystem::remove(c.file(tabla)); };
  };
  const auto corta = [](const char* tabla) {
    return [tabla](EntradaAjuste&, EstadoMirtale&, Carpeta& c) { platform::writeFileBytes(c.file(tabla), "0.5\r\n1\r\n"); };
  };
  const auto salida = [](std::string ruta) {
    return [ruta](EntradaAjuste& e, EstadoMirtale&, Carpeta& c) { e.salida = ruta.empty() ? "" : c.file(ruta); };
  };
  // valores loads a short series from 1953 and sets the year counts to its length, so the whole
  // series is fitted.
  const auto valores = [](std::vector<double> v) {
    return [v](EntradaAjuste& e, EstadoMirtale& s, Carpeta&) {
      poner_serie(s.datos, v, 1953);
      e.primer = "1953";
      e.años = std::to_string(v.size());
      e.añoss = std::to_string(v.size());
    };
  };
  const auto estacion = [](std::string nombre) {
    return [nombre](EntradaAjuste& e, EstadoMirtale&, Carpeta&) { e.Text1 = nombre; };
  };
  // Twenty-four values of 1000 and one of 10 give a skew that the Goodrich table cannot hold.
  std::vector<double> asimetrica(24, 1000.0);
  asimetrica.push_back(10);
  const Caso casos[] = {
      {"sin Gum.txt", &ajuste_gumbel, "No se encuentra el fichero necesario Gum.txt.", sin("Gum.txt")},
      {"sin log.txt", &ajuste_lognormal, "No se encuentra el fichero necesario log.txt.", sin("log.txt")},
      {"sin good.txt", &ajuste_goodrich, "No se encuentra el fichero necesario Good.txt.", sin("good.txt")},
      {"Gum.txt corto", &ajuste_gumbel, textos::fichero_incompleto("Gum.txt"), corta("Gum.txt")},
      {"log.txt corto", &ajuste_lognormal, textos::fichero_incompleto("log.txt"), corta("log.txt")},
      {"good.txt corto", &ajuste_goodrich, textos::fichero_incompleto("good.txt"), corta("good.txt")},
      {"gumbel sin carpeta", &ajuste_gumbel, textos::kPathSalida, salida("no/informe.txt")},
      {"lognormal sin carpeta", &ajuste_lognormal, textos::kPathSalida, salida("no/informe.txt")},
      {"goodrich sin carpeta", &ajuste_goodrich, textos::kPathSalida, salida("no/informe.txt")},
      {"salida vacia", &ajuste_gumbel, textos::kPathSalida, salida("")},
      {"salida carpeta", &ajuste_goodrich, textos::kPathSalida, salida(".")},
      {"informe no escribible", &ajuste_goodrich, "",
       [](EntradaAjuste&, EstadoMirtale&, Carpeta& c) { c.impedir_escritura(); }},
      {"gumbel iguales", &ajuste_gumbel, textos::kValoresIguales, valores({500, 500, 500})},
      {"lognormal iguales", &ajuste_lognormal, textos::kValoresIguales, valores({500, 500, 500})},
      {"goodrich iguales", &ajuste_goodrich, textos::kValoresIguales, valores({500, 500, 500})},
      {"lognormal cero", &ajuste_lognormal, textos::kValoresNoPositivos, valores({500, 0, 600})},
      {"lognormal negativo", &ajuste_lognormal, textos::kValoresNoPositivos, valores({500, -3, 600})},
      {"goodrich asimetria", &ajuste_goodrich, textos::kAsimetriaFueraDeTabla, valores(asimetrica)},
      {"gumbel un año", &ajuste_gumbel, textos::kPocosAños,
       [](EntradaAjuste& e, EstadoMirtale&, Carpeta&) { e.añoss = "1"; }},
      {"gumbel periodo", &ajuste_gumbel, textos::kPeriodoNoNumerico,
       [](EntradaAjuste& e, EstadoMirtale&, Carpeta&) { e.periodo[3] = "diez"; }},
      // A station (the loaded series' name) that the report's code page cannot hold.
      {"gumbel estación Δ", &ajuste_gumbel, platform::outsideCp1252Message(U'Δ'), estacion("ΔP.txt")},
      {"lognormal estación ₂", &ajuste_lognormal, platform::outsideCp1252Message(U'₂'), estacion("CO₂.txt")},
      {"goodrich estación Ł", &ajuste_goodrich, platform::outsideCp1252Message(U'Ł'), estacion("Łódź.txt")},
      {"gumbel estación 🌧", &ajuste_gumbel, platform::outsideCp1252Message(U'🌧'), estacion("🌧.txt")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Carpeta carpeta_caso;
    EstadoMirtale s;
    poner_serie(s.datos, serie());
    // The arrays are filled with 1 to 100 so that any write by a refused fit shows up in the
    // comparisons below.
    for (size_t i = 1; i <= 100; ++i) s.valor_tabla[i] = s.datos_ordenados[i] = static_cast<double>(i);
    const EstadoMirtale antes = s;
    EntradaAjuste e = entrada_25(carpeta_caso);
    const std::string previo = "informe anterior\r\n";
    // An earlier report is written first, and it must survive every refusal byte for byte.
    platform::writeFileBytes(carpeta_caso.file("informe.txt"), previo);
    c.preparar(e, s, carpeta_caso);
    mensajes.events.clear();
    EXPECT_FALSE(c.ajuste(e, s));
    // A write that fails names the report.
    const std::string mensaje = c.mensaje.empty() ? mensaje_escritura(e.salida) : c.mensaje;
    EXPECT_EQ(mensajes.messageTexts(), std::vector<std::string>{mensaje});
    EXPECT_EQ(leer(carpeta_caso.file("informe.txt")), previo);
    EXPECT_EQ(s.valor_tabla, antes.valor_tabla);
    EXPECT_EQ(s.datos_ordenados, antes.datos_ordenados);
    EXPECT_EQ(s.frecuencia_teorica, antes.frecuencia_teorica);
    EXPECT_EQ(s.probabilidad_tabla, antes.probabilidad_tabla);
    EXPECT_EQ(s.datos_ajuste, antes.datos_ajuste);
  }
}

// A value with which the fit's sums, squares or cubes are no finite number is told by its
// year; a result that is no finite number (the log-normal curve's exponential) by the
// message of the fit's values. Either way no report is written and the chart's arrays stay.
TEST_F(Ajustes, UnValorDemasiadoGrandeParaElAjusteSeDiceYNoSeEscribeNada) {
  struct Caso {
    const char* nombre;
    Ajuste ajuste;
    std::vector<double> valores;  // from 1953
    std::string mensaje;
  };
  // Squares or cubes that pass the double limit of about 1.8E+308 name their year: 1E+200² =
  // 1E+400 for 1954, (−1E+160)² = 1E+320 for 1953, 1E+155² = 1E+310 for 1955, and 1E+103³ = 1E+309
  // for 1954. With 1E+308 or 1.7E+308 first, the first year, 1953, is named.
  const Caso casos[] = {
      {"gumbel, un cuadrado", &ajuste_gumbel, {500, 1E+200, 600}, textos::valor_excesivo("1954")},
      {"gumbel, el primer valor", &ajuste_gumbel, {1E+308, 5, 1E+308}, textos::valor_excesivo("1953")},
      {"gumbel, negativos", &ajuste_gumbel, {-1E+160, 5, 6}, textos::valor_excesivo("1953")},
      {"lognormal, un cuadrado", &ajuste_lognormal, {500, 600, 1E+155}, textos::valor_excesivo("1955")},
      {"lognormal, la curva", &ajuste_lognormal, {1E-300, 1E+154}, textos::kResultadoExcesivo},
      {"goodrich, un cubo", &ajuste_goodrich, {500, 1E+103, 600}, textos::valor_excesivo("1954")},
      {"goodrich, una suma", &ajuste_goodrich, {1.7E+308, 1.7E+308, 600}, textos::valor_excesivo("1953")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Carpeta carpeta_caso;
    EstadoMirtale s;
    poner_serie(s.datos, c.valores, 1953);
    for (size_t i = 1; i <= 100; ++i) s.valor_tabla[i] = s.datos_ordenados[i] = static_cast<double>(i);
    const EstadoMirtale antes = s;
    EntradaAjuste e = entrada_25(carpeta_caso);
    // primer/primers and años/añoss are set together, so the whole short series is both loaded and
    // fitted.
    e.primer = e.primers = "1953";
    e.años = e.añoss = std::to_string(c.valores.size());
    e.salida = carpeta_caso.file("nuevo.txt");
    mensajes.events.clear();
    EXPECT_FALSE(c.ajuste(e, s));
    EXPECT_EQ(mensajes.messageTexts(), std::vector<std::string>{c.mensaje});
    // nuevo.txt does not exist beforehand, so any write at all would create it.
    EXPECT_FALSE(std::filesystem::exists(e.salida));
    EXPECT_EQ(s.valor_tabla, antes.valor_tabla);
    EXPECT_EQ(s.datos_ordenados, antes.datos_ordenados);
    EXPECT_EQ(s.frecuencia_teorica, antes.frecuencia_teorica);
    EXPECT_EQ(s.probabilidad_tabla, antes.probabilidad_tabla);
    EXPECT_EQ(s.datos_ajuste, antes.datos_ajuste);
  }
  // Spells out the year message once, since the cases above only build it through valor_excesivo.
  EXPECT_EQ(textos::valor_excesivo("1954"), "El valor del año 1954 es demasiado grande para el ajuste");
}

// Every way the report path can name a file the fit reads or a file of the program: each
// fit refuses with the rule's message, naming the path, before it writes anything, and no
// file of the data or program folder changes.
TEST_F(Ajustes, ElInformeNoPisaNiLosDatosNiLosFicherosDelPrograma) {
  namespace fs = std::filesystem;
  // The data folder holds the series, two project files, a subfolder, a symbolic and a hard link
  // to the series, and links to the good.txt and Gum.txt tables, so that each route to a protected
  // file can be tried.
  platform::TempDir datos;
  const std::string serie_txt = datos.file("norte.txt");
  platform::writeFileBytes(serie_txt, "1950,612.4\r\n1951,580\r\n");
  platform::writeFileBytes(datos.file("p.in"), "[Cabecera]\r\nTipo=MIRTALE\r\n");
  platform::writeFileBytes(datos.file("q.in"), "[Cabecera]\r\nTipo=MIRTALE\r\nProyecto=q\r\n");
  fs::create_directory(datos.file("sub"));
  fs::create_symlink(serie_txt, datos.file("enlace.txt"));
  fs::create_hard_link(serie_txt, datos.file("duro.txt"));
  fs::create_symlink(carpeta.file("good.txt"), datos.file("tabla"));
  fs::create_hard_link(carpeta.file("Gum.txt"), datos.file("gum_duro"));

  struct Caso {
    std::string salida;   // as typed in the box
    std::string mensaje;
  };
  // Links, "..", a different letter case and a relative name are all resolved before the check.
  // "log.txt" is looked up against the program folder, and GOOD.TXT or gum.txt still match the
  // tables.
  const Caso casos[] = {
      {serie_txt, es_de_datos(serie_txt)},
      {datos.file("enlace.txt"), es_de_datos(datos.file("enlace.txt"))},
      {datos.file("duro.txt"), es_de_datos(datos.file("duro.txt"))},
      {datos.file("sub/../norte.txt"), es_de_datos(datos.file("sub/../norte.txt"))},
      {datos.file("p.in"), es_de_datos(datos.file("p.in"))},  // the window's project file
      {datos.file("q.in"), es_de_datos(datos.file("q.in"))},  // the project the table came from
      {carpeta.file("Gum.txt"), es_del_programa(carpeta.file("Gum.txt"))},
      {"log.txt", es_del_programa(carpeta.file("log.txt"))},  // relative to the program's folder
      {carpeta.file("GOOD.TXT"), es_del_programa(carpeta.file("GOOD.TXT"))},
      {carpeta.file("gum.txt"), es_del_programa(carpeta.file("gum.txt"))},
      {carpeta.file("fd.txt"), es_del_programa(carpeta.file("fd.txt"))},
      {datos.file("tabla"), es_del_programa(datos.file("tabla"))},
      {datos.file("gum_duro"), es_del_programa(datos.file("gum_duro"))},
  };
  for (const CasoInforme& ajuste : kAjustes) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(ajuste.nombre) + " -> " + c.salida);
      EstadoMirtale s;
      poner_serie(s.datos, serie());
      s.fichero_serie = serie_txt;
      s.fichero_proyecto = datos.file("q.in");
      const EstadoMirtale antes = s;
      EntradaAjuste e = entrada_25(carpeta);
      e.salida = c.salida;
      e.proyecto = datos.file("p.in");
      // Both folders are listed before and after, so that no file is created or changed by any
      // refusal.
      const auto antes_ficheros = ficheros({datos.str(), carpeta.dir.str()});
      mensajes.events.clear();
      EXPECT_FALSE(ajuste.ajuste(e, s));
      EXPECT_EQ(mensajes.messageTexts(), std::vector<std::string>{c.mensaje});
      EXPECT_EQ(ficheros({datos.str(), carpeta.dir.str()}), antes_ficheros);
      EXPECT_EQ(s.valor_tabla, antes.valor_tabla);
      EXPECT_EQ(s.datos_ordenados, antes.datos_ordenados);
    }
  }
  // Beside them, in the data folder, the report is written.
  EstadoMirtale s;
  poner_serie(s.datos, serie());
  s.fichero_serie = serie_txt;
  EntradaAjuste e = entrada_25(carpeta);
  e.salida = datos.file("informe.txt");
  mensajes.events.clear();
  EXPECT_TRUE(ajuste_gumbel(e, s));
  EXPECT_TRUE(mensajes.events.empty());
}

TEST_F(Ajustes, GoodrichConAsimetriaPorEncimaDeLaTablaTomaElUltimoExponente) {
  // Very skewed: 24 small values and one huge one.
  std::vector<double> v(24, 10.0);
  v.push_back(10000);
  // The series is 24 tens and one 10000 from 1953, a skew above the table's last row, and the fit
  // still succeeds.
  poner_serie(estado.datos, v, 1953);
  EntradaAjuste e = entrada_25(carpeta);
  e.primer = "1953";
  ASSERT_TRUE(ajuste_goodrich(e, estado));
  EXPECT_TRUE(mensajes.events.empty());
}

TEST_F(Ajustes, LogNormalMasAllaDeLaTablaTomaSuUltimaEntrada) {
  // 24 equal values and one far above: its standardised variate is √24, past 4.19.
  std::vector<double> v(24, 100.0);
  v.push_back(1000);
  poner_serie(estado.datos, v, 1953);
  EntradaAjuste e = entrada_25(carpeta);
  e.primer = "1953";
  ASSERT_TRUE(ajuste_lognormal(e, estado));
  EXPECT_TRUE(mensajes.events.empty());
  EXPECT_GT(estado.variable_tipificada[25], 4.19);
  // 0.9800 is (2·25 − 1)/50 for the largest of 25 values, and the curve's probability is shown as
  // 1.0000.
  EXPECT_NE(leer(e.salida).find("        1000.00              1.0000            0.9800\r\n"), std::string::npos);
}

TEST(GammaTabla, ReduceAlIntervaloDeLaTabla) {
  std::array<double, 101> tabla{};
  // Entry k holds Γ(1 + (k − 1)/100), so entries 1 to 100 cover Γ(1.00) to Γ(1.99) in steps of
  // 0.01.
  for (size_t k = 1; k <= 100; ++k) tabla[k] = std::tgamma(1 + (static_cast<double>(k) - 1) / 100);
  // t = 1.55: Γ(4.1) = 3.1·2.1·1.1·Γ(1.10), Γ(2.55) = 1.55·Γ(1.55).
  double x = 2 * 1.55 + 1, f = 1, r = 0;
  // gamma_tabla lowers x by one at a time, multiplying f by each lowered value, until x falls in
  // [1, 2). It then reads the table at the entry for x, here entry 11 for 1.10.
  EXPECT_NEAR(gamma_tabla(tabla, x, f, r), 3.1 * 2.1 * 1.1 * tabla[11], 1e-12);
  EXPECT_NEAR(x, 1.1, 1e-12);
  EXPECT_NEAR(f, 3.1 * 2.1 * 1.1, 1e-12);
  x = 1.55 + 1, f = 1;
  EXPECT_NEAR(gamma_tabla(tabla, x, f, r), 1.55 * tabla[56], 1e-12);
  // t = 1: Γ(2) and Γ(3) reduce to Γ(1.00).
  x = 2, f = 1;
  // Γ(2) lowers to 1·Γ(1.00) = 1, and Γ(3) to 2·1·Γ(1.00) = 2, both read from entry 1.
  EXPECT_DOUBLE_EQ(gamma_tabla(tabla, x, f, r), 1.0);
  x = 3, f = 1;
  EXPECT_DOUBLE_EQ(gamma_tabla(tabla, x, f, r), 2.0);
  // With t = 1 the law is M1 + (-ln(1 - P) - 1)·s.
  EXPECT_NEAR(goodrich_inversa(1 / 50.0, 0.9, 1.0, 600, 1.0), 600 + (-std::log(0.1) - 1) * 50, 1e-9);
}

}  // namespace
