#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

#include "platform/focus_checks.h"
#include "platform/testing/eventos_reales.h"
#include "platform/testing/scripted.h"

namespace platform {
namespace {

// A window with a checked box, a free box and a button; the check refuses while `refuse`.
struct Window {
  QWidget w;
  QLineEdit* checked = new QLineEdit(&w);
  QLineEdit* free = new QLineEdit(&w);
  QPushButton* button = new QPushButton("b", &w);
  bool refuse = false;
  bool ask = false;  // the check asks the user instead
  std::vector<std::string> log;
  std::unique_ptr<FocusChecks> checks;

  Window() {
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(checked);
    layout->addWidget(free);
    layout->addWidget(button);
    FocusChecks::Hooks hooks;
    hooks.checked = [this](QLineEdit* c) { return c == checked; };
    hooks.check = [this](QLineEdit*) {
      log.push_back("check");
      return ask ? desktop().ask("¿Dejar la caja?") : !refuse;
    };
    hooks.gotFocus = [this](QLineEdit* c) { log.push_back(c == checked ? "in" : "in-free"); };
    hooks.lostFocus = [this](QLineEdit*) { log.push_back("out"); };
    checks = std::make_unique<FocusChecks>(w, std::move(hooks));
    w.show();
    QApplication::setActiveWindow(&w);
    checked->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    log.clear();
  }
};

TEST(FocusChecks, TabRunsTheCheckOnceAndARefusalKeepsTheFocus) {
  Window win;
  win.refuse = true;
  QTest::keyClick(win.checked, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(win.w.focusWidget(), win.checked);
  EXPECT_EQ(win.log, (std::vector<std::string>{"check"}));

  win.refuse = false;
  win.log.clear();
  QTest::keyClick(win.checked, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(win.w.focusWidget(), win.free);
  EXPECT_EQ(win.log, (std::vector<std::string>{"check", "out", "in-free"}));
}

TEST(FocusChecks, APressOnAnotherControlIsSwallowedWhenRefused) {
  Window win;
  // Through the native window, as a real press arrives.
  const QPoint onFree = win.free->mapTo(&win.w, QPoint(5, 5));
  const QPoint onButton = win.button->mapTo(&win.w, QPoint(5, 5));
  int clicks = 0;
  QObject::connect(win.button, &QPushButton::clicked, [&] { ++clicks; });
  win.refuse = true;
  QTest::mouseClick(win.w.windowHandle(), Qt::LeftButton, {}, onFree);
  QTest::mouseClick(win.w.windowHandle(), Qt::LeftButton, {}, onButton);
  QApplication::processEvents();
  EXPECT_EQ(win.w.focusWidget(), win.checked);
  EXPECT_EQ(clicks, 0);  // the click waits for the check: refused, it never happens
  EXPECT_EQ(win.log, (std::vector<std::string>{"check", "check"}));

  win.refuse = false;
  win.log.clear();
  QTest::mouseClick(win.w.windowHandle(), Qt::LeftButton, {}, onButton);
  QApplication::processEvents();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(win.log, (std::vector<std::string>{"check", "out"}));
}

TEST(FocusChecks, AFocusLossByAnyOtherMeansPutsTheFocusBack) {
  Window win;
  win.refuse = true;
  win.free->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(win.w.focusWidget(), win.checked);
  EXPECT_EQ(win.log.front(), "check");
}

TEST(FocusChecks, PopupsRunNoCheckAndLeaveRunsTheCheckAndTheLeave) {
  Window win;
  win.refuse = true;
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(win.checked, &popup);
  EXPECT_TRUE(win.log.empty());
  EXPECT_FALSE(win.checks->leave(win.checked));
  win.refuse = false;
  EXPECT_TRUE(win.checks->leave(win.checked));
  EXPECT_EQ(win.log, (std::vector<std::string>{"check", "check", "out"}));
}

// A real question takes the activation from the window: the Tab's move after "Sí" comes
// without focus events while the window is still inactive, and the leave and the entry
// still run; after "No" the box keeps the focus and its entry does not run again when the
// window is active again. How soon the X server gives the window its activation back, before
// or after the move, varies with the machine's load: the outcome must be the same either way.
TEST(FocusChecks, ARealQuestionLeavesTheWindowInactiveAndTheMoveStillRuns) {
  ScriptedDesktop desktop;
  desktop.realMessageBoxes = true;
  Window win;
  prueba::activar(win.w);
  win.log.clear();
  win.ask = true;
  desktop.answerNo();
  QTest::keyClick(win.checked, Qt::Key_Tab);
  prueba::esperar();
  EXPECT_EQ(win.w.focusWidget(), win.checked);
  prueba::activar(win.w);
  EXPECT_EQ(win.log, (std::vector<std::string>{"check"}));

  desktop.answerYes();
  QTest::keyClick(win.checked, Qt::Key_Tab);
  prueba::esperar();
  EXPECT_EQ(win.w.focusWidget(), win.free);
  EXPECT_EQ(win.log, (std::vector<std::string>{"check", "check", "out", "in-free"}));
  EXPECT_TRUE(desktop.exhausted());
}

// A press that moves the focus while the window is inactive: the entry runs after it.
TEST(FocusChecks, APressOnAnInactiveWindowRunsTheEntry) {
  Window win;
  win.free->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  win.log.clear();
  {
    QWidget other;
    prueba::activar(other);
  }
  prueba::esperar();
  ASSERT_FALSE(win.w.isActiveWindow());
  prueba::pulsar(*win.checked);
  EXPECT_EQ(win.w.focusWidget(), win.checked);
  EXPECT_EQ(win.log, (std::vector<std::string>{"in"}));
  prueba::activar(win.w);
  EXPECT_EQ(win.log, (std::vector<std::string>{"in"}));
}

// A text the program sets in the box with the focus counts as its unchanged text; the
// user's typing does not, nor a text set in a box without the focus.
TEST(FocusChecks, AProgramTextInTheBoxWithTheFocusIsItsUnchangedText) {
  Window win;
  win.checked->setText("1990");
  EXPECT_EQ(win.log, (std::vector<std::string>{"in"}));
  QTest::keyClicks(win.checked, "5");
  win.checked->insert("6");
  EXPECT_EQ(win.log, (std::vector<std::string>{"in"}));
  win.checked->clear();
  EXPECT_EQ(win.log, (std::vector<std::string>{"in", "in"}));
  win.free->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  win.log.clear();
  win.checked->setText("1");
  EXPECT_TRUE(win.log.empty());
}

}  // namespace
}  // namespace platform
