#include "correlation/cor_vista.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "correlation/cor_centrar.h"
#include "platform/rejilla_vista.h"
#include "platform/item_reader.h"
#include "platform/numtext.h"

namespace {
const char* const kCabeceras[] = {"Años ", "Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio",
                                  "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
}

cor_vista::cor_vista(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("cor_vista"));
  setWindowTitle(QStringLiteral("Vista Previa"));
  auto* capa = new QVBoxLayout(this);
  tablon_ = new RejillaVista(kFilas, kColumnas, 1, 1);
  tablon_->setObjectName(QStringLiteral("tablon"));
  tablon_->setToolTip(QStringLiteral("Vista previa de los datos de la estación"));
  capa->addWidget(tablon_, 1);
  Command1_ = new QPushButton(QStringLiteral("Aceptar"));
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setToolTip(QStringLiteral("Volver a la pantalla principal"));
  Command1_->setAutoDefault(false);
  capa->addWidget(Command1_, 0, Qt::AlignHCenter);
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void cor_vista::Form_Load() {
  resize(660, 480);
  correlacion::centrar(*this);
}

bool cor_vista::cargar(const std::string& ruta) {
  tablon_->limpiar();
  tablon_->setColWidth(0, 0);
  for (int c = 1; c < kColumnas; ++c) tablon_->setColWidth(c, 670);

  auto lector = platform::ItemReader::fromFile(ruta);
  if (!lector) return false;
  // The layout from the first three items: annual when the first plus 1 is the third.
  {
    platform::ItemReader inicio = *lector;
    const auto a = inicio.number(), b = inicio.number(), c = inicio.number();
    if (!a || !b || !c || *a + 1 == *c) return false;
  }

  for (int c = 1; c < kColumnas; ++c) tablon_->setTextMatrix(0, c, QString::fromUtf8(kCabeceras[c - 1]));
  // One record of the year and twelve values per row, until the grid or the data ends; a
  // record cut short shows what it holds.
  for (int fila = 1; fila < tablon_->filas() && !lector->atEnd(); ++fila) {
    for (int c = 1; c < kColumnas; ++c) {
      const auto valor = lector->number();
      if (!valor) break;
      tablon_->setTextMatrix(fila, c, QString::fromStdString(platform::localeForm(*valor)));
    }
  }
  // The columns widened to the values: the window makes room for them.
  tablon_->setMinimumWidth(tablon_->anchoParaColumnas());
  resize(std::max(width(), sizeHint().width()), height());
  correlacion::centrar(*this);
  return true;
}

void cor_vista::Command1_Click() { close(); }
