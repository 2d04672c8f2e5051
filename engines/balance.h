#pragma once
// Monthly soil water balance, October to September, for up to five reserve capacities:
// one year, the three typical years, or a series of consecutive years.

#include <array>
#include <span>
#include <string>

inline constexpr int kMaxHipotesis = 5;

// The balance of one year with capacity h, starting with reserve r1. `p` and `e` are the
// monthly rainfall and ETP indexed 1..12.
struct AñoBalance {
  std::array<double, 14> reserva{};  // 1..13: at the start of each month, 13 the year's end
  std::array<double, 13> balance{};  // 1..12: rainfall + reserve - ETP
  std::array<double, 14> etr{};      // 1..12, 13 the total
  std::array<double, 13> exceso{};   // 1..12: excess (positive) or deficit (negative)
  double suma_excesos = 0;
  double suma_deficits = 0;
};
AñoBalance balance_año(std::span<const double> p, std::span<const double> e, double h, double r1);

// The engine: reads "BALANCE1.INP", "BALANCE2.INP", "PROTOC.BAL", "BALAN.OUT" and the ETP
// and rainfall files from the program's folder and writes the report there. `estacion` is the
// station title of the report's page headers (the workbench's box Text1). True when the run
// completed and wrote its report; a failed run has shown its message and left the report as
// it was.
bool balance_hidrico(const std::string& estacion);
