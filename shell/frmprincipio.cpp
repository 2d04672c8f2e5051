/*
 * Builds the launcher: a 1000 by 620 window with five tool pictures at fixed places, a description
 * panel and a button back to the splash window. Each Imagen turns pointer motion and a completed
 * left click into its own signals. Motion shows the tool's text in the panel. A click runs that
 * tool's opener from aperturas, except on the fifth picture, which opens the evapotranspiration
 * workbench itself. Motion over the bare window clears the panel. This works because the window
 * tracks the mouse, the pictures accept their moves, and the panel and button stop moves from
 * reaching it.
 */
#include "shell/frmprincipio.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/desktop.h"
#include "shell/aperturas.h"
#include "shell/dibujos.h"
#include "shell/entrada_principal.h"
#include "shell/frmbrisalde.h"
#include "shell/textos.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// Does nothing when the opener is empty, so a tool with no opener installed ignores clicks.
void abrir(const std::function<void()>& apertura) {
  if (apertura) apertura();
}

}  // namespace

Imagen::Imagen(QWidget* parent) : QLabel(parent) {
  // Tracking makes MouseMove fire with no button held, which the hover descriptions need.
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
}

void Imagen::mouseMoveEvent(QMouseEvent* event) {
  // Accepting stops the move from reaching the launcher, whose own handler would clear the text
  // just shown.
  event->accept();
  emit MouseMove();
}

void Imagen::mousePressEvent(QMouseEvent* event) {
  // Only a left press arms the click; any other button disarms it.
  pulsada_ = event->button() == Qt::LeftButton;
  event->accept();
}

void Imagen::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left press and a left release inside the picture; pressing, dragging off and
  // releasing outside gives no click.
  const bool click = pulsada_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pulsada_ = false;
  event->accept();
  // Emitted after the press state is reset, so a handler that runs a modal window finds it already
  // cleared.
  if (click) emit Click();
}

frmPrincipio::frmPrincipio(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmPrincipio"));
  setWindowTitle(q(textos::kPaquete));
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  setFixedSize(1000, 620);

  // The top three sit 315 apart and leave 15-pixel gaps between their 300-pixel widths; the two
  // below are shifted half a step, with 192 pixels on the left and 193 on the right.
  const QPoint lugares[5] = {{35, 92}, {350, 92}, {665, 92}, {192, 234}, {507, 234}};
  for (int i = 0; i < 5; ++i) {
    Image[i] = new Imagen(this);
    Image[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    Image[i]->setGeometry(QRect(lugares[i], QSize(300, 120)));
    Image[i]->setPixmap(dibujos::herramienta(i + 1, QSize(300, 120)));
  }

  Label7 = new QLabel(this);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->setGeometry(50, 382, 900, 140);
  Label7->setWordWrap(true);
  Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label7->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
  Label7->setStyleSheet(QStringLiteral(
      "QLabel { background: rgba(255,255,255,200); color: #10304f; border: 1px solid #b4d2e8;"
      " border-radius: 8px; padding: 10px; }"));
  // Over the description or the button the pointer is not over the background.
  Label7->setAttribute(Qt::WA_NoMousePropagation);

  Command1 = new QPushButton(q(textos::kPantallaInicial), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setToolTip(q(textos::kPantallaInicialAyuda));
  Command1->setGeometry(800, 548, 150, 36);
  Command1->setAutoDefault(false);
  Command1->setAttribute(Qt::WA_NoMousePropagation);
  Command1->setCursor(Qt::PointingHandCursor);
  Command1->setStyleSheet(QStringLiteral(
      "QPushButton { background: #ffffff; color: #10304f; border: 1px solid #7fb0d8;"
      " border-radius: 7px; font-weight: bold; font-size: 10pt; }"
      "QPushButton:hover { border-color: #2a7fc0; background: #f2f8fd; }"
      "QPushButton:pressed { background: #d8ecfa; }"));

  connect(Image[0], &Imagen::Click, this, &frmPrincipio::Image1_Click);
  connect(Image[1], &Imagen::Click, this, &frmPrincipio::Image2_Click);
  connect(Image[2], &Imagen::Click, this, &frmPrincipio::Image3_Click);
  connect(Image[3], &Imagen::Click, this, &frmPrincipio::Image4_Click);
  connect(Image[4], &Imagen::Click, this, &frmPrincipio::Image5_Click);
  connect(Image[0], &Imagen::MouseMove, this, &frmPrincipio::Image1_MouseMove);
  connect(Image[1], &Imagen::MouseMove, this, &frmPrincipio::Image2_MouseMove);
  connect(Image[2], &Imagen::MouseMove, this, &frmPrincipio::Image3_MouseMove);
  connect(Image[3], &Imagen::MouseMove, this, &frmPrincipio::Image4_MouseMove);
  connect(Image[4], &Imagen::MouseMove, this, &frmPrincipio::Image5_MouseMove);
  connect(Command1, &QPushButton::clicked, this, &frmPrincipio::Command1_Click);
}

void frmPrincipio::Image1_Click() { abrir(aperturas().dm_inicio); }
void frmPrincipio::Image2_Click() { abrir(aperturas().cor_inicio); }
void frmPrincipio::Image3_Click() { abrir(aperturas().entrada_mirtale); }
void frmPrincipio::Image4_Click() { abrir(aperturas().ti_principal); }
// Goes straight to iniciar_etp, which shows the workbench modal, so this click returns only when
// the workbench closes.
void frmPrincipio::Image5_Click() { iniciar_etp(); }

void frmPrincipio::Image1_MouseMove() { Label7->setText(q(textos::kDescripcionDobleMasa)); }
void frmPrincipio::Image2_MouseMove() { Label7->setText(q(textos::kDescripcionCorrelacion)); }
void frmPrincipio::Image3_MouseMove() { Label7->setText(q(textos::kDescripcionAjuste)); }
void frmPrincipio::Image4_MouseMove() { Label7->setText(q(textos::kDescripcionTipo)); }

void frmPrincipio::Image5_MouseMove() {
  Label7->setText(q(textos::kDescripcionEtp));
  // The fifth picture stands for two tools, so the panel gets both texts with a blank line (two CR
  // LF) between them.
  Label7->setText(Label7->text() + QStringLiteral("\r\n\r\n") + q(textos::kDescripcionBalance));
}

void frmPrincipio::Form_MouseMove() { Label7->setText(QString()); }

void frmPrincipio::Command1_Click() {
  // Same order as in the splash window: the new window is shown before this one closes.
  auto* splash = new frmBrisalde;
  platform::desktop().showModeless(*splash);
  close();
}

// Reached only over the bare background, since the pictures accept their moves and the panel and
// button block propagation.
void frmPrincipio::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  Form_MouseMove();
}

void frmPrincipio::paintEvent(QPaintEvent*) {
  QPainter g(this);
  // The null pixmap never matches the size, so the first paint builds the picture.
  if (fondo_.size() != size()) fondo_ = dibujos::fondo_principio(size());
  g.drawPixmap(0, 0, fondo_);
}
