// SPDX-License-Identifier: GPL-3.0-or-later
// Clipboard conversion's checks of a copied text: the number test looks at
// the first four characters only, and what is written into a field fits it
// and reads as the very number copied, or nothing is written.
//
// Input: byte 0 picks the field's limit (17, or 11 for the degrees and hours
// forms), the rest is the copied line.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "convert/convert.h"
#include "convert/converter.h"
#include "text/utf8.h"

namespace {

using namespace measure;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool Allowed(char32_t c) {
  return std::u32string_view(U"0123456789+-.eE").find(c) != std::u32string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::size_t limit = data[0] % 2 == 0 ? kValueInputLimit : kCompoundInputLimit;
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

  // The number test against its rule, read character by character.
  bool passes = !line.empty();
  std::size_t i = 0;
  for (int n = 0; n < 4 && i < line.size() && passes; ++n) passes = Allowed(NextUtf8(line, i));
  Check(LooksLikeNumber(line) == passes);

  const std::optional<std::string> fitted = FitCopiedNumber(line, limit);
  if (!fitted || *fitted == line) return 0;
  // Rewritten: only a number longer than the field, into one that fits and
  // reads as the same value.
  Check(passes && CountCharacters(line) > limit);
  Check(fitted->size() <= limit && LooksLikeNumber(*fitted));
  Check(ParseNumber(*fitted) == ParseNumber(line));
  Check(CopiesBack(*fitted));
  return 0;
}
