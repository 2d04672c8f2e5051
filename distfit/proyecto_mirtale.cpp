#include "distfit/proyecto_mirtale.h"

#include "common/common.h"
#include "platform/numtext.h"
#include "platform/profile.h"
#include "platform/textfile.h"

namespace mirtale {

namespace {

constexpr const char* kCabecera = "Cabecera";
constexpr const char* kValores = "Valores";
// Paths and titles of any length come back whole.
constexpr size_t kBuffer = 65536;

std::string leer(const char* seccion, const std::string& clave, const std::string& ruta) {
  return platform::getProfileString(seccion, clave, "", ruta, kBuffer);
}

}  // namespace

Guardado guardar_proyecto(const std::string& ruta, const CajasProyecto& c, const TablaDatos& datos) {
  // Every key by the rules of a single write, the file replaced once at the end: a save that
  // fails or is killed leaves the old project whole.
  std::vector<ClaveProyecto> claves = {{kCabecera, "Tipo", kTipoProyecto},
                                       {kCabecera, "Proyecto", c.titulo},
                                       {kCabecera, "Salida", c.salida},
                                       {kCabecera, "Primer", c.primer},
                                       {kCabecera, "Años", c.años},
                                       {kCabecera, "Primers", c.primers},
                                       {kCabecera, "Añoss", c.añoss},
                                       {kCabecera, "fichero", c.Text1}};

  // One value more than the series has years: the row after it, normally empty. Without a
  // number of years no value is written. The years are read as the reader reads them, with
  // either separator, so that a project opened under the other locale saves its series whole.
  int n = 0;
  if (const auto años = platform::eitherSeparatorNumber(c.años))
    n = platform::projectWholeNumber(platform::localeForm(*años + 1), 0, kFilasDatos);
  for (int i = 1; i <= n; ++i)
    claves.push_back({kValores, "Pluviometria" + std::to_string(i), datos[static_cast<size_t>(i - 1)].valor});
  for (size_t i = 1; i <= 7; ++i) claves.push_back({kValores, "periodo" + std::to_string(i), c.periodo[i - 1]});
  return guardar_perfil(ruta, claves);
}

bool leer_proyecto(const std::string& ruta, CajasProyecto& c, TablaDatos& datos) {
  if (leer(kCabecera, "Tipo", ruta) != kTipoProyecto) return false;
  c.titulo = leer(kCabecera, "Proyecto", ruta);
  c.salida = leer(kCabecera, "Salida", ruta);
  c.primer = leer(kCabecera, "Primer", ruta);
  c.años = leer(kCabecera, "años", ruta);
  c.primers = leer(kCabecera, "Primers", ruta);
  c.añoss = leer(kCabecera, "añoss", ruta);
  c.Text1 = leer(kCabecera, "fichero", ruta);

  // The table has rows 0 to 500: a longer series, however its length is written, is read up
  // to there.
  const int A = platform::projectWholeNumber(c.años, 0, kFilasDatos);
  const int primer = platform::projectWholeNumber(c.primer);
  for (int i = 1; i <= A; ++i) {
    fila_datos& fila = datos[static_cast<size_t>(i - 1)];
    fila.año = platform::localeForm(static_cast<double>(primer) - 1 + i);
    fila.valor = platform::localeNumberText(leer(kValores, "Pluviometria" + std::to_string(i), ruta));
  }
  for (size_t i = 1; i <= 7; ++i)
    c.periodo[i - 1] = platform::localeNumberText(leer(kValores, "Periodo" + std::to_string(i), ruta));
  return true;
}

std::string serie_del_proyecto(const std::string& ruta, const std::string& fichero) {
  // Only a name: a path in the key never leads out of the project's folder.
  const std::string nombre = nombre_fichero(fichero);
  if (nombre.empty() || nombre == "." || nombre == "..") return {};
  const std::string serie = carpeta_fichero(ruta) + nombre;
  return platform::fileId(serie) ? serie : std::string();
}

}  // namespace mirtale
