#pragma once
// An exclusive lock that processes take on a folder, so that one at a time works with the
// files in it (the engines' exchange files in the program's folder). The lock is the
// folder's own (flock on the folder): no file is added to it, and a process that ends or is
// killed lets it go.

#include <chrono>
#include <functional>
#include <string>

namespace platform {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() { release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of `folder`, trying again until `wait` has passed; `waiting` is called
  // once, when the lock is found held and the wait begins. False when another process still
  // holds it then. A folder that cannot be locked at all (a file system without locks) is
  // taken without one: true.
  bool acquire(const std::string& folder, std::chrono::milliseconds wait,
               const std::function<void()>& waiting = {});
  bool held() const { return fd_ >= 0; }
  void release();

 private:
  int fd_ = -1;
};

}  // namespace platform
