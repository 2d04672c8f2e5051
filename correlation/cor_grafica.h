#pragma once
// cor_grafica, the chart window of a correlation run: one pair of stations at a time, in
// the order of the report, with its points, correlation line and guarantee bands.

#include <QMainWindow>
#include <string>

class QMenu;
namespace platform {
class ChartView;
}

class cor_grafica : public QMainWindow {
  Q_OBJECT
 public:
  // `titular`: the chart title of the main window; `proyecto`: the project file the run's
  // entries came from (empty when none), which a printed PDF never replaces.
  explicit cor_grafica(std::string titular, std::string proyecto = {}, QWidget* parent = nullptr);
  ~cor_grafica() override;

  void Form_Load();
  // Draws pair (esta1, esta2) of the last run over the record positions up to `nn`.
  void dibujar(int esta1, int esta2, int nn);

  void menu_siguiente_Click();
  void menu_imprimir_Click();
  void menu_salir_Click();

  int total_graficas() const { return total_graficas_; }
  int grafica_actual() const { return grafica_actual_; }
  int esta1() const { return esta1_; }
  int esta2() const { return esta2_; }

 private:
  std::string titular_;
  std::string proyecto_;
  platform::ChartView* grafico_ = nullptr;
  QMenu* menu_archivo_ = nullptr;
  QMenu* menu_gra1_ = nullptr;
  int total_graficas_ = 0;
  int grafica_actual_ = 0;
  int esta1_ = 1;
  int esta2_ = 2;
};
