#pragma once
// cor_vista, the preview of a monthly station series: one record per row under the
// headers "Años " and the twelve months.

#include <QWidget>
#include <string>

class QPushButton;
class RejillaVista;

class cor_vista : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFilas = 200;
  static constexpr int kColumnas = 14;

  explicit cor_vista(QWidget* parent = nullptr);

  // Empties the grid and fills it from the file; false when there is nothing to show (an
  // annual file, or one too short to tell its layout, or one that cannot be read).
  bool cargar(const std::string& ruta);

  void Form_Load();
  void Command1_Click();

 private:
  RejillaVista* tablon_ = nullptr;
  QPushButton* Command1_ = nullptr;
};
