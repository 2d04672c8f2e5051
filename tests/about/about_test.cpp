// The about box: its controls, GetKeyValue on a registry in a temporary folder, and the
// three ways StartSysInfo can go, through the scripted desktop.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "platform/registry_store.h"
#include "platform/registry_system.h"
#include "platform/testing/scripted.h"
#include "platform/textfile.h"
#include "shell/about/frm_about.h"
#include "platform/testing/temp_dir.h"

using platform::Event;
namespace reg = platform::reg;

namespace {

// String values are stored with a trailing NUL, as a registry keeps them; GetKeyValue has to cut
// the text there.
const std::string kNul(1, '\0');
// The text the about box shows when it cannot start the system information program.
const char* const kSinInformacion = "La información del sistema no está disponible en este momento";

// A registry of the test's own, installed for its lifetime.
struct Registro {
  platform::TempDir dir;
  platform::RegSystem system;
  // Members are destroyed in reverse order, so the store goes before the temporary folder that
  // holds its file.
  std::unique_ptr<platform::RegistryStore> store;

  explicit Registro(platform::RegSystem s = {}) : system(std::move(s)) {
    store = std::make_unique<platform::RegistryStore>(dir.file("registry.txt"), system);
    platform::setRegistry(store.get());
  }
  // Uninstalling stops a later test from reaching a freed store.
  ~Registro() { platform::setRegistry(nullptr); }

  // Creates the key under local machine if it is missing, writes one value and closes the key.
  void put(const std::string& path, const std::string& name, uint32_t type, const std::string& data) {
    platform::RegKey key = 0;
    ASSERT_EQ(store->createKey(reg::kLocalMachine, path, key), reg::kSuccess);
    ASSERT_EQ(store->setValueEx(key, name, 0, type, data), reg::kSuccess);
    store->closeKey(key);
  }
};

// The scripted desktop records a start as its program path with two empty texts.
Event startEvent(const std::string& program) { return {Event::Kind::Start, program, ""}; }

}  // namespace

TEST(frmAbout, ControlsCarryTheirNamesAndTexts) {
  Registro r;
  frmAbout about;
  EXPECT_EQ(about.objectName(), "frmAbout");
  EXPECT_EQ(about.windowTitle(), QString::fromUtf8("Acerca de...."));
  for (const char* name : {"picIcon", "lblTitle", "lblDescription", "lblDisclaimer", "Label1"}) {
    auto* label = about.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    if (std::string(name) == "picIcon")
      EXPECT_EQ(label->pixmap().size(), QSize(32, 32));
    else
      EXPECT_FALSE(label->text().isEmpty()) << name;
  }
  EXPECT_NE(about.findChild<QFrame*>("Line1_0"), nullptr);
  EXPECT_NE(about.findChild<QFrame*>("Line1_1"), nullptr);
  EXPECT_EQ(about.findChild<QPushButton*>("cmdOK")->text(), QString::fromUtf8("Aceptar"));
  EXPECT_EQ(about.findChild<QPushButton*>("cmdSysInfo")->text(), QString::fromUtf8("Info. del &sistema..."));
}

TEST(frmAbout, GetKeyValueReadsTextsAndNumbers) {
  Registro r;
  r.put("Software\\Prueba", "Texto", reg::kString, "/usr/bin/info" + kNul);
  // The 13-byte literal has a NUL after "antes", and reading stops at the first NUL.
  r.put("Software\\Prueba", "Partido", reg::kString, std::string("antes\0despues", 13) + kNul);
  // A four-byte DWORD is expected back as "&h" and eight hex digits.
  r.put("Software\\Prueba", "Numero", reg::kDword, std::string("\xFF\x01\0\0", 4));
  r.put("Software\\Prueba", "Datos", reg::kBinary, "\x01\x02");
  // 1100 characters plus the NUL do not fit the 1024-byte buffer, so nothing is found.
  r.put("Software\\Prueba", "Largo", reg::kString, std::string(1100, 'x') + kNul);
  struct Case {
    const char* key;
    const char* value;
    bool found;
    const char* text;
  };
  const Case cases[] = {
      {"Software\\Prueba", "Texto", true, "/usr/bin/info"},
      {"SOFTWARE\\prueba", "texto", true, "/usr/bin/info"},
      {"Software\\Prueba", "Partido", true, "antes"},
      {"Software\\Prueba", "Numero", true, "&h000001FF"},
      {"Software\\Prueba", "Datos", true, "previo"},  // another type leaves the text alone
      {"Software\\Prueba", "Largo", false, ""},       // longer than the 1024-byte buffer
      {"Software\\Prueba", "Falta", false, ""},
      {"Software\\Falta", "Texto", false, ""},
  };
  for (const Case& c : cases) {
    // Preset so the cases that leave the text alone show it.
    std::string text = "previo";
    EXPECT_EQ(frmAbout::GetKeyValue(reg::kLocalMachine, c.key, c.value, text), c.found) << c.value;
    EXPECT_EQ(text, c.text) << c.value;
  }
}

TEST(frmAbout, GetKeyValueReadsAKeyThatRefusesWriting) {
  // The system presents this key read-only: asking for write rights would fail.
  platform::RegSystem system;
  // This key comes from the RegSystem, which the store presents read-only; the lookup below names
  // the same key.
  system.keys.push_back({reg::kLocalMachine, platform::kSysInfoKey, {{"PATH", "/usr/bin/hardinfo"}}});
  Registro r(system);
  std::string path;
  EXPECT_TRUE(frmAbout::GetKeyValue(reg::kLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path));
  EXPECT_EQ(path, "/usr/bin/hardinfo");
  // Records program starts and messages as events instead of carrying them out.
  platform::ScriptedDesktop desktop;
  frmAbout about;
  about.findChild<QPushButton*>("cmdSysInfo")->click();
  EXPECT_EQ(desktop.events, std::vector<Event>{startEvent("/usr/bin/hardinfo")});
}

TEST(frmAbout, StartSysInfoStartsTheProgramOrSaysItIsNotAvailable) {
  struct Case {
    const char* what;
    const char* path;           // the "PATH" value, or null
    const char* folder;         // the "MSINFO" folder value ("@" for the test's folder), or null
    const char* fileInFolder;   // a file put in the test's folder, or null
    bool startFails;
    const char* started;        // "@" stands for the test's folder
    bool message;
  };
  // PATH wins over the folder even when the folder holds the program. A start that cannot run is
  // still recorded, followed by the message. A file name found without regard to case keeps its
  // own spelling in the started path.
  const Case cases[] = {
      {"the PATH value", "/opt/info/sysinfo", "@", "MSINFO32.EXE", false, "/opt/info/sysinfo", false},
      {"PATH that fails to start", "/opt/info/sysinfo", "@", "MSINFO32.EXE", true, "/opt/info/sysinfo", true},
      {"an empty PATH", "", nullptr, nullptr, false, nullptr, true},
      {"the folder with the program", nullptr, "@", "msinfo32.exe", false, "@/msinfo32.exe", false},
      {"the folder without the program", nullptr, "@", nullptr, false, nullptr, true},
      {"the folder that fails to start", nullptr, "@", "MSINFO32.EXE", true, "@/MSINFO32.EXE", true},
      {"a folder that is missing", nullptr, "/no/existe", nullptr, false, nullptr, true},
      {"neither value", nullptr, nullptr, nullptr, false, nullptr, true},
  };
  for (const Case& c : cases) {
    // A fresh registry per case, so one case's values never reach the next.
    Registro r;
    const std::string folder = r.dir.file("msinfo");
    std::filesystem::create_directories(folder);
    // Replaces a leading '@' with the test's folder; "@/msinfo32.exe" becomes the folder followed
    // by "/msinfo32.exe".
    auto here = [&](const char* s) {
      std::string t = s;
      return t.front() == '@' ? folder + t.substr(1) : t;
    };
    if (c.path) r.put("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", reg::kString, std::string(c.path) + kNul);
    if (c.folder)
      r.put("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", reg::kString, here(c.folder) + kNul);
    if (c.fileInFolder) {
      ASSERT_TRUE(platform::writeFileBytes(folder + "/" + c.fileInFolder, "programa"));
    }

    platform::ScriptedDesktop desktop;
    desktop.startFails = c.startFails;
    frmAbout about;
    about.findChild<QPushButton*>("cmdSysInfo")->click();

    std::vector<Event> expected;
    if (c.started) expected.push_back(startEvent(here(c.started)));
    // The message comes after the start it follows.
    if (c.message) expected.push_back(platform::messageEvent(kSinInformacion));
    EXPECT_EQ(desktop.events, expected) << c.what;
  }
}

TEST(frmAbout, OpensWithoutBlockingOnceAndClosesWithAceptar) {
  Registro r;
  platform::ScriptedDesktop desktop;
  mostrar_acerca_de();
  mostrar_acerca_de();
  // Both calls report showing the box without blocking, yet only one frmAbout window exists, as
  // the count below checks.
  const std::vector<Event> shown(2, Event{Event::Kind::Modeless, "frmAbout", "Acerca de...."});
  EXPECT_EQ(desktop.events, shown);
  QPointer<QWidget> about;
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmAbout") {
      about = w;
      ++count;
    }
  ASSERT_EQ(count, 1);
  EXPECT_TRUE(about->isVisible());
  about->findChild<QPushButton*>("cmdOK")->click();
  // Closing posts a deferred delete; sending it deletes the box, and the QPointer becomes null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(about.isNull());
}
