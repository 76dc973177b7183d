// SPDX-License-Identifier: GPL-3.0-or-later
// The tables behind MeasureNameIndex: every name it reads (the catalogue's
// four names of each measure, the names people use, the English display
// names), each with its measure's place, and open-addressing tables of them
// by the hash of their texts. For the built-in catalogue they are constant
// data, written at build time by the name_tables program from the very code
// that builds them for any other catalogue, so a one-shot reader builds
// nothing before its first lookup.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace measure::names {

// A piece of a text: of the tables' own texts when `own`, else of the text of
// the measure's form in the catalogue.
struct Span {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  bool own = false;
};

struct Name {
  std::uint16_t quantity;  // the quantity's row in the catalogue
  std::uint16_t measure;   // the measure's row in its quantity's list
  std::uint8_t form;       // 0 name, 1 abbreviation, 2 international name, 3 international abbreviation
  std::int8_t prefix;      // kNoPrefix, or the prefix an extra name carries
  // Catalogue order: a measure's serial number times 4 plus the form, then
  // the extra names' rows, then the English display names.
  std::uint32_t order;
  Span normalized;  // NormalizeBlanks of the text; empty for " "
  Span folded;      // FoldForMatching of it
};

// A slot of the catalogue's own names: the measure's place plus one (0: a
// free slot) and where the name's exact text lies in the tables' texts, so
// that a lookup compares the text without reading the measure's row.
struct NameSlot {
  std::uint32_t place = 0;
  std::uint32_t text = 0;  // PackText(offset, length)
};

// A text's offset and length in one word; kLongText for one that does not
// fit, whose name is compared in the measure's row instead.
inline constexpr std::uint32_t kTextLengthBits = 12;
inline constexpr std::uint32_t kLongText = (1u << kTextLengthBits) - 1;
constexpr std::uint32_t PackText(std::uint32_t offset, std::uint32_t length) {
  return length < kLongText && offset < (1u << (32 - kTextLengthBits)) ? offset << kTextLengthBits | length
                                                                       : kLongText;
}
constexpr std::uint32_t PackedLength(std::uint32_t text) { return text & kLongText; }
constexpr std::uint32_t PackedOffset(std::uint32_t text) { return text >> kTextLengthBits; }

// Slots hold a name's row plus one; 0 is a free slot. `slotCount` is a power
// of two. The catalogue's own names have a smaller table of their own, whose
// slots hold the measure's place (Place) plus one: an exact name, the most
// looked up, is read from few bytes and without its row.
struct Tables {
  const Name* names = nullptr;
  std::uint32_t count = 0;
  const char* texts = nullptr;
  std::uint32_t textsSize = 0;
  const std::uint32_t* byNormalized = nullptr;  // by the hash of the normalized text
  const std::uint32_t* byFolded = nullptr;      // by the hash of the folded text
  std::uint32_t slotCount = 0;
  const NameSlot* byName = nullptr;  // the catalogue's own names (form 0), by their exact text
  std::uint32_t nameSlotCount = 0;
  // What the tables were made from: the number of quantities and of each
  // one's measures (only the built-in tables say).
  std::uint32_t quantities = 0;
  const std::uint16_t* measureCounts = nullptr;
};

// A measure's place in a slot of the names' own table: its quantity's row
// and its row in that quantity's list.
constexpr std::uint32_t Place(std::uint32_t quantity, std::uint32_t measure) {
  return quantity << 16 | measure;
}
constexpr std::uint32_t PlaceQuantity(std::uint32_t place) { return place >> 16; }
constexpr std::uint32_t PlaceMeasure(std::uint32_t place) { return place & 0xffffu; }

// The hash of a text, the same at build time and at run time: eight bytes at
// a time (as little-endian words), each folded in with a
// multiplication, which costs a lookup a few instructions per word where a
// byte at a time cost a few per byte.
constexpr std::uint32_t HashText(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0xff51afd7ed558ccdull;
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ text.size();
  std::size_t i = 0;
  auto word = [&](std::size_t count) {
    std::uint64_t w = 0;
    if (!std::is_constant_evaluated() && count == 8 && std::endian::native == std::endian::little) {
      std::memcpy(&w, text.data() + i, 8);
      return w;
    }
    for (std::size_t k = 0; k < count; ++k)
      w |= std::uint64_t{static_cast<unsigned char>(text[i + k])} << (8 * k);
    return w;
  };
  for (; i + 8 <= text.size(); i += 8) {
    h = (h ^ word(8)) * kMultiplier;
    h ^= h >> 32;
  }
  if (i < text.size()) {
    const std::size_t rest = text.size() - i;
    std::uint64_t w = 0;
    if (!std::is_constant_evaluated() && text.size() >= 8 && std::endian::native == std::endian::little) {
      // The last eight bytes, of which the first already counted: the same
      // word as byte by byte, without a loop that ends somewhere new for
      // every length.
      std::memcpy(&w, text.data() + text.size() - 8, 8);
      w >>= 8 * (8 - rest);
    } else {
      w = word(rest);
    }
    h = (h ^ w) * kMultiplier;
    h ^= h >> 32;
  }
  h *= kMultiplier;
  return static_cast<std::uint32_t>(h ^ (h >> 29));
}

// The tables of the built-in catalogue (Catalogue::BuiltIn()); empty in the
// program that writes them.
extern const Tables kBuiltIn;

}  // namespace measure::names
