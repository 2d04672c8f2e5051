#pragma once
// Pieces the Thornthwaite and Blaney-Criddle engines share.

#include <initializer_list>
#include <optional>
#include <string>

#include "engines/datos_etp.h"
#include "platform/item_reader.h"
#include "platform/print_writer.h"

namespace motor {

// The seven items both engines' input files start with.
struct EntradaEtp {
  std::string informe, serie, temperaturas;
  double años = 0, primer = 0;
  std::string estacion;
  double latitud = 0;
};

// Reads them; nullopt when the file ends first.
std::optional<EntradaEtp> leer_entrada_etp(platform::ItemReader& entrada);

// Why the report or the evapotranspiration series of a run may not be written: one of them
// over a file that the run reads (`leidas`) or over a file of the program's, or two results
// in one file (the report, the series, the protocol and annual files). The message naming
// the file; nullopt when both may be written.
std::optional<std::string> choque_resultados_etp(const EntradaEtp& item, std::initializer_list<std::string> leidas);

// Tells the user why the run stops and raises the calculation-error flag; false, so that a
// run can `return rechazo(...)`.
bool rechazo(const std::string& texto);

// The latitudes of a coefficient table as far as it was searched, for the message of a
// latitude that it lacks.
class LatitudesLeidas {
 public:
  void anotar(double latitud);
  bool alguna() const { return desde_.has_value(); }
  // textos_motores::latitud_ausente for `latitud` and what was noted.
  std::string ausente(double latitud, const std::string& tabla) const;

 private:
  std::optional<double> desde_, hasta_;
  bool enteras_ = true, medias_ = true;
};

// The number of years a loop "for y = 1 to n" runs.
int veces(double n);

// The year in the ETP series file and in "PROTOC.BAL": the year line, then the twelve
// values as `forma` writes them, one per line in the series and two per line in the protocol.
template <typename Forma>
void escribir_año_etp(platform::PrintWriter& serie, platform::PrintWriter& protocolo, double año,
                      const double* valores, Forma forma) {
  serie.number(año).endLine();
  protocolo.number(año).endLine();
  for (int m = 1; m <= 12; ++m) serie.text(forma(valores[m])).endLine();
  for (int m = 1; m <= 12; m += 2)
    protocolo.text(forma(valores[m])).zone().text(forma(valores[m + 1])).endLine();
}

// The page header both reports share, with the method's title.
void cabecera_etp(platform::PrintWriter& w, const char* titulo, double latitud,
                  const std::string& estacion, int pagina);

}  // namespace motor
