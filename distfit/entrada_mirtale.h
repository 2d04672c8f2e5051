#pragma once
// The distribution-fitting window: the annual series in an editable grid, the years of the
// series and of the fit, the report path, the Gumbel return periods, the project file and
// the three fits, each followed by its probability chart.

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "distfit/ajustes.h"
#include "distfit/mirtale_estado.h"
#include "distfit/proyecto_mirtale.h"
#include "platform/rejilla_datos.h"
#include "platform/desktop.h"
#include "platform/focus_checks.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace mirtale {

using platform::FilaRejilla;
using platform::RejillaDatos;

class entrada_mirtale : public QWidget {
  Q_OBJECT
 public:
  explicit entrada_mirtale(EstadoMirtale& estado = estado_mirtale(), QWidget* parent = nullptr);

  // Handlers, named after their control and event.
  void Form_Load();
  void recalcular();
  void primer_GotFocus();
  void primer_Validate(bool& cancel);
  void primer_LostFocus();
  void años_GotFocus();
  void años_Validate(bool& cancel);
  void años_LostFocus();
  void primers_Validate(bool& cancel);
  void añoss_Validate(bool& cancel);
  void Check1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  int DBGrid1_leer_filas(std::vector<FilaRejilla>& buffer, const std::optional<std::string>& inicio, bool atras);
  bool DBGrid1_escribir_fila(const FilaRejilla& fila, const std::string& marcador);
  void gumbel_Click();
  void goodrich_Click();
  void logaritmico_Click();
  void nuevo_Click();
  void salir_Click();
  void menu_inf_Click();
  void menu_carga_ayuda_Click();
  void abrir_Click();
  void guardarcomo_Click();

  // The focus leaving a box for another control: its validation and, when accepted, its
  // focus-lost handler. False when the box keeps the focus.
  bool dejar_caja(QLineEdit* caja);

  // The chart kind the last fit command set: "GUM", "LOG" or "GOOD", empty before.
  const std::string& tipo_grafica() const { return tipo_grafica_; }
  // The boxes the fits and the chart read.
  EntradaAjuste entrada_ajuste() const;
  std::string texto(const char* caja) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void construir();
  void vigilar_foco();
  bool validar(QLineEdit* caja);
  void colocar_Check1();
  void ajustar(bool (*ajuste)(const EntradaAjuste&, EstadoMirtale&), const char* tipo, bool con_periodos);
  CajasProyecto cajas_proyecto() const;

  EstadoMirtale& estado_;
  QLineEdit *titulo = nullptr, *entrada = nullptr, *salida = nullptr, *primer = nullptr, *años = nullptr,
            *primers = nullptr, *añoss = nullptr, *Text1 = nullptr;
  std::array<QLineEdit*, 7> periodo{};
  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
  QCheckBox* Check1 = nullptr;
  RejillaDatos* DBGrid1 = nullptr;
  QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
  platform::CommonDialog CommonDialog1;

  int filas_rejilla = 0;
  std::string años_anterior;
  std::string primer_anterior;
  std::string tipo_grafica_;
  std::unique_ptr<platform::FocusChecks> foco_;
};

}  // namespace mirtale
