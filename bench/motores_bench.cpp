// Each engine run end to end at its largest input: files in, report and exchange files out,
// in the scratch program folder. Thornthwaite and Blaney-Criddle over 25 years (Blaney with
// all twenty crops), Turc and Coutagne both over 50 years, and the balance of a 25-year
// series under five capacities.

#include <benchmark/benchmark.h>

#include <string>

#include "carpeta_bench.h"
#include "engines/balance.h"
#include "engines/blaney.h"
#include "engines/thornthwaite.h"
#include "engines/turc_coutagne.h"
#include "common/common.h"

namespace {

using banco::numero;

// The Thornthwaite, Blaney and balance inputs cover 25 years, which is 300 monthly values.
constexpr int kAñosEtp = 25;
constexpr int kAñosTurc = 50;
constexpr int kPrimero = 1960;

// The input files of every engine, written once.
void preparar() {
  // The lambda runs once per process; later calls only reset `error_calculo` below.
  static const bool hecho = [] {
    const banco::Carpeta& c = banco::Carpeta::una();
    std::string th, bc, lluvias;
    for (int año = kPrimero; año < kPrimero + kAñosEtp; ++año) {
      const std::string texto = std::to_string(año);
      // Thornthwaite's file holds the year and twelve temperatures, all separated by spaces;
      // Blaney's holds the same values separated by commas.
      th.append(" ").append(texto).append(" ");
      bc.append(" ").append(texto).append(" ,");
      lluvias += texto;
      for (int m = 1; m <= 12; ++m) {
        th.append(numero(banco::temperatura(año, m))).append(" ");
        bc.append(numero(banco::temperatura(año, m))).append(",");
        lluvias.append(" ").append(numero(banco::lluvia(año, m)));
      }
      th += "\r\n";
      lluvias += "\r\n";
    }
    std::string turn, pluv;
    for (int año = kPrimero; año < kPrimero + kAñosTurc; ++año) {
      // `media` is the mean of the twelve monthly temperatures and `anual` is the year's rainfall
      // total. They feed Turc and Coutagne: the temperature file is separated by spaces, the
      // rainfall file by commas.
      double media = 0, anual = 0;
      for (int m = 1; m <= 12; ++m) {
        media += banco::temperatura(año, m) / 12;
        anual += banco::lluvia(año, m);
      }
      turn.append(std::to_string(año)).append(" ").append(numero(media)).append("\r\n");
      pluv.append(std::to_string(año)).append(",").append(numero(anual)).append("\r\n");
    }
    c.escribir("est2tem.dat", th);
    c.escribir("est1tem.dat", bc);
    c.escribir("turn.inp", turn);
    c.escribir("est1tem.inp", pluv);
    c.escribir("lluvia.txt", lluvias);
    const std::string años = std::to_string(kAñosEtp), primero = std::to_string(kPrimero);
    // These control files name the inputs written above, with 25 years from 1960 and latitude 40.
    // The Thornthwaite one also names serie_etp.txt as its series output.
    c.escribir("THORWAIT.INP", "\"th.txt\",serie_etp.txt,\"est2tem.dat\"," + años + "," + primero + ",\"Sintetica\",40\r\n");
    c.escribir("ETPBLANE.INP", "\"bc.txt\",etpbc.txt,\"est1tem.dat\"," + años + "," + primero + ",\"Sintetica\",40,1\r\n");
    std::string cultivos;
    // One value of 5 for each of the `kCultivos` crops.
    for (int k = 1; k <= kCultivos; ++k) cultivos += "5,";
    c.escribir("CULTIVO.INP", cultivos);
    c.escribir("TURCOUTA.INP", "\"tc.txt\",\"Sintetica\",\"turn.inp\",\"Sintetica\",\"est1tem.inp\"," +
                                   std::to_string(kAñosTurc) + "," + primero + ",3\r\n");
    // The balance reads serie_etp.txt and lluvia.txt, under the five capacities 0, 50, 100, 150
    // and 200.
    c.escribir("BALANCE1.INP", "\"bal.txt\",3,\"serie_etp.txt\",\"lluvia.txt\", 5 ,0,50,100,150,200,");
    c.escribir("BALANCE2.INP", "EJEMPLO," + años + "," + primero + "\r\n");
    return true;
  }();
  (void)hecho;
  // This runs on every call, outside the lambda, so an error left by an earlier benchmark does not
  // mark this one in `comprobar`.
  error_calculo = 0;
}

void Thornthwaite(benchmark::State& estado) {
  preparar();
  // The engines take no arguments and read their control files from the program folder; a failure
  // shows only through `error_calculo` or a message box, which `comprobar` checks.
  for (auto _ : estado) calculo_thornthwaite();
  banco::comprobar(estado);
}
BENCHMARK(Thornthwaite)->Name("Ejecucion/Thornthwaite_25_años");

void Blaney(benchmark::State& estado) {
  preparar();
  for (auto _ : estado) calculo_blaney();
  banco::comprobar(estado);
}
BENCHMARK(Blaney)->Name("Ejecucion/Blaney_25_años_20_cultivos");

void TurcCoutagne(benchmark::State& estado) {
  preparar();
  for (auto _ : estado) calculo_turc_coutagne();
  banco::comprobar(estado);
}
BENCHMARK(TurcCoutagne)->Name("Ejecucion/TurcCoutagne_50_años");

void Balance(benchmark::State& estado) {
  preparar();
  // It runs before the loop, so only the balance is timed.
  calculo_thornthwaite();  // its exchange files and its ETP series feed the balance
  for (auto _ : estado)
    if (!balance_hidrico("Sintetica")) estado.SkipWithError("the balance did not complete");
  banco::comprobar(estado);
}
BENCHMARK(Balance)->Name("Ejecucion/Balance_25_años_5_capacidades");

}  // namespace
