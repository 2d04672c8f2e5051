/*
 * Builds and runs the about window. The constructor creates the icon, labels, separator lines and
 * two buttons through small factory helpers, lays them out at a fixed width and centres the window
 * on its screen. The system-information button goes through StartSysInfo, which reads two registry
 * locations with GetKeyValue and starts the first program it finds, or else shows a message.
 * mostrar_acerca_de keeps at most one live window in a static guarded pointer. Because the window
 * deletes itself on close, that pointer becomes null and the next call builds a fresh window.
 */
#include "frm_about.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/desktop.h"
#include "platform/program_folder.h"
#include "platform/textfile.h"
#include "shell/about/textos_about.h"

namespace {

// The about texts are UTF-8 literals with accented letters, so they are decoded as UTF-8 rather
// than Latin-1.
QString q(const char* s) { return QString::fromUtf8(s); }

// The icon: a rain drop over a blue disc, with a wave at its foot.
QPixmap icono() {
  // A fully transparent 32×32 canvas, so only the disc, the drop and the wave show over the window
  // background.
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient fondo(QPointF(12, 10), 20);
  fondo.setColorAt(0, QColor(120, 190, 240));
  fondo.setColorAt(1, QColor(20, 80, 150));
  p.setPen(QPen(QColor(12, 48, 96), 1));
  p.setBrush(fondo);
  p.drawEllipse(QRectF(1, 1, 30, 30));
  QPainterPath gota;
  gota.moveTo(16, 5);
  gota.cubicTo(21, 12, 23, 16, 23, 19);
  // The arc follows the circle centred at (16, 19) with radius 7. It runs clockwise from its right
  // point (23, 19), where the first curve ends, through the bottom (16, 26) to the left point (9,
  // 19), where the second curve starts back up to the tip.
  gota.arcTo(QRectF(9, 12, 14, 14), 0, -180);
  gota.cubicTo(9, 16, 11, 12, 16, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 247, 255));
  p.drawPath(gota);
  p.setPen(QPen(QColor(235, 247, 255), 1.6));
  p.setBrush(Qt::NoBrush);
  QPainterPath ola;
  ola.moveTo(5, 27);
  ola.cubicTo(9, 24, 12, 30, 16, 27);
  ola.cubicTo(20, 24, 23, 30, 27, 27);
  p.drawPath(ola);
  return pm;
}

QLabel* etiqueta(QWidget* parent, const char* name, const char* text) {
  auto* l = new QLabel(q(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(true);
  return l;
}

QFrame* linea(QWidget* parent, const char* name) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setFrameShape(QFrame::HLine);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

QPushButton* boton(QWidget* parent, const char* name, const char* text) {
  auto* b = new QPushButton(q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setMinimumWidth(140);
  return b;
}

}  // namespace

// Qt::Window makes this a top-level window even when a parent is given. Deleting on close is what
// lets mostrar_acerca_de see, through its guarded pointer, that the box is gone.
frmAbout::frmAbout(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(q(textos_about::kCaption));
  setAttribute(Qt::WA_DeleteOnClose);

  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setPixmap(icono());
  picIcon->setFixedSize(32, 32);

  lblTitle = etiqueta(this, "lblTitle", textos_about::kTitulo);
  QFont titulo = lblTitle->font();
  // The title takes the inherited font at one and a half times its size (9 points becomes 13.5)
  // and makes it bold.
  titulo.setPointSizeF(titulo.pointSizeF() * 1.5);
  titulo.setBold(true);
  lblTitle->setFont(titulo);
  lblDescription = etiqueta(this, "lblDescription", textos_about::kDescripcion);
  lblDisclaimer = etiqueta(this, "lblDisclaimer", textos_about::kCreditos);
  Label1 = etiqueta(this, "Label1", textos_about::kVersion);
  Line1_0 = linea(this, "Line1_0");
  Line1_1 = linea(this, "Line1_1");
  cmdOK = boton(this, "cmdOK", textos_about::kAceptar);
  cmdSysInfo = boton(this, "cmdSysInfo", textos_about::kInfoSistema);

  auto* arriba = new QGridLayout;
  // The icon spans both rows of column 0 and is aligned to the top. Column 1, which holds the
  // title and description, takes all the spare width.
  arriba->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
  arriba->addWidget(lblTitle, 0, 1);
  arriba->addWidget(lblDescription, 1, 1);
  arriba->setColumnStretch(1, 1);
  arriba->setHorizontalSpacing(16);

  auto* botones = new QVBoxLayout;
  botones->addWidget(cmdOK);
  botones->addWidget(cmdSysInfo);
  auto* abajo = new QHBoxLayout;
  auto* creditos = new QVBoxLayout;
  creditos->addWidget(lblDisclaimer);
  creditos->addWidget(Label1);
  creditos->addStretch();
  // Stretch factor 1 gives the credit texts whatever width the buttons do not need. The trailing
  // stretch above keeps those texts at the top when the button column is taller.
  abajo->addLayout(creditos, 1);
  abajo->addLayout(botones);

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba);
  todo->addWidget(Line1_0);
  todo->addLayout(abajo);
  todo->addWidget(Line1_1);
  todo->setContentsMargins(18, 18, 18, 18);

  // The width is fixed before adjustSize, so the word-wrapped labels are measured at 520 pixels
  // and the height follows from them. centrar comes last because it uses the final size.
  setFixedWidth(520);
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
  adjustSize();
  centrar();
}

void frmAbout::centrar() {
  // Uses the window's own screen when it has one, otherwise the primary screen. With neither, the
  // window stays where it is.
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  if (pantalla == nullptr) return;
  const QRect r = pantalla->geometry();
  // Splits the spare space in half on each axis: a 1920×1080 screen and a 520×300 window give
  // (700, 390).
  move((r.width() - width()) / 2, (r.height() - height()) / 2);
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

bool frmAbout::GetKeyValue(platform::RegKey KeyRoot, const std::string& KeyName,
                           const std::string& SubKeyRef, std::string& KeyVal) {
  namespace reg = platform::reg;
  platform::RegistryStore& store = platform::registry();
  platform::RegKey key = 0;
  // The key is opened for reading only. If opening fails, nothing is left open and KeyVal is
  // emptied, so callers never see a stale value.
  if (store.openKeyEx(KeyRoot, KeyName, reg::kRead, key) != reg::kSuccess) {
    KeyVal.clear();
    return false;
  }
  uint32_t type = 0;
  uint32_t size = 1024;
  std::string data;
  const bool ok = store.queryValueEx(key, SubKeyRef, 0, &type, &data, &size) == reg::kSuccess;
  // The key is closed right after the single query, whatever its outcome, so each successful open
  // is paired with exactly one close.
  store.closeKey(key);
  if (!ok) {
    KeyVal.clear();
    return false;
  }
  if (type == reg::kString) {
    // The text is cut at its first NUL. If there is none, find returns npos and the whole string
    // is kept.
    KeyVal = data.substr(0, data.find('\0'));
  } else if (type == reg::kDword) {
    static const char kHex[] = "0123456789ABCDEF";
    KeyVal = "&h";
    // Bytes are written from last to first, two upper-case hex digits each: stored bytes 2A 01 00
    // 00 give &h0000012A.
    for (size_t i = data.size(); i-- > 0;) {
      const unsigned char b = static_cast<unsigned char>(data[i]);
      KeyVal += kHex[b >> 4];
      KeyVal += kHex[b & 15];
    }
  }
  return true;
}

void frmAbout::StartSysInfo() {
  namespace reg = platform::reg;
  std::string path;
  // The second key is tried only when the first cannot be read. If the first key is read but holds
  // an empty path, or its program fails to start, control goes straight to the message.
  if (GetKeyValue(reg::kLocalMachine, textos_about::kClaveMsinfo, textos_about::kValorMsinfo, path)) {
    if (!path.empty() && platform::desktop().startProgram(path, {})) return;
  } else if (GetKeyValue(reg::kLocalMachine, textos_about::kClaveUbicacion,
                         textos_about::kValorUbicacion, path)) {
    // The second location gives a folder. The program is looked up in it by file name without
    // regard to case, and it must be a regular file before it is started.
    const std::string programa = platform::findFileNoCase(path, textos_about::kFicheroMsinfo);
    if (platform::isRegularFile(programa) && platform::desktop().startProgram(programa, {})) return;
  }
  platform::desktop().message(textos_about::kSinInformacion);
}

void mostrar_acerca_de() {
  // This pointer turns null when the self-deleting window is destroyed, so a closed box is rebuilt
  // and an open one is reused.
  static QPointer<frmAbout> caja;
  if (!caja) caja = new frmAbout;
  platform::desktop().showModeless(*caja);
  // raise and activateWindow bring an already open box to the front and give it focus.
  caja->raise();
  caja->activateWindow();
}
