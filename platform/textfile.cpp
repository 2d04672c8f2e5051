#include "textfile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

#include "ascii_case.h"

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
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

int openRegularForWrite(const std::string& path, int extraFlags) {
  return openRegular(path, O_WRONLY | O_CREAT | extraFlags);
}

// What comes before that part, with its "/"; empty for a bare name.
std::string folderWithSlash(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string_view withoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kMark.size()) == kMark) bytes.remove_prefix(kMark.size());
  return bytes;
}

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
    p = !link.empty() && link[0] == '/' ? link : folderWithSlash(p) + link;
  }
  return p;
}

namespace {

// The temporary names of a file: "." + its name (cut so that the whole fits in a name of
// the system's limit) + "." + 16 hexadecimal digits + ".brisalde-tmp".
constexpr std::string_view kTempSuffix = ".brisalde-tmp";
constexpr size_t kTokenDigits = 16;

std::string tempStem(std::string_view name) {
  size_t room = NAME_MAX - 2 - kTokenDigits - kTempSuffix.size();
  if (name.size() <= room) return std::string(name);
  // Cut at a character boundary.
  while (room > 0 && (static_cast<unsigned char>(name[room]) & 0xC0) == 0x80) --room;
  return std::string(name.substr(0, room));
}

std::string tempName(std::string_view name, uint64_t token) {
  static const char kHex[] = "0123456789abcdef";
  std::string digits(kTokenDigits, '0');
  for (size_t i = kTokenDigits; i-- > 0; token >>= 4) digits[i] = kHex[token & 0xF];
  std::string temp(1, '.');
  temp += tempStem(name);
  temp += '.';
  temp += digits;
  temp += kTempSuffix;
  return temp;
}

// True when `entry` has the form of a temporary name of `name`.
bool isTempNameOf(std::string_view entry, std::string_view name) {
  std::string head(1, '.');
  head += tempStem(name);
  head += '.';
  if (entry.size() != head.size() + kTokenDigits + kTempSuffix.size()) return false;
  if (entry.substr(0, head.size()) != head || entry.substr(entry.size() - kTempSuffix.size()) != kTempSuffix)
    return false;
  for (const char c : entry.substr(head.size(), kTokenDigits))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

uint64_t newToken() {
  uint64_t token = 0;
  if (::getrandom(&token, sizeof token, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof token)) return token;
  static uint64_t counter = 0;
  const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (now * 0x9E3779B97F4A7C15u) ^ (static_cast<uint64_t>(::getpid()) << 32) ^ ++counter;
}

bool unnamedTemporaryFiles = true;

}  // namespace

std::string tempPathFor(const std::string& target, uint64_t token) {
  return folderWithSlash(target) + tempName(nameOf(target), token);
}

bool isTempPathOf(const std::string& path, const std::string& target) {
  return folderWithSlash(path) == folderWithSlash(target) && isTempNameOf(nameOf(path), nameOf(target));
}

void useUnnamedTemporaryFiles(bool on) { unnamedTemporaryFiles = on; }

namespace {

// The folder to open for the path's entry: "." for a bare name.
std::string folderOf(const std::string& path) {
  const std::string folder = folderWithSlash(path);
  return folder.empty() ? "." : folder;
}

mode_t processUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool sameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when `name` in the folder is the file open as `fd`.
bool namesFile(int dir, const std::string& name, int fd) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         sameInode(held, named);
}

// Removes what writes of `name` killed before their end left in the folder: regular files
// with a temporary name of `name` that no writer holds locked. Nothing else is opened.
void removeLeftovers(int dir, const std::string& name) {
  const int scan = ::dup(dir);
  if (scan < 0) return;
  DIR* d = ::fdopendir(scan);
  if (!d) {
    ::close(scan);
    return;
  }
  std::vector<std::string> found;
  while (const dirent* e = ::readdir(d))
    if (isTempNameOf(e->d_name, name)) found.emplace_back(e->d_name);
  ::closedir(d);
  for (const std::string& f : found) {
    struct stat st {};
    if (::fstatat(dir, f.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) continue;
    const int fd = ::openat(dir, f.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    // A writer still at work holds its file locked.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && namesFile(dir, f, fd)) ::unlinkat(dir, f.c_str(), 0);
    ::close(fd);
  }
}

// A new temporary file of `name`, created under a name of its own that nothing else had,
// and locked. -1 when none can be created.
int createNamedTemp(int dir, const std::string& name, std::string& tmpName) {
  for (int tries = 0; tries < 16; ++tries) {
    tmpName = tempName(name, newToken());
    const int fd = ::openat(dir, tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Another write's clean-up may have taken it before the lock: start again then.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (locked && namesFile(dir, tmpName, fd)) return fd;
    ::close(fd);
  }
  return -1;
}

// Links a complete unnamed file into the folder as `name`; false when it cannot (EEXIST
// when the name is taken).
bool linkUnnamed(int fd, int dir, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno == EEXIST) return false;
  return ::linkat(fd, "", dir, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Puts a complete temporary file in the target's place under a temporary name, then renames
// it over the target: the folder holds the old file or the new one at every moment.
bool replaceByName(int dir, const std::string& tmpName, const std::string& name) {
  if (::renameat(dir, tmpName.c_str(), dir, name.c_str()) == 0) return true;
  ::unlinkat(dir, tmpName.c_str(), 0);
  return false;
}

}  // namespace

AtomicFile::AtomicFile(const std::string& path) {
  const std::string target = writeTarget(path);
  name_ = nameOf(target);
  if (name_.empty() || name_ == "." || name_ == "..") return;
  struct stat st {};
  exists_ = ::stat(target.c_str(), &st) == 0;
  if (exists_ && (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0)) return;
  mode_ = st.st_mode & 07777;
  uid_ = st.st_uid;
  gid_ = st.st_gid;
  dir_ = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_ < 0) return;
  removeLeftovers(dir_, name_);
  if (unnamedTemporaryFiles) fd_ = ::openat(dir_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ >= 0) {
    // Locked before it has a name, so that no clean-up takes it for a leftover (where the
    // filesystem has no locks, no clean-up removes anything either).
    (void)::flock(fd_, LOCK_EX | LOCK_NB);
  } else {
    fd_ = createNamedTemp(dir_, name_, tmpName_);
  }
  ok_ = fd_ >= 0;
}

AtomicFile::~AtomicFile() {
  // An unnamed file goes with its descriptor; a named one is removed if it is still ours.
  if (fd_ >= 0 && !tmpName_.empty() && namesFile(dir_, tmpName_, fd_)) ::unlinkat(dir_, tmpName_.c_str(), 0);
  if (fd_ >= 0) ::close(fd_);
  if (dir_ >= 0) ::close(dir_);
}

bool AtomicFile::write(std::string_view bytes) {
  ok_ = ok_ && writeAll(fd_, bytes);
  return ok_;
}

bool AtomicFile::nameUnnamed() {
  // A new file is linked in under its own name at once.
  if (!exists_ && linkUnnamed(fd_, dir_, name_)) return true;
  for (int tries = 0; tries < 16; ++tries) {
    std::string tmpName = tempName(name_, newToken());
    if (linkUnnamed(fd_, dir_, tmpName)) {
      tmpName_ = std::move(tmpName);
      return replaceByName(dir_, tmpName_, name_);
    }
    if (errno != EEXIST) break;
  }
  // Linking is not possible here (no /proc, say): the bytes go into a named file.
  std::string tmpName;
  const int named = createNamedTemp(dir_, name_, tmpName);
  if (named < 0) return false;
  bool ok = ::lseek(fd_, 0, SEEK_SET) == 0;
  for (char buf[65536]; ok;) {
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    ok = writeAll(named, std::string_view(buf, static_cast<size_t>(n)));
  }
  ::close(fd_);
  fd_ = named;
  tmpName_ = std::move(tmpName);
  return ok && settle() && replaceByName(dir_, tmpName_, name_);
}

bool AtomicFile::settle() {
  // The file keeps its permission bits and, where allowed, its owner; a new one gets the
  // usual bits less the process's mask.
  bool ok = ::fchmod(fd_, exists_ ? mode_ : (0666 & ~processUmask())) == 0;
  if (ok && exists_ && ::geteuid() == 0) (void)!::fchown(fd_, uid_, gid_);
  return ok && ::fsync(fd_) == 0;
}

bool AtomicFile::commit() {
  if (!ok_ || !settle()) return false;  // the destructor removes the temporary file
  const bool done = tmpName_.empty() ? nameUnnamed() : replaceByName(dir_, tmpName_, name_);
  ok_ = false;
  if (!done) return false;
  ::close(fd_);
  fd_ = -1;
  ::fsync(dir_);
  return true;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
  AtomicFile file(path);
  return file.write(bytes) && file.commit();
}

std::optional<FileId> fileId(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return stampOf(st).id;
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

bool sameWriteTarget(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (sameFile(a, b)) return true;
  const std::string ta = writeTarget(a), tb = writeTarget(b);
  const std::string name = nameOf(ta);
  return !name.empty() && sameNameNoCase(name, nameOf(tb)) && sameFile(folderOf(ta), folderOf(tb));
}

namespace {

// True when the folder takes a new file: an unnamed temporary file in it, gone with its
// descriptor; where the filesystem has none, a temporary file of the program's own form,
// removed at once (and by the next write of `name`, should the process die before).
bool folderTakesNewFile(int dir, const std::string& name) {
  if (unnamedTemporaryFiles) {
    const int fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
  }
  std::string tmpName;
  const int fd = createNamedTemp(dir, name, tmpName);
  if (fd < 0) return false;
  if (namesFile(dir, tmpName, fd)) ::unlinkat(dir, tmpName.c_str(), 0);
  ::close(fd);
  return true;
}

}  // namespace

bool probeWritable(const std::string& path) {
  // The file a write would land on: through a link to a file not there yet, that file in
  // the folder the link leads to.
  const std::string target = writeTarget(path);
  // An existing file is opened for writing, never emptied (no O_TRUNC) nor created.
  const int fd = openRegular(target, O_WRONLY);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno != ENOENT) return false;
  // A missing one: its name must be free and valid in a folder that takes a new file.
  const std::string name = nameOf(target);
  if (name.empty() || name == "." || name == "..") return false;
  const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  struct stat st {};
  const bool nameFree = ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
  const bool ok = nameFree && folderTakesNewFile(dir, name);
  ::close(dir);
  return ok;
}

}  // namespace platform
