/*
 * Builds the message of the raised flags and turns decimal marks into the locale's. It runs a
 * run's file checks in order, reading the outcome from error_fichero, which comprobar_lectura and
 * comprobar_escritura set.
 */
#include "common/comprobaciones.h"

#include "common/common.h"
#include "common/salidas.h"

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

bool comprobar_ficheros_ejecucion(std::span<const std::string> series, const std::string& informe) {
  for (const std::string& ruta : series) {
    // An empty path is an unnamed series and is skipped, not checked.
    if (ruta.empty()) continue;
    comprobar_lectura(ruta);
    if (error_fichero == -1) return false;
  }
  if (informe.empty()) return true;
  if (!comprobar_salida(informe, series)) return false;
  comprobar_escritura(informe);
  return error_fichero != -1;
}
