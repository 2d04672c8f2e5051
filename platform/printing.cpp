#include "printing.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryFile>
#include <QWidget>
#include <optional>

#include "desktop.h"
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

// The save dialog proposing `proposal`, the rule with `input` as the file printed, then the
// pages into a temporary file that replaces the chosen one only once it is whole.
bool printIntoPdf(Desktop& desktop, QPrinter& printer, const std::string& proposal, const std::string& input,
                  const PaintPages& paint) {
  const auto chosen = desktop.saveFile(kPdfFilter, pdfProposal(proposal));
  if (!chosen) return false;
  const std::string path = pdfChosen(*chosen);
  if (!pdfAllowed(path, input)) return false;
  QTemporaryFile temp(QDir::tempPath() + QStringLiteral("/brisalde-XXXXXX.pdf"));
  bool ok = temp.open();
  if (ok) {
    temp.close();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(temp.fileName());
    ok = paint(printer);
  }
  std::optional<std::string> bytes;
  if (ok) bytes = readFileBytes(temp.fileName().toStdString());
  ok = ok && bytes && wholePdf(*bytes) && writeFileAtomic(path, *bytes);
  if (!ok) desktop.message(kNoPrinter, kAppTitle);
  return ok;
}

}  // namespace

std::string pdfProposal(const std::string& document) {
  return document.substr(0, extensionStart(document)) + ".pdf";
}

std::string pdfChosen(const std::string& path) {
  return extensionStart(path) == std::string::npos ? path + ".pdf" : path;
}

bool printToPdf(Desktop& desktop, QPrinter& printer, const std::string& document, const PaintPages& paint) {
  return printIntoPdf(desktop, printer, document, document, paint);
}

bool printWindowToPdf(Desktop& desktop, QWidget& window) {
  QPrinter printer;
  return printIntoPdf(desktop, printer, window.windowTitle().toStdString(), std::string(),
                      [&window](QPrinter& p) { return paintWindow(window, p); });
}

bool paintOrTell(Messages& messages, QPrinter& printer, const PaintPages& paint) {
  if (paint(printer)) return true;
  messages.message(kNotPrinted, kAppTitle);
  return false;
}

bool paintWindow(QWidget& window, QPrinter& printer) {
  const QPixmap image = window.grab();
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), size), image);
  return painter.end();
}

}  // namespace platform
