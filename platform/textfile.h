#pragma once
// Whole-file reading and writing. Only regular files are read or written: a folder, a
// pipe or a device is a failure, so nothing ever blocks on one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A path's last part, after its last "/".
std::string nameOf(const std::string& path);

bool isRegularFile(const std::string& path);

// True when the file opens for reading (it is then closed at once, nothing read).
bool canReadFile(const std::string& path);

// The bytes after the UTF-8 byte-order mark (EF BB BF) that an editor's "UTF-8 with BOM"
// or a spreadsheet's "CSV UTF-8" puts at the start of a file: no text of the file. Bytes
// without one come back whole.
std::string_view withoutByteOrderMark(std::string_view bytes);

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

// Writes the new file whole beside the file and puts it in its place, so that a crash, a
// kill or a full disk leaves either the old file or the new one, never half of one. The
// new file is an unnamed temporary file (O_TMPFILE) given a name only once complete, then
// renamed over the file; where the filesystem has none, a temporary file created under a
// new name of its own (tempPathFor) is filled and renamed. Nothing but that file is ever
// created, opened, renamed or removed, except the temporary files that killed writes of
// the same file left, which are removed. A symbolic link is followed and its target
// written; an existing file keeps its permission bits (and its owner, for root); the file
// and the folder are synced. Names up to the system's limit of 255 bytes.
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
  // Gives the complete unnamed file its place; false when it could not.
  bool nameUnnamed();
  // Permission bits, owner and sync of the complete file.
  bool settle();

  std::string name_;     // the name, in its folder, of the file written (writeTarget)
  std::string tmpName_;  // the temporary file's name in the folder; empty while it has none
  int dir_ = -1;         // the target's folder
  int fd_ = -1;
  bool ok_ = false;
  bool exists_ = false;
  unsigned mode_ = 0, uid_ = 0, gid_ = 0;  // of the existing file
};

// The file a write of `path` lands on: the final target of its symbolic links, or `path`.
std::string writeTarget(const std::string& path);
// A temporary name of writeFileAtomic for `target`, beside it: "." + the name (cut to fit
// 255 bytes) + "." + `token` in 16 hexadecimal digits + ".brisalde-tmp".
std::string tempPathFor(const std::string& target, uint64_t token);
// True when `path` has the form of a temporary name of `target`.
bool isTempPathOf(const std::string& path, const std::string& target);
// Whether writeFileAtomic tries an unnamed temporary file first (the default); tests turn
// it off to take the way of the filesystems that have none.
void useUnnamedTemporaryFiles(bool on);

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
// True when a write of `a` and a write of `b` land on one file, there or not yet: the same
// existing file, or, where their links lead, the same name (letter case of A to Z aside, as
// a case-insensitive disk takes it) in the same folder (by device and inode). False for an
// empty path.
bool sameWriteTarget(const std::string& a, const std::string& b);

// Proves that `path` can be written while creating, emptying or changing nothing under its
// name: the file a write of it lands on (writeTarget) is opened for writing when it exists;
// when it does not, its folder must take a new file of that name (an unnamed temporary
// file there, or one of writeFileAtomic's temporary names, removed at once). A folder, a
// pipe or a device at the path, a missing folder and a path under a regular file fail.
bool probeWritable(const std::string& path);

}  // namespace platform
