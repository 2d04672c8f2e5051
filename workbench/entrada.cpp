/*
 * Behaviour of the evapotranspiration and balance workbench, which works on an EstadoEtp held by
 * reference and shared with the grids and the runs. The constructor builds the controls, installs
 * the focus checks, then Form_Load sets crop and hypothesis masks and picks the first option of
 * each radio group. Method menu items mark one method and call activar, which enables, disables or
 * clears boxes for that method. calcular_Click closes any crop share being typed, gathers the
 * boxes into CajasEtp and runs calcular on the shared state. When that call asks for a chart, it
 * shows dibujo modally over this window.
 */
#include "workbench/entrada.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/numtext.h"
#include "platform/window_setup.h"
#include "common/ayuda.h"
#include "common/common.h"
#include "workbench/caja_mascara.h"
#include "workbench/dibujo.h"
#include "workbench/etp_ejecutores.h"
#include "workbench/etp_mascaras.h"
#include "workbench/etp_textos.h"

namespace etp {

namespace {
// Row count copied into filas_rejilla on every Form_Load.
constexpr int kFilasRejilla = 450;
QString q(const std::string& s) { return QString::fromStdString(s); }
// Expects a non-null box.
std::string s(const QLineEdit* e) { return e->text().toStdString(); }
}  // namespace

// construir must run first, because vigilar_foco and Form_Load use the widgets it creates.
entrada::entrada(EstadoEtp& estado, QWidget* parent) : QWidget(parent), estado_(estado) {
  construir();
  vigilar_foco();
  Form_Load();
}

std::string entrada::separador() const {
  // An empty separador_decimal falls back to the platform's decimal separator; callers use only
  // the first character.
  return separador_decimal.empty() ? std::string(1, platform::decimalSeparator()) : separador_decimal;
}

// ---- Loading and the method pages ----

void entrada::Form_Load() {
  platform::centerOnScreen(*this);
  filas_rejilla = kFilasRejilla;
  const char sep = separador()[0];
  // The program's own texts raise no change handling.
  for (int k = 1; k <= kCultivos; ++k) {
    // Only crops 1 to 20 get masks and zero values here; index 0 is the read-only total.
    cultivo[static_cast<size_t>(k)]->poner_mascara(mascara_cultivo(sep));
    cultivo[static_cast<size_t>(k)]->poner(cero_cultivo(sep));
  }
  for (int h = 1; h <= 5; ++h) {
    hipotesis[static_cast<size_t>(h)]->poner_mascara(mascara_hipotesis(sep));
    hipotesis[static_cast<size_t>(h)]->poner(cero_hipotesis(sep));
  }
  SSTab1->setCurrentIndex(0);
  // setChecked does not emit clicked, so seleccionar also calls the handler; otherwise the state
  // fields would not follow the checked button.
  seleccionar(Option1[1], &entrada::Option1_Click, 1);
  seleccionar(Metodo[1], &entrada::Metodo_Click, 1);
  seleccionar(Metodo1[1], &entrada::Metodo1_Click, 1);
  // Column 1 (Pluviometria) is hidden for every method except Balance.
  DBGrid1->setColumnHidden(1, true);
  refrescar_rejillas();
}

void entrada::seleccionar(QRadioButton* boton, void (entrada::*click)(int), int index) {
  boton->setChecked(true);
  (this->*click)(index);
}

void entrada::refrescar_rejillas() {
  DBGrid1->refrescar();
  DBGrid2->refrescar();
}

void entrada::poner_cultivos(const std::string& texto) {
  // Covers all 21 boxes, the total included.
  for (CajaMascara* c : cultivo) c->poner(texto);
}

void entrada::terminar_cultivos() {
  for (CajaMascara* c : cultivo) c->terminar();
}

void entrada::poner_hipotesis(const std::string& texto) {
  // hipotesis[0] is never created, so the loop must start at 1.
  for (int h = 1; h <= 5; ++h) hipotesis[static_cast<size_t>(h)]->poner(texto);
}

void entrada::activar(int tabi) {
  // Values outside the four method constants are ignored without changing anything.
  if (tabi < kThornthwaite || tabi > kBalance) return;
  // Exactly one flag is true. For Thornthwaite, latitud is enabled, estacionplu is disabled and
  // cleared, FicheroPrec is cleared and ficheroETP keeps its text.
  const bool th = tabi == kThornthwaite, bc = tabi == kBlaney, tc = tabi == kTurcCoutagne, ba = tabi == kBalance;
  const char sep = separador()[0];
  Frame1->setEnabled(true);
  salida->setEnabled(!ba);
  Command2->setEnabled(!ba);
  Frame2->setEnabled(!ba);
  Frame3->setEnabled(!ba);
  latitud->setEnabled(th || bc);
  if (ba) latitud->clear();
  if (ba) estacion->clear();
  estacionplu->setEnabled(tc);
  if (!tc) estacionplu->clear();
  Frame4->setEnabled(bc);
  Frame5->setEnabled(bc);
  Frame6->setEnabled(tc);
  DBGrid2->setEnabled(tc);
  if (!ba) {
    DBGrid1->setEnabled(true);
    DBGrid1->setColumnHidden(1, true);
  }
  Frame7->setEnabled(ba);
  Frame8->setEnabled(ba);
  ficheroETP->setEnabled(!tc);
  Command3->setEnabled(!tc);
  if (bc || tc) ficheroETP->clear();
  FicheroPrec->setEnabled(ba);
  Command4->setEnabled(ba);
  if (th || tc) FicheroPrec->clear();
  Text1->setEnabled(ba);
  if (tc || ba) Text1->clear();
  SalidaBalance->setEnabled(ba);
  Command1->setEnabled(ba);
  if (!ba) SalidaBalance->clear();
  if (!bc) poner_cultivos(blanco_cultivo(sep));
  if (!ba) poner_hipotesis(cero_hipotesis(sep));
  // Balance starts from empty shared tables and redraws both grids to show them.
  if (ba) {
    vaciar_tablas(estado_);
    refrescar_rejillas();
  }
}

void entrada::marcar_metodo(QAction* elegido) {
  // Makes the four method items behave like a radio group.
  for (QAction* a : {Thorwait, Etpblane, Turcouta, Balance}) a->setChecked(a == elegido);
}

void entrada::elegir_metodo(QAction* elegido, int tabi) {
  marcar_metodo(elegido);
  // Choosing a method always returns to the first page.
  SSTab1->setCurrentIndex(0);
  activar(tabi);
}

void entrada::Thorwait_Click() { elegir_metodo(Thorwait, kThornthwaite); }
void entrada::Etpblane_Click() { elegir_metodo(Etpblane, kBlaney); }
void entrada::Turcouta_Click() { elegir_metodo(Turcouta, kTurcCoutagne); }
void entrada::Balance_Click() { elegir_metodo(Balance, kBalance); }

int entrada::metodo() const {
  if (Thorwait->isChecked()) return kThornthwaite;
  if (Etpblane->isChecked()) return kBlaney;
  if (Turcouta->isChecked()) return kTurcCoutagne;
  if (Balance->isChecked()) return kBalance;
  return 0;
}

// ---- View options and settings ----

void entrada::vgra_Click() {
  // The menu wrapper has already undone Qt's toggle, so this handler flips the item itself. One of
  // the two view items always stays checked: with both on, vgra_Click turns vgra off; a later
  // verre_Click turning verre off checks vgra again.
  vgra->setChecked(!vgra->isChecked());
  if (!vgra->isChecked()) verre->setChecked(true);
}

void entrada::verre_Click() {
  verre->setChecked(!verre->isChecked());
  if (!verre->isChecked()) vgra->setChecked(true);
}

bool entrada::ver_grafico() const { return vgra->isChecked(); }
bool entrada::ver_resultados() const { return verre->isChecked(); }

void entrada::Option1_Click(int index) { estado_.zona_climatica = index; }
void entrada::Metodo_Click(int index) { estado_.metodo_turc = index; }
void entrada::Metodo1_Click(int index) { estado_.tipo_balance = index; }

// ---- File choices, viewing, help ----

void entrada::Command1_Click() {
  // Command2 below does not clear the name, so its dialog starts from the previous choice.
  CommonDialog1.fileName.clear();
  CommonDialog1.filter = "*.*";
  CommonDialog1.showSave();
  SalidaBalance->setText(q(CommonDialog1.fileName));
}

void entrada::Command2_Click() {
  CommonDialog1.filter = "*.*";
  CommonDialog1.showSave();
  salida->setText(q(CommonDialog1.fileName));
}

void entrada::Command3_Click() {
  CommonDialog1.fileName.clear();
  CommonDialog1.filter = "*.*";
  CommonDialog1.showSave();
  ficheroETP->setText(q(CommonDialog1.fileName));
}

void entrada::Command4_Click() {
  CommonDialog1.fileName.clear();
  CommonDialog1.filter = "*.*";
  CommonDialog1.showSave();
  FicheroPrec->setText(q(CommonDialog1.fileName));
}

void entrada::menu_visual_Click() {
  CommonDialog1.filter = "*.*";
  CommonDialog1.fileName.clear();
  // The viewer opens only when the dialog returns true.
  if (CommonDialog1.showOpen()) abrir_en_visor(CommonDialog1.fileName);
}

void entrada::menu_carga_ayuda_Click() { mostrar_ayuda(5); }

void entrada::vista_Click(int index) {
  // Index 0 is the ETP file box and index 1 the rainfall file box.
  const std::string ruta = s(index == 0 ? ficheroETP : FicheroPrec);
  if (!ruta.empty()) {
    abrir_en_visor(ruta);
  } else if (!platform::desktop().startProgram(programa_visor(), {})) {
    // An empty box opens the viewer without a file.
    platform::desktop().message(mensaje_visor());
  }
}

// ---- New and exit ----

void entrada::nuevo_Click() {
  // Declining leaves everything unchanged.
  if (!platform::desktop().ask(textos::kNuevo, textos::kTituloNuevo)) return;
  const int m = metodo();
  const char sep = separador()[0];
  if (m == kBlaney || m == kTurcCoutagne) {
    i_n->clear();
    i_p->clear();
  }
  if (m == kBalance) {
    // Balance clears only the labels of rows 0 to 500 in both tables and the rainfall values, so
    // both tables must hold at least 501 rows.
    for (TablaSerie* t : {&estado_.tabla_temperaturas, &estado_.tabla_pluviometria})
      for (int i = 0; i <= 500; ++i) (*t)[static_cast<size_t>(i)].etiqueta.clear();
    for (int i = 0; i <= 500; ++i) estado_.tabla_pluviometria[static_cast<size_t>(i)].pluviometria.clear();
    DBGrid1->refrescar();
  } else {
    vaciar_tablas(estado_);
    refrescar_rejillas();
  }
  // The read-only project path box is cleared as well.
  for (QLineEdit* e : {Text1, titulo, caja_entrada, salida, primer, años, estacion, latitud}) e->clear();
  if (m != kBalance) estacionplu->clear();
  if (m == kBalance) {
    seleccionar(Metodo1[1], &entrada::Metodo1_Click, 1);
    SalidaBalance->clear();
  }
  // The crop boxes keep their values when Thornthwaite is checked.
  if (m != kThornthwaite) poner_cultivos(blanco_cultivo(sep));
  poner_hipotesis(cero_hipotesis(sep));
  FicheroPrec->clear();
  ficheroETP->clear();
}

void entrada::salir_Click() {
  if (platform::desktop().ask(textos::kSalir, textos::kTituloSalir)) close();
}

// ---- Calculation ----

CajasEtp entrada::cajas() const {
  CajasEtp c;
  c.titulo = s(titulo);
  c.salida = s(salida);
  c.primer = s(primer);
  c.años = s(años);
  c.estacion = s(estacion);
  c.latitud = s(latitud);
  c.estacionplu = s(estacionplu);
  c.ficheroETP = s(ficheroETP);
  c.FicheroPrec = s(FicheroPrec);
  c.SalidaBalance = s(SalidaBalance);
  c.Text1 = s(Text1);
  for (size_t k = 0; k < cultivo.size(); ++k) c.cultivo[k] = cultivo[k]->texto();
  // Hypotheses start at 1, matching the unused slot 0.
  for (size_t h = 1; h < hipotesis.size(); ++h) c.hipotesis[h] = hipotesis[h]->texto();
  return c;
}

std::vector<std::string> entrada::ficheros_de_datos() const {
  // findChild searches children only, so "entrada" finds the project path box rather than the
  // window itself.
  return {estado_.fichero_temperaturas, estado_.fichero_pluviometria, texto("entrada")};
}

std::string entrada::texto(const char* nombre) const {
  const auto* e = findChild<QLineEdit*>(QString::fromUtf8(nombre));
  // Masked boxes are read through texto(); a missing box gives an empty string.
  if (const auto* m = qobject_cast<const CajaMascara*>(e)) return m->texto();
  return e ? s(e) : std::string();
}

void entrada::calcular_Click() {
  // Must come before cajas(), so that a crop share still being typed is read already handled.
  terminar_cultivos();
  const bool grafico = calcular(metodo(), cajas(), estado_, ver_grafico(), ver_resultados());
  // The Turc-Coutagne run writes its rows back with decimal points.
  if (metodo() == kTurcCoutagne) refrescar_rejillas();
  if (!grafico) return;
  // The chart window lives on the stack and is destroyed once showModal returns.
  dibujo ventana(*this);
  platform::desktop().showModal(ventana);
}

// ---- Crop percentages ----

void entrada::cultivo_sumar_porcentajes(int index) {
  // Accepts indices 0 to kCultivos only.
  if (index < 0 || index > kCultivos) return;
  CajasCultivo textos;
  for (size_t k = 0; k < cultivo.size(); ++k) textos[k] = cultivo[k]->texto();
  sumar_porcentajes(textos, index, separador()[0]);
  CajaMascara* editada = cultivo[static_cast<size_t>(index)];
  // The cursor is saved and restored because rewriting the edited box would move it. Only boxes
  // whose text differs are rewritten.
  const int cursor = editada->cursorPosition();
  for (size_t k = 0; k < cultivo.size(); ++k)
    if (cultivo[k]->texto() != textos[k]) cultivo[k]->poner(textos[k]);
  editada->setCursorPosition(cursor);
}

}  // namespace etp
