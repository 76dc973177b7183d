// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a conversion typed into the desktop's search ("1 верста в м",
// "5 пуд kg", "12 ft"): the candidate conversions, best first, each with its
// result. Names and values are read as measure-cli reads them (the one reader,
// reader/reader.h); a text that is not a conversion gives no candidates and
// no error.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/name_lookup.h"
#include "convert/warnings.h"
#include "language.h"
#include "query/request.h"
#include "reader/reader.h"

namespace measure {
class SettingsStore;
}

namespace measure::query {

// What the reader knows of the user: the lower measure last chosen in the
// window, per quantity name (read from the settings file, never written).
struct Preferences {
  std::map<std::string, std::string, std::less<>> lastLowerMeasure;
};

struct Candidate {
  ConversionRequest conversion;  // what opening it in the window shows
  const QuantityEntry* quantity = nullptr;
  const MeasureEntry* from = nullptr;
  const MeasureEntry* to = nullptr;
  std::string resultText;  // the lower field's text, without a prefix letter
  WarningCode warning = WarningCode::None;
};

// Longest text and most words a query may have; anything longer is not a
// conversion somebody typed.
inline constexpr std::size_t kMaxQueryBytes = 256;
inline constexpr std::size_t kMaxQueryWords = 16;
// Most candidates for a query without a target measure.
inline constexpr std::size_t kMaxCandidates = 5;

class QueryReader {
 public:
  // The catalogue must outlive the reader and keep its measure lists.
  explicit QueryReader(const Catalogue& catalogue);

  // "VALUE FROM [CONNECTOR] TO" or "VALUE FROM", as reader/reader.h reads
  // them (values people write, sums of parts, "convert", a trailing "?").
  // With TO: the first reading of each name and then the others, per quantity
  // where both names read. Without: the quantity's SI measure, the user's last
  // lower measure, then its everyday targets. Of a value like "1,000" both
  // readings, the thousand first unless the query has a Cyrillic letter.
  std::vector<Candidate> Read(std::string_view text, const Preferences& preferences = {}) const;

  // The candidate a request names, computed again (result ids come back from
  // the desktop as texts); nothing when it names no conversion.
  std::optional<Candidate> Evaluate(const ConversionRequest& request) const;

  // A conversion given on a command line ("measure --convert 1 верста м"):
  // names read as in a query, within `quantity` when it is not empty, and the
  // first quantity that has both names. Prefix texts are labels ("кило") or
  // symbols ("к"); empty for none. On failure `error` says why, in `lang`.
  std::optional<ConversionRequest> Resolve(std::string_view value, std::string_view from, std::string_view to,
                                           std::string_view quantity, std::string_view fromPrefix,
                                           std::string_view toPrefix, std::string& error,
                                           language::Language lang = language::Language::Russian) const;

 private:
  void AddTargets(const NameCandidate& from, double value, const std::string& valueText,
                  const Preferences& preferences, std::vector<Candidate>& out) const;
  void AddPairs(const reader::NameReading& from, const QuantityEntry& quantity, const reader::NameReading& to,
                const reader::ValueReading& value, std::vector<Candidate>& out) const;
  bool Add(const NameCandidate& from, const QuantityEntry& quantity, const MeasureEntry& to, int toPrefix,
           double value, const std::string& valueText, std::vector<Candidate>& out) const;

  const Catalogue& catalogue_;
  reader::NameReader names_;
};

// The words that may stand between FROM and TO: в, во, in, to, ->, →, =, into, as.
bool IsConnector(std::string_view word);

// What to type into the converter's measure search for a query: its words
// without a leading value and from a connector on ("1 верста в м" → "верста").
std::string SearchWords(std::string_view text);

// A measure with its prefix as a user reads it: "километр", "пуд" (trailing
// blanks of the stored name dropped).
std::string MeasureTitle(const MeasureEntry& measure, int prefix);
// The same in `lang`: in English the measure's English name with the
// international prefix label ("kilometre", "Russian verst"); a measure with
// no English name keeps its own.
std::string MeasureTitle(const QuantityEntry& quantity, const MeasureEntry& measure, int prefix,
                         language::Language lang);
// The result as people and scripts read numbers ("144", "9.460730473e+12"):
// what the result list shows and the clipboard gets.
std::string ResultText(const Candidate& candidate);
// The result list's texts: "1066.8 метр" and "Длина: 1 верста русск.".
// In English: "1066.8 metre" and "Length: 1 Russian verst"; the numbers alike.
std::string ResultTitle(const Candidate& candidate, language::Language lang = language::Language::Russian);
std::string ResultDescription(const Candidate& candidate,
                              language::Language lang = language::Language::Russian);

// The lower measure last chosen per quantity, from the store's settings file;
// nothing when there is no readable file.
Preferences ReadPreferences(const SettingsStore& store);

}  // namespace measure::query
