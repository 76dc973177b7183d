// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_values.h"

#include <stdexcept>

namespace measure {

// Maps rows of the settings file to members of Settings, so that one ordered table serves writing,
// reading and lookup by name. The table is built on the first call of StoredValues and then shared
// unchanged, and StoredValueNamed searches that same table. Rows for array elements hold an array
// tag and an index instead of a member pointer, and SlotOf turns those into the element itself. An
// index beyond the array throws std::out_of_range through at().
int& SlotOf(Settings& s, StoredSlot slot) {
  switch (slot.array) {
    case StoredSlot::Array::SearchColumnWidth:
      return s.searchColumnWidth.at(slot.index);
    case StoredSlot::Array::WindowX:
      return s.windowX.at(slot.index);
    case StoredSlot::Array::WindowY:
      break;
  }
  return s.windowY.at(slot.index);
}

// Borrows the other overload to keep one switch. The const_cast only serves a read: the element is
// returned by value, so nothing is written through it.
int SlotOf(const Settings& s, StoredSlot slot) { return SlotOf(const_cast<Settings&>(s), slot); }

const std::vector<StoredValue>& StoredValues() {
  static const std::vector<StoredValue> values = [] {
    using F = StoredForm;
    // Row order is file order, so moving a row changes the written file. "version" has no member,
    // so code that visits the variant must handle std::monostate.
    std::vector<StoredValue> v = {
        {"ConvertCB", F::Number, 0, &Settings::convertClipboard},
        {"save", F::Number, 0, &Settings::saveOnExit},
        {"onecopy", F::Number, 0, &Settings::oneCopy},
        {"totray", F::Number, 0, &Settings::toTray},
        {"minonstart", F::Number, 0, &Settings::minimizeOnStart},
        {"AutoDir", F::Number, 0, &Settings::autoDirection},
        {"showhint", F::Number, 0, &Settings::showHints},
        {"showwarning", F::Number, 0, &Settings::showWarnings},
        {"MinOnEsc", F::Number, 0, &Settings::minimizeOnEsc},
        {"AutoPrefix", F::Number, 0, &Settings::autoPrefix},
        {"version", F::Text, kVersionLimit, std::monostate{}},
        {"Number of sign digits", F::Number, 0, &Settings::signDigits},
        {"Null Level 1", F::Text, kNullLevelLimit, &Settings::nullLevel1},
        {"Null Level 2", F::Text, kNullLevelLimit, &Settings::nullLevel2},
        {"Index1", F::Number, 0, &Settings::quantityIndex},
        {"prefix1", F::Number, 0, &Settings::prefix1},
        {"prefix2", F::Number, 0, &Settings::prefix2},
        {"String 1", F::Text, kValueTextLimit, &Settings::value1Text},
        {"String 2", F::Text, kValueTextLimit, &Settings::value2Text},
        {"manualpath", F::Text, kManualPathLimit, &Settings::manualPath},
        {"savpath", F::Text, kLongPathLimit, &Settings::savPath},
        {"calcpath", F::Text, kLongPathLimit, &Settings::calcPath},
    };
    // Needed only for the lengths of its arrays, so the rows follow the array sizes in Settings.
    const Settings defaults;
    for (std::size_t i = 0; i < defaults.searchColumnWidth.size(); ++i) {
      // Names count from 1 and indexes from 0: "ssize1" is element 0.
      v.push_back({"ssize" + std::to_string(i + 1), F::Number, 0,
                   StoredSlot{StoredSlot::Array::SearchColumnWidth, i}});
    }
    // The positions pair up, "1000" and "2000" for the first window, ...
    for (std::size_t k = 0; k < defaults.windowX.size(); ++k) {
      // The index is added to the base: k = 1 gives "1001" for x and "2001" for y. The length of
      // windowX governs both, so windowY needs at least as many elements.
      v.push_back({std::to_string(1000 + k), F::Number, 0, StoredSlot{StoredSlot::Array::WindowX, k}});
      v.push_back({std::to_string(2000 + k), F::Number, 0, StoredSlot{StoredSlot::Array::WindowY, k}});
    }
    return v;
  }();
  return values;
}

// The comparison is exact, case included: "save" is found, "Save" throws. The returned reference
// points into the static table and stays valid while the program runs.
const StoredValue& StoredValueNamed(std::string_view name) {
  for (const StoredValue& v : StoredValues()) {
    if (v.name == name) return v;
  }
  throw std::out_of_range("no stored value named " + std::string(name));
}

}  // namespace measure
