#pragma once
// cor_inicio, the main window of the correlation and restitution tool: the station files,
// the years, the admissible coefficient, the report and the chart title, the preview of a
// station, the project file, the run and the way into the restitution.

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "correlation/cor_entradas.h"
#include "correlation/cor_validacion.h"
#include "platform/desktop.h"

class QLineEdit;
class QPushButton;
class cor_grafica;

class cor_inicio : public QMainWindow {
  Q_OBJECT
 public:
  explicit cor_inicio(QWidget* parent = nullptr);
  ~cor_inicio() override;

  // The window's one file dialog.
  platform::CommonDialog dialogo;

  // The boxes, as typed, and their filling (as a project load does).
  correlacion::EntradasCorrelacion entradas() const;
  void poner_entradas(const correlacion::EntradasCorrelacion& e);

  // The chart window of the last run while it is open, else null.
  cor_grafica* grafica() const;

  // Handlers.
  void Form_Load();
  void buscar_Click(int Index);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void vista_Click(int Index);
  void menu_imprimir_Click();
  void menu_open_pro_Click();
  void menu_guardar_pro_Click();
  void menu_salir_Click();
  void menu_ver_informe_Click();
  void menu_carga_ayuda_Click();

  // The body of a run once the form has passed its checks: reads the stations, writes the
  // report and keeps the run's state; false, after its message, when the run stops there.
  bool programa_principal();

 private:
  void crear_controles();
  void crear_menus();
  // The chart window of the run just made, modal.
  void mostrar_graficas();

  std::array<QLineEdit*, correlacion::kMaxEstaciones> series_{};
  std::array<QPushButton*, correlacion::kMaxEstaciones> buscar_{};
  std::array<QPushButton*, correlacion::kMaxEstaciones> vista_{};
  QLineEdit* a_inicio_ = nullptr;
  QLineEdit* a_fin_ = nullptr;
  QLineEdit* coeficiente_ = nullptr;
  QLineEdit* resultados_ = nullptr;
  QLineEdit* titular_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  // What the checks handed to the run.
  correlacion::Ejecucion ejecucion_;
  QPointer<cor_grafica> grafica_;
  // The project file last opened or saved, which the boxes came from (empty after "Nuevo").
  std::string proyecto_;
};
