#pragma once
// The splash window: the product, and the way into the launcher, the about box and out.

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;

class frmBrisalde : public QWidget {
  Q_OBJECT
 public:
  explicit frmBrisalde(QWidget* parent = nullptr);

  // Centres the window on the screen; runs each time the window is created.
  void Form_Load();
  // "Entrar": shows the launcher, then closes this window.
  void Command1_Click();
  // "Acerca de ...": the about box, without blocking.
  void Command2_Click();
  // "Salir": ends the program at once.
  void Command3_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Image[4];
  QPixmap fondo_;
  bool pintada_ = false;
};
