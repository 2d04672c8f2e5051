#include "textfile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

bool writeAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Opens without ever blocking on a pipe or device, then refuses anything that is not a
// regular file.
int openRegular(const std::string& path, int flags) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return -1;
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int openRegularForWrite(const std::string& path, int extraFlags) {
  return openRegular(path, O_WRONLY | O_CREAT | extraFlags);
}

}  // namespace

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool canReadFile(const std::string& path) {
  const int fd = openRegular(path, O_RDONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

namespace {

FileStamp stampOf(const struct stat& st) {
  return {{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)},
          static_cast<unsigned long long>(st.st_size),
          static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

// Reads the open file to its end, sized by its stat so that a large file is read in place.
bool readAll(int fd, const struct stat& st, std::string& bytes) {
  bytes.clear();
  bytes.resize(static_cast<size_t>(st.st_size) + 1);  // one more: the end shows as a read of 0
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return true;
}

}  // namespace

std::optional<std::string> readFileBytes(const std::string& path) {
  FileStamp stamp{};
  return readFileBytes(path, stamp);
}

std::optional<std::string> readFileBytes(const std::string& path, FileStamp& stamp) {
  const int fd = openRegular(path, O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  bool read = false;
  // A writer may be at work on the file: the stamp is the file's when it was the same before
  // the read and after it; else, after the last try, the one from before the read, so that
  // the file shows as changed since.
  for (int tries = 0; tries < 4; ++tries) {
    struct stat before {}, after {};
    if (::fstat(fd, &before) != 0 || ::lseek(fd, 0, SEEK_SET) != 0 || !readAll(fd, before, bytes) ||
        ::fstat(fd, &after) != 0) {
      read = false;
      break;
    }
    read = true;
    stamp = stampOf(before);
    if (stampOf(after) == stamp) break;
  }
  ::close(fd);
  if (!read) return std::nullopt;
  return bytes;
}

bool writeFileBytes(const std::string& path, std::string_view bytes) { return writeFileAtomic(path, bytes); }

bool appendFileBytes(const std::string& path, std::string_view bytes) {
  const int fd = openRegularForWrite(path, O_APPEND);
  if (fd < 0) return false;
  const bool ok = writeAll(fd, bytes);
  return (::close(fd) == 0) && ok;
}

std::string writeTarget(const std::string& path) {
  std::string p = path;
  // A loop of links stops here; opening the result then fails as it should.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0) return p;
    link.resize(static_cast<size_t>(n));
    if (!link.empty() && link[0] == '/') {
      p = link;
    } else {
      const size_t slash = p.find_last_of('/');
      p = (slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) + link;
    }
  }
  return p;
}

std::string tempPathFor(const std::string& target) {
  const size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  return folder + "." + name + ".brisalde-tmp";
}

namespace {

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t processUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

void syncFolder(const std::string& path) {
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

// Opens the temporary file of `target` locked, so that two writers of one file take turns;
// a file left by a write that was killed is reused, then renamed away.
int openTemp(const std::string& tmp, mode_t mode) {
  for (int tries = 0; tries < 8; ++tries) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    struct stat held {}, named {};
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::lstat(tmp.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      return fd;
    // Another writer renamed it meanwhile: start again on a fresh one.
    ::close(fd);
  }
  return -1;
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path) : target_(writeTarget(path)), temp_(tempPathFor(target_)) {
  struct stat st {};
  exists_ = ::stat(target_.c_str(), &st) == 0;
  if (exists_ && (!S_ISREG(st.st_mode) || ::access(target_.c_str(), W_OK) != 0)) return;
  mode_ = st.st_mode & 07777;
  uid_ = st.st_uid;
  gid_ = st.st_gid;
  fd_ = openTemp(temp_, 0600);
  ok_ = fd_ >= 0 && ::ftruncate(fd_, 0) == 0;
}

AtomicFile::~AtomicFile() {
  if (fd_ < 0) return;
  ::unlink(temp_.c_str());
  ::close(fd_);
}

bool AtomicFile::write(std::string_view bytes) {
  ok_ = ok_ && writeAll(fd_, bytes);
  return ok_;
}

bool AtomicFile::commit() {
  // The file keeps its permission bits and, where allowed, its owner; a new one gets the
  // usual bits less the process's mask.
  bool ok = ok_ && ::fchmod(fd_, exists_ ? mode_ : (0666 & ~processUmask())) == 0;
  if (ok && exists_ && ::geteuid() == 0) (void)!::fchown(fd_, uid_, gid_);
  ok = ok && ::fsync(fd_) == 0;
  if (ok) ok = std::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) return false;  // the destructor removes the temporary file
  ::close(fd_);
  fd_ = -1;
  syncFolder(target_);
  return true;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
  AtomicFile file(path);
  return file.write(bytes) && file.commit();
}

std::optional<FileId> fileId(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileId{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

std::optional<FileStamp> fileStamp(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return stampOf(st);
}

bool sameFile(const std::string& a, const std::string& b) {
  const auto ia = fileId(a);
  return ia && ia == fileId(b);
}

bool probeWritable(const std::string& path, bool* created) {
  if (created) *created = false;
  const bool existed = fileId(path).has_value();
  // No O_TRUNC: the check proves the path writable without emptying the file.
  const int fd = openRegularForWrite(path, 0);
  if (fd < 0) return false;
  ::close(fd);
  if (created) *created = !existed;
  return true;
}

}  // namespace platform
