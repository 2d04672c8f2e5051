// Each engine run end to end on a 25-year synthetic series (files in, report and exchange
// files out, in a temporary program folder), and the per-year computation of each method
// over 10,000 years called directly.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engines/balance.h"
#include "engines/blaney.h"
#include "engines/datos_etp.h"
#include "engines/thornthwaite.h"
#include "engines/turc_coutagne.h"
#include "platform/messages.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "common/common.h"

namespace {

constexpr int kAños = 25;
constexpr int kAñosNucleo = 10000;

class Silencio : public platform::Messages {
 public:
  void message(const std::string&, const std::string&) override { ++mensajes; }
  bool ask(const std::string&, const std::string&) override { return false; }
  int mensajes = 0;
};

// Monthly mean temperature of a synthetic year, October first: a seasonal wave with a small
// drift from year to year, always above freezing.
double temperatura(int año, int m) {
  return 14.5 + 8.5 * std::cos((m - 10) * M_PI / 6) + 0.7 * std::sin(año * 1.7 + m);
}
double lluvia(int año, int m) { return 45 + 35 * std::cos((m - 3) * M_PI / 6) + 10 * std::sin(año * 2.3 + m); }

std::string numero(double v) { return platform::localeForm(v, '.'); }

// A program folder with every input of a 25-year run, made once.
class Carpeta {
 public:
  Carpeta() {
    char plantilla[] = "/tmp/brisalde_bench_XXXXXX";
    carpeta_ = ::mkdtemp(plantilla);
    platform::setProgramFolder(carpeta_);
    platform::setMessages(&silencio);
    llenar_meses_y_separador();
    for (const char* tabla : {"CORRETPT.DAT", "corretpc.dat"})
      std::filesystem::copy_file(std::string(BRISALDE_SOURCE_DIR "/data/") + tabla, ruta(tabla));
    std::string th, bc, turn, pluv, lluvias;
    for (int y = 0; y < kAños; ++y) {
      const int año = 1980 + y;
      const std::string texto_año = std::to_string(año);
      th.append(" ").append(texto_año).append(" ");
      bc.append(" ").append(texto_año).append(" ,");
      lluvias += texto_año;
      double media = 0, anual = 0;
      for (int m = 1; m <= 12; ++m) {
        th += numero(temperatura(año, m)) + " ";
        bc += numero(temperatura(año, m)) + ",";
        lluvias.append(" ").append(numero(lluvia(año, m)));
        media += temperatura(año, m) / 12;
        anual += lluvia(año, m);
      }
      th += "\r\n";
      lluvias += "\r\n";
      turn.append(texto_año).append(" ").append(numero(media)).append("\r\n");
      pluv.append(texto_año).append(",").append(numero(anual)).append("\r\n");
    }
    escribir("est2tem.dat", th);
    escribir("est1tem.dat", bc);
    escribir("turn.inp", turn);
    escribir("est1tem.inp", pluv);
    escribir("lluvia.txt", lluvias);
    escribir("THORWAIT.INP", "\"th.txt\",etp.txt,\"est2tem.dat\",25,1980,\"Sintetica\",40\r\n");
    escribir("ETPBLANE.INP", "\"bc.txt\",etpbc.txt,\"est1tem.dat\",25,1980,\"Sintetica\",40,1\r\n");
    escribir("CULTIVO.INP", "40,0,0,0,0,0,0,0,0,0,35.5,0,0,0,24.5,0,0,0,0,0,");
    escribir("TURCOUTA.INP",
             "\"tc.txt\",\"Sintetica\",\"turn.inp\",\"Sintetica\",\"est1tem.inp\",25,1980,3\r\n");
    escribir("BALANCE1.INP", "\"bal.txt\",3,\"etp.txt\",\"lluvia.txt\", 5 ,0,50,100,150,200,");
    escribir("BALANCE2.INP", "EJEMPLO,25,1980\r\n");
  }
  ~Carpeta() { std::filesystem::remove_all(carpeta_); }
  std::string ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
  void escribir(const std::string& nombre, const std::string& texto) {
    platform::writeFileBytes(ruta(nombre), texto);
  }
  Silencio silencio;

 private:
  std::string carpeta_;
};

Carpeta& carpeta() {
  static Carpeta c;
  return c;
}

void comprobar(benchmark::State& estado) {
  if (carpeta().silencio.mensajes != 0 || error_calculo != 0) estado.SkipWithError("the run refused");
}

void BM_Thornthwaite25Años(benchmark::State& estado) {
  carpeta();
  for (auto _ : estado) calculo_thornthwaite();
  comprobar(estado);
}
BENCHMARK(BM_Thornthwaite25Años);

void BM_Blaney25Años(benchmark::State& estado) {
  carpeta();
  for (auto _ : estado) calculo_blaney();
  comprobar(estado);
}
BENCHMARK(BM_Blaney25Años);

void BM_TurcCoutagne25Años(benchmark::State& estado) {
  carpeta();
  for (auto _ : estado) calculo_turc_coutagne();
  comprobar(estado);
}
BENCHMARK(BM_TurcCoutagne25Años);

void BM_Balance25AñosCincoHipotesis(benchmark::State& estado) {
  carpeta();
  calculo_thornthwaite();  // its exchange files feed the balance
  for (auto _ : estado) balance_hidrico("Sintetica");
  comprobar(estado);
}
BENCHMARK(BM_Balance25AñosCincoHipotesis);

// The per-year computations over 10,000 synthetic years.
struct Años {
  std::vector<TablaMeses> t, p;
  Años() : t(kAñosNucleo), p(kAñosNucleo) {
    for (int y = 0; y < kAñosNucleo; ++y)
      for (int m = 1; m <= 12; ++m) t[y][m] = temperatura(y, m), p[y][m] = lluvia(y, m);
  }
};
const Años& años() {
  static Años a;
  return a;
}

void BM_NucleoThornthwaite(benchmark::State& estado) {
  TablaMeses factor{}, indices{}, etp{};
  factor.fill(1);
  for (auto _ : estado)
    for (const auto& t : años().t) benchmark::DoNotOptimize(thornthwaite_año(t, factor, indices, etp));
  estado.SetItemsProcessed(estado.iterations() * kAñosNucleo);
}
BENCHMARK(BM_NucleoThornthwaite);

void BM_NucleoBlaney(benchmark::State& estado) {
  const TablaCultivos k = coeficientes_zona(3);
  std::array<double, 13> p{};
  p.fill(100.0 / 12);
  std::array<double, kCultivos + 1> q{};
  q.fill(5);
  for (auto _ : estado)
    for (const auto& t : años().t) benchmark::DoNotOptimize(blaney_año(t, k, p, q));
  estado.SetItemsProcessed(estado.iterations() * kAñosNucleo);
}
BENCHMARK(BM_NucleoBlaney);

void BM_NucleoTurcCoutagne(benchmark::State& estado) {
  for (auto _ : estado)
    for (int y = 0; y < kAñosNucleo; ++y) {
      benchmark::DoNotOptimize(etr_turc(años().t[y][1], 600 + años().p[y][1]));
      benchmark::DoNotOptimize(etr_coutagne(años().t[y][1], 600 + años().p[y][1]));
    }
  estado.SetItemsProcessed(estado.iterations() * kAñosNucleo);
}
BENCHMARK(BM_NucleoTurcCoutagne);

void BM_NucleoBalance(benchmark::State& estado) {
  TablaMeses e{};
  for (int m = 1; m <= 12; ++m) e[m] = 15 + 60 * (1 - std::cos((m - 4) * M_PI / 6));
  for (auto _ : estado) {
    double reserva = 0;
    for (const auto& p : años().p) {
      const AñoBalance b = balance_año(p, e, 100, reserva);
      reserva = b.reserva[13];
      benchmark::DoNotOptimize(b);
    }
  }
  estado.SetItemsProcessed(estado.iterations() * kAñosNucleo);
}
BENCHMARK(BM_NucleoBalance);

}  // namespace

BENCHMARK_MAIN();
