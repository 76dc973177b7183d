// SPDX-License-Identifier: GPL-3.0-or-later
// name_tables OUTPUT: writes the constant name tables of the built-in
// catalogue as C++ source (catalogue/name_tables.h). It is built from the
// catalogue's own code, which here has no tables yet and builds them as it
// does for any other catalogue.
#include <cstdio>
#include <fstream>

#include "catalogue/name_lookup.h"
#include "catalogue/name_tables.h"

namespace measure::names {
const Tables kBuiltIn = {};
}  // namespace measure::names

namespace measure::data {
// The measure tables as written keep their texts' addresses: none is a piece.
const char kRowTexts[] = "";
}  // namespace measure::data

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: name_tables OUTPUT\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  measure::MeasureNameIndex::WriteTablesSource(measure::Catalogue::BuiltIn(), out);
  out.close();
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
