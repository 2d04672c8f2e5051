#pragma once
// ti_vista, the preview of a Monthly series file: a read-only grid of 199 records, the year
// and the twelve values of January to December, and "Aceptar".

#include <QDialog>
#include <vector>

class RejillaVista;

class ti_vista : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFilas = 200;  // the header row and 199 records
  static constexpr int kColumnas = 14;

  explicit ti_vista(QWidget* parent = nullptr);

  // Centres the window, empties the grid and sets the column widths.
  void Form_Load();
  // The headers, then one record per row from row 1; a record's values as read, shown in
  // the form with a decimal point and a sign blank.
  void mostrar_registros(const std::vector<std::vector<double>>& registros);
  void Command1_Click();

  RejillaVista& tablon() { return *tablon_; }

 private:
  // Sizes the window to show every column and centres it.
  void dimensionar();

  RejillaVista* tablon_ = nullptr;
};
