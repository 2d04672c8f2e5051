/*
 * Keeps the desktop and the PDF rule that the program installs, and answers for both before they
 * are installed. desktop() returns the installed pointer or a NoDesktop, whose message and ask go
 * through messages() and whose other calls cancel or fail. setDesktop installs the same object as
 * messages(), so a null also brings back the messages() fallback.
 */
#include "desktop.h"

#include <sys/stat.h>

#include "textfile.h"

namespace platform {
namespace {

// Before a desktop is installed: messages as messages() shows them, every dialog
// cancelled, nothing shown, printed or started.
class NoDesktop : public Desktop {
 public:
  void message(const std::string& text, const std::string& title) override {
    messages().message(text, title);
  }
  bool ask(const std::string& text, const std::string& title) override {
    return messages().ask(text, title);
  }
  Answer askYesNoCancel(const std::string&, const std::string&) override { return Answer::Cancel; }
  std::optional<std::string> openFile(const std::string&, const std::string&) override { return {}; }
  std::optional<std::string> saveFile(const std::string&, const std::string&) override { return {}; }
  void showModal(QWidget&) override {}
  void showModeless(QWidget&) override {}
  bool printDocument(QPrinter&, const std::string&, const std::function<bool(QPrinter&)>&) override {
    return false;
  }
  bool printWindow(QWidget&, const std::vector<std::string>&) override { return false; }
  bool startProgram(const std::string&, const std::vector<std::string>&) override { return false; }
};

// Not owned: the installed desktop must outlive its use. Null selects the fallback.
Desktop* g_desktop = nullptr;

PdfCheck& pdfCheck() {
  // A function-local static, so the rule exists, empty, before any setPdfCheck.
  static PdfCheck check;
  return check;
}

}  // namespace

Desktop& desktop() {
  static NoDesktop fallback;
  return g_desktop ? *g_desktop : fallback;
}

void setDesktop(Desktop* d) {
  g_desktop = d;
  setMessages(d);
}

void setPdfCheck(PdfCheck check) { pdfCheck() = std::move(check); }

bool pdfAllowed(const std::string& path, const std::vector<std::string>& inputs) {
  // An empty check lets every file pass; otherwise its answer decides.
  return !pdfCheck() || pdfCheck()(path, inputs);
}

std::string replaceQuestion(const std::string& path) {
  return "El fichero " + nameOf(path) + " ya existe. ¿Desea reemplazarlo?";
}

bool mayReplace(Messages& messages, const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to an existing file asks the question. A dangling link,
  // a folder or any stat failure counts as nothing to replace.
  const bool replaces = ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
  return !replaces || messages.ask(replaceQuestion(path));
}

bool CommonDialog::showOpen() {
  const auto chosen = desktop().openFile(filter, fileName);
  if (chosen) fileName = *chosen;
  return chosen.has_value();
}

bool CommonDialog::showSave() {
  const auto chosen = desktop().saveFile(filter, fileName);
  if (chosen) fileName = *chosen;
  return chosen.has_value();
}

}  // namespace platform
