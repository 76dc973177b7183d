// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/shown_names.h"

#include "catalogue/english.h"
#include "catalogue/name_lookup.h"
#include "language.h"

namespace measure::ui {

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString EnglishOr(std::string_view english, const std::string& own) {
  return CatalogueInEnglish() && !english.empty() ? Q(english) : Q(own);
}

// The built-in catalogue, to tell a built-in description from one the user wrote.
const Catalogue& BuiltIn() {
  static const Catalogue builtIn = Catalogue::BuiltIn();
  return builtIn;
}

}  // namespace

bool CatalogueInEnglish() { return language::Shown() == language::Language::English; }

QString ShownQuantityName(const QuantityEntry& quantity) {
  return EnglishOr(EnglishQuantityName(quantity.name), quantity.name);
}

QString ShownMeasureName(const QuantityEntry& quantity, const MeasureEntry& measure) {
  return EnglishOr(EnglishMeasureName(quantity.name, measure.name), measure.name);
}

QString ShownMeasureDescription(const QuantityEntry& quantity, const MeasureEntry& measure) {
  if (!CatalogueInEnglish()) return Q(measure.description);
  const QuantityEntry* q = BuiltIn().FindQuantity(quantity.name);
  const MeasureEntry* m = q != nullptr ? Catalogue::FindMeasure(*q, measure.name) : nullptr;
  if (m == nullptr || m->description != measure.description) return Q(measure.description);
  return EnglishOr(EnglishMeasureDescription(quantity.name, measure.name), measure.description);
}

QString ShownSystemName(const SystemEntry& system) {
  return EnglishOr(EnglishSystemName(system.name), system.name);
}

QString ShownSystemDescription(const SystemEntry& system) {
  return EnglishOr(EnglishSystemDescription(system.name), system.description);
}

QString ShownPrefixLabel(int prefix) {
  if (prefix < 0 || prefix >= kPrefixCount) return {};
  if (CatalogueInEnglish()) return Q(InternationalPrefixLabel(prefix));
  return Q(Prefixes()[static_cast<std::size_t>(prefix)].label);
}

}  // namespace measure::ui
