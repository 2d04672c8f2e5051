#pragma once
// The viewer's printed pages: whole lines in the screen's fixed-pitch font, never wrapped,
// a new page at each form feed and where a page fills.

#include <QStringList>
#include <vector>

class QFont;
class QPrinter;

// The text's lines ("\n" between them) as pages of at most `lineas_por_pagina` lines. A form
// feed starts a new page, unless the page is still empty, and leaves no line of its own:
// "\fTITULO" starts a page with TITULO, a line holding only "\f" is only the page break.
// Tabs become blanks up to the next multiple of 8 columns; every other control character
// (C0, DEL, C1) is dropped.
std::vector<QStringList> paginar(const QString& texto, int lineas_por_pagina);

// Prints the text on the printer in `fuente`, made smaller only when the longest line
// would not fit the page's width, and only the page range chosen in the print dialog.
// The number of pages printed; -1 when the printer could not be started.
int imprimir_texto(QPrinter& impresora, const QString& texto, const QFont& fuente);
