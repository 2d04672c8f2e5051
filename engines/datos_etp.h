#pragma once
// Program-wide tables of the evapotranspiration engines. Every table is indexed from 1,
// as the engines and the chart window count: year index 1..25, month 1..12 (1 = October),
// column 13 the annual value. Index 0 is never used.

#include <array>

inline constexpr int kMaxAñosEtp = 25;

using TablaAñosMeses = std::array<std::array<double, 14>, kMaxAñosEtp + 1>;
using TablaAños = std::array<double, kMaxAñosEtp + 1>;
using TablaMeses = std::array<double, 13>;

// Monthly ETP of the last Thornthwaite run, rounded to 0.1; column 13 the sum of the
// rounded months, written only by a run that completes. Rows beyond the run keep their
// earlier values.
extern TablaAñosMeses etp_thornthwaite;
// Monthly ETP of the last Blaney-Criddle run, unrounded; column 13 the annual sum. Emptied
// at the start of every run.
extern TablaAñosMeses etp_blaney;

// Working data of the two engines.
extern TablaAñosMeses temperaturas;  // monthly mean temperatures read, shared by both
extern TablaAños años_th;            // years read by the Thornthwaite engine
extern TablaMeses indice_calor;      // monthly heat indexes of the year being computed
extern TablaMeses factor_th;         // day-length factors of the latitude
extern TablaAños etp_anual_th;       // annual ETP of the Thornthwaite report
extern TablaAños años_blaney;        // years read by the Blaney-Criddle engine
