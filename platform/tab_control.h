#pragma once
// A tab control as the desktop's: a click on a tab gives the focus to the tab control, and
// showing another page never moves the focus into a control of a page. When the focus is on
// the page being left (Ctrl+Tab in a box, the program showing another page), the tab control
// takes it before the page changes, so no box gets it without the user, and coming back to a
// page does not hand it back to the control that had it there last.

#include <QTabWidget>

namespace platform {

class TabControl : public QTabWidget {
 public:
  explicit TabControl(QWidget* parent = nullptr);
};

}  // namespace platform
