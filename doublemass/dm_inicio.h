#pragma once
// dm_inicio, the main window of the double-mass tool: the series files, the years, the
// report and the titles, the preview of a series, the project file and the run.

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "doublemass/dm_entradas.h"
#include "platform/desktop.h"

class QLineEdit;
class QPushButton;
class RejillaVista;
class dm_informe;

class dm_inicio : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kFilasTabla = 100;
  static constexpr int kColumnasTabla = 3;

  explicit dm_inicio(QWidget* parent = nullptr);
  ~dm_inicio() override;

  // Public values of the last successful run.
  doblemasa::ValoresDobleMasa valores;
  // The window's one file dialog.
  platform::CommonDialog Dialogo;

  // The boxes, as typed, and their filling (as a project load does).
  doblemasa::EntradasDobleMasa entradas() const;
  void poner_entradas(const doblemasa::EntradasDobleMasa& e);

  // The results window of the last run while it is open, else null.
  dm_informe* resultados() const;
  // Shows this window again without blocking, as the results window's "Salir" does.
  void mostrar_sin_bloquear();

  // Handlers.
  void Form_Load();
  void buscar_Click(int Index);
  void Command1_Click();
  void vista_previa_Click(int Index);
  void adelante_Click();
  void menu_nuevo_Click();
  void menu_salir_Click();
  void menu_proyecto_Click();
  void menu_gproyecto_Click();
  void menu_verinforme_Click();
  void menu_carga_ayuda_Click();

 private:
  void crear_controles();
  void crear_menus();

  std::array<QLineEdit*, 10> series_{};
  std::array<QPushButton*, 9> buscar_{};
  std::array<QPushButton*, 9> vista_previa_{};
  QPushButton* Command1_ = nullptr;
  QLineEdit* a_inicio_ = nullptr;
  QLineEdit* a_fin_ = nullptr;
  QLineEdit* titulo_ = nullptr;
  QLineEdit* titular_ = nullptr;
  QPushButton* adelante_ = nullptr;
  RejillaVista* Tabla_ = nullptr;
  QPointer<dm_informe> informe_;
  // The project file last opened or saved, which the boxes came from (empty after "Nuevo").
  std::string proyecto_;
};
