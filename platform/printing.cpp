#include "platform/printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

using platform::PrintOutcome;

PrintOutcome brisalde_choose_printer(QPrinter& printer, QWidget* parent) {
  if (QPrinterInfo::availablePrinterNames().isEmpty()) return PrintOutcome::NoPrinter;
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (!standard.isNull()) printer.setPrinterName(standard.printerName());
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted ? PrintOutcome::Done : PrintOutcome::Cancelled;
}

PrintOutcome brisalde_print_window(QWidget& window) {
  if (QPrinterInfo::defaultPrinter().isNull()) return PrintOutcome::NoPrinter;
  QPrinter printer(QPrinterInfo::defaultPrinter());
  const QPixmap image = window.grab();
  QPainter painter;
  if (!painter.begin(&printer)) return PrintOutcome::Failed;
  const QRect page = painter.viewport();
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), size), image);
  painter.end();
  return PrintOutcome::Done;
}
