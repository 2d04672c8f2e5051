/*
 * Builds the events that tests compare, prints them readably in gtest failures, and answers
 * Script's questions and file dialogs from FIFO queues. Each call records its event before
 * answering. When a queue is empty, the call adds a non-fatal failure and returns a refusal, so
 * the test keeps running. ScriptedMessages installs itself through setMessages for its lifetime.
 */
#include <gtest/gtest.h>

#include "platform/testing/scripted.h"

namespace platform {

Event messageEvent(std::string text, std::string title) {
  // Event fields are in the order kind, title, text.
  return {Event::Kind::Message, std::move(title), std::move(text)};
}

Event askEvent(std::string text, std::string title) {
  return {Event::Kind::Ask, std::move(title), std::move(text)};
}

Event askYesNoCancelEvent(std::string text, std::string title) {
  return {Event::Kind::AskYesNoCancel, std::move(title), std::move(text)};
}

void PrintTo(const Event& e, std::ostream* os) {
  // The array is indexed by the kind's integer value, so its order must match Event::Kind's.
  static const char* names[] = {"Message", "Ask",   "Open",           "Save",       "Modal",
                                "Modeless", "Print", "Start", "AskYesNoCancel", "PrintDialog", "Busy"};
  *os << names[static_cast<int>(e.kind)] << "{\"" << e.title << "\", \"" << e.text << "\"}";
}

std::vector<std::string> Script::messageTexts() const {
  std::vector<std::string> out;
  for (const Event& e : events)
    if (e.kind == Event::Kind::Message || e.kind == Event::Kind::Ask || e.kind == Event::Kind::AskYesNoCancel)
      out.push_back(e.text);
  return out;
}

void Script::message(const std::string& text, const std::string& title) {
  events.push_back(messageEvent(text, title));
  // The hook runs after the event is recorded, while the message counts as shown.
  if (whileShown) whileShown(text);
}

bool Script::ask(const std::string& text, const std::string& title) {
  events.push_back(askEvent(text, title));
  if (answers.empty()) {
    ADD_FAILURE() << "unexpected question: " << title << ": " << text;
    return false;
  }
  const bool a = answers.front();
  answers.pop_front();
  return a;
}

Answer Script::askYesNoCancel(const std::string& text, const std::string& title) {
  events.push_back(askYesNoCancelEvent(text, title));
  if (choices.empty()) {
    ADD_FAILURE() << "unexpected question: " << title << ": " << text;
    // With no scripted choice left, the question is answered Cancel.
    return Answer::Cancel;
  }
  const Answer a = choices.front();
  choices.pop_front();
  return a;
}

std::optional<std::string> Script::file(Event::Kind kind, const std::string& filter,
                                        const std::string& name) {
  // The name goes in the title slot and the filter in the text slot.
  events.push_back({kind, name, filter});
  if (files.empty()) {
    ADD_FAILURE() << "unexpected file dialog, filter " << filter;
    return std::nullopt;
  }
  auto f = files.front();
  files.pop_front();
  return f;
}

ScriptedMessages::ScriptedMessages() { setMessages(this); }
ScriptedMessages::~ScriptedMessages() { setMessages(nullptr); }

}  // namespace platform
