/*
 * Keeps the Messages that the program installs, and a fallback that writes every box to standard
 * error, where a question is printed with "(No)" and answered false.
 */
#include "messages.h"

#include <cstdio>

namespace platform {
namespace {

class StderrMessages : public Messages {
 public:
  void message(const std::string& text, const std::string& title) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
  bool ask(const std::string& text, const std::string& title) override {
    std::fprintf(stderr, "%s: %s (No)\n", title.c_str(), text.c_str());
    return false;
  }
};

// Not owned. A null, as setMessages(nullptr) gives, selects the fallback.
Messages* g_messages = nullptr;

}  // namespace

std::string cannotWriteMessage(const std::string& path) {
  return "No se puede abrir " + path +
         " para escritura.\r\n Compruebe que el path es correcto y que el fichero no existe o si existe no este \r\n protegido contra escritura.";
}

Messages& messages() {
  static StderrMessages fallback;
  return g_messages ? *g_messages : fallback;
}

void setMessages(Messages* m) { g_messages = m; }

}  // namespace platform
