// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "catalogue/everyday.h"
#include "reader/reader.h"
#include "text/matching.h"

namespace measure::reader {

namespace {

constexpr int kMicro = 12;

bool ConvertAlike(const NameCandidate& a, const NameCandidate& b) {
  return a.quantity == b.quantity && a.measure->form == b.measure->form &&
         a.measure->levelType == b.measure->levelType && a.measure->factor == b.measure->factor &&
         a.measure->offset == b.measure->offset && a.measure->prefixable == b.measure->prefixable &&
         a.prefix == b.prefix;
}

}  // namespace

std::optional<int> ReadPrefix(std::string_view text) {
  if (text.empty() || text == "-" || text == "нет") return kNoPrefix;
  if (text == "u" || text == "μ") return kMicro;
  const std::string folded = FoldForMatching(text);
  for (int i = 0; i < kPrefixCount; ++i) {
    if (i == kNoPrefix) continue;
    const PrefixEntry& p = Prefixes()[static_cast<std::size_t>(i)];
    // Symbols keep their case (М is мега, м милли); labels do not.
    if (p.symbol == text || InternationalPrefixSymbol(i) == text) return i;
    if (FoldForMatching(p.label) == folded || InternationalPrefixLabel(i) == folded) return i;
  }
  return std::nullopt;
}

NameReading Settle(NameCandidates candidates) {
  NameReading out;
  // One candidate is the reading, whatever its rank.
  if (candidates.size() <= 1) {
    out.pick = candidates.empty() ? Pick::Unknown : Pick::Unique;
    out.candidates = std::move(candidates);
    return out;
  }
  struct Ranked {
    int rank;  // the everyday place; the others after every everyday measure
    std::size_t order;
    NameCandidate candidate;
  };
  SmallList<Ranked, 4> ranked;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const NameCandidate& c = candidates[i];
    const int rank = EverydayRank(*c.quantity, *c.measure, c.prefix);
    ranked.push_back({rank < 0 ? kMaxMeasuresPerQuantity : rank, i, c});
  }
  // A stable insertion sort by rank: the lists are short, and std::stable_sort
  // would take a buffer from the heap for each.
  for (std::size_t i = 1; i < ranked.size(); ++i) {
    const Ranked r = ranked[i];
    std::size_t j = i;
    for (; j > 0 && r.rank < ranked[j - 1].rank; --j) ranked[j] = ranked[j - 1];
    ranked[j] = r;
  }
  bool everyday = !ranked.empty() && ranked.front().rank < kMaxMeasuresPerQuantity;
  for (const Ranked& r : ranked) {
    const bool alike = std::any_of(out.candidates.begin(), out.candidates.end(),
                                   [&](const NameCandidate& o) { return ConvertAlike(o, r.candidate); });
    if (!alike) out.candidates.push_back(r.candidate);
  }
  const bool oneQuantity =
      std::all_of(out.candidates.begin(), out.candidates.end(),
                  [&](const NameCandidate& c) { return c.quantity == out.candidates.front().quantity; });
  if (out.candidates.empty()) {
    out.pick = Pick::Unknown;
  } else if (out.candidates.size() == 1) {
    out.pick = Pick::Unique;
  } else {
    out.pick = everyday && oneQuantity ? Pick::Everyday : Pick::Ambiguous;
  }
  return out;
}

NameReading NameReader::Read(std::string_view text, const QuantityEntry* within) const {
  return Settle(index_.Resolve(text, within).candidates);
}

PairReadings NameReader::ReadPair(std::string_view from, std::string_view to,
                                  const QuantityEntry* within) const {
  PairReadings out;
  if (within != nullptr) {
    PairReading r{within, Read(from, within), {}};
    if (r.from.pick == Pick::Unknown) return out;
    r.to = Read(to, within);
    if (r.to.pick != Pick::Unknown) out.push_back(std::move(r));
    return out;
  }
  NameResolution anywhere[2] = {index_.Resolve(from), index_.Resolve(to)};
  SmallList<const QuantityEntry*, 4> quantities;
  for (const NameResolution& r : anywhere) {
    for (const NameCandidate& c : r.candidates) {
      if (std::find(quantities.begin(), quantities.end(), c.quantity) == quantities.end())
        quantities.push_back(c.quantity);
    }
  }
  // A name read within a quantity where it was found anywhere finds the same
  // there (the same stage decides: every earlier one found nothing anywhere),
  // so those candidates are kept; only a quantity the other side found is
  // read again.
  auto narrowed = [&](std::size_t side, const QuantityEntry* q) {
    NameCandidates& all = anywhere[side].candidates;
    const bool found =
        std::any_of(all.begin(), all.end(), [&](const NameCandidate& c) { return c.quantity == q; });
    if (!found) return Read(side == 0 ? from : to, q);
    // Both names of one quantity: each side's candidates as they are, once.
    if (quantities.size() == 1) return Settle(std::move(all));
    NameCandidates here;
    for (const NameCandidate& c : all) {
      if (c.quantity == q) here.push_back(c);
    }
    return Settle(std::move(here));
  };
  for (const QuantityEntry* q : quantities) {
    PairReading r{q, narrowed(0, q), {}};
    if (r.from.pick == Pick::Unknown) continue;
    r.to = narrowed(1, q);
    if (r.to.pick == Pick::Unknown) continue;
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace measure::reader
