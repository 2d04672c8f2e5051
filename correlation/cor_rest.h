#pragma once
// cor_rest, the restitution window: the base station and the station to restore among the
// stations of the last run, and the file of the restored station.

#include <QWidget>

#include "platform/desktop.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class cor_rest : public QWidget {
  Q_OBJECT
 public:
  explicit cor_rest(QWidget* parent = nullptr);

  // The window's file dialog.
  platform::CommonDialog Dialogo2;

  void Form_Load();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  // Writes the restored station file for base `Esta_1` and restored station `Esta_2`.
  void rest_(int Esta_1, int Esta_2);

 private:
  QComboBox* Combo1_ = nullptr;
  QComboBox* Combo2_ = nullptr;
  QLineEdit* Text1_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
};
