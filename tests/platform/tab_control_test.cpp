// The tab control with real clicks and keys: however the page changes, the focus never goes
// into a page by itself.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/tab_control.h"
#include "platform/testing/eventos_reales.h"

namespace platform {
namespace {

// A box outside the tab control and one box on each of its two pages.
struct Window {
  QWidget w;
  QLineEdit* outside = new QLineEdit(&w);
  TabControl* tabs = new TabControl(&w);
  QLineEdit* page[2] = {new QLineEdit, new QLineEdit};

  Window() {
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(outside);
    layout->addWidget(tabs);
    for (QLineEdit* box : page) {
      auto* p = new QWidget;
      (new QVBoxLayout(p))->addWidget(box);
      tabs->addTab(p, "p");
    }
    prueba::activar(w);
  }
  QWidget* focus() const { return w.focusWidget(); }
};

TEST(TabControl, APageSwitchLeavesTheFocusOnTheTabs) {
  Window win;
  QTabBar* bar = win.tabs->tabBar();
  prueba::pulsar(*win.page[0]);
  ASSERT_EQ(win.focus(), win.page[0]);
  // A click on a tab takes the focus; coming back to a page gives its box nothing.
  prueba::pulsar_pestaña(*win.tabs, 1);
  EXPECT_EQ(win.focus(), bar);
  prueba::pulsar_pestaña(*win.tabs, 0);
  EXPECT_EQ(win.focus(), bar);
  // Ctrl+Tab in a box, and the program, move the focus from the page left to the tabs.
  prueba::pulsar(*win.page[0]);
  prueba::tecla(win.w, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(win.tabs->currentIndex(), 1);
  EXPECT_EQ(win.focus(), bar);
  prueba::pulsar(*win.page[1]);
  win.tabs->setCurrentIndex(0);
  EXPECT_EQ(win.focus(), bar);
  win.tabs->setCurrentIndex(1);
  EXPECT_EQ(win.focus(), bar);
  // A focus outside the pages stays where it is.
  prueba::pulsar(*win.outside);
  win.tabs->setCurrentIndex(0);
  EXPECT_EQ(win.focus(), win.outside);
}

}  // namespace
}  // namespace platform
