// A Qt generic plugin for timing start-up (scripts/bench.sh): loaded into an unchanged
// program through QT_QPA_GENERIC_PLUGINS, it ends the process as soon as the first window
// has been exposed and painted, so the run's wall time is the start-up time. A run that shows
// no window within 10 s is ended by SIGALRM.

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWindow>
#include <unistd.h>

namespace {

class Vigia : public QObject {
 public:
  Vigia() {
    QCoreApplication::instance()->installEventFilter(this);
    ::alarm(10);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Expose && o->isWindowType() && static_cast<QWindow*>(o)->isExposed()) {
      // Queued, so that the expose (and the paint it starts) is handled first.
      QMetaObject::invokeMethod(this, [] { ::_exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

class Arranque : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "arranque.json")
 public:
  QObject* create(const QString&, const QString&) override { return new Vigia; }
};

#include "arranque.moc"
