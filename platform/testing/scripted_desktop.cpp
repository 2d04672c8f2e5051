#include <QPrinter>
#include <QWidget>

#include "platform/testing/scripted.h"

namespace platform {

ScriptedDesktop::ScriptedDesktop() { setDesktop(this); }
ScriptedDesktop::~ScriptedDesktop() { setDesktop(nullptr); }

std::optional<std::string> ScriptedDesktop::openFile(const std::string& filter,
                                                     const std::string& fileName) {
  return file(Event::Kind::Open, filter, fileName);
}

std::optional<std::string> ScriptedDesktop::saveFile(const std::string& filter,
                                                     const std::string& fileName) {
  return file(Event::Kind::Save, filter, fileName);
}

void ScriptedDesktop::showModal(QWidget& window) {
  events.push_back({Event::Kind::Modal, window.objectName().toStdString(),
                    window.windowTitle().toStdString()});
  window.show();
  if (!modalHandlers.empty()) {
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

bool ScriptedDesktop::choosePrinter(QPrinter& printer) {
  const auto pdf = file(Event::Kind::PrintDialog, "", printer.docName().toStdString());
  if (!pdf) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(*pdf));
  return true;
}

bool ScriptedDesktop::printWindow(QWidget& window) {
  events.push_back({Event::Kind::Print, window.objectName().toStdString(),
                    window.windowTitle().toStdString()});
  return !printFails;
}

bool ScriptedDesktop::startProgram(const std::string& program, const std::vector<std::string>& args) {
  std::string joined = program;
  for (const auto& a : args) joined += "|" + a;
  events.push_back({Event::Kind::Start, joined, ""});
  return !startFails;
}

void ScriptedDesktop::setBusy(bool busy) { events.push_back({Event::Kind::Busy, "", busy ? "on" : "off"}); }

}  // namespace platform
