#pragma once
// The state the evapotranspiration and balance workbench keeps for the whole run: the two
// series tables and the three settings of its option buttons.

#include <array>
#include <string>

namespace etp {

// The four methods of the "&Metodos" menu, numbered as the project types and `activar`.
enum Metodo : int { kThornthwaite = 1, kBlaney = 2, kTurcCoutagne = 3, kBalance = 4 };

// One row of a series table; every field empty when not in use.
struct fila_rejilla {
  std::string etiqueta;
  std::string pluviometria;
  std::string temperatura;
  bool operator==(const fila_rejilla&) const = default;
};

inline constexpr int kFilasTabla = 601;  // rows 0 to 600
using TablaSerie = std::array<fila_rejilla, kFilasTabla>;

struct EstadoEtp {
  TablaSerie tabla_temperaturas;
  TablaSerie tabla_pluviometria;
  int zona_climatica = 1;  // 1 Levante .. 4 Cuenca del Ebro
  int metodo_turc = 1;     // 1 Turc, 2 Coutagne, 3 both
  int tipo_balance = 1;    // 1 one year, 2 typical years, 3 a series of years
  // The files last loaded into the tables ("Cargar Temperaturas", "Cargar Estación") as the
  // dialog named them; empty when none is. No run writes over them: they are compared with
  // the results by device and inode when a run starts, so the file the path names then
  // counts, through any link.
  std::string fichero_temperaturas;
  std::string fichero_pluviometria;
};

// The workbench's one state: empty at start, kept until the program ends.
EstadoEtp& estado_etp();

// Empties rows desde..hasta (both included, cut to the table) of a table: all three fields.
void vaciar_filas(TablaSerie& tabla, int desde, int hasta);
// Empties the label and the value of rows 0 to 500 of both tables, as the method pages and
// the New command do; the tables then hold no loaded file.
void vaciar_tablas(EstadoEtp& estado);

}  // namespace etp
