// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/name_lookup.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "catalogue/english.h"
#include "catalogue/everyday.h"
#include "text/matching.h"

namespace measure {

namespace {

// International symbol and label of each row of Prefixes().
constexpr std::array<std::pair<std::string_view, std::string_view>, kPrefixCount> kInternational{{
    {"E", "exa"},
    {"P", "peta"},
    {"T", "tera"},
    {"G", "giga"},
    {"M", "mega"},
    {"k", "kilo"},
    {"h", "hecto"},
    {"da", "deca"},
    {"", ""},
    {"d", "deci"},
    {"c", "centi"},
    {"m", "milli"},
    {"µ", "micro"},
    {"n", "nano"},
    {"p", "pico"},
    {"f", "femto"},
    {"a", "atto"},
}};

// One way of gluing a prefix to a measure: the prefix's text and the form of
// the measure's name it is glued to.
struct Glue {
  int prefix;
  std::string text;    // as written
  std::string folded;  // FoldForMatching of it
  int form;            // MeasureNameIndex::Form
};

const std::vector<Glue>& Glues() {
  static const std::vector<Glue> glues = [] {
    std::vector<Glue> out;
    auto add = [&](int prefix, std::string_view text, int form) {
      if (!text.empty()) out.push_back({prefix, std::string(text), FoldForMatching(text), form});
    };
    for (int p = 0; p < kPrefixCount; ++p) {
      if (p == kNoPrefix) continue;
      const PrefixEntry& entry = Prefixes()[static_cast<std::size_t>(p)];
      add(p, entry.symbol, 1);
      add(p, entry.label, 0);
      add(p, kInternational[static_cast<std::size_t>(p)].first, 3);
      add(p, kInternational[static_cast<std::size_t>(p)].second, 2);
    }
    // Micro has two more spellings: the Greek letter mu and the Latin u.
    add(12, "μ", 3);
    add(12, "u", 3);
    return out;
  }();
  return glues;
}

// FNV-1a: the index's tables need no more.
std::size_t HashText(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

bool StartsWith(std::string_view text, std::string_view head) {
  return text.size() >= head.size() && text.compare(0, head.size(), head) == 0;
}

}  // namespace

std::string_view InternationalPrefixSymbol(int prefix) {
  if (prefix < 0 || prefix >= kPrefixCount) return {};
  return kInternational[static_cast<std::size_t>(prefix)].first;
}

std::string_view InternationalPrefixLabel(int prefix) {
  if (prefix < 0 || prefix >= kPrefixCount) return {};
  return kInternational[static_cast<std::size_t>(prefix)].second;
}

namespace {

std::string_view FormText(const MeasureEntry& m, int form) {
  switch (form) {
    case 0:
      return m.name;
    case 1:
      return m.abbreviation;
    case 2:
      return m.intlName;
    default:
      return m.intlAbbreviation;
  }
}

}  // namespace

MeasureNameIndex::MeasureNameIndex(const Catalogue& catalogue, Lookups lookups)
    : catalogue_(&catalogue), lookups_(lookups) {}

const MeasureNameIndex::Texts& MeasureNameIndex::Built() const {
  std::call_once(texts_->built, [this] { Build(*catalogue_, *texts_); });
  return *texts_;
}

void MeasureNameIndex::Build(const Catalogue& catalogue, Texts& texts) {
  auto own = [&](const std::string& text) {
    const Span span{static_cast<std::uint32_t>(texts.owned.size()), static_cast<std::uint32_t>(text.size()),
                    true};
    texts.owned += text;
    return span;
  };
  std::size_t count = 0;
  for (const QuantityEntry& q : catalogue.quantities) count += q.measures.size();
  texts.entries.reserve(count * 4 + ExtraNames().size() * 3);
  texts.owned.reserve(16384);
  std::uint32_t serial = 0;
  for (const QuantityEntry& q : catalogue.quantities) {
    for (const MeasureEntry& m : q.measures) {
      const std::uint32_t first = serial++ * 4;
      for (int form = kName; form <= kIntlAbbreviation; ++form) {
        const std::string_view source = FormText(m, form);
        const std::optional<std::string_view> inner = NormalizedInPlace(source);
        const Span normalized = inner ? Span{static_cast<std::uint32_t>(inner->data() - source.data()),
                                             static_cast<std::uint32_t>(inner->size()), false}
                                      : own(NormalizeBlanks(source));
        Entry entry{&q,
                    &m,
                    static_cast<Form>(form),
                    normalized,
                    normalized,
                    kNoPrefix,
                    false,
                    first + static_cast<std::uint32_t>(form)};
        const std::string_view text = Normalized(texts, entry);
        if (FoldingChangesLetters(text)) entry.folded = own(FoldForMatching(text));
        texts.entries.push_back(entry);
      }
    }
  }
  // The names people use, each case form of a declined stem its own entry. A
  // row whose measure the catalogue lacks finds nothing (a test keeps the
  // table true to the built-in catalogue).
  const QuantityEntry* quantity = nullptr;
  const std::span<const ExtraName> extras = ExtraNames();
  for (std::size_t row = 0; row < extras.size(); ++row) {
    const ExtraName& x = extras[row];
    if (quantity == nullptr || quantity->name != x.quantity) quantity = catalogue.FindQuantity(x.quantity);
    const MeasureEntry* measure =
        quantity != nullptr ? Catalogue::FindMeasure(*quantity, x.measure) : nullptr;
    if (measure == nullptr) continue;
    // The table's texts are written normalized: a stem and an ending go
    // straight into `owned`.
    std::size_t k = 0;
    auto add = [&](std::string_view stem, std::string_view ending) {
      const Span n{static_cast<std::uint32_t>(texts.owned.size()),
                   static_cast<std::uint32_t>(stem.size() + ending.size()), true};
      texts.owned.append(stem).append(ending);
      Span f = n;
      if (FoldingChangesLetters(std::string_view(texts.owned).substr(n.offset))) {
        const std::string folded = FoldForMatching(std::string_view(texts.owned).substr(n.offset));
        f = own(folded);
      }
      texts.entries.push_back(
          {quantity, measure, static_cast<Form>(x.form), n, f, x.prefix, true, ExtraOrder(row, k++)});
    };
    add(x.text, {});
    std::string_view stem = x.text;
    if (x.declension == Declension::Soft && stem.size() >= 2) stem.remove_suffix(2);  // the "ь"
    for (std::string_view ending : CaseEndings(x.declension)) add(stem, ending);
  }
  // The English display names, as an English session shows them ("Russian
  // inch"), read back as international names.
  std::uint32_t englishSerial = 0;
  for (const QuantityEntry& q : catalogue.quantities) {
    for (const MeasureEntry& m : q.measures) {
      const std::uint32_t order = kEnglishOrder + englishSerial++;
      const std::string_view english = EnglishMeasureName(q.name, m.name);
      if (english.empty() || english == m.intlName) continue;
      const std::string normalized = NormalizeBlanks(english);
      const Span n = own(normalized);
      const Span f = FoldingChangesLetters(normalized) ? own(FoldForMatching(normalized)) : n;
      texts.entries.push_back({&q, &m, kIntlName, n, f, kNoPrefix, true, order});
    }
  }
  // Views into `owned` only now that it no longer grows.
  std::size_t size = 16;
  while (size < texts.entries.size() * 2) size *= 2;
  texts.byNormalized.assign(size, 0);
  texts.byFolded.assign(size, 0);
  for (std::uint32_t i = 0; i < texts.entries.size(); ++i) {
    const Entry& e = texts.entries[i];
    for (const bool sameCase : {true, false}) {
      const std::string_view text = sameCase ? Normalized(texts, e) : Folded(texts, e);
      if (text.empty()) continue;
      std::vector<std::uint32_t>& table = sameCase ? texts.byNormalized : texts.byFolded;
      std::size_t slot = HashText(text) & (size - 1);
      while (table[slot] != 0) slot = (slot + 1) & (size - 1);
      table[slot] = i + 1;
    }
  }
}

std::string_view MeasureNameIndex::Text(const Texts& t, const Entry& e, const Span& span) {
  const std::string_view from =
      span.own || e.extra ? std::string_view(t.owned) : std::string_view(FormText(*e.measure, e.form));
  return from.substr(span.offset, span.length);
}

void MeasureNameIndex::Lookup(const Texts& t, bool sameCase, std::string_view text,
                              std::vector<std::uint32_t>& out) {
  out.clear();
  const std::vector<std::uint32_t>& table = sameCase ? t.byNormalized : t.byFolded;
  if (table.empty() || text.empty()) return;
  const std::size_t mask = table.size() - 1;
  for (std::size_t slot = HashText(text) & mask; table[slot] != 0; slot = (slot + 1) & mask) {
    const std::uint32_t i = table[slot] - 1;
    const Entry& e = t.entries[i];
    if ((sameCase ? Normalized(t, e) : Folded(t, e)) == text) out.push_back(i);
  }
  std::sort(out.begin(), out.end());
}

void MeasureNameIndex::Collect(bool sameCase, std::string_view text, const QuantityEntry* within,
                               std::vector<Hit>& out) const {
  out.clear();
  // A one-shot reader looks up a few texts: comparing them with every name
  // costs it less than building the tables.
  constexpr unsigned kScannedLookups = 48;
  if (lookups_ == Lookups::Scan ||
      (lookups_ == Lookups::Adaptive && texts_->lookups.fetch_add(1) < kScannedLookups)) {
    Scan(sameCase, text, within, out);
    return;
  }
  const Texts& t = Built();
  std::vector<std::uint32_t> found;
  Lookup(t, sameCase, text, found);
  for (const std::uint32_t i : found) {
    const Entry& e = t.entries[i];
    if (within == nullptr || e.quantity == within)
      out.push_back({e.order, e.quantity, e.measure, e.form, e.prefix});
  }
}

void MeasureNameIndex::Scan(bool sameCase, std::string_view text, const QuantityEntry* within,
                            std::vector<Hit>& out) const {
  if (text.empty()) return;
  auto equals = [&](std::string_view stored) {
    return sameCase ? EqualsNormalized(stored, text) : EqualsFolded(stored, text);
  };
  std::uint32_t serial = 0;
  for (const QuantityEntry& q : catalogue_->quantities) {
    if (within != nullptr && &q != within) {
      serial += static_cast<std::uint32_t>(q.measures.size());
      continue;
    }
    for (const MeasureEntry& m : q.measures) {
      const std::uint32_t first = serial++ * 4;
      for (int form = kName; form <= kIntlAbbreviation; ++form) {
        if (equals(FormText(m, form)))
          out.push_back({first + static_cast<std::uint32_t>(form), &q, &m, form, kNoPrefix});
      }
    }
  }
  const std::span<const ExtraName> extras = ExtraNames();
  char buffer[128];
  for (std::size_t row = 0; row < extras.size(); ++row) {
    const ExtraName& x = extras[row];
    if (within != nullptr && within->name != x.quantity) continue;
    std::size_t matched = equals(x.text) ? 0 : SIZE_MAX;
    std::string_view stem = x.text;
    if (x.declension == Declension::Soft && stem.size() >= 2) stem.remove_suffix(2);
    const std::span<const std::string_view> endings = CaseEndings(x.declension);
    for (std::size_t k = 0; k < endings.size() && matched == SIZE_MAX; ++k) {
      if (stem.size() + endings[k].size() > sizeof buffer) continue;
      std::copy(stem.begin(), stem.end(), buffer);
      std::copy(endings[k].begin(), endings[k].end(), buffer + stem.size());
      if (equals(std::string_view(buffer, stem.size() + endings[k].size()))) matched = k + 1;
    }
    if (matched == SIZE_MAX) continue;
    const QuantityEntry* q = catalogue_->FindQuantity(x.quantity);
    const MeasureEntry* m = q != nullptr ? Catalogue::FindMeasure(*q, x.measure) : nullptr;
    if (m != nullptr) out.push_back({ExtraOrder(row, matched), q, m, x.form, x.prefix});
  }
  std::uint32_t englishSerial = 0;
  for (const QuantityEntry& q : catalogue_->quantities) {
    for (const MeasureEntry& m : q.measures) {
      const std::uint32_t order = kEnglishOrder + englishSerial++;
      if (within != nullptr && &q != within) continue;
      const std::string_view english = EnglishMeasureName(q.name, m.name);
      if (!english.empty() && english != m.intlName && equals(english))
        out.push_back({order, &q, &m, kIntlName, kNoPrefix});
    }
  }
}

NameResolution MeasureNameIndex::Resolve(std::string_view text, const QuantityEntry* within) const {
  NameResolution out;
  // The exact name, straight from the catalogue.
  for (const QuantityEntry& q : catalogue_->quantities) {
    if (within != nullptr && &q != within) continue;
    for (const MeasureEntry& m : q.measures) {
      if (m.name == text) out.candidates.push_back({&q, &m, kNoPrefix});
    }
  }
  if (out.Found()) {
    out.stage = NameStage::ExactName;
    return out;
  }

  // (order, prefix) of every match of the current stage, with its measure.
  std::vector<Hit> hits;
  auto finish = [&](NameStage stage) {
    if (hits.empty()) return false;
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
      return a.order != b.order ? a.order < b.order : a.prefix < b.prefix;
    });
    std::set<std::pair<const MeasureEntry*, int>> seen;
    for (const Hit& h : hits) {
      if (seen.insert({h.measure, h.prefix}).second)
        out.candidates.push_back({h.quantity, h.measure, h.prefix});
    }
    out.stage = stage;
    return true;
  };

  const std::string normalized = NormalizeBlanks(text);
  const std::string folded = FoldForMatching(normalized);
  std::vector<Hit> found;
  if (!normalized.empty()) {
    for (const bool sameCase : {true, false}) {
      Collect(sameCase, sameCase ? normalized : folded, within, found);
      for (int form = kName; form <= kIntlAbbreviation; ++form) {
        for (const Hit& h : found) {
          if (h.form == form) hits.push_back(h);
        }
        if (finish(sameCase ? NameStage::SameCase : NameStage::AnyCase)) return out;
      }
    }
    for (const bool sameCase : {true, false}) {
      const std::string& typed = sameCase ? normalized : folded;
      for (const Glue& g : Glues()) {
        const std::string& head = sameCase ? g.text : g.folded;
        if (typed.size() <= head.size() || !StartsWith(typed, head)) continue;
        Collect(sameCase, std::string_view(typed).substr(head.size()), within, found);
        for (Hit h : found) {
          if (h.form != g.form || h.measure->prefixable == 0 || h.prefix != kNoPrefix) continue;
          h.prefix = g.prefix;
          hits.push_back(h);
        }
      }
      if (finish(sameCase ? NameStage::PrefixSameCase : NameStage::PrefixAnyCase)) return out;
    }
  }
  return out;
}

std::vector<NameSuggestion> MeasureNameIndex::Suggest(std::string_view text, const QuantityEntry* within,
                                                      std::size_t count) const {
  const Texts& t = Built();
  const std::vector<Entry>& entries = t.entries;
  const std::string folded = FoldForMatching(text);
  const std::size_t length = CountCodePoints(folded);
  if (length == 0 || count == 0) return {};
  const std::size_t limit = std::max<std::size_t>(1, length / 3);
  struct Near {
    std::size_t distance;
    std::size_t index;
  };
  std::vector<Near> near;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const std::string_view stored = Folded(t, e);
    if (stored.empty() || (within != nullptr && e.quantity != within)) continue;
    const std::size_t other = CountCodePoints(stored);
    if ((other > length ? other - length : length - other) > limit) continue;
    const std::size_t d = EditDistance(folded, stored);
    if (d <= limit) near.push_back({d, i});
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const Near& a, const Near& b) { return a.distance < b.distance; });
  std::vector<NameSuggestion> out;
  std::set<const MeasureEntry*> measures;
  std::set<std::string> texts;
  for (const Near& n : near) {
    if (out.size() == count) break;
    const Entry& e = entries[n.index];
    const std::string normalized(Normalized(t, e));
    if (!measures.insert(e.measure).second || !texts.insert(normalized).second) continue;
    out.push_back({normalized, e.quantity, e.measure, n.distance});
  }
  return out;
}

const QuantityEntry* MeasureNameIndex::FindQuantity(std::string_view text) const {
  if (const QuantityEntry* q = catalogue_->FindQuantity(text)) return q;
  const std::string normalized = NormalizeBlanks(text);
  const std::string folded = FoldForMatching(normalized);
  for (const QuantityEntry& q : catalogue_->quantities) {
    if (!normalized.empty() && NormalizeBlanks(q.name) == normalized) return &q;
  }
  for (const QuantityEntry& q : catalogue_->quantities) {
    if (!folded.empty() && FoldForMatching(q.name) == folded) return &q;
  }
  // The English name an English session shows ("Length").
  for (const QuantityEntry& q : catalogue_->quantities) {
    const std::string_view english = EnglishQuantityName(q.name);
    if (!folded.empty() && !english.empty() && FoldForMatching(NormalizeBlanks(english)) == folded) return &q;
  }
  return nullptr;
}

}  // namespace measure
