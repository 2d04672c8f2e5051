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

Messages* g_messages = nullptr;

}  // namespace

Messages& messages() {
  static StderrMessages fallback;
  return g_messages ? *g_messages : fallback;
}

void setMessages(Messages* m) { g_messages = m; }

}  // namespace platform
