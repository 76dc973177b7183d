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
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace measure {

enum class NameStage { None, ExactName, SameCase, AnyCase, PrefixSameCase, PrefixAnyCase };

struct NameCandidate {
  const QuantityEntry* quantity = nullptr;
  const MeasureEntry* measure = nullptr;
  int prefix = kNoPrefix;  // the glued prefix's row in Prefixes(), kNoPrefix when none
};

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
  std::vector<NameCandidate> candidates;

  bool Found() const { return !candidates.empty(); }
  bool Unique() const { return candidates.size() == 1; }
};

// International prefix symbols and labels, row for row with Prefixes() ("k",
// "kilo"; "u" and "µ" for micro). Empty for the kNoPrefix row.
std::string_view InternationalPrefixSymbol(int prefix);
std::string_view InternationalPrefixLabel(int prefix);

// An index of every measure name of a catalogue, built once. The catalogue
// must outlive it and keep its measure lists unchanged (switches may change:
// the index does not look at usability).
class MeasureNameIndex {
 public:
  // How texts are looked up: by comparing them with every name, which costs a
  // one-shot measure-cli nothing to set up, or through tables built once for
  // a reader that looks up many (the desktop search, a batch). Adaptive scans
  // the first few lookups and then builds the tables. Each finds the same.
  enum class Lookups { Adaptive, Scan, Indexed };

  explicit MeasureNameIndex(const Catalogue& catalogue, Lookups lookups = Lookups::Adaptive);

  // Resolves a typed measure name in every quantity, or only in `within`.
  // A miss carries no suggestions: Suggest gives them where they are shown
  // (the desktop search tries many cuts of a query per key and shows none).
  NameResolution Resolve(std::string_view text, const QuantityEntry* within = nullptr) const;

  // Up to `count` names nearest to the text: the edit distance between the
  // folded texts is at most max(1, length / 3) of the folded text; nearest
  // first, then in catalogue order; one entry per measure.
  std::vector<NameSuggestion> Suggest(std::string_view text, const QuantityEntry* within = nullptr,
                                      std::size_t count = 3) const;

  // A quantity by its name: exactly, else with blanks normalized, else folded.
  const QuantityEntry* FindQuantity(std::string_view text) const;

 private:
  enum Form { kName, kAbbreviation, kIntlName, kIntlAbbreviation };
  // A piece of the form's own text in the catalogue, or of Texts::owned when
  // normalizing or folding changed more than its ends (and for every extra
  // name): most names are their own normalized and folded texts, and a
  // one-shot measure-cli builds the index for every call.
  struct Span {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool own = false;  // in Texts::owned
  };
  struct Entry {
    const QuantityEntry* quantity;
    const MeasureEntry* measure;
    Form form;
    Span normalized;      // NormalizeBlanks of the form's text; empty for " "
    Span folded;          // FoldForMatching of it
    int prefix;           // kNoPrefix, or the prefix an extra name carries
    bool extra;           // one of ExtraNames(), its text owned
    std::uint32_t order;  // see Hit
  };
  // A name that matched: `order` is the catalogue's (a measure's serial
  // number times 4 plus the form), then the extra names' rows; candidates
  // come in that order whichever way they were found.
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
  // The entries of every form of every measure, in catalogue order (per
  // measure its name, abbreviation, intl name, intl abbreviation), and the
  // texts they own. Built on the first lookup that needs more than an exact
  // name, which a one-shot measure-cli given full names never does; copies of
  // the index share them, as they index the same catalogue.
  struct Texts {
    std::once_flag built;
    std::atomic<unsigned> lookups{0};  // for Lookups::Adaptive
    std::vector<Entry> entries;
    std::string owned;
    // Open-addressing tables of entry indices (plus one; 0 is a free slot)
    // by the hash of the normalized and of the folded text: one allocation
    // each, where a node per entry cost a one-shot measure-cli more than
    // everything else it does.
    std::vector<std::uint32_t> byNormalized;
    std::vector<std::uint32_t> byFolded;
  };
  // Indices of the entries whose text (normalized or folded) is `text`, ascending.
  static void Lookup(const Texts& t, bool sameCase, std::string_view text, std::vector<std::uint32_t>& out);
  // Every name (of `within` when not null) whose text, normalized or folded
  // as `sameCase` says, is `text`, in any form.
  void Collect(bool sameCase, std::string_view text, const QuantityEntry* within,
               std::vector<Hit>& out) const;
  void Scan(bool sameCase, std::string_view text, const QuantityEntry* within, std::vector<Hit>& out) const;
  const Texts& Built() const;
  static void Build(const Catalogue& catalogue, Texts& texts);
  static std::string_view Text(const Texts& t, const Entry& e, const Span& span);
  static std::string_view Normalized(const Texts& t, const Entry& e) { return Text(t, e, e.normalized); }
  static std::string_view Folded(const Texts& t, const Entry& e) { return Text(t, e, e.folded); }

  const Catalogue* catalogue_;
  Lookups lookups_;
  std::shared_ptr<Texts> texts_ = std::make_shared<Texts>();
};

}  // namespace measure
