// SPDX-License-Identifier: GPL-3.0-or-later
// The configurations file: listing, reading and checking names, and the
// whole-file replacement of a change (written, flushed to disk, renamed).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "catalogue/catalogue.h"
#include "settings/configurations.h"

namespace {

namespace fs = std::filesystem;
using namespace measure;

// A file of n saved configurations in a temporary folder on the same disk
// as the user's data would be (not in memory).
class ConfigurationsFile {
 public:
  explicit ConfigurationsFile(int n) {
    std::string pattern = (fs::temp_directory_path() / "bench-configurations-XXXXXX").string();
    // mkdtemp fills in the X's inside pattern itself, so the string names a real folder only once
    // the call succeeds. On failure folder_ stays empty, which ok() reports as false.
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    file_ = folder_ / kConfigurationsFileName;
    CreateEmptyConfigurations(file_);
    const Catalogue catalogue = Catalogue::BuiltIn();
    // ok_ comes first in the condition, so after one failed append the short circuit skips the
    // rest. With n = 10 the records sit at indices 0 to 9 and their names end in 1 to 10.
    for (int i = 0; i < n; ++i) ok_ = ok_ && AppendRecord(file_, Record(catalogue, i)).ok();
  }
  ~ConfigurationsFile() {
    // The error_code overload reports a failed removal instead of throwing; an exception leaving a
    // destructor would end the whole benchmark run.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // The names differ only in their number, so different values of i never give the same name.
  static ConfigurationRecord Record(const Catalogue& catalogue, int i) {
    ConfigurationRecord r;
    r.configName = "Конфигурация номер " + std::to_string(i + 1);
    r.quantityText = "Длина";
    r.measure1Text = "метр";
    r.measure2Text = "фут";
    CaptureCatalogueFlags(catalogue, r);
    return r;
  }
  const fs::path& path() const { return file_; }
  bool ok() const { return ok_ && !folder_.empty(); }

 private:
  fs::path folder_;
  fs::path file_;
  bool ok_ = true;
};

void BM_ConfigurationsListNames(benchmark::State& state) {
  ConfigurationsFile file(static_cast<int>(state.range(0)));
  if (!file.ok()) return state.SkipWithError("could not create the file");
  for (auto _ : state) {
    auto names = ListNames(file.path());
    if (!names.ok()) return state.SkipWithError("listing failed");
    benchmark::DoNotOptimize(names.value.data());
  }
}
BENCHMARK(BM_ConfigurationsListNames)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_ConfigurationsReadLastRecord(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ConfigurationsFile file(n);
  if (!file.ok()) return state.SkipWithError("could not create the file");
  for (auto _ : state) {
    // Records count from 0, so n - 1 is the last one: index 99 for Arg(100).
    auto record = ReadRecord(file.path(), n - 1);
    if (!record.ok()) return state.SkipWithError("reading failed");
    benchmark::DoNotOptimize(record.value.configName.data());
  }
}
BENCHMARK(BM_ConfigurationsReadLastRecord)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_ConfigurationsContainsMissingName(benchmark::State& state) {
  ConfigurationsFile file(static_cast<int>(state.range(0)));
  if (!file.ok()) return state.SkipWithError("could not create the file");
  for (auto _ : state) {
    // Every generated name starts with "Конфигурация номер", so this text cannot match one; a hit
    // is therefore treated as a failure, just like an error.
    auto found = ContainsName(file.path(), "Нет такой");
    if (!found.ok() || found.value) return state.SkipWithError("lookup failed");
  }
}
BENCHMARK(BM_ConfigurationsContainsMissingName)->Arg(100)->Unit(benchmark::kMicrosecond);

// One append, as "Сохранить" does it; removing the record again is not timed.
void BM_ConfigurationsAppend(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ConfigurationsFile file(n);
  if (!file.ok()) return state.SkipWithError("could not create the file");
  // Index n gives a name the file does not hold yet: with 10 records it ends in 11.
  const ConfigurationRecord record = ConfigurationsFile::Record(Catalogue::BuiltIn(), n);
  for (auto _ : state) {
    if (!AppendRecord(file.path(), record).ok()) return state.SkipWithError("append failed");
    state.PauseTiming();
    // The new record sits at index n, behind the n original ones. Taking it out brings the file
    // back to n records, so each timed append meets the same size; otherwise the file would grow
    // with the iteration count.
    const bool removed = RemoveRecord(file.path(), n).ok();
    state.ResumeTiming();
    if (!removed) return state.SkipWithError("removal failed");
  }
}
BENCHMARK(BM_ConfigurationsAppend)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
