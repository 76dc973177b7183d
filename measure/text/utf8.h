// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the program's one inner encoding: decoding, encoding, counting and
// cutting characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace measure {

// Reads one character at pos and advances pos, strictly: an overlong form, a
// surrogate, a value above U+10FFFF or a broken sequence gives nothing and
// leaves pos where it was.
std::optional<char32_t> NextUtf8Strict(std::string_view text, std::size_t& pos);

// True when the whole text reads with NextUtf8Strict: valid UTF-8, no
// overlong forms, no surrogates.
bool IsValidUtf8(std::string_view text);

// Reads one character at pos and advances pos, leniently, for texts shown or
// searched: a byte that starts no complete sequence stands for itself.
char32_t NextUtf8(std::string_view text, std::size_t& pos);

// The whole text as code points, leniently (see NextUtf8).
std::u32string DecodeUtf8(std::string_view text);

void AppendUtf8(std::string& out, char32_t c);
std::string EncodeUtf8(std::u32string_view text);

// UTF-16 little-endian bytes (an even count) as UTF-8; an unpaired surrogate
// becomes U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes);

// Number of characters of a valid UTF-8 text: the bytes that are not
// continuation bytes. Limits count characters this way.
std::size_t CountCharacters(std::string_view utf8);

// The first n characters of a text (read as NextUtf8 reads them).
std::string TruncateCharacters(std::string_view text, std::size_t n);
// The longest start of a text of at most maxBytes bytes that does not end
// inside a character.
std::string_view TruncateBytes(std::string_view text, std::size_t maxBytes);

}  // namespace measure
