// SPDX-License-Identifier: GPL-3.0-or-later
// ExtractProgramPath on any command text, alone and behind a desktop file's
// Exec line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "launch/launch.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The path is taken from the command: its characters in their order, no
// quotes, no leading blank.
void CheckPath(std::string_view command, const std::string& path) {
  Check(path.size() <= command.size());
  Check(path.find('"') == std::string::npos);
  Check(path.empty() || path.front() != ' ');
  std::size_t at = 0;
  for (char c : path) {
    at = command.find(c, at);
    Check(at != std::string_view::npos);
    ++at;
  }
  // A command of one word is its own path.
  if (command.find_first_of("\" ") == std::string_view::npos) Check(path == command);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckPath(text, measure::launch::ExtractProgramPath(text));
  const std::string exec = measure::launch::DesktopExecLine(text);
  Check(exec.find('\n') == std::string::npos);
  CheckPath(exec, measure::launch::ExtractProgramPath(exec));
  return 0;
}
