/*
 * Stands in for the desktop in tests: each box, dialog, window, print, program start and busy
 * change is recorded as an event, and answers come from the queues that Script fills. When
 * realMessageBoxes or realFileDialogs is set, the real Qt box or dialog is also shown and answered
 * with the scripted choice, so the test exercises the actual widget. The constructor installs this
 * object through setDesktop and the destructor uninstalls it, so only one instance should be alive
 * at a time.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QWidget>

#include "platform/printing.h"
#include "platform/qt_desktop.h"
#include "platform/testing/eventos_reales.h"
#include "platform/testing/scripted.h"
#include "platform/testing/texto_mostrado.h"

namespace platform {
namespace {

// Runs `show`, which shows a real modal box with `text`, and clicks the box's button
// `caption` with the mouse once the box is up. The box must show the text exactly.
template <typename Show>
auto clickWhenShown(const std::string& text, const char* caption, Show show) {
  // SCOPED_TRACE adds the expected text to any failure reported in this scope, so a mismatch names
  // the box it came from.
  SCOPED_TRACE(text);
  return prueba::responder(caption, show, [&](QMessageBox& box) {
    // The text label is found by its object name; a box without that child fails the test.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    // The label is read through its accessible name, so rich-text markup is left out of the
    // comparison.
    EXPECT_EQ(prueba::texto_mostrado(*label).toStdString(), text);
  });
}

}  // namespace

ScriptedDesktop::ScriptedDesktop() { setDesktop(this); }
ScriptedDesktop::~ScriptedDesktop() { setDesktop(nullptr); }

void ScriptedDesktop::message(const std::string& text, const std::string& title) {
  // Script::message records the event and runs whileShown before any real box appears.
  Script::message(text, title);
  if (!realMessageBoxes) return;
  clickWhenShown(text, "Aceptar", [&] {
    // The lambda returns 0 only so that clickWhenShown has a value to return.
    QtDesktop().message(text, title);
    return 0;
  });
}

bool ScriptedDesktop::ask(const std::string& text, const std::string& title) {
  const bool yes = Script::ask(text, title);
  if (!realMessageBoxes) return yes;
  // The real box's result is returned, so the button caption must match the scripted answer for
  // the test to see it.
  return clickWhenShown(text, yes ? "Sí" : "No", [&] { return QtDesktop().ask(text, title); });
}

Answer ScriptedDesktop::askYesNoCancel(const std::string& text, const std::string& title) {
  const Answer a = Script::askYesNoCancel(text, title);
  if (!realMessageBoxes) return a;
  // Any answer other than Yes or No clicks "Cancelar".
  const char* caption = a == Answer::Yes ? "Sí" : a == Answer::No ? "No" : "Cancelar";
  return clickWhenShown(text, caption, [&] { return QtDesktop().askYesNoCancel(text, title); });
}

std::optional<std::string> ScriptedDesktop::openFile(const std::string& filter,
                                                     const std::string& fileName) {
  // Records the event and takes the next scripted path; nullopt stands for a cancelled dialog.
  const auto chosen = file(Event::Kind::Open, filter, fileName);
  if (!realFileDialogs) return chosen;
  return prueba::responder_fichero(chosen, [&] { return QtDesktop().openFile(filter, fileName); });
}

std::optional<std::string> ScriptedDesktop::saveFile(const std::string& filter,
                                                     const std::string& fileName) {
  const auto chosen = file(Event::Kind::Save, filter, fileName);
  if (!realFileDialogs) return chosen;
  return prueba::responder_fichero(chosen, [&] { return QtDesktop().saveFile(filter, fileName); });
}

void ScriptedDesktop::showModal(QWidget& window) {
  events.push_back({Event::Kind::Modal, window.objectName().toStdString(),
                    window.windowTitle().toStdString()});
  window.show();
  if (!modalHandlers.empty()) {
    // The handler is taken off the queue before it runs, so a modal window it opens gets the next
    // handler; with the queue empty, the window stays shown untouched.
    auto handler = std::move(modalHandlers.front());
    modalHandlers.pop_front();
    handler(window);
  }
}

void ScriptedDesktop::showModeless(QWidget& window) {
  events.push_back({Event::Kind::Modeless, window.objectName().toStdString(),
                    window.windowTitle().toStdString()});
  window.show();
}

bool ScriptedDesktop::printDocument(QPrinter& printer, const std::string& document, const PaintPages& paint) {
  if (!printerInstalled) return printToPdf(*this, printer, document, paint);
  // The print dialog is scripted as a file choice whose path becomes the PDF output; nullopt means
  // cancelled, which returns false.
  const auto pdf = file(Event::Kind::PrintDialog, "", printer.docName().toStdString());
  if (!pdf) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(*pdf));
  return paintOrTell(*this, &printer, paint);
}

bool ScriptedDesktop::printWindow(QWidget& window, const std::vector<std::string>& inputs) {
  events.push_back({Event::Kind::Print, window.objectName().toStdString(),
                    window.windowTitle().toStdString()});
  if (!printerInstalled) return printWindowToPdf(*this, window, inputs);
  return !printFails;
}

bool ScriptedDesktop::startProgram(const std::string& program, const std::vector<std::string>& args) {
  std::string joined = program;
  // For example, program "x" with args {"a","b"} is recorded as "x|a|b".
  for (const auto& a : args) joined += "|" + a;
  events.push_back({Event::Kind::Start, joined, ""});
  return !startFails;
}

void ScriptedDesktop::setBusy(bool busy) { events.push_back({Event::Kind::Busy, "", busy ? "on" : "off"}); }

}  // namespace platform
