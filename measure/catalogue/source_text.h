// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs that write the built-in tables at build time share.
#pragma once

#include <iosfwd>
#include <string_view>

namespace measure {

// A text as a C++ string literal: printable ASCII as it is, every other byte
// in octal, which no following digit can extend past three.
void WriteLiteral(std::string_view text, std::ostream& out);

}  // namespace measure
