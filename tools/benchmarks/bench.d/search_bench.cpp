// SPDX-License-Identifier: GPL-3.0-or-later
// The search table's refill for a typed letter: the row builder's filter and
// sort alone, and through the dialog with its table painted.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTableView>
#include <chrono>
#include <string>

#include "catalogue/search_rows.h"
#include "platform_fakes.h"
#include "qt_bench_main.h"
#include "ui/dialogs/search_dlg.h"

namespace {

using namespace measure;

// A letter typed into an empty filter, in Russian and in Latin.
const char* const kLetters[] = {"м", "к", "с", "f", "д", "п", "a"};

std::size_t MeasureCount(const Catalogue& catalogue) {
  std::size_t n = 0;
  for (const QuantityEntry& q : catalogue.quantities) n += q.measures.size();
  return n;
}

void BM_SearchRowsForLetter(benchmark::State& state) {
  const Catalogue catalogue = Catalogue::BuiltIn();
  std::size_t i = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    std::vector<SearchRow> built =
        BuildSearchRows(catalogue, SearchScope{}, kLetters[i++ % std::size(kLetters)]);
    SortSearchRows(built, 0);
    rows += built.size();
    benchmark::DoNotOptimize(built.data());
  }
  state.counters["measures"] = static_cast<double>(MeasureCount(catalogue));
  state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SearchRowsForLetter)->Unit(benchmark::kMillisecond);

void BM_SearchRowsWholeCatalogue(benchmark::State& state) {
  const Catalogue catalogue = Catalogue::BuiltIn();
  for (auto _ : state) {
    std::vector<SearchRow> built = BuildSearchRows(catalogue, SearchScope{}, "");
    SortSearchRows(built, 0);
    benchmark::DoNotOptimize(built.data());
  }
}
BENCHMARK(BM_SearchRowsWholeCatalogue)->Unit(benchmark::kMillisecond);

// The dialog on screen: from the letter in the filter to the table painted.
// Clearing the filter again between letters is not timed.
void BM_SearchDialogRefillPainted(benchmark::State& state) {
  const Catalogue catalogue = Catalogue::BuiltIn();
  Settings settings;
  test::FakePrompts prompts;  // the system information is never opened
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
  dlg.show();
  QCoreApplication::processEvents();
  auto* filter = dlg.findChild<QLineEdit*>("IDC_SEARCH_FILTER");
  auto* table = dlg.findChild<QTableView*>("IDC_SEARCH_TABLE");
  if (filter == nullptr || table == nullptr) {
    state.SkipWithError("the search window has no filter or table");
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    filter->setText(QString());
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    filter->setText(QString::fromUtf8(kLetters[i++ % std::size(kLetters)]));
    dlg.repaint();  // the whole window, table included, painted now
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["rows_last"] = static_cast<double>(dlg.Model().rowCount());
}
BENCHMARK(BM_SearchDialogRefillPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

EA_QT_BENCHMARK_MAIN()
