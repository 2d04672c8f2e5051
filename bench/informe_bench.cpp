// Report assembly per byte, without the files: a table in the balance's layout built by the
// print writer ("Informe/nucleo") beside a plain loop that lays out the same table with
// std::to_chars and appends ("Informe/bucle"); and the double-mass report of nine series
// over 400 years, the longest report of the tools.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "carpeta_bench.h"
#include "doublemass/dm_calculo.h"
#include "platform/numtext.h"
#include "platform/print_writer.h"

namespace {

constexpr int kBloques = 125;  // 25 years under five capacities
constexpr const char* kFilas[] = {"PRECIPITACION =", "E.T. POTENCIAL=", "E.T. REAL     =",
                                  "RESERVA       =", "EXC. O DEF.   ="};

// The values of the table, computed once: valores()[bloque][fila][m].
using Valores = std::vector<std::array<std::array<double, 13>, 6>>;
const Valores& valores() {
  static const Valores v = [] {
    Valores t(kBloques);
    for (int b = 0; b < kBloques; ++b)
      for (int f = 0; f < 6; ++f)
        for (int m = 0; m <= 12; ++m) t[b][f][m] = std::round(100 * (40 + 35 * std::sin(b * 0.7 + f * 1.3 + m * 0.5))) / 100;
    return t;
  }();
  return v;
}

void por_byte(benchmark::State& estado, size_t bytes) {
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * bytes));
  // Seconds per byte, shown with its prefix ("4.2n" is 4.2 ns).
  estado.counters["s_por_byte"] = benchmark::Counter(
      static_cast<double>(bytes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Informe_nucleo(benchmark::State& estado) {
  const Valores& valor = valores();
  size_t bytes = 0;
  for (auto _ : estado) {
    platform::PrintWriter w('.');
    for (int b = 0; b < kBloques; ++b) {
      w.text("AÑO ").number(1960 + b / 5).spaces(6).text("   OCT.     NOV.    DIC.").endLine();
      for (int f = 0; f < 5; ++f) {
        w.text(kFilas[f]);
        for (int m = 1; m <= 12; ++m) w.mask(valor[b][f][m], "####.##", 8);
        w.endLine();
      }
      w.text("SUMA EXC.     =").number(valor[b][5][0]).endLine();
      w.tab(21).text("**********************************************").endLine().endLine();
    }
    bytes = w.bytes().size();
    benchmark::DoNotOptimize(w.bytes().data());
  }
  por_byte(estado, bytes);
}
BENCHMARK(Informe_nucleo)->Name("Informe/nucleo");

// The same table with the library's shortest and fixed forms and plain appends.
void Informe_bucle(benchmark::State& estado) {
  const Valores& valor = valores();
  size_t bytes = 0;
  for (auto _ : estado) {
    std::string w;
    char buf[32];
    const auto numero = [&](double v) {
      if (v >= 0) w += ' ';
      w.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
      w += ' ';
    };
    for (int b = 0; b < kBloques; ++b) {
      w += "A\xD1O ";
      numero(1960 + b / 5);
      w += "         OCT.     NOV.    DIC.\r\n";
      for (int f = 0; f < 5; ++f) {
        w += kFilas[f];
        for (int m = 1; m <= 12; ++m) {
          char* fin = std::to_chars(buf, buf + sizeof buf, valor[b][f][m], std::chars_format::fixed, 2).ptr;
          while (fin[-1] == '0') --fin;
          char* inicio = buf[0] == '0' ? buf + 1 : buf;
          w.append(8 - static_cast<size_t>(fin - inicio), ' ').append(inicio, fin);
        }
        w += "\r\n";
      }
      w += "SUMA EXC.     =";
      numero(valor[b][5][0]);
      w += "\r\n                    **********************************************\r\n\r\n";
    }
    bytes = w.size();
    benchmark::DoNotOptimize(w.data());
  }
  por_byte(estado, bytes);
}
BENCHMARK(Informe_bucle)->Name("Informe/bucle");

// The double-mass report of nine series over 400 years, assembled whole.
void Informe_DobleMasa(benchmark::State& estado) {
  doblemasa::ProcesoDobleMasa p;
  doblemasa::ValoresSeries valores(9);
  for (int k = 0; k < 9; ++k) {
    p.series_usadas.push_back(static_cast<int16_t>(k));
    p.rutas.push_back("serie" + std::to_string(k + 1) + ".txt");
    for (int y = 0; y < 400; ++y) valores[k].push_back(banco::lluvia_anual(k + 1, 1601 + y));
  }
  p.primer_año = 1601;
  p.numero_años = 400;
  p.titulo = "Sintetica";
  size_t bytes = 0;
  for (auto _ : estado) {
    const std::string informe = doblemasa::texto_informe(p, valores, '.').bytes();
    bytes = informe.size();
    benchmark::DoNotOptimize(informe.data());
  }
  por_byte(estado, bytes);
}
BENCHMARK(Informe_DobleMasa)->Name("Informe/doble_masa_9x400");

}  // namespace
