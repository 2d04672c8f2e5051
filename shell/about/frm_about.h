#pragma once
// frmAbout: the about box. It presents the product and starts the system-information
// program, whose place it looks up in the registry.

#include <QWidget>
#include <string>

#include "platform/registry_store.h"

class QLabel;
class QFrame;
class QPushButton;

class frmAbout : public QWidget {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

  // Reads the value SubKeyRef of KeyRoot\KeyName (the key opened for reading only) into
  // KeyVal: a text as it is, a 32-bit number as "&h" and eight hexadecimal digits; another
  // type leaves KeyVal alone. False, with KeyVal empty, when the key or value cannot be read.
  static bool GetKeyValue(platform::RegKey KeyRoot, const std::string& KeyName,
                          const std::string& SubKeyRef, std::string& KeyVal);
  // Starts the system-information program, or tells the user it is not available.
  void StartSysInfo();

 public slots:
  void cmdOK_Click();
  void cmdSysInfo_Click();

 private:
  void centrar();

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblDescription;
  QLabel* lblDisclaimer;
  QLabel* Label1;
  QFrame* Line1_0;
  QFrame* Line1_1;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;
};

// "Acerca de ..." of the splash window: shows the about box without blocking (the one
// already open, when there is one).
void mostrar_acerca_de();
