// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "catalogue/builtin_data.h"

namespace measure {

std::ostream& operator<<(std::ostream& out, const RowText& text) { return out << text.view(); }

ConversionKind KindFromText(std::string_view text) {
  struct Name {
    std::string_view text;
    ConversionKind kind;
  };
  static constexpr Name kNames[] = {
      {"simple", ConversionKind::Simple}, {"level", ConversionKind::Level},
      {"angle", ConversionKind::Angle},   {"speed", ConversionKind::Speed},
      {"volume", ConversionKind::Volume}, {"area", ConversionKind::Area},
      {"time", ConversionKind::Time},     {"temperature", ConversionKind::Temperature},
  };
  for (const Name& n : kNames) {
    if (n.text == text) return n.kind;
  }
  return ConversionKind::Other;
}

const std::array<PrefixEntry, kPrefixCount>& Prefixes() {
  static const std::array<PrefixEntry, kPrefixCount> kTable{{
      {"Экса", "Э", 1e18, "обозначение: Э, множитель: 10^18"},
      {"Пета", "П", 1e15, "обозначение: П, множитель: 10^15"},
      {"Тера", "Т", 1e12, "обозначение: Т, множитель: 10^12"},
      {"Гига", "Г", 1e9, "обозначение: Г, множитель: 10^9"},
      {"Мега", "М", 1e6, "обозначение: М, множитель: 10^6"},
      {"кило", "к", 1e3, "обозначение: к, множитель: 10^3"},
      {"гекто", "г", 1e2, "обозначение: г, множитель: 10^2"},
      {"дека", "да", 1e1, "обозначение: да, множитель: 10^1"},
      {"", "", 1.0, "Префикс (множитель)"},
      {"деци", "д", 1e-1, "обозначение: д, множитель: 10^-1"},
      {"санти", "с", 1e-2, "обозначение: с, множитель: 10^-2"},
      {"милли", "м", 1e-3, "обозначение: м, множитель: 10^-3"},
      {"микро", "мк", 1e-6, "обозначение: мк, множитель: 10^-6"},
      {"нано", "н", 1e-9, "обозначение: н, множитель: 10^-9"},
      {"пико", "п", 1e-12, "обозначение: п, множитель: 10^-12"},
      {"фемто", "ф", 1e-15, "обозначение: ф, множитель: 10^-15"},
      {"атто", "а", 1e-18, "обозначение: а, множитель: 10^-18"},
  }};
  return kTable;
}

std::string_view PrefixListText() {
  return "Экса (exa) [Э, E]= 10^18\n"
         "Пета (peta)  [П, P] = 10^15\n"
         "Тера (tera)  [Т, T] = 10^12\n"
         "Гига (giga)  [Г, G] = 10^9\n"
         "Мега (mega)  [М, M] = 1000000\n"
         "Кило (kilo)  [к, k] =1000 \n"
         "Гекто (hecto) [г, h] = 100\n"
         "Дека (deca, deka) [да, da, dk] = 10\n"
         "Деци (deci)  [д, d] = 0.1\n"
         "Санти (centi) [с, c] = 0.01\n"
         "Милли (milli) [м, m] = 0.001\n"
         "Микро (micro) [мк, µ] = 0.000001\n"
         "Нано (nano)  [н, n] = 0.000000001\n"
         "Пико (pico)  [п, p] = 10^-12\n"
         "Фемто (femto) [ф, f] = 10^-15\n"
         "Атто (atto)  [а, a] = 10^-18\n";
}

Catalogue Catalogue::BuiltIn() {
  Catalogue c;
  for (const data::QuantityRow* q = data::kQuantities; std::strcmp(q->name, "NULL") != 0; ++q) {
    QuantityEntry entry;
    entry.name = q->name;
    entry.kindText = q->kind;
    entry.kind = KindFromText(q->kind);
    entry.siUnit = q->siUnit;
    entry.defaultSel1 = q->sel1;
    entry.defaultSel2 = q->sel2;
    const data::MeasureRow* end = q->measures;
    while (!end->IsEnd()) ++end;
    entry.measures = MeasureList::View({q->measures, end});
    c.quantities.push_back(std::move(entry));
  }
  for (const data::SystemRow* s = data::kSystems; std::strcmp(s->name, "NULL") != 0; ++s) {
    c.systems.push_back(SystemEntry{s->name, s->letter[0], s->description});
  }
  c.FitSwitches();
  c.RecomputeSiIndexes();
  return c;
}

namespace {

template <typename Entry>
std::size_t RowOf(const std::vector<Entry>& table, const Entry& entry) {
  const std::less<const Entry*> before;
  if (before(&entry, table.data()) || !before(&entry, table.data() + table.size()))
    throw std::out_of_range("not a row of this catalogue");
  return static_cast<std::size_t>(&entry - table.data());
}

}  // namespace

void Catalogue::FitSwitches() {
  for (std::size_t i = switches.quantities.size(); i < quantities.size(); ++i) {
    QuantitySwitches q;
    q.sel1 = quantities[i].defaultSel1;
    q.sel2 = quantities[i].defaultSel2;
    switches.quantities.push_back(q);
  }
  switches.quantities.resize(quantities.size());
  switches.systems.resize(systems.size());
}

QuantitySwitches& Catalogue::Of(const QuantityEntry& quantity) {
  const std::size_t i = RowOf(quantities, quantity);
  if (i >= switches.quantities.size()) FitSwitches();
  return switches.quantities[i];
}

const QuantitySwitches& Catalogue::Of(const QuantityEntry& quantity) const {
  static const QuantitySwitches kDefault;
  const std::size_t i = RowOf(quantities, quantity);
  return i < switches.quantities.size() ? switches.quantities[i] : kDefault;
}

SystemSwitches& Catalogue::Of(const SystemEntry& system) {
  const std::size_t i = RowOf(systems, system);
  if (i >= switches.systems.size()) FitSwitches();
  return switches.systems[i];
}

const SystemSwitches& Catalogue::Of(const SystemEntry& system) const {
  static const SystemSwitches kDefault;
  const std::size_t i = RowOf(systems, system);
  return i < switches.systems.size() ? switches.systems[i] : kDefault;
}

bool Catalogue::AnyEnabled(const MeasureEntry& measure, bool pending) const {
  if (measure.IsEnd()) return false;
  for (char c : measure.systems) {
    for (const SystemEntry& s : systems) {
      if (s.letter == c && (pending ? Of(s).pendingEnabled : Of(s).enabled)) return true;
    }
  }
  return false;
}

bool Catalogue::IsUsable(const MeasureEntry& measure) const { return AnyEnabled(measure, false); }
bool Catalogue::IsUsablePending(const MeasureEntry& measure) const { return AnyEnabled(measure, true); }

int Catalogue::CountMeasures(const QuantityEntry& quantity) {
  return static_cast<int>(quantity.measures.size());
}

int Catalogue::CountUsable(const QuantityEntry& quantity) const {
  int n = 0;
  for (const MeasureEntry& m : quantity.measures) n += IsUsable(m) ? 1 : 0;
  return n;
}

int Catalogue::CountUsablePending(const QuantityEntry& quantity) const {
  int n = 0;
  for (const MeasureEntry& m : quantity.measures) n += IsUsablePending(m) ? 1 : 0;
  return n;
}

int Catalogue::TotalMeasures() const {
  int n = 0;
  for (const QuantityEntry& q : quantities) n += CountMeasures(q);
  return n;
}

std::vector<const QuantityEntry*> Catalogue::OfferedQuantities() const {
  std::vector<const QuantityEntry*> out;
  for (const QuantityEntry& q : quantities) {
    if (Of(q).useable && CountUsable(q) >= 1) out.push_back(&q);
  }
  return out;
}

std::vector<UsableMeasure> Catalogue::UsableMeasures(const QuantityEntry& quantity) const {
  std::vector<UsableMeasure> out;
  for (const MeasureEntry& m : quantity.measures) {
    if (IsUsable(m)) out.push_back({m.name, m.prefixable != 0});
  }
  return out;
}

QuantityEntry* Catalogue::FindQuantity(std::string_view name) {
  for (QuantityEntry& q : quantities) {
    if (q.name == name) return &q;
  }
  return nullptr;
}

const QuantityEntry* Catalogue::FindQuantity(std::string_view name) const {
  return const_cast<Catalogue*>(this)->FindQuantity(name);
}

const MeasureEntry* Catalogue::FindMeasure(const QuantityEntry& quantity, std::string_view name) {
  for (const MeasureEntry& m : quantity.measures) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

const QuantityEntry* Catalogue::QuantityOf(MeasureId id) const {
  if (id.quantity < 0 || static_cast<std::size_t>(id.quantity) >= quantities.size()) return nullptr;
  return &quantities[static_cast<std::size_t>(id.quantity)];
}

const MeasureEntry* Catalogue::FindMeasure(MeasureId id) const {
  const QuantityEntry* q = QuantityOf(id);
  if (q == nullptr || id.measure < 0 || static_cast<std::size_t>(id.measure) >= q->measures.size())
    return nullptr;
  return &q->measures[static_cast<std::size_t>(id.measure)];
}

MeasureId Catalogue::IdOf(const MeasureEntry& measure) const {
  // std::less gives the total order of pointers that the built-in < does not
  // promise across arrays.
  const std::less<const MeasureEntry*> before;
  for (std::size_t q = 0; q < quantities.size(); ++q) {
    const MeasureList& list = quantities[q].measures;
    if (list.empty() || before(&measure, list.data()) || !before(&measure, list.data() + list.size()))
      continue;
    return {static_cast<int>(q), static_cast<int>(&measure - list.data())};
  }
  return {};
}

SystemEntry* Catalogue::FindSystem(SystemLetter letter) {
  for (SystemEntry& s : systems) {
    if (s.letter == letter) return &s;
  }
  return nullptr;
}

const SystemEntry* Catalogue::FindSystem(SystemLetter letter) const {
  return const_cast<Catalogue*>(this)->FindSystem(letter);
}

int Catalogue::SystemIndex(SystemLetter letter) const {
  for (size_t i = 0; i < systems.size(); ++i) {
    if (systems[i].letter == letter) return static_cast<int>(i);
  }
  return -1;
}

void Catalogue::RecomputeSiIndexes() {
  // The switched-on letters as bits, once for all measures (a start runs
  // this over the whole catalogue); letters beyond A to Z take the long way.
  FitSwitches();
  std::uint32_t enabled = 0;
  bool plain = true;
  for (const SystemEntry& s : systems) {
    if (s.letter < 'A' || s.letter > 'Z')
      plain = false;
    else if (Of(s).enabled)
      enabled |= 1u << (s.letter - 'A');
  }
  const auto usable = [&](const MeasureEntry& m) {
    if (!plain) return IsUsable(m);
    if (m.IsEnd()) return false;
    for (char c : m.systems) {
      if (c >= 'A' && c <= 'Z' && (enabled & (1u << (c - 'A'))) != 0) return true;
    }
    return false;
  };
  for (const QuantityEntry& q : quantities) {
    int& siIndex = Of(q).siIndex;
    siIndex = -1;
    int n = 0;
    for (const MeasureEntry& m : q.measures) {
      if (m.systems == "S") siIndex = n;
      if (usable(m)) ++n;
    }
  }
}

void Catalogue::BeginPendingSystems() {
  FitSwitches();
  for (SystemSwitches& s : switches.systems) s.pendingEnabled = s.enabled;
}

void Catalogue::BeginPendingEdit() {
  BeginPendingSystems();
  for (QuantitySwitches& q : switches.quantities) q.pendingUseable = q.useable;
}

void Catalogue::CommitPendingSystems() {
  FitSwitches();
  for (SystemSwitches& s : switches.systems) s.enabled = s.pendingEnabled;
}

void Catalogue::CommitPendingQuantities() {
  FitSwitches();
  for (QuantitySwitches& q : switches.quantities) q.useable = q.pendingUseable;
}

void Catalogue::ClampSelections(const QuantityEntry& quantity) {
  const int n = CountUsable(quantity);
  QuantitySwitches& s = Of(quantity);
  if (s.sel1 >= n) s.sel1 = n - 1;
  if (s.sel2 >= n) s.sel2 = n - 1;
}

void Catalogue::AppendPrefixList() {
  SystemEntry* si = FindSystem('S');
  if (si != nullptr) si->description += PrefixListText();
}

std::vector<SystemLetter> UnknownSystemLetters(const Catalogue& catalogue, const MeasureEntry& measure) {
  std::vector<SystemLetter> out;
  for (char c : measure.systems) {
    if (catalogue.FindSystem(c) == nullptr) out.push_back(c);
  }
  return out;
}

}  // namespace measure
