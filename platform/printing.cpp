#include "printing.h"

#include <QDir>
#include <QTemporaryFile>
#include <QWidget>
#include <optional>

#include "desktop.h"
#include "modules.h"
#include "print_module.h"
#include "textfile.h"

namespace platform {
namespace {

// Where the extension of the path's last part starts (a leading dot starts none); npos
// when it has none.
size_t extensionStart(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t name = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  return dot != std::string::npos && dot > name ? dot : std::string::npos;
}

// Qt ends every PDF it finishes with its end-of-file mark; a short write loses it.
bool wholePdf(const std::string& bytes) {
  const size_t end = bytes.find_last_not_of("\r\n");
  return bytes.rfind("%PDF-", 0) == 0 && end != std::string::npos && end >= 4 &&
         bytes.compare(end - 4, 5, "%%EOF") == 0;
}

// The print module's painting function; null without the module.
decltype(brisalde_paint_on_printer)* paintFunction() {
  static const auto f = moduleFunction<decltype(brisalde_paint_on_printer)>(kPrintModule, "brisalde_paint_on_printer");
  return f;
}

// `paint` on `printer`, or on a printer of Qt's choice when it is null; with `pdfFile`, into
// that PDF file. False when `paint` is, or without the print module.
bool paintOnPrinter(QPrinter* printer, const std::string& pdfFile, const PaintPages& paint) {
  const auto f = paintFunction();
  return f && f(printer, pdfFile.empty() ? nullptr : pdfFile.c_str(), paint);
}

// The save dialog proposing `proposal` until the user picks a name that the rule allows and
// that is new or may be replaced; nullopt when the dialog is cancelled or the rule refuses.
std::optional<std::string> choosePdf(Desktop& desktop, const std::string& proposal,
                                     const std::vector<std::string>& inputs) {
  std::string proposed = pdfProposal(proposal);
  for (;;) {
    const auto chosen = desktop.saveFile(kPdfFilter, proposed);
    if (!chosen) return std::nullopt;
    const std::string path = pdfChosen(*chosen);
    if (!pdfAllowed(path, inputs)) return std::nullopt;
    // The dialog itself asks nothing before a file is replaced.
    if (mayReplace(desktop, path)) return path;
    proposed = path;
  }
}

// The PDF chosen as choosePdf does, then the pages into a temporary file that replaces the
// chosen one only once it is whole.
bool printIntoPdf(Desktop& desktop, QPrinter* printer, const std::string& proposal,
                  const std::vector<std::string>& inputs, const PaintPages& paint) {
  const auto chosen = choosePdf(desktop, proposal, inputs);
  if (!chosen) return false;
  const std::string& path = *chosen;
  QTemporaryFile temp(QDir::tempPath() + QStringLiteral("/brisalde-XXXXXX.pdf"));
  bool ok = temp.open();
  if (ok) {
    temp.close();
    ok = paintOnPrinter(printer, temp.fileName().toStdString(), paint);
  }
  std::optional<std::string> bytes;
  if (ok) bytes = readFileBytes(temp.fileName().toStdString());
  ok = ok && bytes && wholePdf(*bytes) && writeFileAtomic(path, *bytes);
  // A PDF that could not be made or put in its place is a file that cannot be written; only
  // without the print module is there nothing to print with at all.
  if (!ok) desktop.message(paintFunction() ? cannotWriteMessage(path) : kNoPrinter, kAppTitle);
  return ok;
}

}  // namespace

bool anyPrinterInstalled() {
  static const auto f = moduleFunction<decltype(brisalde_printer_installed)>(kPrintModule, "brisalde_printer_installed");
  return f && f();
}

bool showPrintDialog(QPrinter& printer, QWidget* parent) {
  static const auto f = moduleFunction<decltype(brisalde_print_dialog)>(kPrintModule, "brisalde_print_dialog");
  return f && f(printer, parent);
}

std::string pdfProposal(const std::string& document) {
  return document.substr(0, extensionStart(document)) + ".pdf";
}

std::string pdfChosen(const std::string& path) {
  return extensionStart(path) == std::string::npos ? path + ".pdf" : path;
}

bool printToPdf(Desktop& desktop, QPrinter& printer, const std::string& document, const PaintPages& paint) {
  return printIntoPdf(desktop, &printer, document, {document}, paint);
}

bool printWindowToPdf(Desktop& desktop, QWidget& window, const std::vector<std::string>& inputs) {
  return printIntoPdf(desktop, nullptr, window.windowTitle().toStdString(), inputs,
                      [&window](QPrinter& p) { return paintWindow(window, p); });
}

bool paintOrTell(Messages& messages, QPrinter* printer, const PaintPages& paint) {
  if (paintOnPrinter(printer, std::string(), paint)) return true;
  messages.message(kNotPrinted, kAppTitle);
  return false;
}

bool paintWindow(QWidget& window, QPrinter& printer) {
  static const auto f = moduleFunction<decltype(brisalde_paint_window)>(kPrintModule, "brisalde_paint_window");
  return f && f(window, printer);
}

}  // namespace platform
