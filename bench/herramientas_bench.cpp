// Each tool's run through its core, as its window runs it without the window: the file
// checks, the validation, the reading of every series, the computation and the report
// written, in the scratch folder. Double mass of nine annual series over 100 and 400 years,
// the three fits of 100 values, typical years of nine monthly series over 200 years, the
// correlation of nine monthly series over 100 years and a restitution, and the save of a
// workbench project.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "carpeta_bench.h"
#include "common/comprobaciones.h"
#include "common/common.h"
#include "common/escritura.h"
#include "common/salidas.h"
#include "correlation/cor_calculo.h"
#include "correlation/cor_lectura.h"
#include "correlation/cor_restitucion.h"
#include "correlation/cor_textos.h"
#include "correlation/cor_validacion.h"
#include "distfit/ajustes.h"
#include "distfit/serie_anual.h"
#include "doublemass/dm_calculo.h"
#include "doublemass/dm_series.h"
#include "doublemass/dm_textos.h"
#include "doublemass/dm_validacion.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "typicalyears/ti_proceso.h"
#include "workbench/etp_proyecto.h"

namespace {

using banco::Carpeta;

constexpr int kSeries = 9;

std::string nombre(const char* base, int k) { return base + std::to_string(k) + ".txt"; }

// The run as the window's "Procesar datos" makes it, and the write of its report.
bool doble_masa(const doblemasa::EntradasDobleMasa& e) {
  using namespace doblemasa;
  if (!comprobar_ficheros_ejecucion(e.series, e.informe)) return false;
  const Validacion v = validar_entradas(e, '.');
  if (!v.correcta()) return false;
  const ProcesoDobleMasa proceso = proceso_de(e, v.valores);
  ValoresSeries datos;
  for (const std::string& ruta : proceso.rutas) {
    LecturaSerie l = leer_serie(ruta, proceso.primer_año, proceso.numero_años);
    if (l.fallo != FalloSerie::ninguno) return false;
    datos.push_back(std::move(l.valores));
  }
  return guardar_informe(texto_informe(proceso, datos, '.'), proceso.informe);
}

// Double mass: nine annual series of 400 years from 1601; a run of 100 years reads the
// first 100 of each.
void DobleMasa(benchmark::State& estado) {
  const Carpeta& c = Carpeta::una();
  static const bool series = [&] {
    for (int k = 1; k <= kSeries; ++k) c.escribir(nombre("dm", k), banco::serie_anual(k, 1601, 400));
    return true;
  }();
  (void)series;
  doblemasa::EntradasDobleMasa e;
  for (int k = 1; k <= kSeries; ++k) e.series[k - 1] = c.ruta(nombre("dm", k));
  e.a_inicio = "1601";
  e.a_fin = std::to_string(1601 + estado.range(0) - 1);
  e.informe = c.ruta("dm_informe.txt");
  e.titulo = "Sintetica";
  e.titular = "Sintetica";
  for (auto _ : estado)
    if (!doble_masa(e)) return banco::fallo(estado);
  banco::comprobar(estado);
}
BENCHMARK(DobleMasa)->Name("Ejecucion/DobleMasa_9_series")->ArgName("años")->Arg(100)->Arg(400);

// The fits: a series of 100 annual values loaded into the table, then fitted and reported.
template <bool (*ajuste)(const mirtale::EntradaAjuste&, mirtale::EstadoMirtale&)>
void Ajuste(benchmark::State& estado) {
  const Carpeta& c = Carpeta::una();
  c.escribir("anual.txt", banco::serie_anual(1, 1901, 100));
  mirtale::EntradaAjuste e;
  e.primer = "1901";
  e.años = "100";
  e.primers = "1901";
  e.añoss = "100";
  e.salida = c.ruta("ajuste.txt");
  e.Text1 = "anual.txt";
  e.periodo = {"2", "5", "10", "25", "50", "100", "500"};
  mirtale::EstadoMirtale m;
  for (auto _ : estado) {
    mirtale::SerieAnual serie;
    if (mirtale::leer_serie_anual(c.ruta("anual.txt"), serie) != mirtale::LecturaSerie::Correcta)
      return banco::fallo(estado);
    mirtale::poner_serie(serie, m.datos);
    if (!ajuste(e, m)) return banco::fallo(estado);
  }
  banco::comprobar(estado);
}
BENCHMARK(Ajuste<mirtale::ajuste_gumbel>)->Name("Ejecucion/Gumbel_100_valores");
BENCHMARK(Ajuste<mirtale::ajuste_lognormal>)->Name("Ejecucion/LogNormal_100_valores");
BENCHMARK(Ajuste<mirtale::ajuste_goodrich>)->Name("Ejecucion/Goodrich_100_valores");

// Typical years: nine monthly series of 200 years, the report and the balance file.
void AñosTipo(benchmark::State& estado) {
  const Carpeta& c = Carpeta::una();
  tipo::EntradasTipo e;
  for (int k = 1; k <= kSeries; ++k) {
    c.escribir(nombre("tipo", k), banco::serie_mensual(k, 1801, 200));
    e.filas[k - 1] = {c.ruta(nombre("tipo", k)), "200", "480", "620"};
  }
  e.resultados = c.ruta("tipo_informe.txt");
  e.balance = c.ruta("tipo_balance.txt");
  e.informe = "Sintetica";
  for (auto _ : estado)
    if (!tipo::procesar_datos(e, '.')) return banco::fallo(estado);
  banco::comprobar(estado);
}
BENCHMARK(AñosTipo)->Name("Ejecucion/AñosTipo_9_series_200_años");

// Correlation: nine monthly series of 100 years, the last with values missing; the report.
correlacion::EntradasCorrelacion entradas_correlacion() {
  const Carpeta& c = Carpeta::una();
  correlacion::EntradasCorrelacion e;
  for (int k = 1; k <= kSeries; ++k) {
    c.escribir(nombre("cor", k), banco::serie_mensual(k, 1901, 100, k == kSeries));
    e.series[k - 1] = c.ruta(nombre("cor", k));
  }
  e.a_inicio = "1901";
  e.a_fin = "2000";
  e.resultados = c.ruta("cor_informe.txt");
  e.coeficiente = "0.95";
  e.titular = "Sintetica";
  return e;
}

// The run as the window's "Procesar" makes it; the state of the run, or nullopt.
std::optional<correlacion::EstadoCorrelacion> correlacionar(const correlacion::EntradasCorrelacion& e) {
  using namespace correlacion;
  if (!comprobar_ficheros_ejecucion(e.series, e.resultados)) return {};
  const Validacion v = validar_entradas(e, '.');
  if (!v.correcta()) return {};
  Lectura l = leer_estaciones(v.ejecucion, '.');
  if (l.fallo) return {};
  const Correlacion r = correlacionar(l.estado, v.ejecucion, '.');
  if (r.fallo || !guardar_informe(r.informe, v.ejecucion.resultados)) return {};
  return std::move(l.estado);
}

void Correlacion(benchmark::State& estado) {
  const correlacion::EntradasCorrelacion e = entradas_correlacion();
  for (auto _ : estado)
    if (!correlacionar(e)) return banco::fallo(estado);
  banco::comprobar(estado);
}
BENCHMARK(Correlacion)->Name("Ejecucion/Correlacion_9_series_100_años");

// The restitution of the last station from the first, after a correlation run.
void Restitucion(benchmark::State& estado) {
  const auto e = correlacionar(entradas_correlacion());
  if (!e) return banco::fallo(estado);
  const std::string salida = Carpeta::una().ruta("restituida.txt");
  for (auto _ : estado) {
    if (!comprobar_salida(salida, std::span<const std::string>(e->ficheros).subspan(1, e->n_estaciones)) ||
        !platform::writeFileBytes(salida, correlacion::texto_restitucion(*e, 1, kSeries)))
      return banco::fallo(estado);
  }
  banco::comprobar(estado);
}
BENCHMARK(Restitucion)->Name("Ejecucion/Restitucion_100_años");

// The save of a Thornthwaite project of 50 years over the one saved before: in the scratch
// folder (tmpfs where there is one), and on the disk that holds the benchmark itself.
void Proyecto(benchmark::State& estado) {
  constexpr int kAños = 50;
  etp::CajasEtp cajas;
  cajas.titulo = "Sintetica";
  cajas.salida = "th.txt";
  cajas.primer = "1960";
  cajas.años = std::to_string(kAños);
  cajas.estacion = "Sintetica";
  cajas.latitud = "40";
  cajas.ficheroETP = "serie_etp.txt";
  auto e = std::make_unique<etp::EstadoEtp>();
  for (int i = 0; i < 12 * kAños; ++i)
    e->tabla_temperaturas[i].temperatura = banco::numero(banco::temperatura(1960 + i / 12, i % 12 + 1));
  const std::string ruta =
      estado.range(0) ? platform::executableFolder() + "proyecto.in" : Carpeta::una().ruta("proyecto.in");
  for (auto _ : estado)
    if (!etp::guardar_proyecto(ruta, etp::kThornthwaite, cajas, *e)) return banco::fallo(estado);
  banco::comprobar(estado);
  if (estado.range(0)) std::filesystem::remove(ruta);
}
BENCHMARK(Proyecto)->Name("Ejecucion/Proyecto_Thornthwaite_50_años")->ArgName("disco")->Arg(0)->Arg(1);

}  // namespace
