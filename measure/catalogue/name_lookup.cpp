// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/name_lookup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <utility>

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

const std::string& FormText(const MeasureEntry& m, int form) {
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

MeasureNameIndex::MeasureNameIndex(const Catalogue& catalogue) : catalogue_(&catalogue) {}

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
  texts.entries.reserve(count * 4);
  for (const QuantityEntry& q : catalogue.quantities) {
    for (const MeasureEntry& m : q.measures) {
      for (int form = kName; form <= kIntlAbbreviation; ++form) {
        const std::string& source = FormText(m, form);
        const std::optional<std::string_view> inner = NormalizedInPlace(source);
        const Span normalized = inner ? Span{static_cast<std::uint32_t>(inner->data() - source.data()),
                                             static_cast<std::uint32_t>(inner->size()), false}
                                      : own(NormalizeBlanks(source));
        Entry entry{&q, &m, static_cast<Form>(form), normalized, normalized, kNoPrefix, false};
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
  for (const ExtraName& x : ExtraNames()) {
    if (quantity == nullptr || quantity->name != x.quantity) quantity = catalogue.FindQuantity(x.quantity);
    const MeasureEntry* measure =
        quantity != nullptr ? Catalogue::FindMeasure(*quantity, x.measure) : nullptr;
    if (measure == nullptr) continue;
    auto add = [&](const std::string& text) {
      const std::string normalized = NormalizeBlanks(text);
      const Span n = own(normalized);
      const Span f = FoldingChangesLetters(normalized) ? own(FoldForMatching(normalized)) : n;
      texts.entries.push_back({quantity, measure, static_cast<Form>(x.form), n, f, x.prefix, true});
    };
    add(std::string(x.text));
    std::string_view stem = x.text;
    if (x.declension == Declension::Soft && stem.size() >= 2) stem.remove_suffix(2);  // the "ь"
    for (std::string_view ending : CaseEndings(x.declension)) add(std::string(stem) + std::string(ending));
  }
  // Views into `owned` only now that it no longer grows.
  texts.byNormalized.reserve(texts.entries.size());
  texts.byFolded.reserve(texts.entries.size());
  for (std::uint32_t i = 0; i < texts.entries.size(); ++i) {
    const Entry& e = texts.entries[i];
    if (const std::string_view n = Normalized(texts, e); !n.empty()) texts.byNormalized.emplace(n, i);
    if (const std::string_view f = Folded(texts, e); !f.empty()) texts.byFolded.emplace(f, i);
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
  const auto& map = sameCase ? t.byNormalized : t.byFolded;
  const auto [begin, end] = map.equal_range(text);
  for (auto it = begin; it != end; ++it) out.push_back(it->second);
  std::sort(out.begin(), out.end());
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

  const Texts& t = Built();
  const std::vector<Entry>& entries = t.entries;
  // (entry index, prefix) of every match of the current stage.
  std::vector<std::pair<std::size_t, int>> hits;
  auto finish = [&](NameStage stage) {
    if (hits.empty()) return false;
    std::sort(hits.begin(), hits.end());
    std::set<std::pair<const MeasureEntry*, int>> seen;
    for (const auto& [index, prefix] : hits) {
      const Entry& e = entries[index];
      if (seen.insert({e.measure, prefix}).second) out.candidates.push_back({e.quantity, e.measure, prefix});
    }
    out.stage = stage;
    return true;
  };
  auto inScope = [&](const Entry& e) { return within == nullptr || e.quantity == within; };

  const std::string normalized = NormalizeBlanks(text);
  const std::string folded = FoldForMatching(normalized);
  std::vector<std::uint32_t> found;
  if (!normalized.empty()) {
    for (const bool sameCase : {true, false}) {
      Lookup(t, sameCase, sameCase ? normalized : folded, found);
      for (int form = kName; form <= kIntlAbbreviation; ++form) {
        for (const std::uint32_t i : found) {
          const Entry& e = entries[i];
          if (e.form == form && inScope(e)) hits.push_back({i, e.prefix});
        }
        if (finish(sameCase ? NameStage::SameCase : NameStage::AnyCase)) return out;
      }
    }
    for (const bool sameCase : {true, false}) {
      const std::string& typed = sameCase ? normalized : folded;
      for (const Glue& g : Glues()) {
        const std::string& head = sameCase ? g.text : g.folded;
        if (typed.size() <= head.size() || !StartsWith(typed, head)) continue;
        Lookup(t, sameCase, std::string_view(typed).substr(head.size()), found);
        for (const std::uint32_t i : found) {
          const Entry& e = entries[i];
          if (e.form != g.form || e.measure->prefixable == 0 || e.prefix != kNoPrefix || !inScope(e))
            continue;
          hits.push_back({i, g.prefix});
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
  return nullptr;
}

}  // namespace measure
