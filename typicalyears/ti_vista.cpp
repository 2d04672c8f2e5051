/*
 * Builds the preview dialog around a RejillaVista grid of kFilas by kColumnas, with an Aceptar
 * button that closes it. Form_Load empties the grid and sets the widths before mostrar_registros
 * fills it, and both end in dimensionar, so the window is resized and centred after each change to
 * the columns.
 */
#include "typicalyears/ti_vista.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform/numtext.h"
#include "platform/rejilla_vista.h"
#include "platform/window_setup.h"

namespace {
// Index 0 is blank because column 0 is hidden (width 0 in Form_Load), and headers are set only
// from column 1.
const char* const kCabeceras[ti_vista::kColumnas] = {
    "",      "Años ", "Enero",  "Febrero",    "Marzo",   "Abril",     "Mayo",
    "Junio", "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
}  // namespace

ti_vista::ti_vista(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ti_vista"));
  setWindowTitle(QStringLiteral("Vista Previa"));
  auto* columna = new QVBoxLayout(this);
  tablon_ = new RejillaVista(kFilas, kColumnas, 1, 1);
  tablon_->setObjectName(QStringLiteral("tablon"));
  columna->addWidget(tablon_, 1);
  auto* aceptar = new QPushButton(QStringLiteral("Aceptar"));
  aceptar->setObjectName(QStringLiteral("Command1"));
  columna->addWidget(aceptar, 0, Qt::AlignRight);
  connect(aceptar, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void ti_vista::Form_Load() {
  tablon_->limpiar();
  tablon_->setColWidth(0, 0);
  for (int c = 1; c < kColumnas; ++c) tablon_->setColWidth(c, 670);
  dimensionar();
}

void ti_vista::dimensionar() {
  tablon_->setMinimumSize(tablon_->anchoParaColumnas(), 380);
  resize(sizeHint());
  platform::centerOnScreen(*this);
}

void ti_vista::mostrar_registros(const std::vector<std::vector<double>>& registros) {
  for (int c = 1; c < kColumnas; ++c) tablon_->setTextMatrix(0, c, QString::fromUtf8(kCabeceras[c]));
  int fila = 1;
  for (const std::vector<double>& registro : registros) {
    if (fila >= kFilas) break;
    // Item k of a record goes to column k + 1, and items past the last column are not shown; a
    // short last record leaves the rest of its row empty after limpiar.
    for (size_t k = 0; k < registro.size() && k + 1 < kColumnas; ++k)
      tablon_->setTextMatrix(fila, static_cast<int>(k) + 1, QString::fromStdString(platform::pointForm(registro[k])));
    ++fila;
  }
  // The columns widened to the values: the window makes room for them.
  dimensionar();
}

void ti_vista::Command1_Click() { close(); }
