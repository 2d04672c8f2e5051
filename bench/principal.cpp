// The benchmark's main: the usual console output, then, once every benchmark has run, each
// one's time in name order (the median when the runs are repeated, as they are interleaved
// by scripts/bench.sh) and the ratio of every "<name>/nucleo" to its "<name>/bucle"; with the
// windows built, the viewer's time per megabyte too.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "carpeta_bench.h"
#ifdef BRISALDE_BENCH_VISOR
#include <QApplication>

#include "visor_bench.h"
#endif

namespace {

class Resumen : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Aggregate && !mediana) continue;
      const std::string nombre = r.run_name.str();
      // A median replaces the single runs of its repetitions.
      if (!mediana && medianas_.count(nombre)) continue;
      if (mediana) medianas_[nombre] = true;
      tiempos_[nombre] = {r.GetAdjustedRealTime(), r.time_unit};
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-48s %14s\n", "benchmark", "time");
    for (const auto& [nombre, t] : tiempos_)
      std::printf("%-48s %11.0f %s\n", nombre.c_str(), t.valor, benchmark::GetTimeUnitString(t.unidad));
    std::printf("\n%-16s %s\n", "nucleo / bucle", "ratio");
    for (const auto& [nombre, t] : tiempos_) {
      const size_t barra = nombre.rfind("/nucleo");
      if (barra == std::string::npos || barra + 7 != nombre.size()) continue;
      const auto bucle = tiempos_.find(nombre.substr(0, barra) + "/bucle");
      if (bucle == tiempos_.end() || bucle->second.valor <= 0) continue;
      std::printf("%-16s %.2f\n", nombre.substr(0, barra).c_str(), t.valor / bucle->second.valor);
    }
#ifdef BRISALDE_BENCH_VISOR
    std::map<std::string, double> segundos;
    for (const auto& [nombre, t] : tiempos_) segundos[nombre] = t.valor / benchmark::GetTimeUnitMultiplier(t.unidad);
    resumen_visor(segundos);
#endif
  }

 private:
  struct Tiempo {
    double valor;
    benchmark::TimeUnit unidad;
  };
  std::map<std::string, Tiempo> tiempos_;
  std::map<std::string, bool> medianas_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
#ifdef BRISALDE_BENCH_VISOR
  // The viewer's windows, off any screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#endif
  banco::Carpeta::una();
  Resumen resumen;
  benchmark::RunSpecifiedBenchmarks(&resumen);
  benchmark::Shutdown();
  return 0;
}
