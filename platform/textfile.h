#pragma once
// Whole-file reading and writing. Only regular files are read or written: a folder, a
// pipe or a device is a failure, so nothing ever blocks on one.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool isRegularFile(const std::string& path);

// True when the file opens for reading (it is then closed at once, nothing read).
bool canReadFile(const std::string& path);

// The file's bytes; nullopt when it is not a readable regular file.
std::optional<std::string> readFileBytes(const std::string& path);

struct FileStamp;
// The same, with the stamp of the file whose bytes were read: a file that changed during
// the read is read again.
std::optional<std::string> readFileBytes(const std::string& path, FileStamp& stamp);

// Creates or replaces the file with `bytes`, whole and atomically (see writeFileAtomic).
// False when the path cannot be written (its folder missing, a folder, a device...); an
// existing non-regular file is never opened.
bool writeFileBytes(const std::string& path, std::string_view bytes);

// Appends to a regular file (created when missing).
bool appendFileBytes(const std::string& path, std::string_view bytes);

// Writes a temporary file beside the file and renames it over it, so that a crash or a
// full disk leaves either the old file or the new one, never half of one. A symbolic link
// is followed and its target written; an existing file keeps its permission bits; the
// folder is synced after the rename. The temporary file has a fixed name per file
// (tempPathFor), so one left by a killed write is taken over by the next write of it.
bool writeFileAtomic(const std::string& path, std::string_view bytes);

// The same write with the bytes given in pieces, so that a large file need not be held whole:
// nothing changes at the path until commit(); a file not committed leaves it as it was.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // Appends to the temporary file; false once a write has failed (or the file could not be
  // started), and nothing more is written then.
  bool write(std::string_view bytes);
  // Puts what was written in place of the file; false when it could not.
  bool commit();

 private:
  std::string target_;
  std::string temp_;
  int fd_ = -1;
  bool ok_ = false;
  bool exists_ = false;
  unsigned mode_ = 0, uid_ = 0, gid_ = 0;  // of the existing file
};

// The file a write of `path` lands on: the final target of its symbolic links, or `path`.
std::string writeTarget(const std::string& path);
// The temporary file that writeFileAtomic uses for `target`.
std::string tempPathFor(const std::string& target);

// Device and inode of an existing file, links followed, from one stat.
struct FileId {
  unsigned long long device;
  unsigned long long inode;
  bool operator==(const FileId&) const = default;
};
std::optional<FileId> fileId(const std::string& path);

// One state of a file, links followed: which file (device and inode), its size and its
// modification time to the nanosecond. A file replaced (renamed over) or rewritten has
// another stamp.
struct FileStamp {
  FileId id;
  unsigned long long size;
  long long modified;  // nanoseconds since the epoch
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const std::string& path);

// True when both paths name the same existing file (links, "..", hard links, letter case
// on a case-insensitive mount): the same device and inode.
bool sameFile(const std::string& a, const std::string& b);

// Proves that `path` can be written without emptying it: opens it for writing, creating it
// when missing, and closes it. `created` tells whether the probe created the file.
bool probeWritable(const std::string& path, bool* created = nullptr);

}  // namespace platform
