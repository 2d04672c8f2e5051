#pragma once
// Message boxes as the computations see them: no toolkit behind this header. The windows'
// implementation shows real boxes; tests use a scripted double.

#include <string>

namespace platform {

// The title of every box that names none of its own.
inline constexpr const char* kAppTitle = "Brisalde";

class Messages {
 public:
  virtual ~Messages() = default;
  // A modal box with an OK button.
  virtual void message(const std::string& text, const std::string& title = kAppTitle) = 0;
  // A modal box with Yes and No buttons and a question icon; true for Yes.
  virtual bool ask(const std::string& text, const std::string& title = kAppTitle) = 0;
};

}  // namespace platform

namespace platform {

// The message for a file that cannot be written, naming it as given: "No se puede abrir
// <fichero> para escritura." and the advice after it. The tools' write check and every
// other write that fails say the same.
std::string cannotWriteMessage(const std::string& path);

// The boxes in use: the program installs its windows' implementation at start-up, tests a
// scripted double. Before either, messages go to standard error and questions answer No.
Messages& messages();
void setMessages(Messages* messages);

}  // namespace platform
