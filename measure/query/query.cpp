// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/query.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "catalogue/english.h"
#include "catalogue/everyday.h"
#include "convert/convert.h"
#include "convert/strict_number.h"
#include "settings/settings_store.h"
#include "text/matching.h"
#include "text/utf8.h"

namespace measure::query {

namespace {

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

const MeasureEntry* SiMeasure(const QuantityEntry& quantity) {
  for (const MeasureEntry& m : quantity.measures) {
    if (m.systems == "S") return &m;
  }
  return nullptr;
}

std::string Quoted(std::string_view s) { return "«" + std::string(s) + "»"; }

std::string CannotConvert(std::string_view from, std::string_view to, language::Language lang) {
  if (lang == language::Language::English)
    return "\u201c" + std::string(from) + "\u201d and \u201c" + std::string(to) +
           "\u201d cannot be converted into each other";
  return "Меры " + Quoted(from) + " и " + Quoted(to) + " нельзя перевести одну в другую";
}

std::string CandidateList(const NameCandidates& candidates) {
  std::string out;
  for (const NameCandidate& c : candidates) {
    if (!out.empty()) out += ", ";
    out += Quoted(MeasureTitle(*c.measure, c.prefix));
  }
  return out;
}

}  // namespace

bool IsConnector(std::string_view word) { return reader::IsConnector(word); }

std::string SearchWords(std::string_view text) {
  const std::vector<reader::Token> tokens = reader::Tokenize(TruncateBytes(text, kMaxQueryBytes));
  std::size_t begin = 0;
  while (begin < tokens.size() && tokens[begin].number) ++begin;
  std::string out;
  for (std::size_t i = begin; i < tokens.size() && !reader::IsConnector(tokens[i].text); ++i) {
    if (!out.empty()) out += ' ';
    out += tokens[i].text;
  }
  return out;
}

std::string MeasureTitle(const MeasureEntry& measure, int prefix) {
  std::string out;
  if (prefix != kNoPrefix && prefix >= 0 && prefix < kPrefixCount)
    out += Prefixes()[static_cast<std::size_t>(prefix)].label;
  out += TrimRight(measure.name);
  return out;
}

std::string MeasureTitle(const QuantityEntry& quantity, const MeasureEntry& measure, int prefix,
                         language::Language lang) {
  const std::string_view english =
      lang == language::Language::English ? EnglishMeasureName(quantity.name, measure.name) : "";
  if (english.empty()) return MeasureTitle(measure, prefix);
  std::string out;
  if (prefix != kNoPrefix && prefix >= 0 && prefix < kPrefixCount) out += InternationalPrefixLabel(prefix);
  out += english;
  return out;
}

std::string ResultText(const Candidate& c) { return reader::ReadableNumber(c.resultText); }

std::string ResultTitle(const Candidate& c, language::Language lang) {
  return ResultText(c) + ' ' + MeasureTitle(*c.quantity, *c.to, c.conversion.toPrefix, lang);
}

std::string ResultDescription(const Candidate& c, language::Language lang) {
  const bool english = lang == language::Language::English && !EnglishQuantityName(c.quantity->name).empty();
  std::string out = (english ? std::string(EnglishQuantityName(c.quantity->name)) : c.quantity->name) + ": " +
                    c.conversion.value + ' ' +
                    MeasureTitle(*c.quantity, *c.from, c.conversion.fromPrefix, lang);
  if (c.warning != WarningCode::None) {
    const WarningInfo& info = lang == language::Language::English ? DescribeWarningInEnglish(c.warning)
                                                                  : DescribeWarning(c.warning);
    out += " — " + std::string(info.caption);
  }
  return out;
}

QueryReader::QueryReader(const Catalogue& catalogue) : catalogue_(catalogue), names_(catalogue) {}

bool QueryReader::Add(const NameCandidate& from, const QuantityEntry& quantity, const MeasureEntry& to,
                      int toPrefix, double value, const std::string& valueText,
                      std::vector<Candidate>& out) const {
  if (out.size() >= kMaxCandidates) return false;
  ConversionContext context = reader::MakeContext(quantity, *from.measure, from.prefix, to, toPrefix);
  WarningState state;
  const std::optional<double> number = ConvertValue(context, value, state);
  if (!number || !std::isfinite(*number)) return false;
  const ConversionOutcome outcome = ConvertNumber(context, value);
  if (!outcome.produced || outcome.text.empty()) return false;

  Candidate c;
  c.conversion = {valueText,   quantity.name,        std::string(from.measure->name),
                  from.prefix, std::string(to.name), toPrefix};
  const bool dup =
      std::any_of(out.begin(), out.end(), [&](const Candidate& o) { return o.conversion == c.conversion; });
  if (dup) return false;
  c.quantity = &quantity;
  c.from = from.measure;
  c.to = &to;
  c.resultText = outcome.text;
  c.warning = outcome.warning;
  out.push_back(std::move(c));
  return true;
}

void QueryReader::AddTargets(const NameCandidate& from, double value, const std::string& valueText,
                             const Preferences& preferences, std::vector<Candidate>& out) const {
  const QuantityEntry& q = *from.quantity;
  std::vector<std::pair<const MeasureEntry*, int>> targets;
  auto offer = [&](const MeasureEntry* m, int prefix) {
    if (m == nullptr || (m == from.measure && prefix == from.prefix)) return;
    if (prefix != kNoPrefix && m->prefixable == 0) return;
    if (std::find(targets.begin(), targets.end(), std::pair{m, prefix}) == targets.end())
      targets.push_back({m, prefix});
  };
  offer(SiMeasure(q), kNoPrefix);
  if (const auto it = preferences.lastLowerMeasure.find(q.name); it != preferences.lastLowerMeasure.end()) {
    offer(Catalogue::FindMeasure(q, it->second), kNoPrefix);
  }
  for (const EverydayMeasure& e : EverydayMeasures()) {
    if (e.target && e.quantity == q.name) offer(Catalogue::FindMeasure(q, e.measure), e.prefix);
  }
  for (const auto& [m, prefix] : targets) Add(from, q, *m, prefix, value, valueText, out);
}

void QueryReader::AddPairs(const reader::NameReading& from, const QuantityEntry& quantity,
                           const reader::NameReading& to, const reader::ValueReading& value,
                           std::vector<Candidate>& out) const {
  // The first reading of each side, then the next ones: nearest to the first first.
  const std::size_t n = from.candidates.size();
  const std::size_t m = to.candidates.size();
  for (std::size_t sum = 0; sum + 2 <= n + m && out.size() < kMaxCandidates; ++sum) {
    // The other readings of FROM before those of TO.
    for (std::size_t i = std::min(sum, n - 1) + 1; i-- > 0;) {
      const std::size_t j = sum - i;
      if (j >= m) continue;
      const NameCandidate& t = to.candidates[j];
      Add(from.candidates[i], quantity, *t.measure, t.prefix, value.value, value.text, out);
    }
  }
}

std::vector<Candidate> QueryReader::Read(std::string_view text, const Preferences& preferences) const {
  std::vector<Candidate> out;
  if (text.size() > kMaxQueryBytes || !IsValidUtf8(text)) return out;
  const std::vector<reader::Token> tokens = reader::Tokenize(text);
  if (tokens.size() < 2 || tokens.size() > kMaxQueryWords) return out;
  const bool decimalFirst = reader::HasCyrillic(text);
  constexpr reader::CommaRule kComma = reader::CommaRule::DecimalOrThousands;

  // Every way of cutting the words, the cuts with a connector first: "1 верста
  // в м" is верста to метр before it is anything else. A shape without a
  // target comes last, and only when no cut gave a conversion.
  for (const reader::Shape& shape : reader::Shapes(tokens)) {
    if (shape.to.empty() && !out.empty()) break;
    if (shape.parts.size() == 1) {
      const std::vector<reader::ValueReading> values =
          reader::ReadValue(shape.parts[0].value, kComma, decimalFirst);
      if (shape.to.empty()) {
        const reader::NameReading from = names_.Read(shape.parts[0].name);
        for (const reader::ValueReading& v : values) {
          std::vector<const QuantityEntry*> seen;
          for (const NameCandidate& f : from.candidates) {
            // The best measure of each quantity: its targets are the same.
            if (std::find(seen.begin(), seen.end(), f.quantity) != seen.end()) continue;
            seen.push_back(f.quantity);
            AddTargets(f, v.value, v.text, preferences, out);
          }
        }
        continue;
      }
      for (const reader::PairReading& pair : names_.ReadPair(shape.parts[0].name, shape.to)) {
        for (const reader::ValueReading& v : values) AddPairs(pair.from, *pair.quantity, pair.to, v, out);
      }
      continue;
    }
    for (const reader::PartsReading& r : reader::ReadParts(names_, shape.parts, kComma, decimalFirst)) {
      if (shape.to.empty()) {
        AddTargets(r.measure, r.value.value, r.value.text, preferences, out);
      } else {
        AddPairs(reader::NameReading{{r.measure}, reader::Pick::Unique}, *r.quantity,
                 names_.Read(shape.to, r.quantity), r.value, out);
      }
    }
  }
  return out;
}

std::optional<Candidate> QueryReader::Evaluate(const ConversionRequest& r) const {
  const QuantityEntry* q = catalogue_.FindQuantity(r.quantity);
  if (q == nullptr) return std::nullopt;
  const MeasureEntry* from = Catalogue::FindMeasure(*q, r.from);
  const MeasureEntry* to = Catalogue::FindMeasure(*q, r.to);
  const StrictNumber number = ReadStrictNumber(r.value);
  if (from == nullptr || to == nullptr || !number.Ok()) return std::nullopt;
  // A prefix on a measure that takes none names nothing the window can show.
  if ((r.fromPrefix != kNoPrefix && from->prefixable == 0) ||
      (r.toPrefix != kNoPrefix && to->prefixable == 0)) {
    return std::nullopt;
  }
  std::vector<Candidate> out;
  if (!Add({q, from, r.fromPrefix}, *q, *to, r.toPrefix, number.value, r.value, out)) return std::nullopt;
  return out.front();
}

std::optional<ConversionRequest> QueryReader::Resolve(std::string_view value, std::string_view from,
                                                      std::string_view to, std::string_view quantity,
                                                      std::string_view fromPrefix, std::string_view toPrefix,
                                                      std::string& error, language::Language lang) const {
  const bool english = lang == language::Language::English;
  const auto list = [&](const NameCandidates& candidates) {
    if (!english) return CandidateList(candidates);
    std::string out;
    for (const NameCandidate& c : candidates) {
      if (!out.empty()) out += ", ";
      out += "\u201c" + MeasureTitle(*c.quantity, *c.measure, c.prefix, lang) + "\u201d";
    }
    return out;
  };
  const auto quoted = [&](std::string_view s) {
    return english ? "\u201c" + std::string(s) + "\u201d" : Quoted(s);
  };
  for (std::string_view text : {value, from, to, quantity, fromPrefix, toPrefix}) {
    if (text.size() > kMaxFieldBytes || !IsValidUtf8(text)) {
      error = english ? "A parameter is too long or not valid text"
                      : "Слишком длинный или испорченный текст в параметрах";
      return std::nullopt;
    }
  }
  const std::vector<reader::ValueReading> values = reader::ReadValue(value);
  if (values.empty()) {
    error = english ? "The value " + quoted(value) + " is not a number"
                    : "Значение " + Quoted(value) + " - не число";
    return std::nullopt;
  }
  const QuantityEntry* within = nullptr;
  if (!quantity.empty()) {
    within = names_.Index().FindQuantity(quantity);
    if (within == nullptr) {
      error = english ? "No quantity " + quoted(quantity) : "Нет величины " + Quoted(quantity);
      return std::nullopt;
    }
  }
  const std::optional<int> upper = reader::ReadPrefix(fromPrefix);
  const std::optional<int> lower = reader::ReadPrefix(toPrefix);
  if (!upper || !lower) {
    error = english ? "Unknown prefix " + quoted(upper ? toPrefix : fromPrefix)
                    : "Неизвестный префикс " + Quoted(upper ? toPrefix : fromPrefix);
    return std::nullopt;
  }
  const reader::PairReadings pairs = names_.ReadPair(from, to, within);
  if (pairs.empty()) {
    const bool fromFound = names_.Read(from, within).pick != reader::Pick::Unknown;
    const bool toFound = names_.Read(to, within).pick != reader::Pick::Unknown;
    if (!fromFound || !toFound) {
      error = english ? "No measure " + quoted(fromFound ? to : from)
                      : "Мера " + Quoted(fromFound ? to : from) + " не найдена";
    } else {
      error = CannotConvert(from, to, lang);
    }
    return std::nullopt;
  }
  if (pairs.size() > 1) {
    std::string names;
    for (const reader::PairReading& p : pairs) {
      const std::string_view shown = english ? EnglishQuantityName(p.quantity->name) : "";
      names += (names.empty() ? "" : ", ") + quoted(shown.empty() ? p.quantity->name : shown);
    }
    error = english ? quoted(from) + " and " + quoted(to) + " are measures of several quantities: " + names +
                          "; name the quantity (--quantity)"
                    : "Меры " + Quoted(from) + " и " + Quoted(to) + " есть в нескольких величинах: " + names +
                          "; укажите величину (--quantity)";
    return std::nullopt;
  }
  const reader::PairReading& pair = pairs.front();
  for (const auto& [side, text] : {std::pair{&pair.from, from}, std::pair{&pair.to, to}}) {
    if (side->Taken() == nullptr) {
      error = english ? quoted(text) + " is ambiguous: " + list(side->candidates)
                      : "Мера " + Quoted(text) + " неоднозначна: " + CandidateList(side->candidates);
      return std::nullopt;
    }
  }
  const NameCandidate& a = *pair.from.Taken();
  const NameCandidate& b = *pair.to.Taken();
  ConversionRequest r{values.front().text,          pair.quantity->name,
                      std::string(a.measure->name), a.prefix,
                      std::string(b.measure->name), b.prefix};
  if (!fromPrefix.empty()) r.fromPrefix = *upper;
  if (!toPrefix.empty()) r.toPrefix = *lower;
  for (const auto& [measure, prefix] :
       {std::pair{a.measure, r.fromPrefix}, std::pair{b.measure, r.toPrefix}}) {
    if (prefix != kNoPrefix && measure->prefixable == 0) {
      error = english ? "The measure " + quoted(MeasureTitle(*pair.quantity, *measure, kNoPrefix, lang)) +
                            " takes no prefix"
                      : "Мера " + Quoted(measure->name) + " не допускает префиксов";
      return std::nullopt;
    }
  }
  if (Evaluate(r)) return r;
  // A result past the largest number is no fault of the names.
  const StrictNumber number = ReadStrictNumber(r.value);
  WarningState state;
  const std::optional<double> result =
      number.Ok() ? ConvertValue(
                        reader::MakeContext(*pair.quantity, *a.measure, r.fromPrefix, *b.measure, r.toPrefix),
                        number.value, state)
                  : std::nullopt;
  if (result && std::isinf(*result)) {
    error = english ? "The result is too large for a number" : "Результат слишком велик для числа";
  } else {
    error = CannotConvert(from, to, lang);
  }
  return std::nullopt;
}

Preferences ReadPreferences(const SettingsStore& store) {
  Preferences out;
  const std::optional<SettingsKey> key = store.OpenKey();
  if (!key) return out;
  Settings settings;
  Catalogue catalogue = Catalogue::BuiltIn();
  ReadSettings(*key, settings, catalogue);
  for (const QuantityEntry& q : catalogue.quantities) {
    const std::vector<UsableMeasure> usable = catalogue.UsableMeasures(q);
    const int sel2 = catalogue.Of(q).sel2;
    // Only a choice the file holds: the built-in default is nobody's choice.
    if (!key->ReadNumber(q.name + " sel2") || sel2 < 0 || usable.empty()) continue;
    const std::size_t at = std::min(static_cast<std::size_t>(sel2), usable.size() - 1);
    out.lastLowerMeasure.emplace(q.name, std::string(usable[at].name));
  }
  return out;
}

}  // namespace measure::query
