#include "platform/window_setup.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace platform {

QString oneLine(const QString& text) {
  QString line;
  line.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    line += (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
  }
  return line;
}

namespace {

constexpr const char* kOneLine = "brisalde_one_line";

// Puts the box's text back on one line, the cursor where it was among the characters.
void keepOnOneLine(QLineEdit& box) {
  const QString text = box.text();
  if (!text.contains(u'\r') && !text.contains(u'\n')) return;
  const int cursor = static_cast<int>(oneLine(text.left(box.cursorPosition())).size());
  const bool modified = box.isModified();
  box.setText(oneLine(text));
  box.setModified(modified);
  box.setCursorPosition(cursor);
}

// Watches every text box of the application from the first event it receives, which comes
// while it is being built (its editing part is added as a child: ChildAdded), so that no
// text reaches it unwatched; a box's polish before it first shows is the fallback.
class OneLineBoxes : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ChildAdded && type != QEvent::Polish) return false;
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->property(kOneLine).toBool()) {
      box->setProperty(kOneLine, true);
      QObject::connect(box, &QLineEdit::textChanged, box, [box] { keepOnOneLine(*box); });
      keepOnOneLine(*box);
    }
    return false;
  }
};

void installOneLineBoxes() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new OneLineBoxes(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installOneLineBoxes)

void centerOnScreen(QWidget& window) {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect area = pantalla->geometry();
    window.move((area.width() - window.width()) / 2, (area.height() - window.height()) / 2);
  }
}

QMenu* addNamedMenu(QMenuBar& bar, const QString& text, const QString& name) {
  QMenu* menu = bar.addMenu(text);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

QAction* addNamedAction(QMenu& menu, const QString& text, const QString& name, QObject& receiver,
                        std::function<void()> handler) {
  QAction* action = menu.addAction(text);
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, &receiver, [handler = std::move(handler)] { handler(); });
  return action;
}

}  // namespace platform
