#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

#include "platform/focus_checks.h"

namespace platform {
namespace {

// A window with a checked box, a free box and a button; the check refuses while `refuse`.
struct Window {
  QWidget w;
  QLineEdit* checked = new QLineEdit(&w);
  QLineEdit* free = new QLineEdit(&w);
  QPushButton* button = new QPushButton("b", &w);
  bool refuse = false;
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
      return !refuse;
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

}  // namespace
}  // namespace platform
