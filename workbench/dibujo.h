#pragma once
// The monthly ETP chart window: one year of the last Thornthwaite or Blaney-Criddle run at a
// time, paged with "&Siguiente" and "&Anterior", printable.

#include <QWidget>

#include "platform/chart.h"

namespace platform {
class ChartView;
}

namespace etp {

class entrada;

class dibujo : public QWidget {
  Q_OBJECT
 public:
  explicit dibujo(const entrada& ventana, QWidget* parent = nullptr);

  void Form_Load();
  void siguiente_Click();
  void anterior_Click();
  void a2_Click();  // "&Imprimir"
  void a3_Click();  // "&Salir"

  int año_actual() const { return año_actual_; }
  const chart::Chart& grafica() const;

 private:
  // Draws year index año_actual with the procedure of the checked method.
  void dibujar();

  const entrada& ventana_;
  platform::ChartView* gra = nullptr;
  int año_actual_ = 1;
};

}  // namespace etp
