#pragma once
// Everything that waits on a person or leaves the process, behind one narrow interface:
// message boxes, file dialogs, modal and modeless display of windows, the print dialog,
// printing a window's image and starting outside programs. QtDesktop shows the real thing;
// ScriptedDesktop (tests) records each call and answers from a script.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "messages.h"

class QPrinter;
class QWidget;

namespace platform {

// The answer to a question with "Sí", "No" and "Cancelar" buttons.
enum class Answer { Yes, No, Cancel };

class Desktop : public Messages {
 public:
  // A modal box with Yes, No and Cancel buttons and a question icon; closing the box is
  // Cancel.
  virtual Answer askYesNoCancel(const std::string& text, const std::string& title = kAppTitle) = 0;

  // Open and save dialogs. `filter` is in the "(*.in) (Fichero de entrada)|*.in" form,
  // "*.*" standing for every file; `fileName` is the name the dialog starts with.
  // nullopt when the user cancels. No overwrite question is asked.
  virtual std::optional<std::string> openFile(const std::string& filter,
                                              const std::string& fileName) = 0;
  virtual std::optional<std::string> saveFile(const std::string& filter,
                                              const std::string& fileName) = 0;

  // Shows a window modal over the others; returns when the window is hidden or closed.
  virtual void showModal(QWidget& window) = 0;
  // Shows a window without blocking.
  virtual void showModeless(QWidget& window) = 0;

  // Prints a document that `paint` draws on the printer it is given (false when the printer
  // could not start). With a printer installed, the print dialog for `printer` (which it
  // sets up) comes first; without one, a save dialog asks for a PDF file, proposing
  // `document` (the document's file or name) with the extension ".pdf", and the same pages
  // go into it: never over the document itself, and over any other existing file only
  // after the user says so. False when the user cancels, or (after telling the user) when
  // nothing could be printed.
  virtual bool printDocument(QPrinter& printer, const std::string& document,
                             const std::function<bool(QPrinter&)>& paint) = 0;
  // Prints the window's image on the default printer; without a printer, into a PDF file
  // chosen as for printDocument, proposed under the window's title. `inputs` are the files
  // the window shows (the series, stations and project of its run): the PDF never replaces
  // one of them. False when the user cancels, or (after telling the user) when it could not
  // be printed.
  virtual bool printWindow(QWidget& window, const std::vector<std::string>& inputs) = 0;

  // Starts a program detached with an argument list (never through a shell); false when it
  // could not be started.
  virtual bool startProgram(const std::string& program, const std::vector<std::string>& args) = 0;

  // The busy cursor over the program's windows while it waits (true), and back (false).
  // Nothing to show where there are no windows.
  virtual void setBusy(bool /*busy*/) {}
};

// The desktop in use; setDesktop also installs it as messages().
Desktop& desktop();
void setDesktop(Desktop* desktop);

// The check that a PDF file chosen for a print must pass before it is written: false (after
// telling the user) refuses it. `inputs` are the files printed or shown: the document, or a
// window's inputs. Every file passes until the program sets its rule.
using PdfCheck = std::function<bool(const std::string& path, const std::vector<std::string>& inputs)>;
void setPdfCheck(PdfCheck check);
bool pdfAllowed(const std::string& path, const std::vector<std::string>& inputs);

// The question before a save replaces an existing file: "El fichero <nombre> ya existe.
// ¿Desea reemplazarlo?", with the file's name.
std::string replaceQuestion(const std::string& path);
// True when a write of `path` replaces no file (nothing there, nor where its links lead; a
// folder is no file to replace), or when the user answers "Sí" to replaceQuestion.
bool mayReplace(Messages& messages, const std::string& path);

// A window's one file dialog: it keeps its filter and file name between uses, and a
// cancelled dialog leaves the name as it was.
struct CommonDialog {
  std::string filter;
  std::string fileName;
  // True when a file was chosen (then fileName holds it).
  bool showOpen();
  bool showSave();
};

}  // namespace platform
