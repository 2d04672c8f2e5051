#pragma once
// What printing needs of Qt Print Support, built as the print module (kPrintModule,
// modules.h) so that the program does not load that library at start-up. The desktop
// (qt_desktop.h, printing.h) calls these and tells the user what came of them.

#include <functional>

class QPrinter;
class QWidget;

// Whether any printer is installed.
extern "C" bool brisalde_printer_installed();
// The print dialog for `printer` over `parent`, set to the default printer first; true when
// the user accepts it.
extern "C" bool brisalde_print_dialog(QPrinter& printer, QWidget* parent);
// `paint` on `printer`, or, when it is null, on a printer of Qt's choice (the default
// printer, or the first one); with `pdfFile`, into that PDF file instead. The result is
// what `paint` gives.
extern "C" bool brisalde_paint_on_printer(QPrinter* printer, const char* pdfFile,
                                          const std::function<bool(QPrinter&)>& paint);
// The window's image as it shows, scaled to the page keeping its proportions; false when the
// printer could not start.
extern "C" bool brisalde_paint_window(QWidget& window, QPrinter& printer);
