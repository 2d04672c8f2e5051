#pragma once
// Printing with Qt Print Support, built as the print module (kPrintModule, modules.h): the
// desktop (qt_desktop.h) calls it and tells the user what came of it.

class QPrinter;
class QWidget;

namespace platform {

enum class PrintOutcome { Done, Cancelled, NoPrinter, Failed };

}  // namespace platform

// The module's functions, found by these names.
// The print dialog for `printer`, over `parent`, set to the default printer; NoPrinter when
// there is none.
extern "C" platform::PrintOutcome brisalde_choose_printer(QPrinter& printer, QWidget* parent);
// The window's image, scaled to the page, on the default printer.
extern "C" platform::PrintOutcome brisalde_print_window(QWidget& window);
