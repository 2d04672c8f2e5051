#include "workbench/etp_ejecutores.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "engines/balance.h"
#include "engines/blaney.h"
#include "engines/ficheros_motor.h"
#include "engines/thornthwaite.h"
#include "engines/turc_coutagne.h"
#include "platform/cp1252.h"
#include "platform/desktop.h"
#include "platform/folder_lock.h"
#include "platform/numtext.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "common/common.h"
#include "common/escritura.h"
#include "common/salidas.h"
#include "workbench/etp_textos.h"

namespace etp {

std::chrono::milliseconds espera_carpeta_ocupada = std::chrono::seconds(5);

namespace {

namespace fs = std::filesystem;

// The program's folder becomes the current folder, as the engines expect.
void hacer_actual() {
  std::error_code ec;
  fs::current_path(path_programa.empty() ? platform::programFolder() : path_programa, ec);
}

// The engines' exchange files for this run alone: the program's folder is locked from the
// writing of the engine's inputs to the reading of its results, so that another copy of the
// program running at the same moment never reads or replaces them. Another run holding it
// is waited for a few seconds with the busy cursor; false, after telling the user, when it
// still holds it then.
bool tomar_carpeta(platform::FolderLock& bloqueo) {
  bool esperando = false;
  const bool libre = bloqueo.acquire(platform::programFolder(), espera_carpeta_ocupada, [&] {
    esperando = true;
    platform::desktop().setBusy(true);
  });
  if (esperando) platform::desktop().setBusy(false);
  if (libre) return true;
  platform::messages().message(textos::carpeta_ocupada(carpeta_programa()));
  return false;
}

// A file that a runner writes into the program's folder for its engine.
struct FicheroMotor {
  const char* nombre;
  std::string texto;
};

// Writes the files of the program's folder, once every text in them is known to fit the code
// page; what each held before is remembered in `respaldo` (when given), so that a run that
// fails can put it back. False, after telling the user, when one cannot be written.
bool crear(const std::vector<FicheroMotor>& ficheros, motor::Respaldo* respaldo) {
  for (const FicheroMotor& f : ficheros)
    if (!comprobar_cp1252(f.texto)) return false;
  for (const FicheroMotor& f : ficheros) {
    const std::string ruta = platform::programFile(f.nombre);
    if (respaldo) respaldo->guardar(ruta);
    if (!platform::writeFileBytes(ruta, platform::utf8ToCp1252(f.texto))) {
      platform::messages().message(mensaje_escritura(ruta));
      return false;
    }
  }
  return true;
}

// Copies the file `fuente` to `copia` in the program's folder for the engine, remembering
// the copy's earlier content in `respaldo`. False, after naming the file that could not be
// read or written: the engine must not run on a copy an earlier run left.
bool copiar_para_motor(const std::string& fuente, const std::string& copia, motor::Respaldo& respaldo) {
  const auto bytes = platform::readFileBytes(fuente);
  if (!bytes) {
    platform::messages().message(mensaje_lectura(fuente));
    return false;
  }
  respaldo.guardar(copia);
  if (platform::writeFileBytes(copia, *bytes)) return true;
  platform::messages().message(mensaje_escritura(copia));
  return false;
}

std::string citado(const std::string& t) { return "\"" + t + "\","; }

// A box read as a number with a decimal point, written back with a point and no blanks.
std::string numero(const std::string& caja) {
  std::string t = platform::pointForm(platform::leadingNumber(caja));
  if (!t.empty() && t.front() == ' ') t.erase(0, 1);
  return t;
}
std::string numero(int v) { return numero(std::to_string(v)); }

// A series or crop text on its way into a file: decimal commas become points.
std::string con_punto(std::string t) {
  if (separador_decimal == ",") reemplazar_todo(t, ",", ".");
  return t;
}

// The number of years and the first year as the series loops take them (locale readings).
int años_locales(const std::string& años) {
  const auto v = platform::strictLocaleNumber(años);
  return v ? std::max(platform::roundToInt32(*v).value_or(0), 0) : 0;
}
double primer_local(const std::string& primer) { return platform::strictLocaleNumber(primer).value_or(0); }

// A row of a table; rows the table does not have read as empty.
const fila_rejilla& fila(const TablaSerie& t, long i) {
  static const fila_rejilla vacia;
  return i >= 0 && i < kFilasTabla ? t[static_cast<size_t>(i)] : vacia;
}

// The line of an ETP engine's input file up to the station (the two engines share it).
std::string cabecera_etp(const CajasEtp& c, const char* temperaturas) {
  return citado(c.salida) + c.ficheroETP + "," + citado(temperaturas) + numero(c.años) + "," + numero(c.primer) +
         "," + citado(c.estacion) + numero(c.latitud);
}

// True when the folder of `ruta` is the program's folder (a bare name lies there).
bool en_carpeta_programa(const std::string& ruta) {
  const std::string carpeta = carpeta_fichero(motor::ruta_en_carpeta(ruta));
  if (carpeta.empty()) return true;
  std::error_code ec;
  return fs::equivalent(carpeta, platform::programFolder(), ec);
}

// Where a copy of `ruta` goes in the program's folder, under its own name; empty when no
// copy is needed (it lies there already, or the two paths are one file).
std::string destino_de_copia(const std::string& ruta) {
  const std::string origen = motor::ruta_en_carpeta(ruta);
  const std::string nombre = nombre_fichero(origen);
  if (nombre.empty() || en_carpeta_programa(origen)) return {};
  const std::string destino = platform::programFile(nombre);
  return platform::sameFile(origen, destino) ? std::string() : destino;
}

// Copies a report into the program's folder under its own name; a file of the program's is
// never replaced.
void copiar_a_carpeta(const std::string& ruta) {
  const std::string destino = destino_de_copia(ruta);
  if (destino.empty() || es_fichero_del_programa(nombre_fichero(destino))) return;
  if (const auto bytes = platform::readFileBytes(motor::ruta_en_carpeta(ruta))) platform::writeFileBytes(destino, *bytes);
}

// Why a run that reads `leidos` (the engine's files, names in the program's folder, and the
// files loaded into the tables) may not write the result that the box `caja` names: the one
// rule, and the names of the program's folder that the program keeps for itself, as given
// and where a link leads.
Choque choque_de_resultado(const std::string& caja, const std::vector<std::string>& leidos) {
  const std::string ruta = motor::ruta_en_carpeta(caja);
  const Choque c = choque_de_salida(ruta, leidos);
  if (c != Choque::ninguno || caja.empty()) return c;
  return reservado_en_carpeta_programa(ruta, es_fichero_del_programa) ? Choque::programa : Choque::ninguno;
}

// The files a run of the workbench reads: the engine's own, and the files loaded into the
// tables (as the fitting tool's series).
std::vector<std::string> leidos_por(std::initializer_list<const char*> del_motor, const EstadoEtp& e) {
  std::vector<std::string> rutas;
  for (const char* nombre : del_motor) rutas.push_back(platform::programFile(nombre));
  rutas.push_back(e.fichero_temperaturas);
  rutas.push_back(e.fichero_pluviometria);
  return rutas;
}

// The results of a run checked before anything is written; false after telling the user.
bool resultados_permitidos(std::initializer_list<const std::string*> cajas, const std::vector<std::string>& leidos) {
  for (const std::string* caja : cajas) {
    const Choque c = choque_de_resultado(*caja, leidos);
    if (c != Choque::ninguno) {
      platform::messages().message(mensaje_choque(*caja, c));
      return false;
    }
  }
  return true;
}

// A runner's input files written into the program's folder and its engine run, and on any
// failure those files put back as they were. The caller holds the program's folder.
template <typename Entradas, typename Calculo>
bool ejecutar(Entradas entradas, Calculo calculo) {
  motor::Respaldo respaldo;
  if (entradas(&respaldo) && calculo()) return true;
  respaldo.restaurar();
  return false;
}

bool existe_carpeta(const std::string& ruta) {
  const std::string carpeta = carpeta_fichero(ruta);
  if (carpeta.empty()) return true;
  std::error_code ec;
  return fs::is_directory(carpeta, ec);
}

}  // namespace

bool entradas_thornthwaite(const CajasEtp& c, const EstadoEtp& e, motor::Respaldo* respaldo) {
  const int N = años_locales(c.años);
  const double F = primer_local(c.primer);
  std::string datos;
  for (long i = 0; i < N; ++i) {
    datos += platform::numberForm(F + static_cast<double>(i));
    for (long j = 1; j <= 12; ++j) datos += con_punto(fila(e.tabla_temperaturas, i * 12 + j - 1).temperatura) + " ";
    datos += "\r\n";
  }
  return crear({{"THORWAIT.INP", citado(c.salida) + c.ficheroETP + "," + citado("est2tem.dat") + numero(c.años) + "," +
                                     numero(c.primer) + "," + citado(c.estacion) + numero(c.latitud) + "\r\n"},
                {"est2tem.dat", datos}},
               respaldo);
}

bool entradas_blaney(const CajasEtp& c, const EstadoEtp& e, motor::Respaldo* respaldo) {
  const int N = años_locales(c.años);
  const double F = primer_local(c.primer);
  std::string datos;
  for (long i = 0; i < N; ++i) {
    datos += platform::numberForm(F + static_cast<double>(i));
    for (long j = 1; j <= 12; ++j) datos += con_punto(fila(e.tabla_temperaturas, i * 12 + j - 1).temperatura) + ",";
  }
  std::string cultivos;
  for (int k = 1; k <= kCultivos; ++k) cultivos += con_punto(c.cultivo[static_cast<size_t>(k)]) + ",";
  return crear({{"ETPBLANE.INP", cabecera_etp(c, "est1tem.dat") + "," + numero(e.zona_climatica) + "\r\n"},
                {"est1tem.dat", datos},
                {"CULTIVO.INP", cultivos}},
               respaldo);
}

bool entradas_turc_coutagne(const CajasEtp& c, EstadoEtp& e, motor::Respaldo* respaldo) {
  const int N = std::min(años_locales(c.años), kFilasTabla);
  const double F = primer_local(c.primer);
  // The rows as they go into the files, decimal commas turned into points; the tables get
  // the same points once the files are written.
  std::string lluvias, temperaturas;
  for (int i = 0; i < N; ++i) {
    const std::string año = platform::numberForm(F + i);
    lluvias += año + "," + con_punto(e.tabla_pluviometria[static_cast<size_t>(i)].pluviometria) + "\r\n";
    temperaturas += año + con_punto(e.tabla_temperaturas[static_cast<size_t>(i)].temperatura) + "\r\n";
  }
  if (!crear({{"TURCOUTA.INP", citado(c.salida) + citado(c.estacion) + citado("turn.inp") + citado(c.estacionplu) +
                                   citado("est1tem.inp") + numero(c.años) + "," + numero(c.primer) + "," +
                                   numero(e.metodo_turc) + "\r\n"},
              {"est1tem.inp", lluvias},
              {"turn.inp", temperaturas}},
             respaldo))
    return false;
  if (separador_decimal == ",") {
    for (int i = 0; i < N; ++i) {
      reemplazar_todo(e.tabla_pluviometria[static_cast<size_t>(i)].pluviometria, ",", ".");
      reemplazar_todo(e.tabla_temperaturas[static_cast<size_t>(i)].temperatura, ",", ".");
    }
  }
  return true;
}

void mostrar_informe(const std::string& ruta) {
  if (ruta.empty()) return;
  copiar_a_carpeta(ruta);
  abrir_en_visor(motor::ruta_en_carpeta(ruta));
}

bool thorwaitc(const CajasEtp& c, const EstadoEtp& e, bool ver_resultados) {
  hacer_actual();
  platform::FolderLock carpeta;
  const bool completo =
      tomar_carpeta(carpeta) &&
      resultados_permitidos({&c.salida, &c.ficheroETP}, leidos_por({"THORWAIT.INP", "est2tem.dat"}, e)) &&
      ejecutar([&](motor::Respaldo* r) { return entradas_thornthwaite(c, e, r); }, calculo_thornthwaite);
  if (!completo) {
    error_calculo = 1;
    return false;
  }
  if (ver_resultados) mostrar_informe(c.salida);
  return true;
}

bool etpblanec(const CajasEtp& c, const EstadoEtp& e, bool ver_resultados) {
  hacer_actual();
  platform::FolderLock carpeta;
  const bool completo =
      tomar_carpeta(carpeta) &&
      resultados_permitidos({&c.salida, &c.ficheroETP},
                            leidos_por({"ETPBLANE.INP", "est1tem.dat", "CULTIVO.INP"}, e)) &&
      ejecutar([&](motor::Respaldo* r) { return entradas_blaney(c, e, r); }, calculo_blaney);
  if (!completo) {
    error_calculo = 1;
    return false;
  }
  if (ver_resultados) mostrar_informe(c.salida);
  return true;
}

bool turcoutac(const CajasEtp& c, EstadoEtp& e) {
  hacer_actual();
  platform::FolderLock carpeta;
  const bool completo =
      tomar_carpeta(carpeta) &&
      resultados_permitidos({&c.salida}, leidos_por({"TURCOUTA.INP", "turn.inp", "est1tem.inp"}, e)) &&
      ejecutar([&](motor::Respaldo* r) { return entradas_turc_coutagne(c, e, r); }, calculo_turc_coutagne);
  if (completo) mostrar_informe(c.salida);
  return completo;
}

bool Balancec(const CajasEtp& c, const EstadoEtp& e, bool ver_resultados) {
  hacer_actual();
  platform::FolderLock carpeta;
  if (!tomar_carpeta(carpeta)) return false;
  auto& mensajes = platform::messages();
  auto rehusar = [&](const std::string& texto) {
    mensajes.message(texto);
    return false;
  };
  const std::string etp = nombre_fichero(c.ficheroETP);
  const std::string lluvia = nombre_fichero(c.FicheroPrec);
  const std::string informe = nombre_fichero(c.SalidaBalance);
  const std::string fuente_etp = motor::ruta_en_carpeta(c.ficheroETP);
  const std::string fuente_lluvia = motor::ruta_en_carpeta(c.FicheroPrec);
  // What the program's folder receives under these names must not replace its own files,
  // nor one input the other.
  for (const std::string* ruta : {&c.ficheroETP, &c.FicheroPrec}) {
    if (!en_carpeta_programa(*ruta) && es_fichero_del_programa(nombre_fichero(*ruta)))
      return rehusar(mensaje_choque(nombre_fichero(*ruta), Choque::programa));
  }
  if (es_fichero_del_programa(informe)) return rehusar(mensaje_choque(informe, Choque::programa));
  if (platform::sameNameNoCase(etp, lluvia) && !platform::sameFile(fuente_etp, fuente_lluvia))
    return rehusar(textos::kMismoNombre);

  // No result over a file that the run reads: the report in the program's folder, the two
  // copies there, and the report's copy at the chosen path.
  std::vector<std::string> leidos = leidos_por({"BALANCE1.INP", "BALANCE2.INP", motor::kProtocolo, motor::kAnual}, e);
  leidos.push_back(fuente_etp);
  leidos.push_back(fuente_lluvia);
  const std::string origen = platform::programFile(informe);
  Choque choque = choque_de_salida(origen, leidos);
  if (choque == Choque::ninguno && (platform::sameNameNoCase(informe, etp) || platform::sameNameNoCase(informe, lluvia)))
    choque = Choque::entrada;
  if (choque != Choque::ninguno) return rehusar(mensaje_choque(origen, choque));
  const std::string copia_etp = destino_de_copia(c.ficheroETP);
  const std::string copia_lluvia = destino_de_copia(c.FicheroPrec);
  for (const std::string* copia : {&copia_etp, &copia_lluvia}) {
    choque = choque_de_salida(*copia, {fuente_etp, fuente_lluvia});
    if (choque != Choque::ninguno) return rehusar(mensaje_choque(*copia, choque));
  }
  const std::string destino = motor::ruta_en_carpeta(c.SalidaBalance);
  const bool copiar_informe = ver_resultados && !en_carpeta_programa(destino) && !platform::sameFile(origen, destino);
  if (copiar_informe && !comprobar_salida(destino, leidos)) return false;

  const char s = separador_decimal.empty() ? platform::decimalSeparator() : separador_decimal[0];
  int hipotesis = 0;
  for (int h = 1; h <= 5; ++h) {
    const std::string& t = c.hipotesis[static_cast<size_t>(h)];
    if (t != blanco_hipotesis(s) && t != cero_hipotesis(s)) hipotesis = h;
  }
  std::string linea = citado(informe) + platform::localeForm(e.tipo_balance) + "," + citado(etp) + citado(lluvia) +
                      platform::numberForm(hipotesis) + ",";
  for (int h = 1; h <= 5; ++h) {
    std::string t = c.hipotesis[static_cast<size_t>(h)];
    linea += (t == blanco_hipotesis(s) ? platform::numberForm(0) : reemplazar_todo(t, ",", ".")) + ",";
  }
  // The names go into the engine's input and the station's name into its report: checked
  // before the copies.
  if (!comprobar_cp1252(linea) || !comprobar_cp1252(c.Text1)) return false;

  auto entradas = [&](motor::Respaldo* r) {
    // The copies of the two files; one that fails stops the run, so that the engine never
    // balances a copy that an earlier run left.
    for (const auto& [fuente, copia] : {std::pair{&fuente_etp, &copia_etp}, std::pair{&fuente_lluvia, &copia_lluvia}})
      if (!copia->empty() && !copiar_para_motor(*fuente, *copia, *r)) return false;
    std::string años, primero;
    if (const auto protocolo = motor::leer_protocolo()) {
      if (protocolo->años) años = platform::localeForm(*protocolo->años);
      if (protocolo->primer_año) primero = platform::localeForm(*protocolo->primer_año);
    }
    return crear({{"BALANCE1.INP", linea}, {"BALANCE2.INP", "EJEMPLO," + años + "," + primero + "\r\n"}}, r);
  };
  // A balance that failed leaves no report of this run to show.
  if (!ejecutar(entradas, [&] { return balance_hidrico(c.Text1); })) return false;
  if (!ver_resultados) return true;
  if (copiar_informe) {
    const auto bytes = platform::readFileBytes(origen);
    if (!bytes || !platform::writeFileBytes(destino, *bytes)) {
      mensajes.message(mensaje_escritura(destino));
      return true;
    }
  }
  abrir_en_visor(destino);
  return true;
}

bool calcular(int metodo, const CajasEtp& c, EstadoEtp& e, bool ver_grafico, bool ver_resultados) {
  auto& mensajes = platform::messages();
  error_calculo = 0;
  bool completo = false;
  hacer_actual();
  if (!existe_carpeta(c.salida)) {
    mensajes.message(textos::kSinDirectorioSalida);
    return false;
  }
  switch (metodo) {
    case kThornthwaite:
      if (!existe_carpeta(c.ficheroETP)) {
        mensajes.message(textos::kSinDirectorioBalance);
        return false;
      }
      if (c.ficheroETP.empty()) {
        mensajes.message(textos::kSinFicheroBalance);
        return false;
      }
      completo = thorwaitc(c, e, ver_resultados);
      break;
    case kBlaney:
      if (c.ficheroETP.empty()) {
        mensajes.message(textos::kSinFicheroBalance);
        return false;
      }
      completo = etpblanec(c, e, ver_resultados);
      break;
    case kTurcCoutagne:
      turcoutac(c, e);
      return false;
    case kBalance:
      if (c.FicheroPrec.empty() || c.ficheroETP.empty()) {
        mensajes.message(textos::kSinFicheroBalance);
        return false;
      }
      Balancec(c, e, ver_resultados);
      return false;
    default:
      return false;
  }
  return ver_grafico && completo && error_calculo == 0;
}

}  // namespace etp
