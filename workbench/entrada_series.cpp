// The workbench's series tables: the year boxes with their checks before the focus leaves
// them, the rebuilding of the labels, the two grids and the two loaders.
#include <QAction>
#include <QLineEdit>
#include <QTabWidget>

#include "platform/numtext.h"
#include "common/common.h"
#include "workbench/entrada.h"
#include "workbench/etp_series.h"
#include "workbench/etp_textos.h"
#include "common/cajas_serie.h"

namespace etp {

namespace {

std::string s(const QLineEdit* e) { return e->text().toStdString(); }

// The grids' rows in the form of the shared grid: the label, then the value in its column.
int a_rejilla(const TablaSerie& tabla, Columna columna, int filas, std::vector<FilaRejilla>& buffer,
              const std::optional<std::string>& inicio, bool atras) {
  std::vector<FilaGrid> filas_grid(buffer.size());
  const int n = leer_filas(tabla, columna, filas, filas_grid, inicio, atras);
  for (int r = 0; r < n; ++r) {
    const FilaGrid& f = filas_grid[static_cast<size_t>(r)];
    const bool temperatura = columna == Columna::Temperatura;
    buffer[static_cast<size_t>(r)] = {{f.etiqueta, temperatura ? "" : f.valor, temperatura ? f.valor : ""}, f.marcador};
  }
  return n;
}

// A load that went wrong is said so; the table is as it was.
bool carga_correcta(const ResultadoCarga& r, const std::string& fichero) {
  switch (r.carga) {
    case Carga::Correcta: return true;
    case Carga::NoLegible: platform::desktop().message(mensaje_lectura(fichero)); break;
    case Carga::FaltaAño: platform::desktop().message(textos::falta_año(fichero, r.año)); break;
  }
  return false;
}

FilaGrid de_rejilla(const FilaRejilla& fila, size_t columna_valor, const std::string& marcador) {
  FilaGrid f;
  if (!fila.celdas.empty()) f.etiqueta = fila.celdas[0];
  if (fila.celdas.size() > columna_valor) f.valor = fila.celdas[columna_valor];
  f.marcador = marcador;
  return f;
}

}  // namespace

void entrada::recalcular() {
  recalcular_tablas(estado_, s(primer), s(años), metodo() == kTurcCoutagne);
  refrescar_rejillas();
}

// ---- Checks of the year boxes ----

void entrada::primer_GotFocus() { primer_anterior = s(primer); }
void entrada::años_GotFocus() { años_anterior = s(años); }

void entrada::años_Validate(bool& cancel) {
  cancel = !cajas_serie::comprobar_años(s(años), años_anterior, !primer->text().isEmpty());
}

void entrada::primer_Validate(bool& cancel) {
  cancel = !cajas_serie::comprobar_primer(s(primer), primer_anterior, !años->text().isEmpty());
}

void entrada::i_n_Validate(bool& /*cancel*/) {
  const std::string p = s(i_p), n = s(i_n);
  if (p.empty() || n.empty() || !platform::strictLocaleNumber(p) || !platform::strictLocaleNumber(n)) return;
  if (!platform::desktop().ask(cajas_serie::kCambiarSerie, cajas_serie::kTituloCambiarSerie)) return;
  rehacer_pluviometria(estado_, p, n);
  DBGrid2->refrescar();
}

void entrada::primer_LostFocus() { recalcular(); }
void entrada::años_LostFocus() { recalcular(); }

bool entrada::es_comprobada(QLineEdit* c) const { return c && (c == primer || c == años || c == i_n); }

bool entrada::validar(QLineEdit* c) {
  bool cancel = false;
  if (c == primer) primer_Validate(cancel);
  else if (c == años) años_Validate(cancel);
  else if (c == i_n) i_n_Validate(cancel);
  return !cancel;
}

bool entrada::dejar_caja(QLineEdit* c) { return foco_->leave(c); }

// The year boxes and `i_n` are checked before the focus leaves them, a page switch included;
// a refused box gets the focus back on its own page.
void entrada::vigilar_foco() {
  platform::FocusChecks::Hooks hooks;
  hooks.checked = [this](QLineEdit* c) { return es_comprobada(c); };
  hooks.check = [this](QLineEdit* c) { return validar(c); };
  hooks.gotFocus = [this](QLineEdit* c) {
    if (c == primer) primer_GotFocus();
    if (c == años) años_GotFocus();
  };
  hooks.lostFocus = [this](QLineEdit* c) {
    if (c == primer) primer_LostFocus();
    if (c == años) años_LostFocus();
  };
  hooks.refocus = [this](QLineEdit* c) {
    for (int i = 0; i < SSTab1->count(); ++i)
      if (SSTab1->widget(i)->isAncestorOf(c)) SSTab1->setCurrentIndex(i);
    c->setFocus(Qt::OtherFocusReason);
  };
  foco_ = std::make_unique<platform::FocusChecks>(*this, std::move(hooks));
}

// ---- The grids ----

int entrada::DBGrid1_leer_filas(std::vector<FilaRejilla>& buffer, const std::optional<std::string>& inicio, bool atras) {
  return a_rejilla(estado_.tabla_temperaturas, Columna::Temperatura, filas_rejilla, buffer, inicio, atras);
}

bool entrada::DBGrid1_escribir_fila(const FilaRejilla& fila, const std::string& marcador) {
  return escribir_fila(estado_.tabla_temperaturas, Columna::Temperatura, de_rejilla(fila, 2, marcador));
}

int entrada::DBGrid2_leer_filas(std::vector<FilaRejilla>& buffer, const std::optional<std::string>& inicio, bool atras) {
  return a_rejilla(estado_.tabla_pluviometria, Columna::Pluviometria, filas_rejilla, buffer, inicio, atras);
}

bool entrada::DBGrid2_escribir_fila(const FilaRejilla& fila, const std::string& marcador) {
  return escribir_fila(estado_.tabla_pluviometria, Columna::Pluviometria, de_rejilla(fila, 1, marcador));
}

// ---- Loaders ----

void entrada::Command6_Click() {
  CommonDialog1.filter = "*.*";
  CommonDialog1.fileName.clear();
  // A cancelled dialog leaves the table as it was.
  if (!CommonDialog1.showOpen() || CommonDialog1.fileName.empty()) return;
  std::string p = s(primer), n = s(años);
  const ResultadoCarga r =
      cargar_temperaturas(CommonDialog1.fileName, metodo() == kTurcCoutagne, estado_.tabla_temperaturas, p, n);
  if (!carga_correcta(r, CommonDialog1.fileName)) return;
  estado_.fichero_temperaturas = CommonDialog1.fileName;
  // No check and no rebuilding of the labels for texts the program sets.
  primer->setText(QString::fromStdString(p));
  años->setText(QString::fromStdString(n));
  DBGrid1->refrescar();
}

void entrada::Command5_Click() {
  CommonDialog1.fileName.clear();
  CommonDialog1.filter = "*.*";
  if (!CommonDialog1.showOpen() || CommonDialog1.fileName.empty()) return;
  if (!carga_correcta(cargar_pluviometria(CommonDialog1.fileName, estado_.tabla_pluviometria), CommonDialog1.fileName))
    return;
  estado_.fichero_pluviometria = CommonDialog1.fileName;
  DBGrid2->refrescar();
}

}  // namespace etp
