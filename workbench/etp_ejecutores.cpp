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
// The years no further than the table has rows, `filas` to a year: a number that the engines
// cannot take ("1e9") is theirs to refuse with their message, from a data file of the table's
// size, never one that grows with the number.
int años_locales(const std::string& años, int filas) {
  const auto v = platform::strictLocaleNumber(años);
  return v ? platform::roundWithin(*v, 0, (kFilasTabla + filas - 1) / filas) : 0;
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

// The name a file of the user's takes in the program's folder, where a run brings a copy of
// it or has its engine write it: its own, or, when that is the name of one of the program's
// files (letter case aside) or of a file of `ocupados` that the run reads or writes, the same
// with "usuario_" before it, as often as it takes. So no user's file is refused for its name,
// and none of the program's or the run's own files is replaced by it.
std::string nombre_en_carpeta(const std::string& nombre, const std::vector<std::string>& ocupados) {
  std::string n = nombre;
  while (!n.empty() && (es_fichero_del_programa(n) || motor::coincide_con_alguno(platform::programFile(n), ocupados)))
    n = "usuario_" + n;
  return n;
}

// A file of the user's as the engine finds it in the program's folder: the name that the
// engine's input gives it, its path there, and whether a copy must bring it there.
struct EnCarpeta {
  std::string nombre, ruta;
  bool copiar = false;
};

// Where the file `ruta` lies in the program's folder for the engine: where it is, under its
// own name, when it lies there already; else a copy under the name it takes there.
EnCarpeta en_carpeta_para_motor(const std::string& ruta, const std::vector<std::string>& ocupados) {
  const std::string origen = motor::ruta_en_carpeta(ruta);
  const std::string nombre = nombre_fichero(ruta);
  if (nombre.empty() || en_carpeta_programa(origen)) return {nombre, origen};
  EnCarpeta e{nombre_en_carpeta(nombre, ocupados), ""};
  e.ruta = platform::programFile(e.nombre);
  // The two paths may be one file already (a hard link): nothing to copy.
  e.copiar = !platform::sameFile(origen, e.ruta);
  return e;
}

// Copies a report into the program's folder, never over a file of the program's nor over one
// of `ocupados`, the files its run reads or wrote.
void copiar_a_carpeta(const std::string& ruta, const std::vector<std::string>& ocupados) {
  const EnCarpeta copia = en_carpeta_para_motor(ruta, ocupados);
  if (!copia.copiar) return;
  if (const auto bytes = platform::readFileBytes(motor::ruta_en_carpeta(ruta))) platform::writeFileBytes(copia.ruta, *bytes);
}

// The files of an evapotranspiration run that the copy of its report must leave alone: its
// series, and the files loaded into the tables.
std::vector<std::string> resultados_y_cargados(const CajasEtp& c, const EstadoEtp& e) {
  return {motor::ruta_en_carpeta(c.ficheroETP), e.fichero_temperaturas, e.fichero_pluviometria};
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

// A Thornthwaite or Blaney-Criddle run: the program's folder taken, the results checked, the
// engine's files (`del_motor`) written and the engine run, then the report shown. Once the run
// holds the folder it is the last evapotranspiration run there: one that does not complete
// (refused by a check, a file that cannot be written, the engine) leaves "PROTOC.BAL" without
// a complete run, so that no balance takes the earlier run's files for this one's. A run that
// finds the folder held by another run leaves that run's files alone.
template <typename Entradas, typename Calculo>
bool ejecutar_etp(const CajasEtp& c, const EstadoEtp& e, bool ver_resultados, std::initializer_list<const char*> del_motor,
                  Entradas entradas, Calculo calculo) {
  hacer_actual();
  platform::FolderLock carpeta;
  const bool tomada = tomar_carpeta(carpeta);
  if (!tomada ||
      !resultados_permitidos({&c.salida, &c.ficheroETP}, leidos_por(del_motor, e)) || !ejecutar(entradas, calculo)) {
    if (tomada) motor::protocolo_sin_terminar(c.estacion);
    error_calculo = 1;
    return false;
  }
  if (ver_resultados) mostrar_informe(c.salida, resultados_y_cargados(c, e));
  return true;
}

// A reserve capacity as the balance engine reads it: 0 for an empty box, else the box's text
// with a decimal point and without the blanks of the places left unfilled, so that a capacity
// typed in part ("75 ,  ") is one number and never splits into two items.
std::string hipotesis_para_motor(std::string t, char separador) {
  if (t == blanco_hipotesis(separador)) return platform::numberForm(0);
  std::erase(t, ' ');
  return reemplazar_todo(t, ",", ".");
}

bool existe_carpeta(const std::string& ruta) {
  const std::string carpeta = carpeta_fichero(ruta);
  if (carpeta.empty()) return true;
  std::error_code ec;
  return fs::is_directory(carpeta, ec);
}

}  // namespace

bool entradas_thornthwaite(const CajasEtp& c, const EstadoEtp& e, motor::Respaldo* respaldo) {
  const int N = años_locales(c.años, 12);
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
  const int N = años_locales(c.años, 12);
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
  const int N = años_locales(c.años, 1);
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

void mostrar_informe(const std::string& ruta, const std::vector<std::string>& ocupados) {
  if (ruta.empty()) return;
  copiar_a_carpeta(ruta, ocupados);
  abrir_en_visor(motor::ruta_en_carpeta(ruta));
}

bool thorwaitc(const CajasEtp& c, const EstadoEtp& e, bool ver_resultados) {
  return ejecutar_etp(c, e, ver_resultados, {"THORWAIT.INP", "est2tem.dat"},
                      [&](motor::Respaldo* r) { return entradas_thornthwaite(c, e, r); }, calculo_thornthwaite);
}

bool etpblanec(const CajasEtp& c, const EstadoEtp& e, bool ver_resultados) {
  return ejecutar_etp(c, e, ver_resultados, {"ETPBLANE.INP", "est1tem.dat", "CULTIVO.INP"},
                      [&](motor::Respaldo* r) { return entradas_blaney(c, e, r); }, calculo_blaney);
}

bool turcoutac(const CajasEtp& c, EstadoEtp& e) {
  hacer_actual();
  platform::FolderLock carpeta;
  const bool completo =
      tomar_carpeta(carpeta) &&
      resultados_permitidos({&c.salida}, leidos_por({"TURCOUTA.INP", "turn.inp", "est1tem.inp"}, e)) &&
      ejecutar([&](motor::Respaldo* r) { return entradas_turc_coutagne(c, e, r); }, calculo_turc_coutagne);
  if (completo) mostrar_informe(c.salida, {e.fichero_temperaturas, e.fichero_pluviometria});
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
  const std::string fuente_etp = motor::ruta_en_carpeta(c.ficheroETP);
  const std::string fuente_lluvia = motor::ruta_en_carpeta(c.FicheroPrec);
  const std::string destino = motor::ruta_en_carpeta(c.SalidaBalance);
  const std::string informe = nombre_fichero(c.SalidaBalance);
  // The two files under one name would be one file in the program's folder.
  if (platform::sameNameNoCase(nombre_fichero(c.ficheroETP), nombre_fichero(c.FicheroPrec)) &&
      !platform::sameFile(fuente_etp, fuente_lluvia))
    return rehusar(textos::kMismoNombre);
  // Where the engine finds the two files in the program's folder: where they lie, or their
  // copies there under their own names or, where those are the program's or the other's,
  // names of their own.
  const EnCarpeta etp = en_carpeta_para_motor(c.ficheroETP, {});
  const EnCarpeta lluvia = en_carpeta_para_motor(c.FicheroPrec, {etp.ruta});
  // The report: a name of the program's is refused only for a report chosen in the program's
  // folder, which would be that file; one chosen elsewhere is written there under a name of
  // its own. A report named as one of the two files would replace it there.
  const bool informe_en_carpeta = en_carpeta_programa(destino);
  if (informe_en_carpeta && es_fichero_del_programa(informe)) return rehusar(mensaje_choque(informe, Choque::programa));
  for (const auto& [entrada, en_carpeta] : {std::pair{&c.ficheroETP, &etp}, std::pair{&c.FicheroPrec, &lluvia}})
    if (platform::sameNameNoCase(informe, nombre_fichero(*entrada)))
      return rehusar(mensaje_choque(en_carpeta->ruta, Choque::entrada));
  const std::string nombre_informe = informe_en_carpeta ? informe : nombre_en_carpeta(informe, {etp.ruta, lluvia.ruta});
  const std::string origen = platform::programFile(nombre_informe);

  // No result over a file that the run reads: the report in the program's folder, the two
  // copies there, and the report's copy at the chosen path.
  std::vector<std::string> leidos = leidos_por({"BALANCE1.INP", "BALANCE2.INP", motor::kProtocolo, motor::kAnual}, e);
  leidos.push_back(fuente_etp);
  leidos.push_back(fuente_lluvia);
  Choque choque = choque_de_salida(origen, leidos);
  if (choque != Choque::ninguno) return rehusar(mensaje_choque(origen, choque));
  for (const EnCarpeta* copia : {&etp, &lluvia}) {
    if (!copia->copiar) continue;
    choque = choque_de_salida(copia->ruta, {fuente_etp, fuente_lluvia});
    if (choque != Choque::ninguno) return rehusar(mensaje_choque(copia->ruta, choque));
  }
  const bool copiar_informe = ver_resultados && !informe_en_carpeta && !platform::sameFile(origen, destino);
  if (copiar_informe && !comprobar_salida(destino, leidos)) return false;

  const char s = separador_decimal.empty() ? platform::decimalSeparator() : separador_decimal[0];
  int hipotesis = 0;
  for (int h = 1; h <= 5; ++h) {
    const std::string& t = c.hipotesis[static_cast<size_t>(h)];
    if (t != blanco_hipotesis(s) && t != cero_hipotesis(s)) hipotesis = h;
  }
  std::string linea = citado(nombre_informe) + platform::localeForm(e.tipo_balance) + "," + citado(etp.nombre) +
                      citado(lluvia.nombre) + platform::numberForm(hipotesis) + ",";
  for (int h = 1; h <= 5; ++h) linea += hipotesis_para_motor(c.hipotesis[static_cast<size_t>(h)], s) + ",";
  // The names go into the engine's input and the station's name into its report: checked
  // before the copies.
  if (!comprobar_cp1252(linea) || !comprobar_cp1252(c.Text1)) return false;

  auto entradas = [&](motor::Respaldo* r) {
    // The copies of the two files; one that fails stops the run, so that the engine never
    // balances a copy that an earlier run left.
    for (const auto& [fuente, copia] : {std::pair{&fuente_etp, &etp}, std::pair{&fuente_lluvia, &lluvia}})
      if (copia->copiar && !copiar_para_motor(*fuente, copia->ruta, *r)) return false;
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
