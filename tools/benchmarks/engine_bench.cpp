// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <vector>

#include "catalogue/catalogue.h"
#include "convert/convert.h"
#include "convert/converter.h"

namespace {

using namespace measure;

void BM_FormatSignificant(benchmark::State& state) {
  const double values[] = {3.280839895013123, 1234.5, 0.0999999999, 1e20, 273.15, -0.002};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatSignificant(values[i++ % std::size(values)], 10));
  }
}
BENCHMARK(BM_FormatSignificant);

// Typed-looking values (few decimals, so many exact ties) at every digit
// count: the case that needs the tie check.
void BM_FormatSignificantTies(benchmark::State& state) {
  std::vector<double> values;
  for (int i = 1; i <= 1000; ++i) values.push_back(i * 0.125 + (i % 7) * 1000.5);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatSignificant(values[i % values.size()], static_cast<int>(i % 10) + 1));
    ++i;
  }
}
BENCHMARK(BM_FormatSignificantTies);

void BM_ParseNumber(benchmark::State& state) {
  const char* texts[] = {"1", "3.280839895", "-1.5e-3", "2d3", "1,5", "abc"};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ParseNumber(texts[i++ % std::size(texts)]));
}
BENCHMARK(BM_ParseNumber);

// One keystroke's conversion in the largest quantity, automatic prefix on,
// between two measures far down its list.
void BM_ConvertAutoPrefix(benchmark::State& state) {
  const Catalogue catalogue = Catalogue::BuiltIn();
  const QuantityEntry& weight = *catalogue.FindQuantity("Вес");
  ConversionContext c;
  c.quantity = &weight;
  c.upperMeasure = weight.measures[weight.measures.size() - 2].name;
  c.lowerMeasure = "грамм";  // prefixable: the whole prefix loop runs
  c.lowerPrefixable = true;
  c.autoPrefix = true;
  for (auto _ : state) benchmark::DoNotOptimize(Convert(c, "0.00000123"));
}
BENCHMARK(BM_ConvertAutoPrefix);

// The converter's share of a keystroke in the window: the typed text taken,
// converted between the rows' measures (held by list position, so no name is
// looked up) and written into the target row, automatic prefix on.
void BM_KeystrokeThroughConverter(benchmark::State& state) {
  Catalogue catalogue = Catalogue::BuiltIn();
  const QuantityEntry& length = *catalogue.FindQuantity("Длина");
  Converter converter;
  converter.SetQuantity(catalogue, &length);
  int metre = -1, foot = -1;
  for (int i = 0; i < static_cast<int>(converter.offered().size()); ++i) {
    if (converter.offered()[static_cast<std::size_t>(i)].name == "метр") metre = i;
    if (converter.offered()[static_cast<std::size_t>(i)].name == "фут") foot = i;
  }
  if (metre < 0 || foot < 0) return state.SkipWithError("no measures метр and фут");
  converter.Select(catalogue, &length, {metre, foot});
  converter.Reverse();  // downwards: the upper row is the source
  const char* texts[] = {"12", "1"};
  std::size_t i = 0;
  for (auto _ : state) {
    converter.Type(0, texts[i++ % 2]);
    benchmark::DoNotOptimize(converter.Convert(true));
  }
  if (converter.row(1).text.empty()) state.SkipWithError("nothing converted");
}
BENCHMARK(BM_KeystrokeThroughConverter);

void BM_CatalogueBuiltIn(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Catalogue::BuiltIn());
}
BENCHMARK(BM_CatalogueBuiltIn);

}  // namespace
