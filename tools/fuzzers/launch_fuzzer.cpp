// SPDX-License-Identifier: GPL-3.0-or-later
// FileUrl on any path text: a whole file:/// address, plain characters only,
// that decodes back to the normalised absolute path.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "launch/launch.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Lower-case hex digits give -1 as well, so the caller accepts only upper-case escapes: "%C3"
// passes, "%c3" aborts.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A path holds no zero byte.
  if (text.empty() || text.find('\0') != std::string::npos) return 0;
  const std::string url = measure::launch::FileUrl(text);
  Check(url.rfind("file:///", 0) == 0);
  std::string decoded;
  // Starts at index 7, on the third slash, so that slash becomes the root of the decoded path.
  for (std::size_t i = std::string_view("file://").size(); i < url.size(); ++i) {
    const char c = url[i];
    if (c == '%') {
      Check(i + 2 < url.size());
      const int high = HexValue(url[i + 1]);
      const int low = HexValue(url[i + 2]);
      Check(high >= 0 && low >= 0);
      // "%20" gives 2 * 16 + 0 = 32, a space; a multi-byte character is rebuilt one byte per
      // escape.
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
      continue;
    }
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    Check(plain);
    decoded += c;
  }
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(text, ec);
  // Relative text is resolved against the current directory before comparing; if that fails, only
  // the checks on the address's form apply.
  if (!ec) Check(decoded == absolute.lexically_normal().string());
  return 0;
}
