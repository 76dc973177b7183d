// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's catalogue: quantities, their measures, systems of measures
// and decimal prefixes, with the usability rule and the lookups on them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace measure {

// How a quantity converts (see convert/convert.h). The catalogue keeps the
// kind's text as well, because a text that names no kind is legal data: such a
// quantity passes the typed value through unchanged.
enum class ConversionKind { Simple, Level, Angle, Speed, Volume, Area, Time, Temperature, Other };

ConversionKind KindFromText(std::string_view text);

// What a measure's numbers mean: how its values are typed, shown and
// converted. The built-in tables still hold the numbers that once carried
// this meaning (factor 0 for a packed form, offset -1 or -2 for the feet and
// pounds forms, a level type's code as the factor): measure-cli lists them,
// and each table's compile-time check keeps them and the form in agreement.
enum class MeasureForm : std::uint8_t {
  Linear,        // factor base units per unit (kind "temperature": plus offset kelvins)
  Degrees,       // D.MMSSs: whole degrees, then minutes and seconds in the decimals
  Hours,         // H.MMSSs, the same in hours
  FeetInches,    // F.IIi: whole feet, then inches in the decimals
  PoundsOunces,  // P.OOo: whole pounds, then ounces in the decimals
  Level,         // a logarithmic or ratio scale of kind "level" (see LevelType)
};

// The scales of kind "level"; the values are their codes.
enum class LevelType : std::uint8_t {
  Decibel = 0,
  Neper = 1,
  AmplitudeRatio = 2,  // voltage or current ratio: the power is its square
  PowerRatio = 3,      // a power ratio, or milliwatts
  Volts600 = 4,        // volts across 600 ohms
  Volts135 = 5,
  Volts100 = 6,
};

// Whether a level scale is read against a reference (null) level.
constexpr bool TakesReferenceLevel(LevelType type) {
  return type == LevelType::Decibel || type == LevelType::Neper;
}

// One letter "A" to "Z" naming a system of measures.
using SystemLetter = char;

inline constexpr int kPrefixCount = 17;
inline constexpr int kNoPrefix = 8;
inline constexpr int kMaxMeasuresPerQuantity = 300;

struct PrefixEntry {
  std::string_view label;   // "кило"; empty for the "no prefix" row
  std::string_view symbol;  // "к"; empty for the "no prefix" row
  double multiplier;
  std::string_view hint;  // tooltip of the prefix list item
};

// The 17 decimal prefixes, Экса (index 0) down to атто (index 16).
const std::array<PrefixEntry, kPrefixCount>& Prefixes();

namespace data {
// The texts of the built-in measure rows, one after another.
extern const char kRowTexts[];
}  // namespace data

// A text of a measure row. A row written in source keeps the text's address;
// a built-in row, written at build time, keeps where the text lies in
// data::kRowTexts. Such a row holds no address, so the program's loader has
// nothing to fix in it and the tables stay in read-only memory, shared and
// read only where they are used.
class RowText {
 public:
  constexpr RowText() = default;
  constexpr RowText(const char* text) : RowText(std::string_view(text)) {}
  constexpr RowText(std::string_view text)
      : data_(text.data()), size_(static_cast<std::uint32_t>(text.size())) {}
  RowText(const std::string& text) : RowText(std::string_view(text)) {}
  // The piece of data::kRowTexts at `offset`.
  static constexpr RowText Piece(std::uint32_t offset, std::uint32_t size) {
    RowText t;
    t.data_ = nullptr;
    t.offset_ = offset;
    t.size_ = size;
    return t;
  }

  constexpr const char* data() const { return data_ != nullptr ? data_ : data::kRowTexts + offset_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::string_view view() const { return {data(), size_}; }
  constexpr operator std::string_view() const { return view(); }
  constexpr const char* begin() const { return data(); }
  constexpr const char* end() const { return data() + size_; }
  constexpr char operator[](std::size_t i) const { return data()[i]; }
  constexpr std::size_t find(std::string_view text, std::size_t from = 0) const {
    return view().find(text, from);
  }
  constexpr std::size_t find(char c, std::size_t from = 0) const { return view().find(c, from); }

  friend constexpr bool operator==(const RowText& a, const RowText& b) { return a.view() == b.view(); }
  friend constexpr bool operator==(const RowText& a, std::string_view b) { return a.view() == b; }
  friend constexpr bool operator==(const RowText& a, const char* b) {
    return a.view() == std::string_view(b);
  }
  friend bool operator==(const RowText& a, const std::string& b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const RowText& text);

 private:
  const char* data_ = "";
  std::uint32_t offset_ = 0;
  std::uint32_t size_ = 0;
};

// A measure as the built-in tables hold it: constant data, its texts in the
// program's own read-only memory (a test's own measures keep theirs alive as
// long as their catalogue).
struct MeasureEntry {
  RowText name;
  RowText abbreviation = " ";
  RowText intlName = " ";
  RowText intlAbbreviation = " ";
  RowText systems;
  // Base units (the quantity's siUnit) per unit. As stored: 0 for a packed
  // form, the level type's code for a level scale.
  double factor = 0.0;
  // Kind "temperature": kelvins at the scale's zero. As stored: -1 for the
  // feet form, -2 for the pounds form.
  double offset = 0.0;
  int prefixable = 0;
  RowText description = " ";
  MeasureForm form = MeasureForm::Linear;
  LevelType levelType = LevelType::PowerRatio;  // form Level only

  // The record that ends every built-in measure list.
  static constexpr MeasureEntry End() { return {"END", "END", "END", "END", "END", 0.0, 0.0, 0, " "}; }
  constexpr bool IsEnd() const { return name == "END" && systems == "END"; }
};

// A quantity's measures in display order. The built-in lists are views of
// the constant rows, which every copy of the catalogue shares; any other
// list holds its own rows, and so does a built-in one once it is changed.
// Reading never copies: only the changes below do.
class MeasureList {
 public:
  using value_type = MeasureEntry;
  using const_iterator = const MeasureEntry*;
  using iterator = const_iterator;

  MeasureList() = default;
  MeasureList(std::vector<MeasureEntry> rows) : owned_(std::move(rows)), owns_(true) { Point(); }
  MeasureList(std::initializer_list<MeasureEntry> rows) : MeasureList(std::vector<MeasureEntry>(rows)) {}
  // A view of constant rows that outlive the list.
  static MeasureList View(std::span<const MeasureEntry> rows) {
    MeasureList list;
    list.rows_ = rows;
    return list;
  }
  MeasureList(const MeasureList& other) : owned_(other.owned_), owns_(other.owns_) {
    rows_ = other.owns_ ? owned_ : other.rows_;
  }
  MeasureList(MeasureList&& other) noexcept : owned_(std::move(other.owned_)), owns_(other.owns_) {
    rows_ = owns_ ? owned_ : other.rows_;
    other.Reset();
  }
  MeasureList& operator=(const MeasureList& other) {
    if (this != &other) *this = MeasureList(other);
    return *this;
  }
  MeasureList& operator=(MeasureList&& other) noexcept {
    if (this != &other) {
      owned_ = std::move(other.owned_);
      owns_ = other.owns_;
      rows_ = owns_ ? owned_ : other.rows_;
      other.Reset();
    }
    return *this;
  }

  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const MeasureEntry* data() const { return rows_.data(); }
  const_iterator begin() const { return rows_.data(); }
  const_iterator end() const { return rows_.data() + rows_.size(); }
  const MeasureEntry& operator[](std::size_t i) const { return rows_[i]; }
  const MeasureEntry& back() const { return rows_.back(); }
  // Whether the rows are the list's own (not a view of constant ones).
  bool Owned() const { return owns_; }

  // Changes, after the rows of a view are copied. Pointers to the rows of
  // a list that changes, as to a vector's, no longer hold.
  MeasureEntry& Edit(std::size_t i) {
    Own();
    return owned_[i];
  }
  void push_back(const MeasureEntry& m) {
    Own();
    owned_.push_back(m);
    Point();
  }
  void pop_back() {
    Own();
    owned_.pop_back();
    Point();
  }
  void clear() {
    owned_.clear();
    owns_ = true;
    Point();
  }

 private:
  void Own() {
    if (owns_) return;
    owned_.assign(rows_.begin(), rows_.end());
    owns_ = true;
    Point();
  }
  void Point() { rows_ = owned_; }
  void Reset() {
    owned_.clear();
    owns_ = false;
    rows_ = {};
  }

  std::span<const MeasureEntry> rows_;
  std::vector<MeasureEntry> owned_;
  bool owns_ = false;
};

struct QuantityEntry {
  std::string name;
  MeasureList measures;  // display order, without the END record
  std::string kindText;
  ConversionKind kind = ConversionKind::Other;
  std::string siUnit = " ";
  // The two rows' positions a fresh start selects.
  int defaultSel1 = 0;
  int defaultSel2 = 0;
};

struct SystemEntry {
  std::string name;
  SystemLetter letter = '?';
  std::string description;  // "" when the system has none
};

// A measure by its place in a catalogue: its quantity's row and its own row
// in that quantity's list. It stays the same measure as long as the catalogue
// keeps its measure lists, and finding it is an index, not a name search.
struct MeasureId {
  int quantity = -1;
  int measure = -1;

  bool Valid() const { return quantity >= 0 && measure >= 0; }
  friend bool operator==(const MeasureId&, const MeasureId&) = default;
};

// What the user switched on and chose for one quantity.
struct QuantitySwitches {
  bool useable = true;
  bool pendingUseable = true;  // the database dialog's edit, until OK
  int sel1 = 0;                // the rows' remembered list positions
  int sel2 = 0;
  int siIndex = -1;  // derived: position of the SI measure among the usable ones
};

struct SystemSwitches {
  bool enabled = true;
  bool pendingEnabled = true;  // the dialogs' edit, until OK
};

// What the user switches on and the choices remembered, beside the constant
// records: one entry per row of the quantities and systems tables. A row
// added to the tables gets its entry (every switch on, its default
// selections) when it is first changed or FitSwitches runs.
struct Switches {
  std::vector<QuantitySwitches> quantities;
  std::vector<SystemSwitches> systems;
};

struct UsableMeasure {
  std::string_view name;
  bool prefixable;
};

class Catalogue {
 public:
  std::vector<QuantityEntry> quantities;
  std::vector<SystemEntry> systems;
  Switches switches;

  // A record's switches; the record must be a row of this catalogue's tables.
  QuantitySwitches& Of(const QuantityEntry& quantity);
  const QuantitySwitches& Of(const QuantityEntry& quantity) const;
  SystemSwitches& Of(const SystemEntry& system);
  const SystemSwitches& Of(const SystemEntry& system) const;
  // Gives every row its switches (defaults for the rows without).
  void FitSwitches();

  // The built-in tables, every switch on, selections at their defaults.
  // The SI description does not yet carry the prefix list (AppendPrefixList).
  static Catalogue BuiltIn();

  bool IsUsable(const MeasureEntry& measure) const;
  bool IsUsablePending(const MeasureEntry& measure) const;
  static int CountMeasures(const QuantityEntry& quantity);
  int CountUsable(const QuantityEntry& quantity) const;
  int CountUsablePending(const QuantityEntry& quantity) const;
  int TotalMeasures() const;

  // Switched-on quantities with at least one usable measure, in table order.
  std::vector<const QuantityEntry*> OfferedQuantities() const;
  // Usable measures of a quantity in list order; a main-window list position
  // indexes this list.
  std::vector<UsableMeasure> UsableMeasures(const QuantityEntry& quantity) const;

  QuantityEntry* FindQuantity(std::string_view name);
  const QuantityEntry* FindQuantity(std::string_view name) const;
  static const MeasureEntry* FindMeasure(const QuantityEntry& quantity, std::string_view name);
  // The measure at `id`, or nullptr when the catalogue has no such row.
  const MeasureEntry* FindMeasure(MeasureId id) const;
  const QuantityEntry* QuantityOf(MeasureId id) const;
  // The place of a measure of this catalogue (by its address); not Valid for
  // a record the catalogue does not hold.
  MeasureId IdOf(const MeasureEntry& measure) const;

  SystemEntry* FindSystem(SystemLetter letter);
  const SystemEntry* FindSystem(SystemLetter letter) const;
  // Row index of a system in the systems table, or -1.
  int SystemIndex(SystemLetter letter) const;

  void RecomputeSiIndexes();
  void BeginPendingEdit();
  void BeginPendingSystems();  // the system half of BeginPendingEdit
  void CommitPendingSystems();
  void CommitPendingQuantities();

  // Clamps a quantity's sel1/sel2 to its usable count (n - 1 when too large).
  void ClampSelections(const QuantityEntry& quantity);

  // Appends the decimal prefix list to the SI system's description, once per
  // call; the application calls it once at start-up.
  void AppendPrefixList();

 private:
  bool AnyEnabled(const MeasureEntry& measure, bool pending) const;
};

// The sixteen lines appended to the SI description.
std::string_view PrefixListText();

// Letters of a measure's systems that name no row of the systems table.
std::vector<SystemLetter> UnknownSystemLetters(const Catalogue& catalogue, const MeasureEntry& measure);

}  // namespace measure
