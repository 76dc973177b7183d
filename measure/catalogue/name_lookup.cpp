// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/name_lookup.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

#include "catalogue/builtin_data.h"
#include "catalogue/english.h"
#include "catalogue/everyday.h"
#include "catalogue/source_text.h"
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
  // Row number in Prefixes() and in kInternational, which run in parallel.
  int prefix;
  std::string text;    // as written
  std::string folded;  // FoldForMatching of it
  int form;            // MeasureNameIndex::Form
};

// Built on the first call and shared afterwards. The order of the entries doesn't affect a result,
// since Resolve gathers the hits of all glues and sorts them by order and prefix.
const std::vector<Glue>& Glues() {
  static const std::vector<Glue> glues = [] {
    std::vector<Glue> out;
    auto add = [&](int prefix, std::string_view text, int form) {
      // An empty text would be a head of every typed name, so a prefix that lacks a symbol or
      // label adds nothing.
      if (!text.empty()) out.push_back({prefix, std::string(text), FoldForMatching(text), form});
    };
    for (int p = 0; p < kPrefixCount; ++p) {
      if (p == kNoPrefix) continue;
      const PrefixEntry& entry = Prefixes()[static_cast<std::size_t>(p)];
      // Each text is tied to the form it may stand before: symbols go with abbreviations (1 and
      // 3), labels with full names (0 and 2). So "k" can glue to "m" but not to "metre", and
      // "kilo" the other way round.
      add(p, entry.symbol, 1);
      add(p, entry.label, 0);
      add(p, kInternational[static_cast<std::size_t>(p)].first, 3);
      add(p, kInternational[static_cast<std::size_t>(p)].second, 2);
    }
    // Micro has two more spellings: the Greek letter mu and the Latin u.
    add(12, "μ", 3);
    // 12 is the row of micro in kInternational, counting from "E" at 0. Both calls have to follow
    // if rows are inserted or moved.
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
  // A number outside 0 to kPrefixCount - 1 gives an empty text instead of reading past the table.
  if (prefix < 0 || prefix >= kPrefixCount) return {};
  return kInternational[static_cast<std::size_t>(prefix)].first;
}

std::string_view InternationalPrefixLabel(int prefix) {
  if (prefix < 0 || prefix >= kPrefixCount) return {};
  return kInternational[static_cast<std::size_t>(prefix)].second;
}

namespace {

// Any form other than 0, 1 or 2 reads as the international abbreviation. Build and Scan both
// number a measure's own names through this mapping, so the two must see the same order.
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

// Keeps the address of the catalogue, not a copy. The catalogue has to outlive the index and stay
// where it is, because candidates and suggestions carry pointers into it.
MeasureNameIndex::MeasureNameIndex(const Catalogue& catalogue, Lookups lookups)
    : catalogue_(&catalogue), lookups_(lookups) {}

namespace {

// Whether a catalogue holds the built-in tables' texts: the same quantities
// by name, each with as many measures, and each measure with the same four
// names. A copy of Catalogue::BuiltIn() refers to the tables' own texts, so
// this costs a one-shot reader a comparison of addresses per name.
bool SameNames(const MeasureEntry& a, const MeasureEntry& b) {
  // The same address and size prove two texts equal without reading them. A difference proves
  // nothing, which is why the texts themselves are compared further down.
  const auto same = [](std::string_view x, std::string_view y) {
    return x.data() == y.data() && x.size() == y.size();
  };
  if (same(a.name, b.name) && same(a.abbreviation, b.abbreviation) && same(a.intlName, b.intlName) &&
      same(a.intlAbbreviation, b.intlAbbreviation))
    return true;
  return a.name == b.name && a.abbreviation == b.abbreviation && a.intlName == b.intlName &&
         a.intlAbbreviation == b.intlAbbreviation;
}

// The built-in tables refer to a measure by its position, so quantities and measures must match in
// order as well as in content. A catalogue with the same entries rearranged is turned down.
bool HoldsBuiltInTexts(const Catalogue& catalogue) {
  const names::Tables& t = names::kBuiltIn;
  // The count of quantities is settled first: the loop walks measureCounts and kQuantities by
  // t.quantities and would otherwise index past the catalogue's own list.
  if (t.count == 0 || catalogue.quantities.size() != t.quantities) return false;
  const data::QuantityRow* row = data::kQuantities;
  for (std::size_t q = 0; q < t.quantities; ++q, ++row) {
    const QuantityEntry& entry = catalogue.quantities[q];
    // The number of measures must agree before the memcmp and the loop below, as both read that
    // many entries from the built-in row.
    if (entry.measures.size() != t.measureCounts[q] || entry.name != row->name) return false;
    const MeasureEntry* m = row->measures;
    // The rows themselves, or a copy that has their bytes, settle all of them
    // at once; other bytes (padding aside) say nothing yet.
    static_assert(std::is_trivially_copyable_v<MeasureEntry>);
    if (entry.measures.data() == m ||
        std::memcmp(entry.measures.data(), m, entry.measures.size() * sizeof(MeasureEntry)) == 0)
      continue;
    for (const MeasureEntry& measure : entry.measures) {
      if (!SameNames(measure, *m++)) return false;
    }
  }
  return true;
}

}  // namespace

// The answer is worked out once and kept, with a negative value for "not yet known". Threads that
// arrive together may each compute it, but they store the same result. Names changed in the
// catalogue after the first call would go unnoticed.
bool MeasureNameIndex::UsesBuiltInTables() const {
  Shared& s = *shared_;
  signed char seen = s.builtIn.load(std::memory_order_acquire);
  if (seen < 0) {
    seen = HoldsBuiltInTexts(*catalogue_) ? 1 : 0;
    s.builtIn.store(seen, std::memory_order_release);
  }
  return seen == 1;
}

// Chooses how a lookup runs: a null result tells the caller to compare with the catalogue
// directly. The built-in tables cost nothing to set up, so they are preferred whenever the
// catalogue matches them, except under Lookups::Scan.
const names::Tables* MeasureNameIndex::TablesFor(bool counting) const {
  if (lookups_ == Lookups::Scan) return nullptr;
  if (UsesBuiltInTables()) return &names::kBuiltIn;
  // A one-shot reader looks up a few texts: comparing them with every name
  // costs it less than building the tables.
  constexpr unsigned kScannedLookups = 48;
  // fetch_add returns the value before the addition, so counted calls 1 to 48 scan and the 49th
  // goes on to build the tables. An uncounted call (exact names) keeps scanning in adaptive mode
  // and leaves the counter alone. One Resolve can use up several counts, as it calls Collect for
  // each stage and each fitting prefix.
  if (lookups_ == Lookups::Adaptive && (!counting || shared_->built.lookups.fetch_add(1) < kScannedLookups))
    return nullptr;
  return &AnyTables();
}

// Unlike TablesFor, this gives tables in every mode, even under Lookups::Scan, because Suggest has
// to walk all names. call_once makes threads that come in during the build wait for it to finish.
const names::Tables& MeasureNameIndex::AnyTables() const {
  if (lookups_ != Lookups::Scan && UsesBuiltInTables()) return names::kBuiltIn;
  Built& b = shared_->built;
  std::call_once(b.once, [&] { Build(*catalogue_, b); });
  return b.tables;
}

// Collects the entries first (the catalogue's names, the extra names, the English names), then the
// exact names, and lays out the hash slots last. Scan has to give the same order numbers as this
// function, or the two ways of looking up would rank candidates differently.
void MeasureNameIndex::Build(const Catalogue& catalogue, Built& built) {
  auto own = [&](std::string_view text) {
    // Texts are noted as offset and length because built.owned may move in memory while it grows.
    // The offset is taken before the text is appended.
    const names::Span span{static_cast<std::uint32_t>(built.owned.size()),
                           static_cast<std::uint32_t>(text.size()), true};
    built.owned += text;
    return span;
  };
  // Positions are narrowed to 16 bits, so a catalogue may have at most 65536 quantities, and as
  // many measures in each.
  auto entry = [](std::size_t q, std::size_t m, int form, int prefix, std::uint32_t order) {
    return names::Name{static_cast<std::uint16_t>(q),
                       static_cast<std::uint16_t>(m),
                       static_cast<std::uint8_t>(form),
                       static_cast<std::int8_t>(prefix),
                       order,
                       {},
                       {}};
  };
  std::size_t count = 0;
  for (const QuantityEntry& q : catalogue.quantities) count += q.measures.size();
  // Room for four names and one English name per measure, and for an extra name with its nine case
  // endings. It's an estimate that saves reallocation, not a limit.
  built.entries.reserve(count * 5 + ExtraNames().size() * 10);
  built.owned.reserve(16384);
  std::uint32_t serial = 0;
  for (std::size_t qi = 0; qi < catalogue.quantities.size(); ++qi) {
    const QuantityEntry& q = catalogue.quantities[qi];
    for (std::size_t mi = 0; mi < q.measures.size(); ++mi) {
      const MeasureEntry& m = q.measures[mi];
      // Four consecutive numbers per measure, one for each form: the third measure (serial 2) gets
      // 8 to 11. Sorting by order therefore gives catalogue order, then form order.
      const std::uint32_t first = serial++ * 4;
      for (int form = kName; form <= kIntlAbbreviation; ++form) {
        const std::string_view source = FormText(m, form);
        names::Name e = entry(qi, mi, form, kNoPrefix, first + static_cast<std::uint32_t>(form));
        // Most names are their own normalized and folded texts: those stay
        // pieces of the catalogue's text.
        const std::optional<std::string_view> inner = NormalizedInPlace(source);
        // A span that isn't owned counts from the start of the entry's own form text. Text() finds
        // that text again through quantity, measure and form, so those three must stay true to the
        // source.
        e.normalized = inner ? names::Span{static_cast<std::uint32_t>(inner->data() - source.data()),
                                           static_cast<std::uint32_t>(inner->size()), false}
                             : own(NormalizeBlanks(source));
        // Both spans share one text unless folding changes a letter; a second copy is stored just
        // for that case.
        e.folded = e.normalized;
        const std::string normalized(
            inner ? *inner : std::string_view(built.owned).substr(e.normalized.offset, e.normalized.length));
        if (FoldingChangesLetters(normalized)) e.folded = own(FoldForMatching(normalized));
        built.entries.push_back(e);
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
    // The quantity found for the previous row is reused while the rows name the same one, so rows
    // kept together by quantity save lookups.
    if (quantity == nullptr || quantity->name != x.quantity) quantity = catalogue.FindQuantity(x.quantity);
    const MeasureEntry* measure =
        quantity != nullptr ? Catalogue::FindMeasure(*quantity, x.measure) : nullptr;
    if (measure == nullptr) continue;
    // Turns the pointers back into positions. This relies on both finders returning elements of
    // the catalogue's own vectors.
    const std::size_t qi = static_cast<std::size_t>(quantity - catalogue.quantities.data());
    const std::size_t mi = static_cast<std::size_t>(measure - quantity->measures.data());
    // The table's texts are written normalized.
    std::size_t k = 0;
    auto add = [&](std::string_view stem, std::string_view ending) {
      const std::string text = std::string(stem).append(ending);
      // k is 0 for the text itself and 1 onwards for its endings, in the order of CaseEndings.
      // Scan computes the same number as its ending index plus one.
      names::Name e = entry(qi, mi, x.form, x.prefix, ExtraOrder(row, k++));
      e.normalized = own(text);
      e.folded = FoldingChangesLetters(text) ? own(FoldForMatching(text)) : e.normalized;
      built.entries.push_back(e);
    };
    add(x.text, {});
    std::string_view stem = x.text;
    // The soft sign takes two bytes in UTF-8: "джоуль" becomes "джоул", to which "я" is added for
    // "джоуля".
    if (x.declension == Declension::Soft && stem.size() >= 2) stem.remove_suffix(2);  // the "ь"
    for (std::string_view ending : CaseEndings(x.declension)) add(stem, ending);
  }
  // The English display names, as an English session shows them ("Russian
  // inch"), read back as international names.
  std::uint32_t englishSerial = 0;
  for (std::size_t qi = 0; qi < catalogue.quantities.size(); ++qi) {
    const QuantityEntry& q = catalogue.quantities[qi];
    for (std::size_t mi = 0; mi < q.measures.size(); ++mi) {
      const MeasureEntry& m = q.measures[mi];
      // The number is taken before the skip below, so it depends on the measure's place alone.
      // Scan counts in the same way.
      const std::uint32_t order = kEnglishOrder + englishSerial++;
      const std::string_view english = EnglishMeasureName(q.name, m.name);
      // An English name equal to the international name already has an entry from the first loop.
      if (english.empty() || english == m.intlName) continue;
      const std::string normalized = NormalizeBlanks(english);
      names::Name e = entry(qi, mi, kIntlName, kNoPrefix, order);
      e.normalized = own(normalized);
      e.folded = FoldingChangesLetters(normalized) ? own(FoldForMatching(normalized)) : e.normalized;
      built.entries.push_back(e);
    }
  }
  // The catalogue's own names, exactly as written, among the tables' texts.
  std::vector<std::pair<std::uint32_t, names::Span>> exact;
  exact.reserve(count);
  for (const names::Name& e : built.entries) {
    // Leaves one entry per measure, its own name. Extra names may also have the form kName, and
    // their order numbers from kExtraOrder up tell them apart.
    if (e.form != kName || e.order >= kExtraOrder) continue;
    // The name is stored as written, blanks included, since the normalized text may differ from it
    // and an exact lookup compares bytes.
    exact.emplace_back(names::Place(e.quantity, e.measure),
                       own(catalogue.quantities[e.quantity].measures[e.measure].name));
  }
  // A power of two lets a mask stand in for the remainder, and at least twice the entries leaves
  // half the slots empty, which ends every probe. For 3000 entries the size doubles from 16 to
  // 8192, the first power of two not below 6000.
  std::size_t size = 16;
  while (size < built.entries.size() * 2) size *= 2;
  std::size_t nameSize = 16;
  while (nameSize < count * 2) nameSize *= 2;
  built.byNormalized.assign(size, 0);
  built.byFolded.assign(size, 0);
  built.byName.assign(nameSize, {});
  // Pointers are taken here because nothing is appended to the entries or the owned texts from now
  // on; a later append could move them and leave the tables pointing at freed memory.
  names::Tables& t = built.tables;
  t.names = built.entries.data();
  t.count = static_cast<std::uint32_t>(built.entries.size());
  t.texts = built.owned.data();
  t.textsSize = static_cast<std::uint32_t>(built.owned.size());
  t.byNormalized = built.byNormalized.data();
  t.byFolded = built.byFolded.data();
  t.byName = built.byName.data();
  t.slotCount = static_cast<std::uint32_t>(size);
  t.nameSlotCount = static_cast<std::uint32_t>(nameSize);
  // Open addressing with linear probing: a taken slot sends the entry to the next one, wrapping at
  // the end. Equal texts get a slot each, so one text can lead to several measures.
  auto place = [&](std::vector<std::uint32_t>& table, std::string_view text, std::uint32_t i) {
    const std::size_t mask = table.size() - 1;
    std::size_t slot = names::HashText(text) & mask;
    while (table[slot] != 0) slot = (slot + 1) & mask;
    // Stored one higher than the entry's number, so that 0 can mark an empty slot.
    table[slot] = i + 1;
  };
  for (std::uint32_t i = 0; i < built.entries.size(); ++i) {
    const names::Name& e = built.entries[i];
    const std::string_view form = FormText(catalogue.quantities[e.quantity].measures[e.measure], e.form);
    const std::string_view normalized = (e.normalized.own ? std::string_view(built.owned) : form)
                                            .substr(e.normalized.offset, e.normalized.length);
    const std::string_view folded =
        (e.folded.own ? std::string_view(built.owned) : form).substr(e.folded.offset, e.folded.length);
    // Measures may lack some of their names. Empty texts stay out of the slots, and Lookup answers
    // an empty text with nothing.
    if (!normalized.empty()) place(built.byNormalized, normalized, i);
    if (!folded.empty()) place(built.byFolded, folded, i);
  }
  for (const auto& [where, span] : exact) {
    const std::string_view text = std::string_view(built.owned).substr(span.offset, span.length);
    std::size_t slot = names::HashText(text) & (nameSize - 1);
    while (built.byName[slot].place != 0) slot = (slot + 1) & (nameSize - 1);
    // The place is also shifted by one, as the first measure of the first quantity would otherwise
    // look like an empty slot.
    built.byName[slot] = {where + 1, names::PackText(span.offset, span.length)};
  }
}

// Compares against the table's texts and reads the measure just when the packed length is
// kLongText, the mark for a name whose length isn't held in the slot. Lengths are compared first,
// so memcmp stays inside both texts.
bool MeasureNameIndex::Holds(const names::Tables& t, const names::NameSlot& slot, const MeasureEntry& measure,
                             std::string_view text) {
  const std::uint32_t length = names::PackedLength(slot.text);
  if (length == names::kLongText) return measure.name == text;
  return length == text.size() &&
         std::memcmp(t.texts + names::PackedOffset(slot.text), text.data(), length) == 0;
}

// Owned spans lie in the table's texts, others in the measure's own name. The tables written by
// WriteTablesSource own all their spans, so reading them doesn't touch the catalogue.
std::string_view MeasureNameIndex::Text(const names::Tables& t, const names::Name& e,
                                        const names::Span& span) const {
  const std::string_view from =
      span.own ? std::string_view(t.texts, t.textsSize) : std::string_view(FormText(MeasureAt(e), e.form));
  return from.substr(span.offset, span.length);
}

void MeasureNameIndex::Lookup(const names::Tables& t, bool sameCase, std::string_view text,
                              std::vector<std::uint32_t>& out) const {
  out.clear();
  const std::uint32_t* table = sameCase ? t.byNormalized : t.byFolded;
  // Without slots the mask below would wrap around to the largest value and the loop would read a
  // table that isn't there.
  if (t.slotCount == 0 || text.empty()) return;
  const std::size_t mask = t.slotCount - 1;
  // Starts at the text's own slot and goes on to the first empty one. Other texts can sit in
  // between after a collision, so each entry is compared in full.
  for (std::size_t slot = names::HashText(text) & mask; table[slot] != 0; slot = (slot + 1) & mask) {
    const std::uint32_t i = table[slot] - 1;
    const names::Name& e = t.names[i];
    if (Text(t, e, sameCase ? e.normalized : e.folded) == text) out.push_back(i);
  }
  // Probing finds entries in an order that depends on collisions. Sorting by row number restores
  // the order in which Build added them.
  std::sort(out.begin(), out.end());
}

// Finds the measures for one text, through tables or by scanning. The caller passes the text
// already normalized (same case) or folded (any case). Hits may carry a prefix of their own and
// may repeat a measure; Resolve sorts that out.
void MeasureNameIndex::Collect(bool sameCase, std::string_view text, const QuantityEntry* within,
                               std::vector<Hit>& out) const {
  out.clear();
  const names::Tables* t = TablesFor(true);
  if (t == nullptr) {
    Scan(sameCase, text, within, out);
    return;
  }
  std::vector<std::uint32_t> found;
  Lookup(*t, sameCase, text, found);
  for (const std::uint32_t i : found) {
    const names::Name& e = t->names[i];
    const QuantityEntry& q = QuantityAt(e);
    // The quantity is compared by address, so `within` must point into this index's catalogue and
    // not into a copy.
    if (within == nullptr || &q == within) out.push_back({e.order, &q, &MeasureAt(e), e.form, e.prefix});
  }
}

// Answers the same question as the tables by comparing with every name. The three passes mirror
// those of Build, and a change to order numbers or skipped names in one has to be made in the
// other.
void MeasureNameIndex::Scan(bool sameCase, std::string_view text, const QuantityEntry* within,
                            std::vector<Hit>& out) const {
  if (text.empty()) return;
  auto equals = [&](std::string_view stored) {
    return sameCase ? EqualsNormalized(stored, text) : EqualsFolded(stored, text);
  };
  std::uint32_t serial = 0;
  for (const QuantityEntry& q : catalogue_->quantities) {
    if (within != nullptr && &q != within) {
      // Skipped measures still use up their numbers: passing over a quantity of 10 measures moves
      // the next order by 40, just as if they had been read.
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
    // 0 stands for the row's text itself, k + 1 for its ending k, and SIZE_MAX for no match. The
    // first matching form settles the row.
    std::size_t matched = equals(x.text) ? 0 : SIZE_MAX;
    std::string_view stem = x.text;
    if (x.declension == Declension::Soft && stem.size() >= 2) stem.remove_suffix(2);
    const std::span<const std::string_view> endings = CaseEndings(x.declension);
    for (std::size_t k = 0; k < endings.size() && matched == SIZE_MAX; ++k) {
      // Case forms are put together in the buffer without allocating. A stem and ending of more
      // than 128 bytes together are passed over, so declined rows have to stay shorter than that.
      if (stem.size() + endings[k].size() > sizeof buffer) continue;
      std::copy(stem.begin(), stem.end(), buffer);
      std::copy(endings[k].begin(), endings[k].end(), buffer + stem.size());
      if (equals(std::string_view(buffer, stem.size() + endings[k].size()))) matched = k + 1;
    }
    if (matched == SIZE_MAX) continue;
    // The measure is looked up after its text has matched, which spares the search for the rows
    // that don't.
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

// Calls `take` for each measure whose name is exactly `text`, until it returns false. With tables
// the order is that of the probe, not of the catalogue, so a caller that needs catalogue order
// must sort by place.
template <typename Take>
void MeasureNameIndex::ForEachExactName(std::string_view text, Take take) const {
  // Passes false so that exact lookups don't use up the adaptive allowance.
  if (const names::Tables* t = TablesFor(false); t != nullptr) {
    const std::size_t mask = t->nameSlotCount - 1;
    for (std::size_t slot = names::HashText(text) & mask; t->byName[slot].place != 0;
         slot = (slot + 1) & mask) {
      const std::uint32_t place = t->byName[slot].place - 1;
      const QuantityEntry& q = catalogue_->quantities[names::PlaceQuantity(place)];
      const MeasureEntry& m = q.measures[names::PlaceMeasure(place)];
      if (Holds(*t, t->byName[slot], m, text) && !take(q, m, place)) return;
    }
    return;
  }
  for (std::size_t qi = 0; qi < catalogue_->quantities.size(); ++qi) {
    const QuantityEntry& q = catalogue_->quantities[qi];
    for (std::size_t mi = 0; mi < q.measures.size(); ++mi) {
      const MeasureEntry& m = q.measures[mi];
      if (m.name == text &&
          !take(q, m, names::Place(static_cast<std::uint32_t>(qi), static_cast<std::uint32_t>(mi))))
        return;
    }
  }
}

NameCandidate MeasureNameIndex::UniqueName(std::string_view text) const {
  NameCandidate out;
  bool several = false;
  ForEachExactName(text, [&](const QuantityEntry& q, const MeasureEntry& m, std::uint32_t) {
    // On the first call out.measure is still null, so `several` stays false; a second call finds
    // it set. No match and several matches both end as an empty candidate.
    several = out.measure != nullptr;
    out = {&q, &m, kNoPrefix};
    return !several;  // a second one says enough
  });
  return several ? NameCandidate{} : out;
}

// Tries the exact name, the same case, any case, then a glued prefix in the same case and in any
// case. The first stage with a match decides, and later ones aren't tried: a measure typed in its
// own case isn't mixed with one that differs in case.
NameResolution MeasureNameIndex::Resolve(std::string_view text, const QuantityEntry* within) const {
  NameResolution out;
  // The exact name: through the table of the catalogue's names, else
  // straight from the catalogue.
  SmallList<std::uint32_t, 4> places;  // which sort in catalogue order
  ForEachExactName(text, [&](const QuantityEntry& q, const MeasureEntry&, std::uint32_t place) {
    if (within == nullptr || &q == within) places.push_back(place);
    return true;
  });
  std::sort(places.begin(), places.end());
  for (const std::uint32_t place : places) {
    const QuantityEntry& q = catalogue_->quantities[names::PlaceQuantity(place)];
    out.candidates.push_back({&q, &q.measures[names::PlaceMeasure(place)], kNoPrefix});
  }
  if (out.Found()) {
    out.stage = NameStage::ExactName;
    return out;
  }

  // (order, prefix) of every match of the current stage, with its measure.
  std::vector<Hit> hits;
  // Turns the gathered hits into candidates. A false result means that `hits` is empty, so the
  // next stage can go on filling the list without clearing it.
  auto finish = [&](NameStage stage) {
    if (hits.empty()) return false;
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
      // One entry can be reached through two prefixes: if folding makes "M" and "m" alike, mega
      // (4) comes before milli (11).
      return a.order != b.order ? a.order < b.order : a.prefix < b.prefix;
    });
    std::set<std::pair<const MeasureEntry*, int>> seen;
    for (const Hit& h : hits) {
      // A measure may match through several texts, such as its own name and an extra one. It's
      // kept once per prefix, at its lowest order number.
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
      // Forms are tried one at a time, so a match on the name hides matches on abbreviations. The
      // text is looked up once and its hits are filtered for each form.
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
        // At least one byte must remain after the prefix, so a prefix typed alone finds nothing
        // here.
        if (typed.size() <= head.size() || !StartsWith(typed, head)) continue;
        // For "km" the head "k" leaves "m", which is looked up like any typed text. The hit counts
        // just when "m" is a name of the form that this "k" glues to.
        Collect(sameCase, std::string_view(typed).substr(head.size()), within, found);
        for (Hit h : found) {
          // A prefix may not be added to a measure that doesn't take one, nor to a name that
          // already carries its own, such as "дм".
          if (h.form != g.form || h.measure->prefixable == 0 || h.prefix != kNoPrefix) continue;
          h.prefix = g.prefix;
          hits.push_back(h);
        }
      }
      // All glues have been tried by now, so every reading of the text in this case is offered
      // together.
      if (finish(sameCase ? NameStage::PrefixSameCase : NameStage::PrefixAnyCase)) return out;
    }
  }
  return out;
}

std::vector<NameSuggestion> MeasureNameIndex::Suggest(std::string_view text, const QuantityEntry* within,
                                                      std::size_t count) const {
  const names::Tables& t = AnyTables();
  const std::string folded = FoldForMatching(text);
  const std::size_t length = CountCodePoints(folded);
  if (length == 0 || count == 0) return {};
  // One edit is allowed for up to five characters and then a third of the length: 5 gives 1, 9
  // gives 3. Characters are counted as code points, since a Cyrillic letter is two bytes.
  const std::size_t limit = std::max<std::size_t>(1, length / 3);
  struct Near {
    std::size_t distance;
    std::size_t index;
  };
  std::vector<Near> near;
  for (std::size_t i = 0; i < t.count; ++i) {
    const names::Name& e = t.names[i];
    const std::string_view stored = Text(t, e, e.folded);
    if (stored.empty() || (within != nullptr && &QuantityAt(e) != within)) continue;
    const std::size_t other = CountCodePoints(stored);
    // The edit distance is at least the difference in length, so this cheap test rules out names
    // before the costly one. The larger is taken first because the counts are unsigned.
    if ((other > length ? other - length : length - other) > limit) continue;
    const std::size_t d = EditDistance(folded, stored);
    if (d <= limit) near.push_back({d, i});
  }
  // Being stable, the sort leaves equally near names in table order: the catalogue's names, then
  // the extra ones, then the English ones.
  std::stable_sort(near.begin(), near.end(),
                   [](const Near& a, const Near& b) { return a.distance < b.distance; });
  std::vector<NameSuggestion> out;
  std::set<const MeasureEntry*> measures;
  std::set<std::string> texts;
  for (const Near& n : near) {
    if (out.size() == count) break;
    const names::Name& e = t.names[n.index];
    const std::string normalized(Text(t, e, e.normalized));
    // Each measure is judged by its nearest text. If that text was already offered for another
    // measure, this one is dropped, even if it has a farther name of its own.
    if (!measures.insert(&MeasureAt(e)).second || !texts.insert(normalized).second) continue;
    out.push_back({normalized, &QuantityAt(e), &MeasureAt(e), n.distance});
  }
  return out;
}

// Each way of matching goes through all quantities before a looser one starts, so a closer match
// further down the catalogue wins. Blank text is kept from matching by the checks for an empty
// text.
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

namespace {

void WriteSlots(const char* name, const std::uint32_t* slots, std::uint32_t count, std::ostream& out) {
  out << "constexpr std::uint32_t " << name << "[] = {";
  for (std::uint32_t i = 0; i < count; ++i) out << (i % 16 == 0 ? "\n    " : " ") << slots[i] << ',';
  out << "\n};\n";
}

}  // namespace

// Builds the tables as at run time, then writes them with every span pointing into one shared
// text. The slot arrays can be written unchanged, because they hold entry numbers and hashes
// depend on the texts, which stay the same.
void MeasureNameIndex::WriteTablesSource(const Catalogue& catalogue, std::ostream& out) {
  Built built;
  Build(catalogue, built);
  // Serves to resolve spans that point into the catalogue's names; no lookup is made through it.
  const MeasureNameIndex index(catalogue, Lookups::Indexed);
  const names::Tables& t = built.tables;
  // Every text once, in the tables' own texts.
  std::string texts;
  std::map<std::string, std::uint32_t, std::less<>> offsets;
  // Returns the offset of a text and appends it on first sight, so equal names share their bytes.
  auto place = [&](std::string_view text) {
    const auto found = offsets.find(text);
    if (found != offsets.end()) return found->second;
    const auto offset = static_cast<std::uint32_t>(texts.size());
    texts += text;
    offsets.emplace(std::string(text), offset);
    return offset;
  };
  std::vector<names::Name> rows(t.names, t.names + t.count);
  for (names::Name& e : rows) {
    for (names::Span* span : {&e.normalized, &e.folded}) {
      // The old span has to be read before the assignment below overwrites its offset and its
      // owned flag.
      const std::string_view text = index.Text(t, e, *span);
      *span = {place(text), static_cast<std::uint32_t>(text.size()), true};
    }
  }
  std::vector<names::NameSlot> nameSlots(t.byName, t.byName + t.nameSlotCount);
  for (names::NameSlot& slot : nameSlots) {
    if (slot.place == 0) continue;
    const QuantityEntry& q = catalogue.quantities[names::PlaceQuantity(slot.place - 1)];
    const std::string_view text = q.measures[names::PlaceMeasure(slot.place - 1)].name;
    // The packed offsets from Build refer to built.owned, so each used slot is packed again for
    // the new text.
    slot.text = names::PackText(place(text), static_cast<std::uint32_t>(text.size()));
  }
  out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
         "// Written at build time by name_tables: the name tables of the built-in\n"
         "// catalogue (catalogue/name_tables.h).\n"
         "#include \"catalogue/name_tables.h\"\n\n"
         "namespace measure::names {\n"
         "namespace {\n\n"
         "constexpr char kTexts[] =\n    ";
  WriteLiteral(texts, out);
  out << ";\n\nconstexpr Name kNames[] = {\n";
  for (const names::Name& e : rows) {
    out << "    {" << e.quantity << ", " << e.measure << ", " << static_cast<int>(e.form) << ", "
        << static_cast<int>(e.prefix) << ", " << e.order << "u, {" << e.normalized.offset << ", "
        << e.normalized.length << ", true}, {" << e.folded.offset << ", " << e.folded.length << ", true}},\n";
  }
  out << "};\n\n";
  WriteSlots("kByNormalized", t.byNormalized, t.slotCount, out);
  WriteSlots("kByFolded", t.byFolded, t.slotCount, out);
  out << "constexpr NameSlot kByName[] = {";
  for (std::uint32_t i = 0; i < t.nameSlotCount; ++i)
    out << (i % 8 == 0 ? "\n    " : " ") << '{' << nameSlots[i].place << ", " << nameSlots[i].text << "},";
  out << "\n};\n";
  out << "constexpr std::uint16_t kMeasureCounts[] = {";
  // HoldsBuiltInTexts checks a catalogue against these counts before it compares any names.
  for (const QuantityEntry& q : catalogue.quantities) out << q.measures.size() << ", ";
  out << "};\n";
  // The values are written in the order in which names::Tables declares its fields, and must
  // change along with it.
  out << "\n}  // namespace\n\n"
         "const Tables kBuiltIn = {kNames, "
      << t.count << ", kTexts, " << texts.size() << ", kByNormalized, kByFolded, " << t.slotCount
      << ", kByName, " << t.nameSlotCount << ", " << catalogue.quantities.size()
      << ", kMeasureCounts};\n\n"
         "}  // namespace measure::names\n";
}

}  // namespace measure
