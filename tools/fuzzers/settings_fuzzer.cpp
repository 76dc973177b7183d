// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store's start-up on arbitrary file bytes: SyncSettings reads
// whatever is there, and an exit write followed by the next start reads back
// what was written.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "settings/settings_store.h"

namespace {

namespace fs = std::filesystem;
using namespace measure;

fs::path g_home;
const Catalogue* g_catalogue = nullptr;

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Get(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool SameState(const Settings& a, const Catalogue& ca, const Settings& b, const Catalogue& cb) {
  for (std::size_t i = 0; i < ca.quantities.size(); ++i) {
    const QuantitySwitches& p = ca.Of(ca.quantities[i]);
    const QuantitySwitches& q = cb.Of(cb.quantities[i]);
    if (p.useable != q.useable || p.sel1 != q.sel1 || p.sel2 != q.sel2) return false;
  }
  for (std::size_t i = 0; i < ca.systems.size(); ++i) {
    if (ca.switches.systems[i].enabled != cb.switches.systems[i].enabled) return false;
  }
  if (a.saveOnExit != b.saveOnExit) return false;
  if (!a.saveOnExit) return true;  // the rest is not read
  return a.convertClipboard == b.convertClipboard && a.oneCopy == b.oneCopy && a.toTray == b.toTray &&
         a.minimizeOnStart == b.minimizeOnStart && a.autoDirection == b.autoDirection &&
         a.showHints == b.showHints && a.showWarnings == b.showWarnings &&
         a.minimizeOnEsc == b.minimizeOnEsc && a.autoPrefix == b.autoPrefix && a.signDigits == b.signDigits &&
         a.quantityIndex == b.quantityIndex && a.prefix1 == b.prefix1 && a.prefix2 == b.prefix2 &&
         a.value1Text == b.value1Text && a.value2Text == b.value2Text && a.manualPath == b.manualPath &&
         a.savPath == b.savPath && a.calcPath == b.calcPath && a.searchColumnWidth == b.searchColumnWidth &&
         a.windowX == b.windowX && a.windowY == b.windowY;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory where possible: every change ends with an fsync, which on a
  // disk would take most of each run.
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "fuzz-settings-XXXXXX").string();
  Check(::mkdtemp(pattern.data()) != nullptr);
  g_home = pattern;
  // No calculator search on the real PATH: it would only slow each run.
  ::setenv("PATH", "", 1);
  // The store reads and writes only the quantities' and systems' switches
  // and positions: without their measures each run's copy is cheap.
  auto* catalogue = new Catalogue(Catalogue::BuiltIn());
  for (QuantityEntry& q : catalogue->quantities) q.measures.clear();
  g_catalogue = catalogue;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SettingsStore store(g_home);
  std::error_code ec;
  fs::remove_all(store.MakerFolder(), ec);
  fs::create_directories(store.MakerFolder());
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(store.ProductFile(), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const nlohmann::json parsed = nlohmann::json::parse(bytes, nullptr, false);
  const bool parses = !parsed.is_discarded() && parsed.is_object();

  Settings settings;
  Catalogue catalogue = *g_catalogue;
  fs::path aside;
  StartingValues found;
  const SettingsResult start = SyncSettings(true, settings, catalogue, store, &aside, &found);
  // Start-up never loses the file: it is either left, or read and rewritten,
  // or, when it does not parse, kept aside whole.
  if (start == SettingsResult::Loaded || start == SettingsResult::NewerVersion ||
      start == SettingsResult::NoVersionMark) {
    Check(Get(store.ProductFile()) == bytes);
  }
  if (!parses) Check(start == SettingsResult::Damaged && Get(aside) == bytes);

  // The exit write, only what differs from what the start found, leaves a
  // file the next start loads with the same state.
  Check(SyncSettings(false, settings, catalogue, store, nullptr, &found) == SettingsResult::Saved);
  if (!parses) Check(store.SetAsideFiles() == std::vector<fs::path>{aside} && Get(aside) == bytes);
  const nlohmann::json written = nlohmann::json::parse(Get(store.ProductFile()), nullptr, false);
  Check(!written.is_discarded() && written.is_object());
  Settings again;
  Catalogue catalogueAgain = *g_catalogue;
  Check(SyncSettings(true, again, catalogueAgain, store) == SettingsResult::Loaded);
  Check(SameState(settings, catalogue, again, catalogueAgain));
  return 0;
}
