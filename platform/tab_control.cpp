#include "platform/tab_control.h"

#include <QTabBar>

namespace platform {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
  auto* barra = new QTabBar(this);
  // Connected before the tab widget connects its own handler, so it runs while the page being
  // left is still the current one.
  connect(barra, &QTabBar::currentChanged, this, [this, barra] {
    QWidget* pagina = currentWidget();
    QWidget* foco = window()->focusWidget();
    if (pagina && foco && pagina->isAncestorOf(foco)) barra->setFocus(Qt::OtherFocusReason);
  });
  setTabBar(barra);
  barra->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace platform
