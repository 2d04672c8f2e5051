#pragma once
// The artwork of the splash window and the launcher, drawn at run time: backgrounds,
// the four logos and the five tool pictures.

#include <QPixmap>
#include <QSize>

class QPainter;

namespace dibujos {

// The splash window's background, drawn with `g` over the rectangle from (0, 0) of `size`.
void pintar_fondo_brisalde(QPainter& g, QSize size);
QPixmap fondo_brisalde(QSize size);
QPixmap fondo_principio(QSize size);
// Logos 1 to 4: a rain drop, a rain cloud, the sun, a river.
QPixmap logo(int n, QSize size);
// Tool pictures 1 to 5, in the launcher's order: double mass, correlation, distribution
// fitting, typical years, evapotranspiration and balance.
QPixmap herramienta(int n, QSize size);

}  // namespace dibujos
