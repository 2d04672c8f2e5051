#pragma once
// Test doubles for the message and desktop interfaces: every call is recorded in order
// with its texts, and answers come from a script. A call with no scripted answer is a test
// failure (and answers No or Cancel).

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/messages.h"

namespace platform {

struct Event {
  enum class Kind { Message, Ask, Open, Save, Modal, Modeless, Print, Start, AskYesNoCancel, PrintDialog, Busy };
  Kind kind;
  // Message, Ask and AskYesNoCancel: the title and the text. Open and Save: the file name
  // the dialog started with and the filter. Modal, Modeless, Print: the window's object
  // name and its title. Start: the program and its arguments joined by "|". PrintDialog:
  // the document's name. Busy: "on" or "off" as text.
  std::string title;
  std::string text;
  bool operator==(const Event&) const = default;
};

Event messageEvent(std::string text, std::string title = kAppTitle);
Event askEvent(std::string text, std::string title = kAppTitle);
Event askYesNoCancelEvent(std::string text, std::string title = kAppTitle);
void PrintTo(const Event& e, std::ostream* os);

// The recorder and script shared by both doubles.
class Script {
 public:
  std::vector<Event> events;
  std::deque<bool> answers;                        // for ask()
  std::deque<Answer> choices;                      // for askYesNoCancel()
  // For open and save, and for the print dialog (the PDF file printed to); nullopt cancels.
  std::deque<std::optional<std::string>> files;

  // Runs with the text of each message box while it is shown (before the program goes on),
  // so a test can see what the program has left on disk at that moment.
  std::function<void(const std::string& text)> whileShown;

  void answerYes() { answers.push_back(true); }
  void answerNo() { answers.push_back(false); }
  void answer(Answer a) { choices.push_back(a); }
  void chooseFile(std::string path) { files.push_back(std::move(path)); }
  void cancelFile() { files.push_back(std::nullopt); }

  // The texts of the message and question boxes, in order.
  std::vector<std::string> messageTexts() const;
  // True when every scripted answer was used.
  bool exhausted() const { return answers.empty() && choices.empty() && files.empty(); }

  void message(const std::string& text, const std::string& title);
  bool ask(const std::string& text, const std::string& title);
  Answer askYesNoCancel(const std::string& text, const std::string& title);
  std::optional<std::string> file(Event::Kind kind, const std::string& filter, const std::string& name);
};

class ScriptedMessages : public Messages, public Script {
 public:
  // Installs itself as messages() for its lifetime.
  ScriptedMessages();
  ~ScriptedMessages() override;
  void message(const std::string& text, const std::string& title = kAppTitle) override {
    Script::message(text, title);
  }
  bool ask(const std::string& text, const std::string& title = kAppTitle) override {
    return Script::ask(text, title);
  }
};

class ScriptedDesktop : public Desktop, public Script {
 public:
  // Installs itself as desktop() and messages() for its lifetime.
  ScriptedDesktop();
  ~ScriptedDesktop() override;

  // What happens while a window is shown modal: the next handler runs with the window
  // shown, then showModal returns. With no handler the window stays shown and showModal
  // returns at once.
  std::deque<std::function<void(QWidget&)>> modalHandlers;
  // Programs that fail to start.
  bool startFails = false;
  bool printFails = false;
  // Whether a printer is installed.
  bool printerInstalled = true;

  // Message and question boxes shown as Qt's real modal boxes (QtDesktop), where the focus
  // and the window's activation matter: each is recorded as usual, and a timer answers it
  // from the script by clicking its button ("Aceptar", "Sí", "No" or "Cancelar").
  bool realMessageBoxes = false;
  // Open and save dialogs shown as Qt's real file dialogs (QtDesktop): each is recorded as
  // usual, and the scripted file is typed into the dialog's name box (or the dialog is
  // cancelled); what the dialog returns is the answer.
  bool realFileDialogs = false;

  void message(const std::string& text, const std::string& title = kAppTitle) override;
  bool ask(const std::string& text, const std::string& title = kAppTitle) override;
  Answer askYesNoCancel(const std::string& text, const std::string& title = kAppTitle) override;
  std::optional<std::string> openFile(const std::string& filter, const std::string& fileName) override;
  std::optional<std::string> saveFile(const std::string& filter, const std::string& fileName) override;
  void showModal(QWidget& window) override;
  void showModeless(QWidget& window) override;
  // With a printer, the print dialog prints to the PDF file the script chooses. Without
  // one, both ways print to a PDF file too, through the save dialog as the real desktop.
  bool printDocument(QPrinter& printer, const std::string& document,
                     const std::function<bool(QPrinter&)>& paint) override;
  bool printWindow(QWidget& window, const std::vector<std::string>& inputs) override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
  void setBusy(bool busy) override;
};

}  // namespace platform
