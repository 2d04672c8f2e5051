#pragma once
// dm_informe, the results window of the double-mass tool: its loading writes the report of
// the run, then it charts the pairs of series one after another.

#include <QMainWindow>
#include <functional>
#include <vector>

#include "doublemass/dm_calculo.h"
#include "doublemass/dm_entradas.h"

namespace platform {
class ChartView;
}

class dm_informe : public QMainWindow {
  Q_OBJECT
 public:
  // `valores` holds the values of the run's series as the main window read them.
  dm_informe(doblemasa::ProcesoDobleMasa proceso, doblemasa::ValoresSeries valores,
             QWidget* parent = nullptr);
  ~dm_informe() override;

  // Called after "Salir" has closed the window (the main window shows itself again).
  std::function<void()> al_salir;

  // Reads the first pair, writes the report and charts the pair; false (after telling the
  // user) when a series no longer holds the years or the report cannot be written.
  bool Form_Load();

  // Reads the pair's two series again and keeps their running sums and the footnote;
  // false (after telling the user) when a file no longer holds the years of the run.
  bool cargar_pareja(int a, int b);
  void preparar_grafica();

  void menu_S_Click();
  void menu_impr_Click();
  void menu_salir_Click();

  int grafica_actual() const { return grafica_actual_; }
  int total_graficas() const { return total_graficas_; }
  const doblemasa::ProcesoDobleMasa& proceso() const { return proceso_; }

 private:
  doblemasa::ProcesoDobleMasa proceso_;
  doblemasa::ValoresSeries valores_;
  platform::ChartView* grafico_ = nullptr;
  int total_graficas_ = 0;
  int grafica_actual_ = 0;
  int serie_a_ = 0;
  int serie_b_ = 1;
  std::vector<double> acumulados_a_, acumulados_b_;
  std::string nota_;
};
