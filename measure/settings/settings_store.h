// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user settings store: one JSON file per user, taking the place of a
// registry key, with fixed value names, forms (int32 number or text), read
// limits and orders.
//
//   $XDG_CONFIG_HOME/Tarvel/             the maker folder, created when absent, never removed
//   $XDG_CONFIG_HOME/Tarvel/Dorvat 5.1.json   the product key: an object, name -> int32 or string
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "settings/settings.h"
#include "settings/settings_values.h"

namespace measure {

inline constexpr const char* kMakerFolderName = "Tarvel";
inline constexpr const char* kProductFileName = "Dorvat 5.1.json";

// An open product key. Reads see the values as loaded; writes collect in
// memory and reach the file on Close (or when the key is destroyed), as one
// whole-file replacement.
class SettingsKey {
 public:
  SettingsKey(SettingsKey&& other) noexcept;
  SettingsKey& operator=(SettingsKey&&) = delete;
  SettingsKey(const SettingsKey&) = delete;
  ~SettingsKey();  // closes the key when Close was not called

  // A number value: an integer in the int32 range. Any other form is absent.
  std::optional<std::int32_t> ReadNumber(std::string_view name) const;
  // A text value of at most limit characters. A longer text, or another
  // form, is absent. A text is cut at an
  // embedded zero character, as a zero-terminated value would be.
  std::optional<std::string> ReadText(std::string_view name, std::size_t limit) const;

  void WriteNumber(std::string_view name, std::int32_t value);
  void WriteFlag(std::string_view name, bool on) { WriteNumber(name, on ? 1 : 0); }
  void WriteText(std::string_view name, std::string_view text);

  // A key on no file: it collects what is written and stores nothing.
  static SettingsKey Detached();
  // Every value, as loaded and written since.
  const nlohmann::ordered_json& values() const { return values_; }
  // Puts one value as it is (a number or a text of values()).
  void Put(const std::string& name, const nlohmann::ordered_json& value);

  // Stores the values written since opening; values under other names stay.
  // True when nothing needed storing or the file was replaced. A read-only
  // file is never replaced.
  bool Close();
  // The file on disk did not parse.
  bool unparsable() const { return unparsable_; }
  // The last Close found the file read-only.
  bool readOnly() const { return readOnly_; }
  // Why the last Close failed: the system's error number, 0 when it did not.
  int error() const { return error_; }

 private:
  friend class SettingsStore;
  SettingsKey(std::filesystem::path file, nlohmann::ordered_json values, bool unparsable);

  std::filesystem::path file_;
  nlohmann::ordered_json values_;
  bool unparsable_ = false;  // the file on disk did not parse: set it aside before replacing
  bool dirty_ = false;
  bool closed_ = false;
  bool readOnly_ = false;
  int error_ = 0;
};

class SettingsStore {
 public:
  explicit SettingsStore(std::filesystem::path configHome);  // the folder that holds "Tarvel"
  static SettingsStore ForUser();                            // $XDG_CONFIG_HOME, else $HOME/.config

  std::filesystem::path MakerFolder() const;  // .../Tarvel
  std::filesystem::path ProductFile() const;  // .../Tarvel/Dorvat 5.1.json
  // The damaged files kept aside: .../Tarvel/Dorvat 5.1.json.<date>-<time>.bad
  std::vector<std::filesystem::path> SetAsideFiles() const;

  // Creates the maker folder when absent.
  bool EnsureMakerFolder() const;
  // The existing product key, or nothing when there is none or it cannot be
  // read. A file that does not parse opens as a key without values.
  std::optional<SettingsKey> OpenKey() const;
  // The product key, created (empty) when absent. Nothing when an existing
  // file cannot be read: it is not overwritten blind.
  std::optional<SettingsKey> CreateKey() const;
  // Removes the product key; false when there was none to remove.
  bool DeleteKey() const;

 private:
  std::filesystem::path configHome_;
};

// Writes every value under an open key: the catalogue's switches and
// selections, then the rows of StoredValues() in their order.
void WriteSettings(SettingsKey& key, const Settings& settings, const Catalogue& catalogue);
// Reads the values into settings and the catalogue's flags and selections; a
// value that is absent or over its limit leaves its field as it was. With
// "save" off only the per-quantity and per-system values and "save" are read.
void ReadSettings(const SettingsKey& key, Settings& settings, Catalogue& catalogue);

// Versions compared part by part ("5.1.10" is later than "5.1.9"): below,
// equal to or above zero.
int CompareVersions(std::string_view a, std::string_view b);

// The stored values as this run found them at start (or as its start wrote
// them). The exit writes only the values that differ from these, into the
// file as it is then: what another copy stored meanwhile, and this one did
// not change, stays.
struct StartingValues {
  bool known = false;
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

// Start-up (atStartup true): create with defaults, read (those of this or an
// earlier version), or refuse a later version's settings; a file that does not parse is kept aside
// (Damaged, its new name in keptAside) and a new one created; start, when
// given, gets the values found. Exit (false): write back, under the file's
// FileLock, every value (no start given) or those that changed since start;
// not at all when the file is read-only (ReadOnly). A write that fails is
// WriteFailed, the old file left as it was and writeError set. New settings
// take the calculator findCalculator finds: the caller searches, so that the
// store knows nothing of PATH.
using CalculatorFinder = std::function<std::string()>;
SettingsResult SyncSettings(bool atStartup, Settings& settings, Catalogue& catalogue,
                            const SettingsStore& store, std::filesystem::path* keptAside = nullptr,
                            StartingValues* start = nullptr, int* writeError = nullptr,
                            const CalculatorFinder& findCalculator = {});

// What the window tells the user about a damaged file kept aside, and about
// a read-only file not written at exit; caption "Дорват".
std::string DamagedSettingsMessage(const std::filesystem::path& keptAside);
std::string ReadOnlySettingsMessage(const std::filesystem::path& file);
// A write at exit that failed; error is the system's error number (0 unknown).
std::string WriteFailedSettingsMessage(const std::filesystem::path& file, int error);

// Removes what writes of the settings file killed midway left beside it.
void RemoveStaleSettingsTemporaries(const SettingsStore& store);

enum class DeleteSettingsResult { Deleted, NotFound };
// Removes the product key ("/rc"); the maker folder stays (created if absent).
DeleteSettingsResult DeleteAllSettings(const SettingsStore& store);
// The text the window shows for the outcome, caption "Дорват".
std::string_view DeleteSettingsMessage(DeleteSettingsResult r);

}  // namespace measure
