// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file as a whole: the new contents go to a temporary file in the
// target's own folder, which is renamed over the target only when everything
// was written and flushed. Until then the old file stays as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace measure {

class AtomicFileWriter {
 public:
  // newFileMode applies (less the umask) when the target does not exist yet;
  // an existing target's permissions are kept.
  explicit AtomicFileWriter(std::filesystem::path target, unsigned newFileMode = 0666);
  ~AtomicFileWriter();  // removes the temporary file unless committed
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool ok() const { return fd_ >= 0 && !failed_; }
  // The system's error number of the step that failed, 0 when none did.
  int error() const { return error_; }
  bool Write(std::string_view bytes);
  // Flushes, closes and renames over the target. False leaves the target as
  // it was and removes the temporary file. With replace false an existing
  // target is never replaced (the commit fails instead).
  bool Commit(bool replace = true);

  const std::filesystem::path& target() const { return target_; }

 private:
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  bool failed_ = false;
  int error_ = 0;
  std::uint64_t written_ = 0;
};

// An exclusive lock that every copy of the program takes before it reads a
// file in order to replace it, so that two changes never undo each other:
// flock on "<name>.lock" beside the file (a link's target), which exists only
// while a copy holds it. Taken again by the same process while held, it
// holds nothing more, so a caller may hold it across several operations.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file, int waitMilliseconds = 10000);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // False when the lock file could not be made (no folder, no permission)
  // or another copy held the lock for the whole wait.
  bool held() const { return fd_ >= 0 || nested_; }
  // Why it is not held: the system's error number (EWOULDBLOCK for a wait
  // that ran out).
  int error() const { return error_; }

 private:
  std::filesystem::path lock_;
  int fd_ = -1;
  int error_ = 0;
  bool nested_ = false;
};

// The temporary files of replacements of target that a process killed in the
// middle of one left behind: "<name>.tmp-XXXXXXXX" beside the target (eight
// of [0-9a-z]), written before this process started. Removes them; files of
// any other name, and those a running copy may still be writing, stay.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Keeps a damaged file for the user to look at, under a name of its own that
// no earlier copy has: "<name>.<date>-<time>.bad" beside it, with "-2", "-3"
// ... added when that is taken. With move the file leaves its place, else a
// copy stays beside it. The name kept, or empty when it could not be kept.
std::filesystem::path KeepAside(const std::filesystem::path& file, bool move);

// The copies KeepAside made of file, in the order of their names.
std::vector<std::filesystem::path> KeptAsideCopies(const std::filesystem::path& file);

// True when the file exists and may not be written: no write permission at
// all (what the user set with chmod a-w), or none for us.
bool IsReadOnlyFile(const std::filesystem::path& file);

namespace test {

// The steps of a replacement, for tests that make one of them fail; KeepAside
// is the copy of a damaged file.
enum class WriteStep { CreateTemp, Write, Sync, Rename, KeepAside };
// Called before each step (for Write with the bytes already written and the
// size of the chunk); returning true makes that step fail as the system call
// would. An empty hook restores normal behaviour.
using WriteFaultHook = std::function<bool(WriteStep step, std::uint64_t writtenSoFar)>;
void SetWriteFaultHook(WriteFaultHook hook);

}  // namespace test
}  // namespace measure
