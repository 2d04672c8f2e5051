#pragma once
// A masked edit box: digit places ("#") and a literal separator, a blank in each unfilled
// place, a text the program sets and reads back place by place, and a notification after
// the user changes the text that the program's own texts never raise.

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
  bool poner(const std::string& texto);

 signals:
  // After the user changed the text.
  void cambiado();

 private:
  std::string mascara_;
};

}  // namespace etp
