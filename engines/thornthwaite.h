#pragma once
// Thornthwaite potential evapotranspiration of a thermometric station, from "THORWAIT.INP",
// its temperature file and the day-length factors of "CORRETPT.DAT".

#include <span>
#include <string>

#include "engines/datos_etp.h"
#include "platform/print_writer.h"

// One year of the method. `t` and `factor` are indexed 1..12 (1 = October). The monthly
// heat indexes go to `indices` and the monthly ETP, rounded to 0.1, to `etp` (both 1..12) as
// they are computed, so a year that fails may leave them partly written.
struct AñoThornthwaite {
  enum class Estado {
    Correcto,
    FueraDeRango,  // heat index or exponent outside the method's range
    Error,         // a negative temperature, a zero heat index: no value exists
  };
  Estado estado = Estado::Correcto;
  double indice = 0;     // annual heat index I
  double exponente = 0;  // exponent a
  double anual = 0;      // annual ETP rounded to 0.1 after each month
};
AñoThornthwaite thornthwaite_año(std::span<const double> t, std::span<const double> factor,
                                 std::span<double> indices, std::span<double> etp);

// The engine: reads its input file from the program's folder, writes the report, the ETP
// series file, "PROTOC.BAL" and "BALAN.OUT", fills etp_thornthwaite, and sets error_calculo
// when the run leaves no usable result. The four files are written only by a run that
// completes (true); a run that fails has shown its message and left every file as it was.
bool calculo_thornthwaite();

// One page header of the report.
void cabecera_thornthwaite(platform::PrintWriter& w, double latitud, const std::string& estacion,
                           int pagina);

// Reads n records (the year and twelve temperatures) into años(1..n) and
// temperaturas(1..n, 1..12). False when the file cannot be read or holds fewer records.
bool leer_temperaturas(TablaAños& años, const std::string& fichero, int n);
