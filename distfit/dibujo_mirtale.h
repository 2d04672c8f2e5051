#pragma once
// The probability chart of the last fit: the fitted curve and the observed values, drawn
// from the arrays the fit handed over and the boxes of the fitting window.

#include <QWidget>

#include "distfit/mirtale_estado.h"
#include "platform/chart.h"

namespace platform {
class ChartView;
}

namespace mirtale {

class entrada_mirtale;

class dibujo_mirtale : public QWidget {
  Q_OBJECT
 public:
  dibujo_mirtale(const entrada_mirtale& ventana, const EstadoMirtale& estado, QWidget* parent = nullptr);

  void Form_Load();
  void a2_Click();  // "&Imprimir"
  void a3_Click();  // "&Salir"

  const chart::Chart& grafica() const;

 private:
  const entrada_mirtale& ventana_;
  const EstadoMirtale& estado_;
  platform::ChartView* gra = nullptr;
};

}  // namespace mirtale
