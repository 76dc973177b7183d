// SPDX-License-Identifier: GPL-3.0-or-later
// measure-cli --list and --systems: the catalogue as tab-separated columns or
// as JSON Lines.
#pragma once

#include <ostream>

#include "catalogue/catalogue.h"

namespace measure::cli {

// Every measure of every quantity, in the catalogue's order: a header line and
// one line each, or one JSON object each (the same fields, and the description).
void WriteList(const Catalogue& catalogue, bool json, std::ostream& out);

// Every system of measures (category): row, letter, name and the length of its
// description, or one JSON object each with the description itself.
void WriteSystems(const Catalogue& catalogue, bool json, std::ostream& out);

}  // namespace measure::cli
