#pragma once
// What both desktops share of printing: the PDF file written where no printer is installed,
// and a window's image on a page. What needs Qt Print Support goes through the print module
// (print_module.h), loaded on first use.

#include <functional>
#include <string>
#include <vector>

#include "desktop.h"

class QPrinter;
class QWidget;

namespace platform {

inline constexpr const char* kPdfFilter = "(*.pdf) (Documento PDF)|*.pdf";
inline constexpr const char* kNoPrinter = "No hay ninguna impresora disponible";
inline constexpr const char* kNotPrinted = "No se ha podido imprimir";

using PaintPages = std::function<bool(QPrinter&)>;

// Whether any printer is installed (false without the print module).
bool anyPrinterInstalled();
// The print dialog for `printer` over `parent`, set to the default printer; true when the
// user accepts it.
bool showPrintDialog(QPrinter& printer, QWidget* parent);

// The name a PDF of `document` is proposed under: its extension replaced by ".pdf".
std::string pdfProposal(const std::string& document);
// The name chosen in the save dialog, with ".pdf" added when it has no extension.
std::string pdfChosen(const std::string& path);

// The save dialog for a PDF file, then `paint` draws the pages on `printer` into a
// temporary file, which replaces the chosen file (atomically) only once it is complete. The
// program's rule sees `document` as the file printed, so the PDF never replaces it; any
// other existing file is replaced only after a "Sí" to replaceQuestion, and a "No" brings
// the dialog back. False when the dialog is cancelled, or when the program's rule refuses
// the file (after its message) or it could not be written (after cannotWriteMessage, or
// kNoPrinter when the print module is missing). Nothing is left at the chosen name, beside
// it or in the temporary folder then.
bool printToPdf(Desktop& desktop, QPrinter& printer, const std::string& document, const PaintPages& paint);

// The same for a window's image, proposed under the window's title; `inputs` are the files
// the window shows, which the rule sees as the files printed.
bool printWindowToPdf(Desktop& desktop, QWidget& window, const std::vector<std::string>& inputs);

// Paints on a printer that the user chose (Qt's choice when null); false, after kNotPrinted,
// when it could not.
bool paintOrTell(Messages& messages, QPrinter* printer, const PaintPages& paint);

// The window's image as it shows, scaled to the page keeping its proportions; false when
// the printer could not start.
bool paintWindow(QWidget& window, QPrinter& printer);

}  // namespace platform
