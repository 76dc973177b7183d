// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/query.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "convert/convert.h"
#include "convert/strict_number.h"
#include "settings/settings_store.h"
#include "text/matching.h"
#include "text/utf8.h"

namespace measure::query {

namespace {

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

std::string Join(const std::vector<std::string_view>& words, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) out += ' ';
    out += words[i];
  }
  return out;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The first measure of each quantity among a name's candidates, in their order.
std::vector<NameCandidate> FirstPerQuantity(const NameResolution& resolution) {
  std::vector<NameCandidate> out;
  for (const NameCandidate& c : resolution.candidates) {
    const bool seen =
        std::any_of(out.begin(), out.end(), [&](const NameCandidate& o) { return o.quantity == c.quantity; });
    if (!seen) out.push_back(c);
  }
  return out;
}

const MeasureEntry* SiMeasure(const QuantityEntry& quantity) {
  for (const MeasureEntry& m : quantity.measures) {
    if (m.systems == "S") return &m;
  }
  return nullptr;
}

}  // namespace

bool IsConnector(std::string_view word) {
  const std::string folded = FoldForMatching(word);
  return folded == "в" || folded == "во" || folded == "in" || folded == "to" || folded == "->" ||
         folded == "=";
}

std::string SearchWords(std::string_view text) {
  std::vector<std::string_view> words = Words(TruncateBytes(text, kMaxQueryBytes));
  std::size_t begin = !words.empty() && ReadStrictNumber(words[0]).Ok() ? 1 : 0;
  std::size_t end = begin;
  while (end < words.size() && !IsConnector(words[end])) ++end;
  return Join(words, begin, end);
}

const std::vector<std::string_view>& MostUsedMeasures(std::string_view quantityName) {
  static const std::map<std::string_view, std::vector<std::string_view>, std::less<>> kTable = {
      {"Угол", {"градус", "радиан"}},
      {"Длина", {"метр", "фут", "дюйм ", "миля уставная ", "ярд"}},
      {"Сила", {"Ньютон", "килограмм-сила"}},
      {"Скорость", {"метр/с", "узел", "миль уставных/час "}},
      {"Мощность", {"Ватт", "лошадиная сила международная", "лошадиная сила англ."}},
      {"Давление", {"паскаль", "бар", "атмосфера", "фунт-сила на кв. дюйм"}},
      {"Вес", {"килограмм", "фунт", "унция", "тонна"}},
      {"Объем", {"литр", "метр куб.", "галлон амер. для жидкостей", "галлон англ. имперский"}},
      {"Площадь", {"метр кв.", "гектар", "акр"}},
      {"Энергия", {"Джоуль", "калория  международная", "Ватт-час"}},
      {"Время", {"секунда", "минута", "час", "сутки"}},
      {"Температура", {"Цельсий", "Кельвин", "Фаренгейт"}},
  };
  static const std::vector<std::string_view> kNone;
  const auto it = kTable.find(quantityName);
  return it == kTable.end() ? kNone : it->second;
}

std::string MeasureTitle(const MeasureEntry& measure, int prefix) {
  std::string out;
  if (prefix != kNoPrefix && prefix >= 0 && prefix < kPrefixCount)
    out += Prefixes()[static_cast<std::size_t>(prefix)].label;
  out += TrimRight(measure.name);
  return out;
}

std::string ResultTitle(const Candidate& c) {
  return c.resultText + ' ' + MeasureTitle(*c.to, c.conversion.toPrefix);
}

std::string ResultDescription(const Candidate& c) {
  std::string out =
      c.quantity->name + ": " + c.conversion.value + ' ' + MeasureTitle(*c.from, c.conversion.fromPrefix);
  if (c.warning != WarningCode::None) out += " — " + std::string(DescribeWarning(c.warning).caption);
  return out;
}

QueryReader::QueryReader(const Catalogue& catalogue) : catalogue_(catalogue), names_(catalogue) {}

bool QueryReader::Add(const NameCandidate& from, const QuantityEntry& quantity, const MeasureEntry& to,
                      int toPrefix, double value, const std::string& valueText,
                      std::vector<Candidate>& out) const {
  ConversionContext context;
  context.quantity = &quantity;
  context.upperMeasure = from.measure->name;
  context.lowerMeasure = to.name;
  context.upperPrefix = from.prefix;
  context.lowerPrefix = toPrefix;
  context.upperPrefixable = from.measure->prefixable != 0;
  context.lowerPrefixable = to.prefixable != 0;
  context.direction = ConvertDirection::Down;
  context.digits = 10;
  context.autoPrefix = false;
  WarningState state;
  const std::optional<double> number = ConvertValue(context, value, state);
  if (!number || !std::isfinite(*number)) return false;
  const ConversionOutcome outcome = ConvertNumber(context, value);
  if (!outcome.produced || outcome.text.empty()) return false;

  Candidate c;
  c.conversion = {valueText, quantity.name, from.measure->name, from.prefix, to.name, toPrefix};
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
  std::vector<const MeasureEntry*> targets;
  auto offer = [&](const MeasureEntry* m) {
    if (m == nullptr || (m == from.measure && from.prefix == kNoPrefix)) return;
    if (std::find(targets.begin(), targets.end(), m) == targets.end()) targets.push_back(m);
  };
  offer(SiMeasure(q));
  if (const auto it = preferences.lastLowerMeasure.find(q.name); it != preferences.lastLowerMeasure.end()) {
    offer(Catalogue::FindMeasure(q, it->second));
  }
  for (std::string_view name : MostUsedMeasures(q.name)) offer(Catalogue::FindMeasure(q, name));
  for (const MeasureEntry* m : targets) {
    if (out.size() >= kMaxCandidates) return;
    Add(from, q, *m, kNoPrefix, value, valueText, out);
  }
}

std::vector<Candidate> QueryReader::Read(std::string_view text, const Preferences& preferences) const {
  std::vector<Candidate> out;
  if (text.size() > kMaxQueryBytes || !IsValidUtf8(text)) return out;
  const std::vector<std::string_view> words = Words(text);
  if (words.size() < 2 || words.size() > kMaxQueryWords) return out;
  const StrictNumber number = ReadStrictNumber(words[0]);
  if (!number.Ok()) return out;
  std::string valueText(words[0]);
  std::replace(valueText.begin(), valueText.end(), ',', '.');

  // Every way of cutting the words into FROM [CONNECTOR] TO, the cuts with a
  // connector first: "1 верста в м" is верста to метр before it is anything else.
  struct Cut {
    std::size_t fromEnd, toBegin;
  };
  std::vector<Cut> cuts;
  for (int withConnector = 1; withConnector >= 0; --withConnector) {
    for (std::size_t i = 2; i < words.size(); ++i) {
      if (withConnector != 0) {
        if (i + 1 < words.size() && IsConnector(words[i])) cuts.push_back({i, i + 1});
      } else {
        cuts.push_back({i, i});
      }
    }
  }
  for (const Cut& cut : cuts) {
    const NameResolution from = names_.Resolve(Join(words, 1, cut.fromEnd));
    if (!from.Found()) continue;
    const NameResolution to = names_.Resolve(Join(words, cut.toBegin, words.size()));
    if (!to.Found()) continue;
    for (const NameCandidate& f : FirstPerQuantity(from)) {
      for (const NameCandidate& t : FirstPerQuantity(to)) {
        if (t.quantity == f.quantity) Add(f, *f.quantity, *t.measure, t.prefix, number.value, valueText, out);
      }
    }
  }
  if (!out.empty()) return out;

  const NameResolution from = names_.Resolve(Join(words, 1, words.size()));
  for (const NameCandidate& f : FirstPerQuantity(from))
    AddTargets(f, number.value, valueText, preferences, out);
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

namespace {

std::optional<int> PrefixByText(std::string_view text) {
  if (text.empty()) return kNoPrefix;
  for (int i = 0; i < kPrefixCount; ++i) {
    const PrefixEntry& p = Prefixes()[static_cast<std::size_t>(i)];
    if (i != kNoPrefix && (p.label == text || p.symbol == text)) return i;
  }
  return std::nullopt;
}

std::string Quoted(std::string_view s) { return "«" + std::string(s) + "»"; }

}  // namespace

std::optional<ConversionRequest> QueryReader::Resolve(std::string_view value, std::string_view from,
                                                      std::string_view to, std::string_view quantity,
                                                      std::string_view fromPrefix, std::string_view toPrefix,
                                                      std::string& error) const {
  for (std::string_view text : {value, from, to, quantity, fromPrefix, toPrefix}) {
    if (text.size() > kMaxFieldBytes || !IsValidUtf8(text)) {
      error = "Слишком длинный или испорченный текст в параметрах";
      return std::nullopt;
    }
  }
  const StrictNumber number = ReadStrictNumber(value);
  if (!number.Ok()) {
    error = "Значение " + Quoted(value) + " - не число";
    return std::nullopt;
  }
  const QuantityEntry* within = nullptr;
  if (!quantity.empty()) {
    within = names_.FindQuantity(quantity);
    if (within == nullptr) {
      error = "Нет величины " + Quoted(quantity);
      return std::nullopt;
    }
  }
  const std::optional<int> upper = PrefixByText(fromPrefix);
  const std::optional<int> lower = PrefixByText(toPrefix);
  if (!upper || !lower) {
    error = "Неизвестный префикс " + Quoted(upper ? toPrefix : fromPrefix);
    return std::nullopt;
  }
  const NameResolution f = names_.Resolve(from, within);
  const NameResolution t = names_.Resolve(to, within);
  if (!f.Found() || !t.Found()) {
    error = "Мера " + Quoted(f.Found() ? to : from) + " не найдена";
    return std::nullopt;
  }
  std::string valueText(NormalizeBlanks(value));
  std::replace(valueText.begin(), valueText.end(), ',', '.');
  for (const NameCandidate& a : FirstPerQuantity(f)) {
    for (const NameCandidate& b : FirstPerQuantity(t)) {
      if (a.quantity != b.quantity) continue;
      ConversionRequest r{valueText, a.quantity->name, a.measure->name, a.prefix, b.measure->name, b.prefix};
      if (!fromPrefix.empty()) r.fromPrefix = *upper;
      if (!toPrefix.empty()) r.toPrefix = *lower;
      if (Evaluate(r)) return r;
    }
  }
  error = "Меры " + Quoted(from) + " и " + Quoted(to) + " нельзя перевести одну в другую";
  return std::nullopt;
}

Preferences ReadPreferences(const SettingsStore& store) {
  Preferences out;
  const std::optional<SettingsKey> key = store.OpenKey();
  if (!key) return out;
  Settings settings;
  Catalogue catalogue = Catalogue::BuiltIn();
  ReadSettings(*key, settings, catalogue);
  for (QuantityEntry& q : catalogue.quantities) {
    const std::vector<UsableMeasure> usable = catalogue.UsableMeasures(q);
    // Only a choice the file holds: the built-in default is nobody's choice.
    if (!key->ReadNumber(q.name + " sel2") || q.sel2 < 0 || usable.empty()) continue;
    const std::size_t at = std::min(static_cast<std::size_t>(q.sel2), usable.size() - 1);
    out.lastLowerMeasure.emplace(q.name, std::string(usable[at].name));
  }
  return out;
}

}  // namespace measure::query
