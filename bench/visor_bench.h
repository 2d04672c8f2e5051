#pragma once
// The viewer's part of the benchmark's summary.

#include <map>
#include <string>

// Opening and saving in milliseconds per megabyte at each size, beside the plain loops,
// with the largest over the smallest; `segundos` holds each benchmark's time by its name.
void resumen_visor(const std::map<std::string, double>& segundos);
