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

// The form a value of `measure` is typed and shown in: the engine's one rule
// (convert.h) for the quantity's kind.
CompoundForm CompoundFormOf(const QuantityEntry& quantity, const MeasureEntry& measure);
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
  // One row of the window: the measure chosen, its prefix, and what follows
  // from the measure.
  struct Row {
    const MeasureEntry* entry = nullptr;  // the measure itself; null for none
    std::string_view measure;             // its name, as the measure list shows it
    int prefix = kNoPrefix;
    bool prefixable = false;
    CompoundForm form = CompoundForm::None;
    std::size_t inputLimit = kValueInputLimit;
  };

  // One measure the window's lists offer: its name and whether it takes prefixes.
  struct Offer {
    std::string_view name;
    bool prefixable = false;
    const MeasureEntry* entry = nullptr;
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
  // Whether the offered item takes prefixes; false beyond the list.
  bool Prefixable(int item) const;
  // The offered item's measure; null beyond the list.
  const MeasureEntry* Offered(int item) const;
  // Remembers the item a row chose for the quantity, which selects it again
  // when the quantity is shown next; nothing for no item.
  void RememberChoice(int row, int item);
  // Whether a row's reference-level field takes a value: the row shows a
  // level quantity's measure of factor 0 or 1.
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

  // What the engine needs for one conversion in the current direction.
  ConversionContext Context(const QuantityEntry& quantity, double nullLevel1, double nullLevel2, int digits,
                            bool autoPrefix) const;

  // What clipboard conversion copies back: the target's text, and with the
  // automatic prefix choice on the target prefix's symbol after a blank.
  std::string ClipboardText(std::string_view targetText, bool autoPrefix) const;

 private:
  Catalogue* catalogue_ = nullptr;
  const QuantityEntry* quantity_ = nullptr;
  std::vector<Offer> offered_;
  ConvertDirection direction_ = ConvertDirection::Up;
  std::array<Row, 2> rows_;
};

}  // namespace measure
