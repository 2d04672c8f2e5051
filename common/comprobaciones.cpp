#include "common/comprobaciones.h"

#include "platform/desktop.h"
#include "platform/textfile.h"
#include "common/common.h"

std::string texto_avisos(std::initializer_list<Aviso> avisos) {
  std::string texto;
  for (const Aviso& a : avisos)
    if (a.levantado) texto += std::string(a.texto) + "\r\n";
  return texto;
}

std::string con_separador(std::string texto, char separador) {
  for (char& c : texto)
    if (c == '.' || c == ',') c = separador;
  return texto;
}

bool comprobar_ficheros_ejecucion(std::span<const std::string> series, const std::string& informe,
                                  const char* informe_es_serie) {
  for (const std::string& ruta : series) {
    if (ruta.empty()) continue;
    comprobar_lectura(ruta);
    if (error_fichero == -1) return false;
  }
  if (informe.empty()) return true;
  for (const std::string& ruta : series) {
    if (!ruta.empty() && platform::sameFile(informe, ruta)) {
      platform::desktop().message(informe_es_serie);
      return false;
    }
  }
  comprobar_escritura(informe);
  return error_fichero != -1;
}
