// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/source_text.h"

#include <ostream>

namespace measure {

// Writes a text as a quoted C++ literal, broken between characters into adjacent literals, which
// the compiler joins again, once a piece reaches 96 columns.
void WriteLiteral(std::string_view text, std::ostream& out) {
  out << '"';
  std::size_t column = 0;
  for (const char c : text) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f && c != '"' && c != '\\' && c != '?') {
      out << c;
      ++column;
    } else {
      // Three octal digits, high bits first: byte 0xD0 becomes \320.
      out << '\\' << static_cast<char>('0' + (b >> 6)) << static_cast<char>('0' + ((b >> 3) & 7))
          << static_cast<char>('0' + (b & 7));
      column += 4;
    }
    if (column >= 96) {
      out << "\"\n    \"";
      column = 0;
    }
  }
  out << '"';
}

}  // namespace measure
