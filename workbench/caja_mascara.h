#pragma once
// A masked edit box: digit places ("#") and a literal separator, a blank in each unfilled
// place, a text the program sets and reads back place by place, and a notification once the
// user has changed the text that the program's own texts never raise.

#include <QLineEdit>
#include <string>

namespace etp {

class CajaMascara : public QLineEdit {
  Q_OBJECT
 public:
  explicit CajaMascara(QWidget* parent = nullptr);

  // The mask in "#" places and literal characters ("##,#"); an empty mask takes any text.
  void poner_mascara(const std::string& mascara);
  const std::string& mascara() const { return mascara_; }

  // The text with a blank in each unfilled place.
  std::string texto() const;
  // A text from the program; false, and the text unchanged, when it does not fit the mask.
  // It takes the place of a text the user was typing, which then raises no notification.
  bool poner(const std::string& texto);

  // Ends the user's typing: `cambiado` when the user changed the text since it last came.
  void terminar();

 signals:
  // After the user changed the text and finished: the focus left the box (for another
  // control, a page or a menu; not when the window goes inactive or for the box's own
  // context menu), Enter, or `terminar`. Keys typed one by one make one change, not one each.
  void cambiado();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string mascara_;
  bool editado_ = false;  // the user changed the text since the last notification
};

}  // namespace etp
