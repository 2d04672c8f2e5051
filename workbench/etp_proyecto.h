#pragma once
// The evapotranspiration project file "*.in": an initialisation file whose [Cabecera] key
// Tipo says the method (THORWAIT, ETPBLANE, TURCOUTA or BALANCE) and whose other keys hold
// what that method uses: the boxes, the option settings and the series tables.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/escritura.h"
#include "workbench/etp_estado.h"
#include "workbench/etp_mascaras.h"

namespace etp {

// The texts of the workbench's boxes that the project file and the runners read.
struct CajasEtp {
  std::string titulo, salida, primer, años, estacion, latitud, estacionplu;
  std::string ficheroETP, FicheroPrec, SalidaBalance, Text1;
  CajasCultivo cultivo;                  // 1..20 the crops, 0 the total
  std::array<std::string, 6> hipotesis;  // 1..5
};

// The value of Tipo for each method.
const char* tipo_de(Metodo metodo);

using ::ClaveProyecto;
// The keys of the project of `metodo`, in the order they are written.
std::vector<ClaveProyecto> claves_proyecto(Metodo metodo, const CajasEtp& cajas, const EstadoEtp& estado);

// Writes the project of `metodo` into the file with the per-key rules of an initialisation
// file (keys already there are replaced in place, new ones go to the end of their section,
// nothing is removed), in one atomic write: a save interrupted at any moment leaves the old
// file or the new one. A value the file cannot hold, or a file that cannot be written,
// leaves it as it was (guardar_perfil).
Guardado guardar_proyecto(const std::string& ruta, Metodo metodo, const CajasEtp& cajas, const EstadoEtp& estado);

// The method whose Tipo the file holds, compared exactly; nullopt for any other file.
std::optional<Metodo> tipo_proyecto(const std::string& ruta);

// What a load puts into the window, besides the tables.
struct ProyectoLeido {
  // Box name and text, in reading order.
  std::vector<std::pair<std::string, std::string>> cajas;
  // Crop texts read for boxes 1..20 (ETPBLANE) and hypothesis texts for boxes 1..5
  // (BALANCE); the window puts each one only where it fits the box's mask.
  std::array<std::optional<std::string>, kCultivos + 1> cultivo;
  std::array<std::optional<std::string>, 6> hipotesis;
  // The option settings the type stores; nullopt when the value is no whole number.
  std::optional<int> zona_climatica, metodo_turc, tipo_balance;
};

// Reads the project of type `metodo` and fills the series tables of that type. Runs after
// the window has adapted its pages to the method. The numbers it stores come back in this
// locale's form whichever decimal separator they were saved with (crops and hypotheses by
// their masks, years and table values by platform::localeNumberText); the latitude comes
// back as stored, since the runners read it with a point in every locale.
ProyectoLeido leer_proyecto(const std::string& ruta, Metodo metodo, EstadoEtp& estado);

}  // namespace etp
