#pragma once
// A temporary folder of the test's own, removed at the end.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace platform {

class TempDir {
 public:
  // In the system's temporary folder.
  TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
  // In `base`.
  explicit TempDir(const std::filesystem::path& base) {
    static std::atomic<int> counter{0};
    path_ = base / ("brisalde_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // A base in memory (/dev/shm) where the system has one, else the system's temporary folder:
  // for tests of many synced writes, which take seconds on a disk.
  static std::filesystem::path inMemory() {
    if (::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }

  std::string str() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace platform
