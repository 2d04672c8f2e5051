#include "distfit/dibujo_mirtale.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "distfit/entrada_mirtale.h"
#include "distfit/grafica_mirtale.h"
#include "platform/chart_view.h"
#include "platform/desktop.h"

namespace mirtale {

dibujo_mirtale::dibujo_mirtale(const entrada_mirtale& ventana, const EstadoMirtale& estado, QWidget* parent)
    : QWidget(parent ? parent : const_cast<entrada_mirtale*>(&ventana)), ventana_(ventana), estado_(estado) {
  setObjectName(QStringLiteral("dibujo_mirtale"));
  setWindowTitle(QStringLiteral("Grafico"));
  // A window of its own over the fitting window.
  setWindowFlag(Qt::Window);

  auto* barra = new QMenuBar(this);
  QMenu* a11 = barra->addMenu(QStringLiteral("&Archivo"));
  a11->setObjectName(QStringLiteral("a11"));
  a11->menuAction()->setObjectName(QStringLiteral("a11"));
  QAction* a2 = a11->addAction(QStringLiteral("&Imprimir"));
  a2->setObjectName(QStringLiteral("a2"));
  connect(a2, &QAction::triggered, this, [this] { a2_Click(); });
  QAction* a3 = a11->addAction(QStringLiteral("&Salir"));
  a3->setObjectName(QStringLiteral("a3"));
  connect(a3, &QAction::triggered, this, [this] { a3_Click(); });

  gra = new platform::ChartView(this);
  gra->setObjectName(QStringLiteral("gra"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setMenuBar(barra);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->addWidget(gra);
  resize(800, 560);
  Form_Load();
}

void dibujo_mirtale::Form_Load() {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect r = pantalla->geometry();
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
  EntradaGrafica e;
  e.tipo_grafica = ventana_.tipo_grafica();
  e.añoss = ventana_.texto("añoss");
  e.primers = ventana_.texto("primers");
  e.Text1 = ventana_.texto("Text1");
  e.titulo = ventana_.texto("titulo");
  gra->setChart(grafica_mirtale(e, estado_));
}

void dibujo_mirtale::a2_Click() { platform::desktop().printWindow(*this); }

void dibujo_mirtale::a3_Click() { close(); }

const chart::Chart& dibujo_mirtale::grafica() const { return gra->chart(); }

}  // namespace mirtale
