#include "correlation/cor_rest.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "correlation/cor_centrar.h"
#include "correlation/cor_entradas.h"
#include "correlation/cor_restitucion.h"
#include "correlation/cor_textos.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "common/common.h"
#include "common/salidas.h"

using namespace correlacion;

namespace {

std::string s(const QString& q) { return q.toStdString(); }

QPushButton* boton(const char* nombre, const char* texto, const char* ayuda) {
  auto* b = new QPushButton(QString::fromUtf8(texto));
  b->setObjectName(QLatin1String(nombre));
  b->setToolTip(QString::fromUtf8(ayuda));
  b->setAutoDefault(false);
  return b;
}

QComboBox* lista(const char* nombre, const char* ayuda) {
  auto* c = new QComboBox();
  c->setObjectName(QLatin1String(nombre));
  c->setToolTip(QString::fromUtf8(ayuda));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  // A station is named by its exact path. The default completer completes inline and,
  // when the box is left or Enter pressed, makes the combo box select an item that matches
  // without regard to case; without it the typed text stays as typed and the lookup is exact.
  c->setCompleter(nullptr);
  c->setMinimumWidth(360);
  return c;
}

}  // namespace

cor_rest::cor_rest(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("cor_rest"));
  setWindowTitle(QStringLiteral("Restituir Estacion"));
  auto* rejilla = new QGridLayout(this);
  const auto etiqueta = [&](const char* nombre, const char* texto, int fila) {
    auto* l = new QLabel(QString::fromUtf8(texto));
    l->setObjectName(QLatin1String(nombre));
    rejilla->addWidget(l, fila, 0);
  };
  etiqueta("Label1", "Estacion Base", 0);
  Combo1_ = lista("Combo1", "Fichero de la estación base");
  rejilla->addWidget(Combo1_, 0, 1, 1, 2);
  etiqueta("Label2", "Estacion a Restituir", 1);
  Combo2_ = lista("Combo2", "Fichero de la estación a restituir");
  rejilla->addWidget(Combo2_, 1, 1, 1, 2);
  etiqueta("Label3", "Estacion Restituida", 2);
  Text1_ = new QLineEdit();
  Text1_->setObjectName(QStringLiteral("Text1"));
  Text1_->setToolTip(QString::fromUtf8("Fichero destino para la estación restituida"));
  rejilla->addWidget(Text1_, 2, 1);
  Command3_ = boton("Command3", "   ...   ", "Explorar");
  rejilla->addWidget(Command3_, 2, 2);

  auto* botones = new QHBoxLayout();
  Command1_ = boton("Command1", "Restituir", "Realizar la restitución");
  Command2_ = boton("Command2", "Salir", "Volver a la pantalla principal");
  botones->addStretch(1);
  botones->addWidget(Command1_);
  botones->addWidget(Command2_);
  botones->addStretch(1);
  rejilla->addLayout(botones, 3, 0, 1, 3);

  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void cor_rest::Form_Load() {
  resize(sizeHint());
  centrar(*this);
  const EstadoCorrelacion& e = estado();
  for (QComboBox* c : {Combo1_, Combo2_}) {
    for (int k = 1; k <= e.n_estaciones; ++k) c->addItem(QString::fromStdString(e.ficheros[k]));
    c->setCurrentIndex(-1);
    c->clearEditText();
  }
}

void cor_rest::Command3_Click() {
  Dialogo2.filter = cor_textos::kFiltroTodos;
  Dialogo2.fileName.clear();
  Dialogo2.showSave();
  // A cancelled dialog empties the box.
  Text1_->setText(QString::fromStdString(Dialogo2.fileName));
}

void cor_rest::Command1_Click() {
  const int base = estacion_de(estado(), s(Combo1_->currentText()));
  const int restituir = estacion_de(estado(), s(Combo2_->currentText()));
  if (Text1_->text().isEmpty()) {
    platform::desktop().message(std::string(cor_textos::kFaltaSalida) + "\r\n");
    return;
  }
  if (base != 0 && restituir != 0)
    rest_(base, restituir);
  else
    platform::desktop().message(cor_textos::kSeriesNoIndicadas);
}

void cor_rest::rest_(int Esta_1, int Esta_2) {
  const EstadoCorrelacion& e = estado();
  // A station has no line with itself.
  if (Esta_1 == Esta_2) {
    platform::desktop().message(cor_textos::kMismaEstacion);
    return;
  }
  // The restored file never replaces one of the stations of the run, nor a file of the
  // program.
  const std::string salida = s(Text1_->text());
  if (!comprobar_salida(salida, std::span<const std::string>(e.ficheros).subspan(1, e.n_estaciones))) return;
  // An estimate that is no finite number is never written.
  if (const auto año = año_sin_estimacion(e, Esta_1, Esta_2)) {
    platform::desktop().message(mensaje_valor_excesivo(e.ficheros[static_cast<size_t>(Esta_1)], platform::localeForm(*año)));
    return;
  }
  if (!platform::writeFileBytes(salida, texto_restitucion(e, Esta_1, Esta_2))) {
    platform::desktop().message(mensaje_escritura(salida));
    return;
  }
  platform::desktop().message(cor_textos::kEstacionRestituida);
  close();
}

void cor_rest::Command2_Click() { close(); }
