// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's names and descriptions as the windows show them: in an
// English session the English ones of the built-in entries, else the
// catalogue's own. The Russian names stay the keys: lists keep them as their
// items' data and look entries up by them, never by the text shown.
#pragma once

#include <QString>

#include "catalogue/catalogue.h"

namespace measure {

// Whether the windows show the catalogue in English.
bool CatalogueInEnglish();

QString ShownQuantityName(const QuantityEntry& quantity);
QString ShownMeasureName(const QuantityEntry& quantity, const MeasureEntry& measure);
// The English description only while the measure's description is the
// built-in one: a description the user wrote is shown as written.
QString ShownMeasureDescription(const QuantityEntry& quantity, const MeasureEntry& measure);
QString ShownSystemName(const SystemEntry& system);
QString ShownSystemDescription(const SystemEntry& system);
// A prefix list row's label ("кило", "kilo").
QString ShownPrefixLabel(int prefix);
// The search dialog's summary line (SearchSummary): in English with the
// English name and the international symbols.
QString ShownSummary(const QuantityEntry& quantity, const MeasureEntry& measure);
// A message of the configurations or the settings file, line by line in the session's
// language; a line it does not know (a file's name) stays as it is.
std::string ShownConfigurationMessage(const std::string& message);

}  // namespace measure
