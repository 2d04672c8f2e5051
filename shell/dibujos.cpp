/*
 * Paints all the artwork at run time with QPainter into transparent pixmaps, with no image files.
 * Small helpers draw shared motifs (waves, a drop, a sun, a cloud, a plot frame) and map
 * fractional plot coordinates to pixels. The public functions combine these into the splash
 * background, the launcher background, round logos and tool cards. Each card comes from a row of
 * kHerramientas, which pairs a name, a subject and a colour with a function that draws a miniature
 * chart inside the frame that marco returns. Every public function starts from lienzo, so a zero
 * or negative size still yields a valid pixmap.
 */
#include "shell/dibujos.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace dibujos {
namespace {

const QColor kAzulNoche(12, 38, 74);
const QColor kAzul(24, 92, 148);
const QColor kTurquesa(38, 160, 170);
const QColor kAgua(120, 200, 230);
const QColor kArena(236, 206, 140);
const QColor kSol(250, 190, 60);
const QColor kVerde(88, 160, 90);

QPixmap lienzo(QSize size) {
  // expandedTo keeps each side at least 1, so QSize(0, 40) gives a 1×40 pixmap that a QPainter can
  // still open.
  QPixmap p(size.expandedTo(QSize(1, 1)));
  p.fill(Qt::transparent);
  return p;
}

// A band of waves across the bottom of a picture.
void olas(QPainter& g, const QRectF& r, double altura, int crestas, const QColor& color) {
  QPainterPath path;
  path.moveTo(r.left(), r.bottom());
  const double base = r.bottom() - altura;
  path.lineTo(r.left(), base);
  // crestas must be positive. Each crest spans paso pixels, so a 600-wide rectangle with 6 crests
  // gives 100. Control points 0.35·altura above and then below the base make each crest rise and
  // dip around it.
  const double paso = r.width() / crestas;
  for (int i = 0; i < crestas; ++i) {
    const double x = r.left() + i * paso;
    path.cubicTo(x + paso * 0.3, base - altura * 0.35, x + paso * 0.7, base + altura * 0.35, x + paso, base);
  }
  // Closing down to the bottom corners turns the wavy top edge into a filled band.
  path.lineTo(r.right(), r.bottom());
  path.closeSubpath();
  g.fillPath(path, color);
}

void gota(QPainter& g, const QPointF& c, double h, const QColor& color) {
  QPainterPath path;
  // The tip sits h/2 above the centre, and the arc's rectangle reaches c.y + 0.5·h at its bottom,
  // so the whole drop is h tall.
  path.moveTo(c.x(), c.y() - h / 2);
  path.cubicTo(c.x() + h * 0.1, c.y() - h * 0.2, c.x() + h * 0.38, c.y() + h * 0.05, c.x() + h * 0.32, c.y() + h * 0.25);
  // Qt angles grow counter-clockwise, so a sweep of -160 starting at -10 degrees turns clockwise
  // through the bottom (-90) and draws the rounded base.
  path.arcTo(QRectF(c.x() - h * 0.33, c.y() - h * 0.08, h * 0.66, h * 0.58), -10, -160);
  path.cubicTo(c.x() - h * 0.38, c.y() + h * 0.05, c.x() - h * 0.1, c.y() - h * 0.2, c.x(), c.y() - h / 2);
  g.fillPath(path, color);
}

void sol(QPainter& g, const QPointF& c, double r) {
  // save and restore keep the pen and brush set here from leaking into the caller's painter; nube
  // does the same.
  g.save();
  g.setPen(QPen(kSol, std::max(1.5, r / 6), Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    // Draws twelve rays 30 degrees apart, each from 1.35r to 1.8r out from the centre. With r = 18
    // the pen is 3 wide and the rays run from 24.3 to 32.4.
    const double a = i * M_PI / 6;
    g.drawLine(QPointF(c.x() + std::cos(a) * r * 1.35, c.y() + std::sin(a) * r * 1.35),
               QPointF(c.x() + std::cos(a) * r * 1.8, c.y() + std::sin(a) * r * 1.8));
  }
  QRadialGradient rg(c, r);
  rg.setColorAt(0, QColor(255, 236, 150));
  rg.setColorAt(1, kSol);
  g.setPen(Qt::NoPen);
  g.setBrush(rg);
  g.drawEllipse(c, r, r);
  g.restore();
}

void nube(QPainter& g, const QPointF& c, double w, const QColor& color) {
  g.save();
  g.setPen(Qt::NoPen);
  g.setBrush(color);
  g.drawEllipse(QPointF(c.x() - w * 0.25, c.y()), w * 0.25, w * 0.18);
  g.drawEllipse(QPointF(c.x() + w * 0.05, c.y() - w * 0.1), w * 0.3, w * 0.24);
  g.drawEllipse(QPointF(c.x() + w * 0.3, c.y() + w * 0.02), w * 0.2, w * 0.15);
  // The rounded bar, starting 0.45w left of centre, joins the three bumps into a cloud with a flat
  // bottom.
  g.drawRoundedRect(QRectF(c.x() - w * 0.45, c.y(), w * 0.9, w * 0.16), w * 0.08, w * 0.08);
  g.restore();
}

// A small plot frame with light grid lines; returns the inner rectangle.
QRectF marco(QPainter& g, const QRectF& r) {
  g.save();
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(255, 255, 255, 235));
  g.drawRoundedRect(r, 6, 6);
  // The inner area is inset 10 left, 8 top, 8 right and 10 bottom. Grid lines fall at its quarters
  // (i = 1 to 3), and the axes run along its left and bottom edges.
  const QRectF in = r.adjusted(10, 8, -8, -10);
  g.setPen(QPen(QColor(200, 214, 228), 1));
  for (int i = 1; i < 4; ++i) {
    g.drawLine(QPointF(in.left(), in.top() + in.height() * i / 4), QPointF(in.right(), in.top() + in.height() * i / 4));
    g.drawLine(QPointF(in.left() + in.width() * i / 4, in.top()), QPointF(in.left() + in.width() * i / 4, in.bottom()));
  }
  g.setPen(QPen(QColor(70, 80, 95), 1.2));
  g.drawLine(in.bottomLeft(), in.bottomRight());
  g.drawLine(in.bottomLeft(), in.topLeft());
  g.restore();
  return in;
}

QPointF en(const QRectF& in, double fx, double fy) {
  // y is flipped so that fy = 0 is the bottom edge: for an inner area at (10, 8) sized 100×80,
  // (0.5, 0.25) maps to (60, 68).
  return QPointF(in.left() + fx * in.width(), in.bottom() - fy * in.height());
}

void dibujo_dobles_masas(QPainter& g, const QRectF& in) {
  g.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
  g.drawLine(en(in, 0, 0), en(in, 1, 1));
  QPolygonF p;
  double x = 0, y = 0;
  // Both step tables sum to 1.0, so the cumulative line of 10 points ends at (1, 1), the same
  // corner as the dashed diagonal.
  const double dx[] = {.1, .12, .09, .11, .1, .12, .1, .13, .13};
  const double dy[] = {.09, .1, .11, .09, .13, .14, .12, .1, .12};
  p << en(in, 0, 0);
  for (int i = 0; i < 9; ++i) {
    x += dx[i];
    y += dy[i];
    p << en(in, x, y);
  }
  g.setPen(QPen(kAzul, 2.2));
  g.drawPolyline(p);
  g.setPen(Qt::NoPen);
  g.setBrush(kAzul);
  for (const QPointF& q : p) g.drawEllipse(q, 2.6, 2.6);
}

void dibujo_correlacion(QPainter& g, const QRectF& in) {
  QPolygonF banda;
  // The shaded band lies 0.11 above and below the fitted line from (0, 0.13) to (1, 0.89).
  banda << en(in, 0, 0.02) << en(in, 1, 0.78) << en(in, 1, 1) << en(in, 0, 0.24);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(38, 160, 170, 60));
  g.drawPolygon(banda);
  g.setPen(QPen(kTurquesa, 2.2));
  g.drawLine(en(in, 0, 0.13), en(in, 1, 0.89));
  const double pts[][2] = {{.08, .2}, {.15, .18}, {.22, .33}, {.3, .3}, {.38, .45}, {.45, .4}, {.52, .55},
                           {.6, .5}, {.66, .66}, {.74, .62}, {.8, .75}, {.9, .8}, {.55, .2}};
  g.setPen(Qt::NoPen);
  for (const auto& q : pts) {
    // Points to the right of 0.5 and below 0.25 are painted red. In this table only the last
    // point, (0.55, 0.2), meets the test.
    g.setBrush(q[1] < 0.25 && q[0] > 0.5 ? QColor(200, 60, 60) : kAzul);
    g.drawEllipse(en(in, q[0], q[1]), 2.8, 2.8);
  }
}

void dibujo_ajuste(QPainter& g, const QRectF& in) {
  QPolygonF curva;
  for (int i = 0; i <= 40; ++i) {
    const double x = i / 40.0;
    // Draws a double-exponential (Gumbel-shaped) cumulative curve sampled at 41 points. It is
    // centred at x = 0.45 and scaled to stay between 0.03 and 0.97; at x = 0.45 it gives 0.03 +
    // 0.94/e ≈ 0.376.
    const double z = (x - 0.45) * 7;
    curva << en(in, x, 0.03 + 0.94 * std::exp(-std::exp(-z)));
  }
  g.setPen(QPen(kAzul, 2.2));
  g.drawPolyline(curva);
  const double pts[][2] = {{.12, .06}, {.25, .2}, {.34, .33}, {.42, .43}, {.5, .58}, {.58, .7}, {.68, .84}, {.8, .9}, {.9, .97}};
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(210, 90, 40));
  for (const auto& q : pts) g.drawEllipse(en(in, q[0], q[1]), 2.8, 2.8);
}

void dibujo_tipo(QPainter& g, const QRectF& in) {
  const double seco[] = {.25, .2, .18, .15, .12, .08, .05, .03, .06, .1, .16, .22};
  const QColor colores[] = {QColor(214, 150, 60), kVerde, kAzul};
  const double escala[] = {0.8, 1.7, 2.9};
  const double ancho = in.width() / 12.0;
  for (int m = 0; m < 12; ++m) {
    for (int k = 0; k < 3; ++k) {
      // Draws three bars per month, one per scale, capped at 0.95 of the height. Month 0 at the
      // largest scale reaches 0.25 × 2.9 = 0.725.
      const double h = std::min(0.95, seco[m] * escala[k]);
      // Bar k starts 0.12 + 0.26·k of a month in and is 0.24 of a month wide, which leaves small
      // gaps between the bars.
      const QPointF a = en(in, (m + 0.12 + k * 0.26) / 12.0, h);
      g.fillRect(QRectF(a.x(), a.y(), ancho * 0.24, in.bottom() - a.y()), colores[k]);
    }
  }
}

void dibujo_etp(QPainter& g, const QRectF& in) {
  QPolygonF etp, lluvia;
  const double e[] = {.25, .14, .08, .07, .1, .2, .32, .48, .7, .9, .82, .55};
  const double p[] = {.55, .7, .75, .62, .58, .5, .45, .38, .2, .06, .1, .3};
  for (int m = 0; m < 12; ++m) {
    // Both curves are plotted at month centres; only the ETP curve gets markers.
    etp << en(in, (m + 0.5) / 12.0, e[m]);
    lluvia << en(in, (m + 0.5) / 12.0, p[m]);
  }
  g.setPen(QPen(QColor(220, 120, 30), 2.2));
  g.drawPolyline(etp);
  g.setPen(QPen(kAzul, 2.2));
  g.drawPolyline(lluvia);
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::black);
  for (const QPointF& q : etp) g.drawEllipse(q, 2.2, 2.2);
}

// Describes one launcher card: its display name, its subject line, its base colour, and the
// function that draws its miniature chart.
struct Herramienta {
  const char* nombre;
  const char* tema;
  QColor color;
  void (*dibujo)(QPainter&, const QRectF&);
};

// herramienta(n) indexes this table as n - 1, so the order here is the card order.
const Herramienta kHerramientas[] = {
    {"QUINTELAR", "Dobles masas", QColor(28, 84, 140), dibujo_dobles_masas},
    {"VELDORAN", "Correlación y restitución", QColor(22, 120, 128), dibujo_correlacion},
    {"MIRTALE", "Ajuste de distribuciones", QColor(110, 70, 140), dibujo_ajuste},
    {"TIPO", "Años secos, medios y húmedos", QColor(60, 120, 60), dibujo_tipo},
    {"ETP · BALANCE", "Evapotranspiración y balance", QColor(170, 90, 30), dibujo_etp},
};

}  // namespace

void pintar_fondo_brisalde(QPainter& g, QSize size) {
  g.save();
  // The caller's painter is saved and restored, so the antialiasing and pens set here do not stay
  // on it.
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF r(QPointF(0, 0), QSizeF(size));
  QLinearGradient cielo(r.topLeft(), r.bottomLeft());
  cielo.setColorAt(0, kAzulNoche);
  cielo.setColorAt(0.55, kAzul);
  cielo.setColorAt(1, kTurquesa);
  g.fillRect(r, cielo);
  // Rain lines across the sky.
  g.setPen(QPen(QColor(255, 255, 255, 28), 1.2));
  for (int i = 0; i < 90; ++i) {
    // Fixed multipliers scatter the 90 streaks the same way on every paint, across the full width
    // and the top 60% of the height. For example, i = 10 on a 600×400 picture gives (373.1, 57.7).
    // Each streak slants 8 pixels left over 22 down.
    const double x = std::fmod(i * 97.31, r.width());
    const double y = std::fmod(i * 53.77, r.height() * 0.6);
    g.drawLine(QPointF(x, y), QPointF(x - 8, y + 22));
  }
  // Hills and water.
  QPainterPath monte;
  // The hill line starts at 78% of the height and ends at 68%, and is filled down to the bottom
  // with a translucent colour.
  monte.moveTo(0, r.height() * 0.78);
  monte.cubicTo(r.width() * 0.2, r.height() * 0.62, r.width() * 0.35, r.height() * 0.7, r.width() * 0.5, r.height() * 0.66);
  monte.cubicTo(r.width() * 0.7, r.height() * 0.6, r.width() * 0.85, r.height() * 0.72, r.width(), r.height() * 0.68);
  monte.lineTo(r.width(), r.height());
  monte.lineTo(0, r.height());
  g.fillPath(monte, QColor(20, 70, 90, 190));
  // Two wave bands, at 14% and 8% of the height; the smaller, lighter one is drawn last, on top.
  olas(g, r, r.height() * 0.14, 6, QColor(120, 200, 230, 110));
  olas(g, r, r.height() * 0.08, 9, QColor(200, 240, 250, 90));
  g.restore();
}

QPixmap fondo_brisalde(QSize size) {
  QPixmap pix = lienzo(size);
  QPainter g(&pix);
  pintar_fondo_brisalde(g, size);
  return pix;
}

QPixmap fondo_principio(QSize size) {
  QPixmap pix = lienzo(size);
  QPainter g(&pix);
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF r(QPointF(0, 0), QSizeF(size));
  QLinearGradient fondo(r.topLeft(), r.bottomRight());
  fondo.setColorAt(0, QColor(232, 242, 250));
  fondo.setColorAt(1, QColor(196, 222, 238));
  g.fillRect(r, fondo);
  // A heading band with the package name drawn in.
  QLinearGradient banda(r.topLeft(), r.topRight());
  banda.setColorAt(0, kAzulNoche);
  banda.setColorAt(1, kAzul);
  // The heading band is 64 pixels tall, with the drop centred vertically in it.
  g.fillRect(QRectF(0, 0, r.width(), 64), banda);
  gota(g, QPointF(40, 32), 38, kAgua);
  QFont f(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
  g.setFont(f);
  g.setPen(Qt::white);
  // The name and the subtitle share one text rectangle, one left-aligned and one right-aligned, so
  // they sit at its two ends.
  g.drawText(QRectF(70, 0, r.width() - 90, 64), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("BRISALDE"));
  QFont s(QStringLiteral("DejaVu Sans"), 10);
  g.setFont(s);
  g.setPen(QColor(200, 225, 245));
  g.drawText(QRectF(70, 0, r.width() - 90, 64), Qt::AlignVCenter | Qt::AlignRight,
             QStringLiteral("Elija un programa"));
  olas(g, r, r.height() * 0.09, 7, QColor(120, 190, 220, 80));
  olas(g, r, r.height() * 0.05, 11, QColor(90, 160, 200, 70));
  return pix;
}

QPixmap logo(int n, QSize size) {
  QPixmap pix = lienzo(size);
  QPainter g(&pix);
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF r(QPointF(0, 0), QSizeF(size));
  // The disc's diameter is the shorter side less 4, which leaves room for the 2-wide outline.
  const double d = std::min(r.width(), r.height()) - 4;
  const QPointF c = r.center();
  g.setPen(QPen(QColor(255, 255, 255, 200), 2));
  g.setBrush(QColor(255, 255, 255, 40));
  g.drawEllipse(c, d / 2, d / 2);
  switch (n) {
    case 1:
      gota(g, c, d * 0.62, kAgua);
      break;
    case 2: {
      nube(g, QPointF(c.x(), c.y() - d * 0.1), d * 0.62, QColor(235, 242, 250));
      g.setPen(QPen(kAgua, 2, Qt::SolidLine, Qt::RoundCap));
      for (int i = -1; i <= 1; ++i)
        g.drawLine(QPointF(c.x() + i * d * 0.14, c.y() + d * 0.14), QPointF(c.x() + i * d * 0.14 - 4, c.y() + d * 0.28));
      break;
    }
    case 3:
      sol(g, c, d * 0.18);
      break;
    // Any n other than 1 to 3, including 4, draws the river.
    default: {
      g.save();
      // The clip is an elliptical region built on the disc's bounding square, rounded to whole
      // pixels, so the thick stroke cannot spill outside the circle. restore removes the clip.
      g.setClipRegion(QRegion(QRect(c.toPoint() - QPoint(int(d / 2), int(d / 2)), QSize(int(d), int(d))), QRegion::Ellipse));
      QPainterPath rio;
      rio.moveTo(c.x() - d * 0.5, c.y() + d * 0.2);
      rio.cubicTo(c.x() - d * 0.1, c.y() - d * 0.3, c.x() + d * 0.1, c.y() + d * 0.35, c.x() + d * 0.5, c.y() - d * 0.15);
      g.setPen(QPen(kAgua, d * 0.14, Qt::SolidLine, Qt::RoundCap));
      g.setBrush(Qt::NoBrush);
      g.drawPath(rio);
      g.restore();
      break;
    }
  }
  return pix;
}

QPixmap herramienta(int n, QSize size) {
  QPixmap pix = lienzo(size);
  // An n outside 1 to 5 returns the plain transparent canvas.
  if (n < 1 || n > 5) return pix;
  const Herramienta& h = kHerramientas[n - 1];
  QPainter g(&pix);
  g.setRenderHint(QPainter::Antialiasing);
  // The inset of 1 keeps the 1.5-wide outline, which is centred on the edge, inside the pixmap.
  const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
  QLinearGradient fondo(r.topLeft(), r.bottomRight());
  fondo.setColorAt(0, h.color.lighter(125));
  fondo.setColorAt(1, h.color.darker(115));
  g.setPen(QPen(h.color.darker(140), 1.5));
  g.setBrush(fondo);
  g.drawRoundedRect(r, 12, 12);
  // The plot is as tall as the card less 20 and 1.25 times as wide; the text area takes the rest
  // of the card to its right.
  const double lado = r.height() - 20;
  const QRectF plot(r.left() + 10, r.top() + 10, lado * 1.25, lado);
  h.dibujo(g, marco(g, plot));
  const QRectF texto(plot.right() + 12, r.top() + 14, r.right() - plot.right() - 20, r.height() - 28);
  QFont titulo(QStringLiteral("DejaVu Sans"), 15, QFont::Bold);
  // Long names shrink to fit their card.
  while (titulo.pointSize() > 8 && QFontMetrics(titulo).horizontalAdvance(QString::fromUtf8(h.nombre)) > texto.width())
    titulo.setPointSize(titulo.pointSize() - 1);
  // The shrinking loop stops at 8 points, even if the name is still wider than the text area.
  g.setFont(titulo);
  g.setPen(Qt::white);
  g.drawText(texto, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(h.nombre));
  QFont tema(QStringLiteral("DejaVu Sans"), 9);
  g.setFont(tema);
  g.setPen(QColor(235, 242, 250));
  // The subject is word-wrapped at the bottom of the same area, below the top-aligned name.
  g.drawText(texto, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, QString::fromUtf8(h.tema));
  return pix;
}

}  // namespace dibujos
