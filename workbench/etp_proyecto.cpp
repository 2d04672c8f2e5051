#include "workbench/etp_proyecto.h"

#include <algorithm>

#include "platform/numtext.h"
#include "platform/profile.h"
#include "common/common.h"

namespace etp {

namespace {

constexpr const char* kCabecera = "Cabecera";
constexpr const char* kValores = "Valores";
constexpr const char* kPorcentajes = "Porcentajes";
constexpr const char* kSeccionBalance = "Balance";
// Paths and titles of any length come back whole.
constexpr size_t kBuffer = 65536;

std::string leer(const std::string& ruta, const char* seccion, const std::string& clave, const char* defecto = "") {
  return platform::getProfileString(seccion, clave, defecto, ruta, kBuffer);
}

// A number a project stores (a year, a table value), saved under either kind of locale, in
// this locale's form; a text that is no number comes back as it is.
std::string leer_numero(const std::string& ruta, const char* seccion, const std::string& clave) {
  return platform::localeNumberText(leer(ruta, seccion, clave));
}

// The number of years as the writer and the reader take it, whatever the text holds ("1e9",
// "-5", "3.7"): the project's one reading of a whole number, no more than the table has rows.
int años_de_proyecto(const std::string& años) { return platform::projectWholeNumber(años, 0, kFilasTabla); }

std::optional<int> entero(std::optional<double> v) {
  if (!v) return std::nullopt;
  const auto n = platform::roundToInt16(*v);
  return n ? std::optional<int>(*n) : std::nullopt;
}

}  // namespace

const char* tipo_de(Metodo metodo) {
  switch (metodo) {
    case kThornthwaite: return "THORWAIT";
    case kBlaney: return "ETPBLANE";
    case kTurcCoutagne: return "TURCOUTA";
    case kBalance: return "BALANCE";
  }
  return "";
}

std::vector<ClaveProyecto> claves_proyecto(Metodo metodo, const CajasEtp& c, const EstadoEtp& estado) {
  std::vector<ClaveProyecto> claves;
  auto escribir = [&](const char* seccion, const std::string& clave, const std::string& valor) {
    claves.push_back({seccion, clave, valor});
  };
  escribir(kCabecera, "Tipo", tipo_de(metodo));
  escribir(kCabecera, "Proyecto", c.titulo);
  escribir(kCabecera, "Salida", c.salida);
  if (metodo == kBalance) {
    escribir(kSeccionBalance, "metodo", " " + std::to_string(estado.tipo_balance));
    escribir(kSeccionBalance, "salida", c.SalidaBalance);
    escribir(kSeccionBalance, "termom", c.Text1);
    for (int h = 1; h <= 5; ++h) escribir(kSeccionBalance, "Hipotesis" + std::to_string(h), c.hipotesis[static_cast<size_t>(h)]);
    escribir(kSeccionBalance, "FPREC", c.FicheroPrec);
    escribir(kSeccionBalance, "FETP", c.ficheroETP);
    return claves;
  }
  escribir(kCabecera, "Primer", c.primer);
  escribir(kCabecera, "Años", c.años);
  escribir(kCabecera, "estacion", c.estacion);
  if (metodo == kTurcCoutagne) escribir(kCabecera, "estacionplu", c.estacionplu);
  escribir(kCabecera, "latitud", c.latitud);
  const int N = años_de_proyecto(c.años);
  if (metodo == kTurcCoutagne) {
    escribir(kCabecera, "Metodo", " " + std::to_string(estado.metodo_turc));
    for (int i = 0; i < N; ++i)
      escribir(kValores, "Temperatura" + std::to_string(i), estado.tabla_temperaturas[static_cast<size_t>(i)].temperatura);
    for (int i = 0; i < N; ++i)
      escribir(kValores, "Pluviometria" + std::to_string(i), estado.tabla_pluviometria[static_cast<size_t>(i)].pluviometria);
    return claves;
  }
  if (metodo == kBlaney) {
    escribir(kCabecera, "zona", std::to_string(estado.zona_climatica));
    for (int k = 1; k <= kCultivos; ++k) escribir(kPorcentajes, "Porcentaje" + std::to_string(k), c.cultivo[static_cast<size_t>(k)]);
  }
  // Monthly keys from 1: key 12·i + j holds table row 12·i + j - 1; none beyond row 600.
  for (int clave = 1; clave <= 12 * N && clave <= kFilasTabla; ++clave)
    escribir(kValores, "Temperatura" + std::to_string(clave), estado.tabla_temperaturas[static_cast<size_t>(clave - 1)].temperatura);
  if (metodo == kBlaney) escribir(kCabecera, "FicheroPrec", c.FicheroPrec);
  escribir(kCabecera, "ficheroETP", c.ficheroETP);
  return claves;
}

Guardado guardar_proyecto(const std::string& ruta, Metodo metodo, const CajasEtp& c, const EstadoEtp& estado) {
  return guardar_perfil(ruta, claves_proyecto(metodo, c, estado));
}

std::optional<Metodo> tipo_proyecto(const std::string& ruta) {
  const std::string tipo = leer(ruta, kCabecera, "Tipo");
  for (Metodo m : {kThornthwaite, kBlaney, kTurcCoutagne, kBalance})
    if (tipo == tipo_de(m)) return m;
  return std::nullopt;
}

ProyectoLeido leer_proyecto(const std::string& ruta, Metodo metodo, EstadoEtp& estado) {
  ProyectoLeido p;
  auto caja = [&](const char* nombre, const char* seccion, const char* clave) {
    p.cajas.emplace_back(nombre, leer(ruta, seccion, clave));
    return p.cajas.back().second;
  };
  caja("titulo", kCabecera, "Proyecto");
  caja("salida", kCabecera, "Salida");

  if (metodo == kBalance) {
    p.tipo_balance = entero(platform::strictLocaleNumber(leer(ruta, kSeccionBalance, "metodo")));
    caja("SalidaBalance", kSeccionBalance, "salida");
    caja("Text1", kSeccionBalance, "termom");
    const char separador = platform::decimalSeparator();
    for (int h = 1; h <= 5; ++h)
      p.hipotesis[static_cast<size_t>(h)] = hipotesis_leida(leer(ruta, kSeccionBalance, "Hipotesis" + std::to_string(h)), separador);
    caja("FicheroPrec", kSeccionBalance, "fprec");
    caja("ficheroETP", kSeccionBalance, "fetp");
    return p;
  }

  // The year boxes in this locale's form. The tables take the stored texts as whole numbers,
  // read with a point alike in either locale.
  const std::string primer = leer(ruta, kCabecera, "Primer"), años = leer(ruta, kCabecera, "años");
  const std::string primer_local = platform::localeNumberText(primer), años_local = platform::localeNumberText(años);
  p.cajas.emplace_back("primer", primer_local);
  if (metodo == kTurcCoutagne) p.cajas.emplace_back("i_p", primer_local);
  p.cajas.emplace_back("años", años_local);
  if (metodo == kTurcCoutagne) p.cajas.emplace_back("i_n", años_local);
  caja("estacion", kCabecera, "estacion");
  if (metodo == kTurcCoutagne) caja("estacionplu", kCabecera, "estacionplu");
  // The latitude as stored: the runners read it with a point in every locale, a comma ending
  // the number, so its text already means the same in either.
  caja("latitud", kCabecera, "latitud");
  const int P = platform::projectWholeNumber(primer);
  const int N = años_de_proyecto(años);

  if (metodo == kTurcCoutagne) {
    for (int i = 0; i < N; ++i) {
      const std::string año = platform::localeForm(static_cast<double>(P) + i);
      fila_rejilla& lluvia = estado.tabla_pluviometria[static_cast<size_t>(i)];
      lluvia.etiqueta = año;
      lluvia.pluviometria = leer_numero(ruta, kValores, "Pluviometria" + std::to_string(i));
      fila_rejilla& t = estado.tabla_temperaturas[static_cast<size_t>(i)];
      t.etiqueta = año;
      t.temperatura = leer_numero(ruta, kValores, "Temperatura" + std::to_string(i));
    }
    p.metodo_turc = entero(platform::leadingNumber(leer(ruta, kCabecera, "metodo", "1")));
    return p;
  }

  // THORWAIT and ETPBLANE: monthly keys, none beyond row 600.
  for (int clave = 1; clave <= 12 * N && clave <= kFilasTabla; ++clave) {
    const int i = (clave - 1) / 12, j = (clave - 1) % 12 + 1;
    fila_rejilla& t = estado.tabla_temperaturas[static_cast<size_t>(clave - 1)];
    t.etiqueta = platform::localeForm(static_cast<double>(P) + i) + "-" + meses[static_cast<size_t>(j)];
    t.temperatura = leer_numero(ruta, kValores, "Temperatura" + std::to_string(clave));
  }
  if (metodo == kBlaney) {
    caja("FicheroPrec", kCabecera, "ficheroPREC");
    caja("ficheroETP", kCabecera, "ficheroETP");
    p.zona_climatica = entero(platform::leadingNumber(leer(ruta, kCabecera, "zona", "1")));
    // A missing crop reads as "00,0" whatever the locale, as it always has.
    const char separador = platform::decimalSeparator();
    for (int k = 1; k <= kCultivos; ++k) {
      const auto guardado = platform::findProfileString(kPorcentajes, "Porcentaje" + std::to_string(k), ruta, kBuffer);
      p.cultivo[static_cast<size_t>(k)] = guardado ? cultivo_leido(*guardado, separador) : "00,0";
    }
  } else {
    caja("ficheroETP", kCabecera, "ficheroETP");
  }
  return p;
}

}  // namespace etp
