#pragma once
// What every benchmark shares: one scratch program folder for the whole run, on tmpfs when
// the machine has one, with the tables of data/ copied into it; message boxes counted
// instead of shown; and the synthetic series the runs read.

#include <benchmark/benchmark.h>

#include <string>

namespace banco {

class Carpeta {
 public:
  // The folder, made and installed as the program's folder at the first call (main makes
  // it before the runs, so that their context names it).
  static Carpeta& una();

  std::string ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }
  void escribir(const std::string& nombre, const std::string& bytes) const;
  const std::string& carpeta() const { return carpeta_; }

 private:
  Carpeta();
  ~Carpeta();
  std::string carpeta_;
};

// Message boxes shown since the start: a run that shows one has refused or failed.
int mensajes();
// Marks the benchmark as failed when a message box was shown or the engines' flag is set.
void comprobar(benchmark::State& estado);
// Marks the benchmark as failed: a run stopped before its end.
void fallo(benchmark::State& estado);

// Synthetic values, the same on every run: monthly temperature (°C) and rainfall (mm) of
// month m (1..12) of a year, and an annual rainfall of a station.
double temperatura(int año, int m);
double lluvia(int año, int m);
double lluvia_anual(int estacion, int año);

// A number with a decimal point, as the series files carry it.
std::string numero(double v);

// An annual series file: pairs "year value", one a line.
std::string serie_anual(int estacion, int primer, int años);
// A monthly series file: the year and twelve values, one record a line, January first.
// With `faltas`, one value in seven is missing (-1).
std::string serie_mensual(int estacion, int primer, int años, bool faltas = false);

}  // namespace banco
