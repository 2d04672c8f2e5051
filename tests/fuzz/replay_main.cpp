// Runs a fuzz harness once on each file of the folders (or files) it is given, in name
// order: the corpus and the reproducers, replayed without a fuzzing engine. A fault stops
// it as a crash (the sanitizers abort); otherwise it says how many inputs it ran.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<std::string> entradas;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    if (fs::is_directory(argv[i], ec)) {
      std::vector<std::string> dentro;
      for (const auto& e : fs::directory_iterator(argv[i], ec))
        if (e.is_regular_file(ec)) dentro.push_back(e.path().string());
      std::sort(dentro.begin(), dentro.end());
      entradas.insert(entradas.end(), dentro.begin(), dentro.end());
    } else if (fs::is_regular_file(argv[i], ec)) {
      entradas.emplace_back(argv[i]);
    } else {
      std::fputs((std::string("no existe: ") + argv[i] + "\n").c_str(), stderr);
      return 2;
    }
  }
  for (const std::string& ruta : entradas) {
    const auto bytes = platform::readFileBytes(ruta);
    if (!bytes) {
      std::fputs(("no se lee: " + ruta + "\n").c_str(), stderr);
      return 2;
    }
    std::fputs((ruta + "\n").c_str(), stderr);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
  }
  std::fputs((std::to_string(entradas.size()) + " inputs run\n").c_str(), stdout);
  return entradas.empty() ? 1 : 0;
}
