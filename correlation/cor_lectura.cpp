#include "correlation/cor_lectura.h"

#include <cmath>

#include "correlation/cor_textos.h"
#include "platform/item_reader.h"
#include "common/common.h"

namespace correlacion {
namespace {

// The start of a station file: its first item (the first year) and its layout, told by its
// first three items: annual when the first plus 1 equals the third. The layout is unknown
// when the file holds fewer than three items.
struct Cabecera {
  std::optional<double> primer_año;
  std::optional<int16_t> datos_por_año;
};

Cabecera leer_cabecera(platform::ItemReader lector) {
  Cabecera c;
  c.primer_año = lector.number();
  const auto segundo = lector.number();
  const auto tercero = lector.number();
  if (c.primer_año && segundo && tercero) c.datos_por_año = *c.primer_año + 1 == *tercero ? 1 : 12;
  return c;
}

// Reads complete records (a year and its values) into `registros` from position 1 on, up to
// `hasta` of them (all when negative), and their years into `años`; returns how many were
// complete. A record cut short ends the reading.
int leer_registros(platform::ItemReader& lector, int16_t datos_por_año, int hasta,
                   Registros* registros, std::vector<double>& años) {
  const int primero = datos_por_año == 1 ? kValorAnual : 1;
  const int ultimo = datos_por_año == 1 ? kValorAnual : 12;
  int k = 0;
  while (hasta < 0 || k < hasta) {
    std::array<double, 14> registro{};
    const auto año = lector.number();
    if (!año) break;
    bool completo = true;
    for (int m = primero; m <= ultimo && completo; ++m) {
      const auto valor = lector.number();
      if (valor)
        registro[static_cast<size_t>(m)] = *valor;
      else
        completo = false;
    }
    if (!completo) break;
    ++k;
    if (registros) registros->push_back(registro);
    años.push_back(*año);
  }
  return k;
}

// The first record position from 2 to `hasta` whose year is not the one after the year of
// the record before (a gap, a repeat or a year out of order), 0 when there is none: the run
// takes years by position, and from there on every value would go to another year.
int fuera_de_orden(const std::vector<double>& años, int hasta) {
  for (int k = 2; k <= hasta && k <= static_cast<int>(años.size()); ++k)
    if (años[static_cast<size_t>(k - 1)] != años[0] + (k - 1)) return k;
  return 0;
}

std::string año_texto(double año, char separador) { return platform::localeForm(año, separador); }

}  // namespace

Lectura leer_estaciones(const Ejecucion& ejecucion, char separador) {
  Lectura l;
  EstadoCorrelacion& e = l.estado;
  const std::vector<std::string>& ficheros = ejecucion.ficheros;
  const auto fallo = [&l](std::string mensaje, std::string titulo = platform::kAppTitle) {
    l.fallo = Fallo{std::move(mensaje), std::move(titulo)};
    return l;
  };

  // Every file is read from memory, opened once.
  std::vector<platform::ItemReader> lectores;
  std::vector<Cabecera> cabeceras;
  for (const std::string& ruta : ficheros) {
    auto lector = platform::ItemReader::fromFile(ruta);
    if (!lector) return fallo(mensaje_lectura(ruta));
    cabeceras.push_back(leer_cabecera(*lector));
    lectores.push_back(std::move(*lector));
  }

  // Layout and years from the first station; its years are taken as consecutive from its
  // first year as the locale writes it, cut to four characters.
  const std::string& ruta1 = ficheros[0];
  const Cabecera& c1 = cabeceras[0];
  const auto falta_inicio = [&] {
    return fallo(cor_textos::falta_año(ruta1, año_texto(ejecucion.a_inicio, separador)));
  };
  if (!c1.primer_año) return falta_inicio();
  e.datos_por_año = c1.datos_por_año.value_or(1);
  const double año1 = platform::leadingNumber(platform::localeForm(*c1.primer_año, separador).substr(0, 4));
  platform::ItemReader primero = lectores[0];
  std::vector<double> años1;
  const int cuenta = leer_registros(primero, e.datos_por_año, -1, nullptr, años1);
  if (ejecucion.a_inicio < año1) return falta_inicio();

  // The positions are the years only while each record carries the year after the one
  // before; that must hold up to the last year of the correlation.
  const double posiciones = std::floor(ejecucion.a_fin - año1) + 1;
  const auto año_que_falta = [&](const std::string& ruta, const std::vector<double>& años, int k) {
    return fallo(cor_textos::falta_año(ruta, año_texto(años[0] + (k - 1), separador)));
  };
  if (const int k = fuera_de_orden(años1, posiciones < cuenta ? static_cast<int>(posiciones) : cuenta))
    return año_que_falta(ruta1, años1, k);

  e.indice_inicio = 0;
  for (int k = 1; k <= cuenta; ++k) {
    if (año1 + (k - 1) == ejecucion.a_inicio) {
      e.indice_inicio = k;
      break;
    }
  }
  if (e.indice_inicio == 0) return falta_inicio();
  e.indice_fin = e.indice_inicio + (ejecucion.a_fin - ejecucion.a_inicio);
  const auto incompleta = [&](const std::string& ruta) {
    return fallo(cor_textos::serie_incompleta(ruta, año_texto(año1, separador),
                                              año_texto(ejecucion.a_fin, separador)));
  };
  if (e.indice_fin > cuenta) return incompleta(ruta1);

  // Every station shares the first station's layout and first year.
  for (size_t s = 1; s < ficheros.size(); ++s) {
    if (!cabeceras[s].datos_por_año) return incompleta(ficheros[s]);
    if (*cabeceras[s].datos_por_año != e.datos_por_año)
      return fallo(cor_textos::formato_distinto(ficheros[s], ruta1));
  }
  for (size_t s = 0; s + 1 < ficheros.size(); ++s) {
    if (*cabeceras[s].primer_año != *cabeceras[s + 1].primer_año)
      return fallo(cor_textos::kAñosDistintos, cor_textos::kTituloErrorDatos);
  }

  // The records up to the last year of the correlation, each station's years consecutive
  // as the first station's; the years kept are the last station's.
  e.n_estaciones = static_cast<int16_t>(ficheros.size());
  e.datos.assign(ficheros.size() + 1, Registros{});
  for (size_t s = 0; s < ficheros.size(); ++s) {
    e.ficheros[s + 1] = ficheros[s];
    Registros& registros = e.datos[s + 1];
    registros.push_back({});  // position 0
    std::vector<double> años;
    const int leidos = leer_registros(lectores[s], e.datos_por_año, e.indice_fin, &registros, años);
    if (const int k = fuera_de_orden(años, leidos)) return año_que_falta(ficheros[s], años, k);
    if (leidos < e.indice_fin) return incompleta(ficheros[s]);
    e.años_serie.assign(1, 0.0);  // position 0
    e.años_serie.insert(e.años_serie.end(), años.begin(), años.end());
  }
  return l;
}

}  // namespace correlacion
