#pragma once
// Blaney-Criddle potential evapotranspiration of an area under up to twenty crops, from
// "ETPBLANE.INP", its temperature file, "CULTIVO.INP" and the daytime-hour percentages of
// "corretpc.dat".

#include <array>
#include <span>
#include <string>

#include "engines/datos_etp.h"
#include "platform/print_writer.h"

inline constexpr int kCultivos = 20;

// The twelve coefficients of each crop, October to September, as fixed texts.
extern const std::array<const char*, kCultivos + 1> coef_cultivo;  // 1..20
// The n-th value (1..12) of crop c's list, as text.
std::string coeficiente_cultivo(int c, int n);

// Crop coefficients k(c, m), c = 1..20, m = 1..12.
using TablaCultivos = std::array<std::array<double, 13>, kCultivos + 1>;
// The coefficients of the lists, shifted one month later outside Levante and Andalucía
// (zones 1 and 2). The zone counts as a whole number, halves to even.
TablaCultivos coeficientes_zona(double zona);

// One year of the method: etp(1..12) and its sum in etp(13). `t` and `p` are indexed
// 1..12, `q` 1..20.
std::array<double, 14> blaney_año(std::span<const double> t, const TablaCultivos& k,
                                  std::span<const double> p, std::span<const double> q);

// True when the percentages add up to more than 100 (beyond rounding).
bool porcentajes_excesivos(std::span<const double> q);

// The engine: reads its inputs from the program's folder, writes the report, the ETP series
// file, "PROTOC.BAL" and "BALAN.OUT", fills etp_blaney, and sets error_calculo when it
// rejects its input, when a step fails, and when the percentages exceed 100. The four files
// are written only by a run that completes (true, also after the percentages' warning); a
// run that fails has shown its message and left every file as it was.
bool calculo_blaney();

void cabecera_blaney(platform::PrintWriter& w, const std::string& estacion, double latitud,
                     int pagina);

// Reads records until the one of year `primero`, then n - 1 further ones, into
// años_blaney(1..n) and temperaturas(1..n, 1..12). False when that fails.
bool cargar_temperaturas(const std::string& fichero, double primero, int n);
