#include "platform/print_module.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

bool brisalde_printer_installed() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool brisalde_print_dialog(QPrinter& printer, QWidget* parent) {
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (!standard.isNull()) printer.setPrinterName(standard.printerName());
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool brisalde_paint_on_printer(QPrinter* printer, const char* pdfFile, const std::function<bool(QPrinter&)>& paint) {
  QPrinter own;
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
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), size), image);
  return painter.end();
}
