#pragma once
// ti_principal, the main window of the typical-years tool: nine station rows (series file,
// years and two limits), the report, the balance file and the title, the preview of a
// series, the project file and the run.

#include <QMainWindow>
#include <array>

#include "platform/desktop.h"
#include "typicalyears/ti_entradas.h"

class QLineEdit;
class QPushButton;

class ti_principal : public QMainWindow {
  Q_OBJECT
 public:
  explicit ti_principal(QWidget* parent = nullptr);
  ~ti_principal() override;

  // The window's one file dialog.
  platform::CommonDialog dialogo;

  // The boxes, as typed, and their filling (as a project load does).
  tipo::EntradasTipo entradas() const;
  void poner_entradas(const tipo::EntradasTipo& e);

  // Handlers.
  void Form_Load();
  void examinar_Click(int Index);
  void vista_Click(int Index);
  void Command1_Click();
  void Command2_Click();
  void procesar_Click();
  void menu_imprimir_Click();
  void menu_abrirproyecto_Click();
  void menu_guardar_Click();
  void menu_salir_Click();
  void menu_informe_Click();
  void menu_carga_ayuda_Click();

 private:
  void crear_controles();
  void crear_menus();

  std::array<QLineEdit*, tipo::kMaxEstaciones> series_{};
  std::array<QPushButton*, tipo::kMaxEstaciones> examinar_{};
  std::array<QPushButton*, tipo::kMaxEstaciones> vista_{};
  std::array<QLineEdit*, tipo::kMaxEstaciones> Text1_{};
  std::array<QLineEdit*, tipo::kMaxEstaciones> Text2_{};
  std::array<QLineEdit*, tipo::kMaxEstaciones> Text3_{};
  QLineEdit* resultados_ = nullptr;
  QLineEdit* Balance_ = nullptr;
  QLineEdit* informe_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* procesar_ = nullptr;
};
