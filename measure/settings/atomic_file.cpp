// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace measure {
namespace {

// Replaces files by filling a randomly named temporary beside the target and renaming it into
// place, and handles the leftovers of killed writers and damaged files. The constructor opens the
// temporary, Write fills it, and Commit syncs, closes and renames it. A failed step sets failed_,
// after which Write refuses and Commit only cleans up, so a caller may check Commit alone. The
// stale-file sweep recognises temporaries by the same mark, suffix length and digits that build
// them, so these must change together. One process-wide hook lets tests fail chosen steps.
constexpr std::size_t kChunk = 4096;

test::WriteFaultHook& FaultHook() {
  static test::WriteFaultHook hook;
  return hook;
}

bool Fault(test::WriteStep step, std::uint64_t written) {
  const test::WriteFaultHook& hook = FaultHook();
  return hook && hook(step, written);
}

constexpr std::string_view kTempMark = ".tmp-";
// Eight places of 36 digits give about 2.8 million million names, so a clash is rare.
constexpr std::size_t kSuffixLength = 8;
constexpr std::string_view kSuffixDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string RandomSuffix() {
  // Seeded once per process. The names need not be unique, because the exclusive open in the
  // constructor detects a clash and draws again.
  static std::mt19937_64 engine{std::random_device{}()};
  std::string s;
  for (std::size_t i = 0; i < kSuffixLength; ++i) s += kSuffixDigits[engine() % kSuffixDigits.size()];
  return s;
}

// What a link points to: a replacement goes there, not over the link itself.
std::filesystem::path Resolved(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_symlink(file, ec)) {
    // canonical fails for a link whose target does not exist; the path is then used as given.
    std::filesystem::path resolved = std::filesystem::canonical(file, ec);
    if (!ec) return resolved;
  }
  return file;
}

// The folder a file is in; "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? "." : file.parent_path();
}

}  // namespace

namespace test {
void SetWriteFaultHook(WriteFaultHook hook) { FaultHook() = std::move(hook); }
}  // namespace test

namespace {

// The lock files this process holds, so that taking one again holds nothing
// more; with the process that took each, since a child of fork holds none.
std::mutex& HeldLocksMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, pid_t>& HeldLocks() {
  static std::map<std::string, pid_t> held;
  return held;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& file, int waitMilliseconds)
    : lock_(Resolved(file).string() + ".lock") {
  {
    const std::lock_guard<std::mutex> guard(HeldLocksMutex());
    const auto it = HeldLocks().find(lock_.string());
    if (it != HeldLocks().end() && it->second == ::getpid()) {
      nested_ = true;
      return;
    }
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
  for (;;) {
    const int fd = ::open(lock_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      error_ = errno;
      return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The holder before us removes the file as it lets go: a lock on a
      // file no longer at that name would hold nothing.
      struct stat ours {
      }, named{};
      if (::fstat(fd, &ours) == 0 && ::stat(lock_.c_str(), &named) == 0 && ours.st_dev == named.st_dev &&
          ours.st_ino == named.st_ino) {
        fd_ = fd;
        const std::lock_guard<std::mutex> guard(HeldLocksMutex());
        HeldLocks()[lock_.string()] = ::getpid();
        return;
      }
    }
    ::close(fd);
    if (std::chrono::steady_clock::now() >= deadline) {
      error_ = EWOULDBLOCK;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

FileLock::~FileLock() {
  if (fd_ < 0) return;
  {
    const std::lock_guard<std::mutex> guard(HeldLocksMutex());
    HeldLocks().erase(lock_.string());
  }
  // Removed while still held, so nobody takes a lock on it as it goes.
  ::unlink(lock_.c_str());
  ::close(fd_);
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, unsigned newFileMode)
    : target_(Resolved(target)) {
  if (Fault(test::WriteStep::CreateTemp, 0)) {
    failed_ = true;
    error_ = EIO;
    return;
  }
  const std::filesystem::path folder = FolderOf(target_);
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temp_ = folder / (target_.filename().string() + std::string(kTempMark) + RandomSuffix());
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(newFileMode));
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    failed_ = true;
    error_ = errno;
    temp_.clear();
    return;
  }
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

// May be called repeatedly, since each part is reset once released. After a successful Commit both
// are already reset and the destructor does nothing.
void AtomicFileWriter::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (!ok()) return false;
  // Under a test's fault hook, byte by byte, so that it can stop at any byte.
  const std::size_t chunk = FaultHook() ? 1 : kChunk;
  while (!bytes.empty()) {
    if (Fault(test::WriteStep::Write, written_)) {
      failed_ = true;
      error_ = ENOSPC;
      return false;
    }
    const ssize_t n = ::write(fd_, bytes.data(), std::min(bytes.size(), chunk));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      error_ = n < 0 ? errno : ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    written_ += static_cast<std::uint64_t>(n);
  }
  return true;
}

namespace {

// Renames without replacing an existing target; where the file system does
// not support that, a hard link does the same.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only "not supported" goes on to the hard link; an existing target (EEXIST) ends here as a
  // failure.
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

bool AtomicFileWriter::Commit(bool replace) {
  if (!ok()) {
    Discard();
    return false;
  }
  const auto failed = [this](int error) {
    if (error_ == 0) error_ = error;
    return false;
  };
  const bool synced =
      Fault(test::WriteStep::Sync, written_) ? failed(EIO) : ::fsync(fd_) == 0 || failed(errno);
  const bool closed = ::close(fd_) == 0 || failed(errno);
  fd_ = -1;
  if (!synced || !closed || (Fault(test::WriteStep::Rename, written_) && !failed(EIO)) ||
      !((replace ? ::rename(temp_.c_str(), target_.c_str()) == 0 : RenameNoReplace(temp_, target_)) ||
        failed(errno))) {
    failed_ = true;
    Discard();
    return false;
  }
  temp_.clear();
  return true;
}

namespace {

// Seconds since the epoch at which this process started: its start in clock
// ticks after boot, and the boot time. The boot time is whole seconds cut
// down, so this errs early: a file written in the second before the start
// counts as a running copy's and stays.
double ProcessStartSeconds() {
  // Worked out once. Whatever cannot be read or parsed makes the time of the first call stand in
  // for the start.
  static const double start = [] {
    const double now = static_cast<double>(std::time(nullptr));
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The program name stands in parentheses and may itself hold spaces or ")", so the last ")" is
    // the one that ends it.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return now;
    // After the name come the fields from the third on; the start time is the 22nd.
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    std::ifstream bootFile("/proc/stat");
    std::string key;
    long long boot = -1;
    while (bootFile >> key) {
      if (key == "btime") {
        bootFile >> boot;
        break;
      }
    }
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (boot < 0 || ticks <= 0 || field.empty()) return now;
    try {
      // Boot at 1000000 and 250 ticks at 100 a second give 1000002.5.
      return static_cast<double>(boot) + std::stod(field) / static_cast<double>(ticks);
    } catch (...) {
      return now;
    }
  }();
  return start;
}

bool IsOurTemporaryName(std::string_view name, std::string_view target) {
  // For "a.dat" the length must be 5 + 5 + 8 = 18, as in "a.dat.tmp-0k3x9z1q". This also keeps the
  // substr calls below in range.
  if (name.size() != target.size() + kTempMark.size() + kSuffixLength) return false;
  if (name.substr(0, target.size()) != target) return false;
  if (name.substr(target.size(), kTempMark.size()) != kTempMark) return false;
  const std::string_view suffix = name.substr(target.size() + kTempMark.size());
  return suffix.find_first_not_of(kSuffixDigits) == std::string_view::npos;
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  // Fixed width with the largest unit first, so sorting by name also sorts by local time.
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

constexpr std::string_view kAsideMark = ".bad";

}  // namespace

void RemoveStaleTemporaries(const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  // The constructor puts temporaries beside the file a link points to, so the search must follow
  // the link as well.
  const fs::path file = Resolved(target);
  const fs::path folder = FolderOf(file);
  const std::string name = file.filename().string();
  const double start = ProcessStartSeconds();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& entry = it->path();
    if (!IsOurTemporaryName(entry.filename().native(), name)) continue;
    struct stat info {};
    // lstat does not follow links, so a link bearing a matching name is skipped, not judged by its
    // target.
    if (::lstat(entry.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const double written =
        static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
    if (written < start) ::unlink(entry.c_str());
  }
}

std::filesystem::path KeepAside(const std::filesystem::path& file, bool move) {
  namespace fs = std::filesystem;
  if (Fault(test::WriteStep::KeepAside, 0)) return {};
  const std::string base = file.filename().string() + "." + TimeStamp();
  for (int n = 1; n < 100; ++n) {
    fs::path aside = file;
    aside.replace_filename(base + (n == 1 ? std::string() : "-" + std::to_string(n)) +
                           std::string(kAsideMark));
    std::error_code ec;
    if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
    if (move) {
      if (RenameNoReplace(file, aside)) return aside;
    } else if (fs::copy_file(file, aside, fs::copy_options::none, ec)) {
      return aside;
    }
    // Taken meanwhile by another copy of the program: try the next name.
    if (fs::symlink_status(aside, ec).type() == fs::file_type::not_found) return {};
  }
  return {};
}

std::vector<std::filesystem::path> KeptAsideCopies(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::vector<fs::path> copies;
  const std::string prefix = file.filename().string() + ".";
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Something must stand between prefix and mark: for "a.dat" the name needs more than 6 + 4
    // characters, which rules out "a.dat..bad".
    if (name.size() > prefix.size() + kAsideMark.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.compare(name.size() - kAsideMark.size(), kAsideMark.size(), kAsideMark) == 0)
      copies.push_back(it->path());
  }
  // A directory is listed in no particular order.
  std::sort(copies.begin(), copies.end());
  return copies;
}

bool IsReadOnlyFile(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return false;
  // The mode bits are tested as well because access grants root writing even after chmod a-w.
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0;
}

}  // namespace measure
