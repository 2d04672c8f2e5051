/*
 * Builds the splash window: a frameless 800 by 600 window with a title, a motto, four logos,
 * credit lines and three buttons, each made by the two local helpers with a name, a rectangle and
 * a font. The constructor connects the buttons to their click handlers and then centres the window
 * on the primary screen. "Entrar" swaps this window for the launcher, "Acerca de" calls whatever
 * opener main registered, and "Salir" ends the program. Painting draws the background straight
 * onto the window on a first paint that covers all of it; later paints copy a cached picture that
 * is rebuilt only when the size changes.
 */
#include "shell/frmbrisalde.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/desktop.h"
#include "shell/aperturas.h"
#include "shell/dibujos.h"
#include "shell/entrada_principal.h"
#include "shell/frmprincipio.h"
#include "shell/textos.h"

namespace {

// Reads the literal as UTF-8, so the accented texts from textos keep their characters.
QString q(const char* s) { return QString::fromUtf8(s); }

// Makes a centred, word-wrapped label owned by parent; the colour goes into the palette's
// WindowText role, which is the role a QLabel draws its text with.
QLabel* etiqueta(QWidget* parent, const char* name, const char* text, const QRect& r, const QFont& font,
                 const QColor& color) {
  auto* l = new QLabel(q(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(r);
  l->setFont(font);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, color);
  l->setPalette(p);
  return l;
}

// Auto-default is off, so a button that has focus does not become the window's default button for
// the Enter key.
QPushButton* boton(QWidget* parent, const char* name, const char* text, const char* tip, const QRect& r) {
  auto* b = new QPushButton(q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(q(tip));
  b->setGeometry(r);
  b->setAutoDefault(false);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(QStringLiteral(
      "QPushButton { background: rgba(255,255,255,225); color: #10304f; border: 1px solid #9cc4e4;"
      " border-radius: 7px; font-weight: bold; font-size: 11pt; }"
      "QPushButton:hover { background: #ffffff; border-color: #2a7fc0; }"
      "QPushButton:pressed { background: #d8ecfa; }"));
  return b;
}

}  // namespace

frmBrisalde::frmBrisalde(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmBrisalde"));
  setAttribute(Qt::WA_DeleteOnClose);
  // No caption: no title bar either, since under a window manager an empty title still
  // reads as the program's name.
  setWindowFlag(Qt::FramelessWindowHint);
  // Every child is placed at fixed coordinates worked out for this size; the three buttons at x
  // 145, 325 and 505, each 150 wide, leave 145 pixels on both sides.
  setFixedSize(800, 600);

  QFont negra(QStringLiteral("Arial Black"), 30, QFont::Black);
  Label2 = etiqueta(this, "Label2", textos::kProducto, QRect(0, 56, 800, 64), negra, Qt::white);
  QFont estrecha(QStringLiteral("Arial Narrow"), 13);
  estrecha.setStretch(QFont::Condensed);
  Label3 = etiqueta(this, "Label3", textos::kLema, QRect(110, 126, 580, 64), estrecha, QColor(214, 236, 250));

  // Logos sit at x 180, 300, 420 and 540; each is 80 wide, so the row runs from 180 to 620 and is
  // centred in 800. The logo numbers passed are 1 to 4.
  for (int i = 0; i < 4; ++i) {
    Image[i] = new QLabel(this);
    Image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    Image[i]->setGeometry(180 + 120 * i, 222, 80, 80);
    Image[i]->setPixmap(dibujos::logo(i + 1, QSize(80, 80)));
  }

  QFont credito(QStringLiteral("DejaVu Sans"), 10);
  Label1 = etiqueta(this, "Label1", textos::kCredito1, QRect(40, 330, 720, 24), credito, QColor(230, 242, 250));
  Command1 = boton(this, "Command1", textos::kEntrar, textos::kEntrarAyuda, QRect(145, 390, 150, 38));
  Command2 = boton(this, "Command2", textos::kAcercaDe, textos::kAcercaDeAyuda, QRect(325, 390, 150, 38));
  Command3 = boton(this, "Command3", textos::kSalir, textos::kSalirAyuda, QRect(505, 390, 150, 38));
  QFont pequena(QStringLiteral("DejaVu Sans"), 9);
  Label4 = etiqueta(this, "Label4", textos::kCredito4, QRect(40, 470, 720, 22), pequena, QColor(230, 242, 250));
  Label5 = etiqueta(this, "Label5", textos::kCredito5, QRect(40, 492, 720, 22), pequena, QColor(230, 242, 250));

  connect(Command1, &QPushButton::clicked, this, &frmBrisalde::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmBrisalde::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &frmBrisalde::Command3_Click);

  // Called last, once setFixedSize has made width() and height() final.
  Form_Load();
}

// With no primary screen the window keeps its position; on a 1920 by 1080 screen at the origin it
// moves to (560, 240).
void frmBrisalde::Form_Load() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect pantalla = screen->geometry();
  move(pantalla.left() + (pantalla.width() - width()) / 2, pantalla.top() + (pantalla.height() - height()) / 2);
}

void frmBrisalde::Command1_Click() {
  // The launcher is shown before this window closes, so a visible top-level window always exists;
  // by default Qt quits when the last one closes.
  auto* principio = new frmPrincipio;
  platform::desktop().showModeless(*principio);
  close();
}

void frmBrisalde::Command2_Click() {
  // An empty opener makes the click do nothing.
  if (aperturas().acerca_de) aperturas().acerca_de();
}

void frmBrisalde::Command3_Click() { terminar_programa(); }

void frmBrisalde::paintEvent(QPaintEvent* event) {
  QPainter g(this);
  // The first paint covers the whole window and draws the background straight onto it; the
  // picture that later repaints copy from is made at the first of them.
  const bool primera = !pintada_;
  pintada_ = true;
  if (primera && event->rect().contains(rect())) {
    dibujos::pintar_fondo_brisalde(g, size());
    return;
  }
  // A null pixmap never matches the window's size, so the first partial repaint builds the
  // picture; with the fixed size it is not rebuilt later.
  if (fondo_.size() != size()) fondo_ = dibujos::fondo_brisalde(size());
  g.drawPixmap(0, 0, fondo_);
}
