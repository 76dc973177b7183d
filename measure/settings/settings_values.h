// SPDX-License-Identifier: GPL-3.0-or-later
// The values of Settings as the settings file keeps them: one row per value,
// with its name, its form, the most characters a stored text may have and
// the member of Settings it belongs to. The store writes the rows in this
// order (the file's order) and reads them back through the same rows; the
// window's text fields take their limits from here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "convert/limits.h"
#include "settings/settings.h"

namespace measure {

// Text limits, in characters; a stored text that is longer reads as absent.
inline constexpr std::size_t kVersionLimit = 10;
inline constexpr std::size_t kNullLevelLimit = 15;
inline constexpr std::size_t kValueTextLimit = kValueInputLimit;
inline constexpr std::size_t kManualPathLimit = 99;
inline constexpr std::size_t kLongPathLimit = 499;

// How a value is stored: a number (int32; flags as 0 and 1) or a text.
enum class StoredForm { Number, Text };

// One element of an array member: the search columns' widths or a window
// position.
struct StoredSlot {
  enum class Array { SearchColumnWidth, WindowX, WindowY } array;
  std::size_t index;
};
int& SlotOf(Settings& settings, StoredSlot slot);
int SlotOf(const Settings& settings, StoredSlot slot);

struct StoredValue {
  // Where the value lives: nothing for "version" (the program's own, read
  // apart), a flag, a number, a reference level (its number kept as text,
  // 8 significant digits), a text, or an array element.
  using Member = std::variant<std::monostate, bool Settings::*, int Settings::*, double Settings::*,
                              std::string Settings::*, StoredSlot>;

  std::string name;
  StoredForm form;
  std::size_t limit;  // texts only; 0 for numbers
  Member member;
};

// Every value of Settings, in the order the store writes them.
const std::vector<StoredValue>& StoredValues();
// The row of a name; throws std::out_of_range for a name that is not stored.
const StoredValue& StoredValueNamed(std::string_view name);

}  // namespace measure
