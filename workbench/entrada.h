#pragma once
// The evapotranspiration and balance workbench: the method menu, five tab pages of boxes,
// grids, crops and reserve hypotheses, the project file, the four runs and the monthly ETP
// chart after a Thornthwaite or Blaney-Criddle run.

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rejilla_datos.h"
#include "platform/desktop.h"
#include "platform/focus_checks.h"
#include "workbench/etp_estado.h"
#include "workbench/etp_proyecto.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace etp {

class CajaMascara;
using platform::FilaRejilla;
using platform::RejillaDatos;

class entrada : public QWidget {
  Q_OBJECT
 public:
  explicit entrada(EstadoEtp& estado = estado_etp(), QWidget* parent = nullptr);

  // Loading and the method pages.
  void Form_Load();
  void activar(int tabi);
  void Thorwait_Click();
  void Etpblane_Click();
  void Turcouta_Click();
  void Balance_Click();
  void vgra_Click();
  void verre_Click();
  void Option1_Click(int index);
  void Metodo_Click(int index);
  void Metodo1_Click(int index);

  // File choices, viewing, help.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void menu_visual_Click();
  void menu_carga_ayuda_Click();
  void vista_Click(int index);

  // Project file, new and exit, calculation.
  void guardarcomo_Click();
  void guardarS();
  void abrir_Click();
  void nuevo_Click();
  void salir_Click();
  void calcular_Click();

  // Series tables and their boxes.
  void recalcular();
  void primer_GotFocus();
  void años_GotFocus();
  void primer_Validate(bool& cancel);
  void años_Validate(bool& cancel);
  void i_n_Validate(bool& cancel);
  void primer_LostFocus();
  void años_LostFocus();
  int DBGrid1_leer_filas(std::vector<FilaRejilla>& buffer, const std::optional<std::string>& inicio, bool atras);
  bool DBGrid1_escribir_fila(const FilaRejilla& fila, const std::string& marcador);
  int DBGrid2_leer_filas(std::vector<FilaRejilla>& buffer, const std::optional<std::string>& inicio, bool atras);
  bool DBGrid2_escribir_fila(const FilaRejilla& fila, const std::string& marcador);
  void Command6_Click();
  void Command5_Click();

  // Crop percentages.
  void cultivo_sumar_porcentajes(int index);

  // The focus leaving a checked box for another control: its check and, when the check
  // lets it go, its focus-lost handling. False when the box keeps the focus.
  bool dejar_caja(QLineEdit* caja);

  // The checked method, 1 to 4 (0 when none is).
  int metodo() const;
  // The boxes as the runners and the project file read them.
  CajasEtp cajas() const;
  std::string texto(const char* caja) const;
  // The files the window's data came from: the loaded temperature and rainfall files and
  // the project.
  std::vector<std::string> ficheros_de_datos() const;
  bool ver_grafico() const;
  bool ver_resultados() const;

 private:
  void construir();
  void construir_menus();
  QWidget* pagina_datos_generales();
  QWidget* pagina_termometricos();
  QWidget* pagina_cultivos();
  QWidget* pagina_pluviometricos();
  QWidget* pagina_balance();
  void vigilar_foco();
  bool validar(QLineEdit* caja);
  bool es_comprobada(QLineEdit* caja) const;
  void marcar_metodo(QAction* metodo);
  void elegir_metodo(QAction* metodo, int tabi);
  void seleccionar(QRadioButton* boton, void (entrada::*click)(int), int index);
  void refrescar_rejillas();
  void poner_cultivos(const std::string& texto);
  // Ends a crop share being typed, so that a run or a save reads it handled.
  void terminar_cultivos();
  void poner_hipotesis(const std::string& texto);
  void aplicar_proyecto(etp::Metodo tipo, const ProyectoLeido& leido);
  std::string separador() const;

  EstadoEtp& estado_;
  QTabWidget* SSTab1 = nullptr;
  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr,
            *Frame6 = nullptr, *Frame7 = nullptr, *Frame8 = nullptr;
  // `entrada` is also the window's name: the project path box keeps its object name only.
  QLineEdit *titulo = nullptr, *caja_entrada = nullptr, *salida = nullptr, *estacion = nullptr, *latitud = nullptr,
            *estacionplu = nullptr, *primer = nullptr, *años = nullptr, *i_p = nullptr, *i_n = nullptr,
            *SalidaBalance = nullptr, *ficheroETP = nullptr, *FicheroPrec = nullptr, *Text1 = nullptr;
  std::array<CajaMascara*, 21> cultivo{};
  std::array<CajaMascara*, 6> hipotesis{};
  std::array<QRadioButton*, 5> Option1{};
  std::array<QRadioButton*, 4> Metodo{};
  std::array<QRadioButton*, 4> Metodo1{};
  QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
              *Command5 = nullptr, *Command6 = nullptr;
  std::array<QPushButton*, 2> vista{};
  RejillaDatos *DBGrid1 = nullptr, *DBGrid2 = nullptr;
  QAction *Thorwait = nullptr, *Etpblane = nullptr, *Turcouta = nullptr, *Balance = nullptr, *vgra = nullptr,
          *verre = nullptr;
  platform::CommonDialog CommonDialog1;

  int filas_rejilla = 0;
  std::string años_anterior;
  std::string primer_anterior;
  // The box whose departure was already checked, and a check in progress.
  std::unique_ptr<platform::FocusChecks> foco_;
};

}  // namespace etp
