#pragma once
// The launcher: one picture per tool; resting the pointer on a picture describes the tool,
// clicking it opens the tool's main window.

#include <QLabel>
#include <QPixmap>
#include <QWidget>

class QPushButton;

// A picture that reports pointer movements and clicks over itself.
class Imagen : public QLabel {
  Q_OBJECT
 public:
  explicit Imagen(QWidget* parent = nullptr);
 signals:
  void MouseMove();
  void Click();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pulsada_ = false;
};

class frmPrincipio : public QWidget {
  Q_OBJECT
 public:
  explicit frmPrincipio(QWidget* parent = nullptr);

  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();
  void Image5_Click();
  void Image1_MouseMove();
  void Image2_MouseMove();
  void Image3_MouseMove();
  void Image4_MouseMove();
  void Image5_MouseMove();
  // The pointer over the window's background.
  void Form_MouseMove();
  // "Pantalla Inicial": shows the splash window, then closes the launcher.
  void Command1_Click();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Imagen* Image[5];
  QLabel* Label7;
  QPushButton* Command1;
  QPixmap fondo_;
};
