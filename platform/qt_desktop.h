#pragma once
// The real desktop: Qt message boxes, file dialogs, modal event loops, the print dialog, the
// default printer (or a PDF file where there is none; through the print module, printing.h)
// and detached processes.

#include <functional>
#include <memory>

#include "desktop.h"
#include "printing.h"

class QFileDialog;
class QLocale;

namespace platform {

class QtDesktop : public Desktop {
 public:
  // Whether any printer is installed; tests replace it to take either way offscreen.
  std::function<bool()> printerInstalled = anyPrinterInstalled;

  void message(const std::string& text, const std::string& title) override;
  bool ask(const std::string& text, const std::string& title) override;
  Answer askYesNoCancel(const std::string& text, const std::string& title) override;
  std::optional<std::string> openFile(const std::string& filter, const std::string& fileName) override;
  std::optional<std::string> saveFile(const std::string& filter, const std::string& fileName) override;
  void showModal(QWidget& window) override;
  void showModeless(QWidget& window) override;
  bool printDocument(QPrinter& printer, const std::string& document,
                     const std::function<bool(QPrinter&)>& paint) override;
  bool printWindow(QWidget& window, const std::vector<std::string>& inputs) override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
  void setBusy(bool busy) override;
};

// The decimal separator of a locale: the character between the digits of 4/5 when it is one
// the program's texts hold in one byte and its files can carry, a printable ASCII sign; "."
// (the one the runners and engines read) for any other, such as the Arabic "٫" of ar_EG or
// fa_IR, which Windows-1252 lacks.
char decimalSeparatorOf(const QLocale& locale);
// The same for the user's locale: the one place the program takes its separator from.
char systemDecimalSeparator();

// The open or save dialog as the desktop shows it: Qt's own dialog with the filter, the
// proposed file name and no overwrite question.
std::unique_ptr<QFileDialog> fileDialog(const std::string& filter, const std::string& fileName, bool save);

// "(*.in) (Fichero de entrada)|*.in" as a Qt filter list; "*.*" shows every file.
std::string qtFilter(const std::string& filter);

}  // namespace platform
