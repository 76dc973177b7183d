// SPDX-License-Identifier: GPL-3.0-or-later
// The converter window's state and rules, without the window: the direction,
// the two rows with the measure each shows, the packed (compound) forms a
// value may be typed in, the typing and reading limits, and what clipboard
// conversion takes and gives back. The window shows this state and forwards
// its controls' events to it; tests check the rules here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "convert/convert.h"
#include "convert/limits.h"

namespace measure {

// The hint shown over a value field in that form ("" for None).
std::string_view CompoundFormHint(CompoundForm form);
// The typing limit of a value field in that form.
std::size_t InputLimit(CompoundForm form);

// Whether a copied text is taken for a number: its first four characters
// are digits, signs, points or exponent letters.
bool LooksLikeNumber(std::string_view text);

// What clipboard conversion writes into a source field that takes `limit`
// characters, for the first line of a copied text: the line itself when the
// number it starts with fits (the field keeps its first characters); a
// longer number in its 10-digit form when that holds the same decimal value,
// fits and is finite; nothing when the number could only be cut, which would convert
// another number.
std::optional<std::string> FitCopiedNumber(std::string_view line, std::size_t limit);

// Whether a result text may be copied back: it reads as a finite number (not
// an infinity, not the empty field of an invalid input).
bool CopiesBack(std::string_view resultText);

class Converter {
 public:
  // One row of the window: the measure chosen, its prefix and text, and
  // what follows from the measure.
  struct Row {
    const MeasureEntry* entry = nullptr;  // the measure itself; null for none
    std::string_view measure;             // its name, as the measure list shows it
    int item = -1;                        // its position among the offered measures; -1 none
    // The prefix list's position (-1: none shown, converted as no prefix);
    // the automatic choice moves it in the target row.
    int prefix = kNoPrefix;
    // The prefix the user chose last, which the automatic choice leaves alone.
    int chosenPrefix = kNoPrefix;
    bool prefixable = false;
    CompoundForm form = CompoundForm::None;
    std::size_t inputLimit = kValueInputLimit;
    std::string text;  // the value field's text
  };

  // One measure the window's lists offer: its name and whether it takes prefixes.
  struct Offer {
    std::string_view name;
    bool prefixable = false;
    const MeasureEntry* entry = nullptr;
    MeasureId id;  // its place in the catalogue
  };

  // The quantity shown (null for none).
  const QuantityEntry* quantity() const { return quantity_; }
  // Shows `quantity` (null for none) of `catalogue`: the lists offer its
  // usable measures in their order, and its remembered choices are kept
  // within them. The catalogue must outlive what it shows.
  void SetQuantity(Catalogue& catalogue, const QuantityEntry* quantity);
  // The remembered list position of a row for the quantity shown; -1 for none.
  int RememberedChoice(int row) const;
  const std::vector<Offer>& offered() const { return offered_; }
  // The position of the first offered measure named `name` exactly; -1 for none.
  int OfferedItem(std::string_view name) const;
  // The position of the measure among the offered ones; -1 when not offered.
  int OfferedItem(MeasureId id) const;
  // Whether the offered item takes prefixes; false beyond the list.
  bool Prefixable(int item) const;
  // The offered item's measure; null beyond the list.
  const MeasureEntry* Offered(int item) const;
  // Remembers the item a row chose for the quantity, which selects it again
  // when the quantity is shown next; nothing for no item.
  void RememberChoice(int row, int item);
  // Whether a row's reference-level field takes a value: the row shows a
  // level quantity's scale that is read against one (decibels, nepers).
  bool TakesReferenceLevel(int row) const;

  ConvertDirection direction() const { return direction_; }
  void SetDirection(ConvertDirection direction) { direction_ = direction; }
  void Reverse();
  // The rows read and written: 0 the upper, 1 the lower.
  int SourceRow() const { return direction_ == ConvertDirection::Down ? 0 : 1; }
  int TargetRow() const { return 1 - SourceRow(); }
  // Makes row `i` the source (the automatic direction, when its field gets
  // a key); false when it was already.
  bool MakeSource(int i);

  Row& row(int i) { return rows_.at(static_cast<std::size_t>(i)); }
  const Row& row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
  // A row shows `measure` (null for none) of `quantity`: its name, whether it
  // takes prefixes, its form and its typing limit.
  void SetMeasure(int i, const QuantityEntry* quantity, const MeasureEntry* measure, bool prefixable);

  // --- What the user does ---------------------------------------------------
  // A row shows the offered item (-1 for none) of the quantity shown.
  void ShowItem(int row, int item);
  // The user chose an item for a row: shown and remembered for the quantity.
  void SelectItem(int row, int item);
  // Shows `quantity` with the two rows' items (nullopt: the one remembered)
  // and, when given, the prefixes the user chose.
  void Select(Catalogue& catalogue, const QuantityEntry* quantity, std::array<std::optional<int>, 2> items,
              std::optional<std::array<int, 2>> prefixes = std::nullopt);
  // The prefix list of a row shows `prefix` (-1 none).
  void ShowPrefix(int row, int prefix) { this->row(row).prefix = prefix; }
  // The user chose a row's prefix.
  void ChoosePrefix(int row, int prefix);
  // A row's value field holds `text`.
  void Type(int row, std::string_view text) { this->row(row).text = text; }
  int digits() const { return digits_; }
  void SetDigits(int digits) { digits_ = digits; }
  // The reference levels of the two rows.
  double level(int row) const { return levels_.at(static_cast<std::size_t>(row)); }
  void SetLevel(int row, double level) { levels_.at(static_cast<std::size_t>(row)) = level; }
  // Converts the source row's text into the target row: its text and, with
  // the automatic choice, its prefix. Nothing is written when the engine
  // produces nothing (no quantity, a measure missing).
  ConversionOutcome Convert(bool autoPrefix);

  // What the engine needs for one conversion in the current direction.
  ConversionContext Context(const QuantityEntry& quantity, double nullLevel1, double nullLevel2, int digits,
                            bool autoPrefix) const;
  // The same with the converter's own digits and levels.
  ConversionContext Context(bool autoPrefix) const;

  // What clipboard conversion copies back: the target's text, and with the
  // automatic prefix choice on the target prefix's symbol after a blank, the
  // Russian one ("к") or, for a session in another language, the
  // international one ("k").
  std::string ClipboardText(std::string_view targetText, bool autoPrefix,
                            bool internationalSymbol = false) const;

 private:
  Catalogue* catalogue_ = nullptr;
  const QuantityEntry* quantity_ = nullptr;
  std::vector<Offer> offered_;
  ConvertDirection direction_ = ConvertDirection::Up;
  std::array<Row, 2> rows_;
  int digits_ = 10;
  std::array<double, 2> levels_{1.0, 1.0};
};

}  // namespace measure
