// SPDX-License-Identifier: GPL-3.0-or-later
// The search table's rows for any filter text: every row matches, the
// one-quantity mode only narrows, and sorting by any column orders the rows
// by their keys and keeps equal ones in filling order.
//
// Input: byte 0 chooses the sort column and the quantity, the rest is the
// filter as typed.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/search_rows.h"
#include "text/fold.h"
#include "text/utf8.h"

namespace {

using namespace measure;

const Catalogue* g_catalogue = nullptr;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_catalogue = new Catalogue(Catalogue::BuiltIn());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Catalogue& catalogue = *g_catalogue;
  const int column = data[0] % kSearchColumnCount;
  const std::string_view filter(reinterpret_cast<const char*>(data + 1), size - 1);

  // Cutting to a number of characters gives a prefix of the text.
  const std::string cut = TruncateCharacters(filter, kSearchFilterLimit);
  Check(filter.substr(0, cut.size()) == cut);

  const std::u32string folded = FoldForFilter(cut);
  std::vector<SearchRow> rows = BuildSearchRows(catalogue, SearchScope{}, filter);
  std::size_t all = 0;
  for (const QuantityEntry& q : catalogue.quantities) all += q.measures.size();
  Check(rows.size() <= all);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Check(rows[i].key == static_cast<int>(i) && rows[i].measure != nullptr && rows[i].quantity != nullptr);
    Check(MatchesFilter(folded, *rows[i].measure));
  }

  // One quantity: a subset of the same rows.
  const QuantityEntry& quantity = catalogue.quantities[data[0] % catalogue.quantities.size()];
  const std::vector<SearchRow> narrowed =
      BuildSearchRows(catalogue, SearchScope{true, quantity.name}, filter);
  Check(narrowed.size() <= rows.size());
  for (const SearchRow& r : narrowed) Check(r.quantity == &quantity);

  SortSearchRows(rows, column);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::u32string a = SortKey(rows[i - 1].Cell(column));
    const std::u32string b = SortKey(rows[i].Cell(column));
    Check(!(b < a));
    if (a == b) Check(rows[i - 1].key < rows[i].key);
  }
  return 0;
}
