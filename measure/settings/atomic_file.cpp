// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace measure {
namespace {

constexpr std::size_t kChunk = 4096;

testing::WriteFaultHook& FaultHook() {
  static testing::WriteFaultHook hook;
  return hook;
}

bool Fault(testing::WriteStep step, std::uint64_t written) {
  const testing::WriteFaultHook& hook = FaultHook();
  return hook && hook(step, written);
}

std::string RandomSuffix() {
  static std::mt19937_64 engine{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s;
  for (int i = 0; i < 8; ++i) s += kDigits[engine() % 36];
  return s;
}

}  // namespace

namespace testing {
void SetWriteFaultHook(WriteFaultHook hook) { FaultHook() = std::move(hook); }
}  // namespace testing

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, unsigned newFileMode)
    : target_(std::move(target)) {
  std::error_code ec;
  // Replace what a link points to, not the link itself.
  if (std::filesystem::is_symlink(target_, ec)) {
    std::filesystem::path resolved = std::filesystem::canonical(target_, ec);
    if (!ec) target_ = std::move(resolved);
  }
  if (Fault(testing::WriteStep::CreateTemp, 0)) {
    failed_ = true;
    return;
  }
  const std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temp_ = folder / (target_.filename().string() + ".tmp-" + RandomSuffix());
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(newFileMode));
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    failed_ = true;
    temp_.clear();
    return;
  }
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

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
    if (Fault(testing::WriteStep::Write, written_)) {
      failed_ = true;
      return false;
    }
    const ssize_t n = ::write(fd_, bytes.data(), std::min(bytes.size(), chunk));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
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
  const bool synced = !Fault(testing::WriteStep::Sync, written_) && ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!synced || !closed || Fault(testing::WriteStep::Rename, written_) ||
      !(replace ? ::rename(temp_.c_str(), target_.c_str()) == 0 : RenameNoReplace(temp_, target_))) {
    failed_ = true;
    Discard();
    return false;
  }
  temp_.clear();
  return true;
}

}  // namespace measure
