#pragma once
// The series tables as the workbench works on them: the row labels rebuilt from the year
// boxes, the rows handed to and taken back from the grids, and the two loaders.

#include <optional>
#include <string>
#include <vector>

#include "workbench/etp_estado.h"

namespace etp {

// Rebuilds the labels of both tables from the texts of `primer` and `años` (locale
// readings), in the annual layout (Turc-Coutagne) or the monthly one, and empties what the
// layout says beyond the series. The number of years is taken whole (half to even) and held
// to the tables' rows. Nothing happens when either text is empty or no number, or when the
// number of years is negative.
void recalcular_tablas(EstadoEtp& estado, const std::string& primer, const std::string& años, bool anual);

// The rainfall table after a "Cambiar serie" Yes on `i_n`: every row emptied, then rows 0 to
// i_n - 1 labelled from i_p. False (nothing changed) when either text is empty or no number,
// or when i_n is negative.
bool rehacer_pluviometria(EstadoEtp& estado, const std::string& i_p, const std::string& i_n);

// A row as a grid passes it: the label and the value cell (nullopt when not given or not
// changed) and the row's bookmark.
struct FilaGrid {
  std::optional<std::string> etiqueta;
  std::optional<std::string> valor;
  std::string marcador;
};

// Which value a grid shows: the temperature (DBGrid1) or the rainfall (DBGrid2).
enum class Columna { Temperatura, Pluviometria };

// Fills up to buffer.size() rows of the first `filas` rows of the table, forwards or
// backwards, from the row after (or before) `inicio` or from the start; returns how many.
int leer_filas(const TablaSerie& tabla, Columna columna, int filas, std::vector<FilaGrid>& buffer,
               const std::optional<std::string>& inicio, bool atras);
// Takes back an edited row: a changed value is stored as typed; a changed label is never
// stored and refuses the row (false) when it reads outside 1800 to 2100.
bool escribir_fila(TablaSerie& tabla, Columna columna, const FilaGrid& fila);

enum class Carga { Correcta, NoLegible, FaltaAño };

// How a load went; `año` is the year expected where the file lacks it (FaltaAño).
struct ResultadoCarga {
  Carga carga = Carga::Correcta;
  double año = 0;
};

// "Cargar Temperaturas": reads a monthly series file (year and twelve values, October
// first) or, in the annual layout, an annual series file into the temperature table, and
// gives the texts of `primer` and `años`. Only whole records are taken, and no more than
// the table holds. Each record's year must follow the one before: a gap, a repeat or a year
// out of order stops the load (FaltaAño, naming the year expected). The table and the texts
// are changed only by a load that is Correcta.
ResultadoCarga cargar_temperaturas(const std::string& ruta, bool anual, TablaSerie& tabla, std::string& primer,
                                   std::string& años);
// "Cargar Estación": reads an annual series file into the rainfall table, as above.
ResultadoCarga cargar_pluviometria(const std::string& ruta, TablaSerie& tabla);

}  // namespace etp
