/*
 * Gives the print module's exported functions their work over Qt Print Support. Each call stands
 * alone and keeps nothing between calls. The dialog and the painting callers share only the
 * QPrinter that the desktop passes in. A window image is grabbed before the printer starts and is
 * then painted onto the page.
 */
#include "platform/print_module.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

bool brisalde_printer_installed() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool brisalde_print_dialog(QPrinter& printer, QWidget* parent) {
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (!standard.isNull()) printer.setPrinterName(standard.printerName());
  // A window that goes away while the dialog is open takes its child dialog with it.
  const QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  // Deleting through the QPointer covers a parent destroyed during exec: its child dialog is
  // already gone, the pointer reads null, and deleting null does nothing.
  delete dialog.data();
  return accepted;
}

bool brisalde_paint_on_printer(QPrinter* printer, const char* pdfFile, const std::function<bool(QPrinter&)>& paint) {
  QPrinter own;
  // The local printer lives only for this call, so `paint` must finish with it before returning.
  QPrinter& target = printer ? *printer : own;
  if (pdfFile) {
    target.setOutputFormat(QPrinter::PdfFormat);
    target.setOutputFileName(QString::fromUtf8(pdfFile));
  }
  return paint(target);
}

bool brisalde_paint_window(QWidget& window, QPrinter& printer) {
  const QPixmap image = window.grab();
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  // Fits the image inside the page keeping its ratio: an 800x600 image on a 4000x6000 viewport is
  // drawn at 4000x3000, from the page's top left.
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), size), image);
  return painter.end();
}
