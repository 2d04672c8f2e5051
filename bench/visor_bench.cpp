// The viewer opening and saving a report-like file of 1, 10 and 100 MB
// ("Visor/abrir_<n>MB/nucleo": a new window reads the file and paints its first screen;
// "Visor/guardar_<n>MB/nucleo": a changed document written back), each beside a plain loop
// that decodes or encodes the same bytes with the same line ends ("<name>/bucle"). Opening
// and saving are linear when the time per megabyte is the same at every size: the summary
// at the end of the run shows it, for opening also without what opening a file of one
// screen costs (the window and its first screen of text, the same at every size).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "carpeta_bench.h"
#include "platform/cp1252.h"
#include "platform/textfile.h"
#include "viewer/visor.h"
#include "visor_bench.h"

namespace {

// `mb` megabytes of report lines, CR LF after each, with accents and a form feed a page; for
// 0, one screen of them (100 lines).
const std::string& fichero(int mb) {
  static std::map<int, std::string> rutas;
  auto& ruta = rutas[mb];
  if (ruta.empty()) {
    std::string bytes;
    const size_t total = mb > 0 ? static_cast<size_t>(mb) * 1000000 : 100 * 82;
    bytes.reserve(total + 100);
    for (int i = 0; bytes.size() < total; ++i) {
      if (i % 60 == 0) bytes += "\f\r\n";
      char linea[96];
      std::snprintf(linea, sizeof linea, "%6d  A\xd1O %4d   %7.1f   %7.1f   Ca\xf1" "ada   %7.2f \x80%21s\r\n", i,
                    1900 + i % 120, 612.4 + i % 97, 548.0 - i % 31, 1012.75 + i % 13, "");
      bytes += linea;
    }
    bytes.resize(total - 2);
    bytes += "\r\n";
    const std::string nombre = "informe_" + std::to_string(mb) + "MB.txt";
    banco::Carpeta::una().escribir(nombre, bytes);
    ruta = banco::Carpeta::una().ruta(nombre);
  }
  return ruta;
}

void por_megabyte(benchmark::State& estado, int mb) {
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * mb * 1000000);
}

void Abrir(benchmark::State& estado, int mb) {
  const std::string& ruta = fichero(mb);
  for (auto _ : estado) {
    estado.PauseTiming();
    auto visor = std::make_unique<Visor>();
    estado.ResumeTiming();
    // As the program starts it: the file, then the window and its first screen.
    if (!visor->abrir(ruta)) banco::fallo(estado);
    visor->show();
    QCoreApplication::processEvents();
    estado.PauseTiming();
    visor.reset();
    estado.ResumeTiming();
  }
  if (mb > 0) por_megabyte(estado, mb);
}

// The plain loop: the bytes read and decoded through a table, line ends into one character.
void AbrirBucle(benchmark::State& estado, int mb) {
  const std::string& ruta = fichero(mb);
  // The character of every byte, decoded once before the timing.
  std::array<char, 256> todos{};
  for (int b = 0; b < 256; ++b) todos[b] = static_cast<char>(b);
  std::array<char16_t, 256> tabla{};
  platform::cp1252ToUtf16(std::string_view(todos.data(), todos.size()), tabla.data());
  for (auto _ : estado) {
    const auto bytes = platform::readFileBytes(ruta);
    if (!bytes) banco::fallo(estado);
    std::u16string texto(bytes->size(), u'\0');
    size_t n = 0;
    for (size_t i = 0; i < bytes->size(); ++i) {
      const auto b = static_cast<unsigned char>((*bytes)[i]);
      if (b == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') continue;
      texto[n++] = b == '\r' ? u'\n' : tabla[b];
    }
    texto.resize(n);
    benchmark::DoNotOptimize(texto.data());
  }
  por_megabyte(estado, mb);
}

void Guardar(benchmark::State& estado, int mb) {
  Visor visor;
  if (!visor.abrir(fichero(mb))) banco::fallo(estado);
  QTextDocument& documento = *visor.findChild<QPlainTextEdit*>("texto")->document();
  for (auto _ : estado) {
    documento.setModified(true);
    if (!visor.guardar() || banco::mensajes() != 0) banco::fallo(estado);
  }
  por_megabyte(estado, mb);
}

// The plain loop: the same text encoded, each character by a look-up, and the file written.
void GuardarBucle(benchmark::State& estado, int mb) {
  const std::string ruta = banco::Carpeta::una().ruta("bucle.txt");
  const QString texto = *texto_visor(fichero(mb));
  for (auto _ : estado) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(texto.size()) + texto.size() / 32);
    for (const QChar c : texto) {
      const char16_t u = c.unicode();
      if (u == u'\n') {
        bytes += "\r\n";
      } else if (u < 0x100) {
        bytes += static_cast<char>(u);
      } else {
        bytes += u == 0x20AC ? '\x80' : '?';
      }
    }
    if (!platform::writeFileAtomic(ruta, bytes)) banco::fallo(estado);
  }
  por_megabyte(estado, mb);
}

#define TAMAÑOS(f, nombre, cual)                                                                         \
  BENCHMARK_CAPTURE(f, 1, 1)->Name("Visor/" nombre "_1MB/" cual)->Unit(benchmark::kMillisecond);      \
  BENCHMARK_CAPTURE(f, 10, 10)->Name("Visor/" nombre "_10MB/" cual)->Unit(benchmark::kMillisecond);   \
  BENCHMARK_CAPTURE(f, 100, 100)->Name("Visor/" nombre "_100MB/" cual)->Unit(benchmark::kMillisecond)

TAMAÑOS(Abrir, "abrir", "nucleo");
// What every opening costs, whatever the size: the window on screen with a screen of lines.
BENCHMARK_CAPTURE(Abrir, 0, 0)->Name("Visor/abrir_una_pantalla")->Unit(benchmark::kMillisecond);
TAMAÑOS(AbrirBucle, "abrir", "bucle");
TAMAÑOS(Guardar, "guardar", "nucleo");
TAMAÑOS(GuardarBucle, "guardar", "bucle");

}  // namespace

void resumen_visor(const std::map<std::string, double>& segundos) {
  const auto fijo = segundos.find("Visor/abrir_una_pantalla");
  std::printf("\n%-24s %10s %10s %10s %14s\n", "Visor, ms / MB", "1 MB", "10 MB", "100 MB", "mayor / menor");
  for (const char* operacion : {"abrir", "guardar"}) {
    for (const char* cual : {"nucleo", "bucle", "nucleo sin fijo"}) {
      const bool sin_fijo = std::string(cual) == "nucleo sin fijo";
      if (sin_fijo && (std::string(operacion) != "abrir" || fijo == segundos.end())) continue;
      double menor = 0, mayor = 0;
      std::string linea;
      for (const int mb : {1, 10, 100}) {
        const auto t = segundos.find(std::string("Visor/") + operacion + "_" + std::to_string(mb) + "MB/" +
                                     (sin_fijo ? "nucleo" : cual));
        if (t == segundos.end()) continue;
        const double por_mb = (t->second - (sin_fijo ? fijo->second : 0)) * 1e3 / mb;
        menor = menor == 0 ? por_mb : std::min(menor, por_mb);
        mayor = std::max(mayor, por_mb);
        char celda[16];
        std::snprintf(celda, sizeof celda, " %10.2f", por_mb);
        linea += celda;
      }
      if (menor > 0)
        std::printf("%-24s%s %14.2f\n", (std::string(operacion) + " " + cual).c_str(), linea.c_str(), mayor / menor);
    }
  }
  if (fijo != segundos.end()) std::printf("abrir, a file of one screen (100 lines): %.2f ms\n", fijo->second * 1e3);
}
