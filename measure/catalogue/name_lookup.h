// SPDX-License-Identifier: GPL-3.0-or-later
// Finding measures by the names a user types: measure-cli and the desktop
// search provider read names through this one reader, so both accept the same
// texts and explain a miss the same way.
//
// A text is tried in stages; the first stage that finds anything decides, and
// everything it finds (in catalogue order) is the answer:
//   1. ExactName: the text equals a measure's name, byte for byte.
//   2. SameCase:  with blanks normalized (NormalizeBlanks), the text equals a
//                 name, else an abbreviation, else an international name, else
//                 an international abbreviation ("дюйм" is the name "дюйм "
//                 before it is the abbreviation of "дюйм русск.").
//   3. AnyCase:   the same on the folded texts (FoldForMatching).
// At stages 2 and 3 the names people use beside the catalogue's own
// (catalogue/everyday.h) take part with the name they stand beside: "pint"
// finds the US and the imperial pint where the catalogue's "pint" is the Dutch
// one, and "дм" the decimetre beside the inch.
//   4. PrefixSameCase, 5. PrefixAnyCase: a decimal prefix glued to a
//                 prefixable measure: a prefix symbol to its abbreviation, a
//                 prefix label to its name, in Russian ("км", "кПа",
//                 "километр") or internationally ("km", "kPa", "kilometre").
// A name of the catalogue therefore always means itself ("килограмм" is not
// кило + грамм), and a match in the typed case wins over a match in another
// case ("Мм" is мегаметр, "мм" миллиметр).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/name_tables.h"
#include "catalogue/small_list.h"

namespace measure {

enum class NameStage { None, ExactName, SameCase, AnyCase, PrefixSameCase, PrefixAnyCase };

struct NameCandidate {
  const QuantityEntry* quantity = nullptr;
  const MeasureEntry* measure = nullptr;
  int prefix = kNoPrefix;  // the glued prefix's row in Prefixes(), kNoPrefix when none
};

// A name's candidates: held in place up to four, the most a name nearly ever has.
using NameCandidates = SmallList<NameCandidate, 4>;

struct NameSuggestion {
  std::string text;  // the nearest of the measure's four names, blanks normalized
  const QuantityEntry* quantity = nullptr;
  const MeasureEntry* measure = nullptr;
  std::size_t distance = 0;  // edit distance between the folded texts
};

struct NameResolution {
  NameStage stage = NameStage::None;
  // Empty: unknown; one: resolved; several: ambiguous. A measure appears once
  // per prefix however many of its names matched.
  NameCandidates candidates;

  bool Found() const { return !candidates.empty(); }
  bool Unique() const { return candidates.size() == 1; }
};

// International prefix symbols and labels, row for row with Prefixes() ("k",
// "kilo"; "u" and "µ" for micro). Empty for the kNoPrefix row.
std::string_view InternationalPrefixSymbol(int prefix);
std::string_view InternationalPrefixLabel(int prefix);

// An index of every measure name of a catalogue. The catalogue must outlive
// it and keep its measure lists unchanged (switches may change: the index
// does not look at usability). For the built-in catalogue its tables are
// constant data made at build time (name_tables.h); for any other they are
// built once, on the first lookup that needs them.
class MeasureNameIndex {
 public:
  // How texts are looked up in a catalogue other than the built-in one: by
  // comparing them with every name, which costs a one-shot reader nothing to
  // set up, or through tables built once for a reader that looks up many.
  // Adaptive scans the first few lookups and then builds the tables. The
  // built-in catalogue is read through its constant tables unless Scan is
  // asked for. Each finds the same.
  enum class Lookups { Adaptive, Scan, Indexed };

  explicit MeasureNameIndex(const Catalogue& catalogue, Lookups lookups = Lookups::Adaptive);

  // Resolves a typed measure name in every quantity, or only in `within`.
  // A miss carries no suggestions: Suggest gives them where they are shown
  // (the desktop search tries many cuts of a query per key and shows none).
  NameResolution Resolve(std::string_view text, const QuantityEntry* within = nullptr) const;

  // The measure whose catalogue name is exactly `text` when it is the only
  // one so named, in any quantity: what Resolve finds first, for a single
  // look into the tables. Empty (no measure) when none or several are.
  NameCandidate UniqueName(std::string_view text) const;

  // Up to `count` names nearest to the text: the edit distance between the
  // folded texts is at most max(1, length / 3) of the folded text; nearest
  // first, then in catalogue order; one entry per measure.
  std::vector<NameSuggestion> Suggest(std::string_view text, const QuantityEntry* within = nullptr,
                                      std::size_t count = 3) const;

  // A quantity by its name: exactly, else with blanks normalized, else folded.
  const QuantityEntry* FindQuantity(std::string_view text) const;

  // Whether the lookups go through the built-in catalogue's constant tables
  // (the catalogue's texts are the built-in ones).
  bool UsesBuiltInTables() const;

  // The C++ source of constant tables of `catalogue`'s names, defining
  // names::kBuiltIn: the name_tables program writes it for the built-in
  // catalogue at build time.
  static void WriteTablesSource(const Catalogue& catalogue, std::ostream& out);

 private:
  enum Form { kName, kAbbreviation, kIntlName, kIntlAbbreviation };
  // A name that matched: candidates come in the order of `order` (see
  // names::Name) whichever way they were found.
  struct Hit {
    std::uint32_t order;
    const QuantityEntry* quantity;
    const MeasureEntry* measure;
    int form;
    int prefix;
  };
  static constexpr std::uint32_t kExtraOrder = 1u << 24;
  static std::uint32_t ExtraOrder(std::size_t row, std::size_t ending) {
    return kExtraOrder + static_cast<std::uint32_t>(row * 16 + ending);
  }
  // The English display names come last, by the measure's serial number.
  static constexpr std::uint32_t kEnglishOrder = 1u << 25;
  // The tables of a catalogue that is not the built-in one, built on the
  // first lookup that needs them; copies of the index share them, as they
  // index the same catalogue.
  struct Built {
    std::once_flag once;
    std::atomic<unsigned> lookups{0};  // for Lookups::Adaptive
    std::vector<names::Name> entries;
    std::string owned;
    std::vector<std::uint32_t> byNormalized;
    std::vector<std::uint32_t> byFolded;
    std::vector<names::NameSlot> byName;
    names::Tables tables;  // views of the above
  };
  struct Shared {
    // Whether the catalogue's texts are the built-in ones: -1 not yet seen.
    // Readers that race to see it find the same and store the same.
    std::atomic<signed char> builtIn{-1};
    Built built;
  };
  // The tables to look up in, or nullptr to scan.
  const names::Tables* TablesFor(bool counting) const;
  const names::Tables& AnyTables() const;
  static void Build(const Catalogue& catalogue, Built& built);
  // Rows of the names whose text (normalized or folded) is `text`, ascending.
  void Lookup(const names::Tables& t, bool sameCase, std::string_view text,
              std::vector<std::uint32_t>& out) const;
  // Every name (of `within` when not null) whose text, normalized or folded
  // as `sameCase` says, is `text`, in any form.
  void Collect(bool sameCase, std::string_view text, const QuantityEntry* within,
               std::vector<Hit>& out) const;
  void Scan(bool sameCase, std::string_view text, const QuantityEntry* within, std::vector<Hit>& out) const;
  std::string_view Text(const names::Tables& t, const names::Name& e, const names::Span& span) const;
  // Calls take(quantity, measure, place) for each measure whose catalogue
  // name is exactly `text`, in no set order, until it returns false.
  template <typename Take>
  void ForEachExactName(std::string_view text, Take take) const;
  // Whether a slot of the catalogue's own names holds `text`, and so the
  // measure at its place.
  static bool Holds(const names::Tables& t, const names::NameSlot& slot, const MeasureEntry& measure,
                    std::string_view text);
  const QuantityEntry& QuantityAt(const names::Name& e) const { return catalogue_->quantities[e.quantity]; }
  const MeasureEntry& MeasureAt(const names::Name& e) const { return QuantityAt(e).measures[e.measure]; }

  const Catalogue* catalogue_;
  Lookups lookups_;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace measure
