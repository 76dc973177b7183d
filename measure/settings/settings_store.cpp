// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "convert/convert.h"
#include "settings/atomic_file.h"
#include "settings/settings_values.h"
#include "text/utf8.h"

namespace measure {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// An unset or empty HOME falls back to the home folder in the password database, and failing that
// to the current directory. The result is a path of its own, so it does not depend on the storage
// getenv and getpwuid point into.
std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return ".";
}

// The states decide what may happen to the file later. Absent lets CreateKey begin an empty key,
// Unreadable makes it refuse so that existing contents are not replaced unseen, and Unparsable
// opens a key without values that Close must copy aside before replacing the file.
enum class FileState { Absent, Unreadable, Unparsable, Parsed };

struct Loaded {
  FileState state = FileState::Absent;
  Json values = Json::object();
};

Loaded LoadFile(const fs::path& file) {
  Loaded result;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) {
    // Only "no such file" counts as Absent. Another error, such as a path component that is not a
    // folder, leaves it unknown what is there, so the file is treated as Unreadable and CreateKey
    // will not start a new one.
    result.state =
        ec && ec != std::errc::no_such_file_or_directory ? FileState::Unreadable : FileState::Absent;
    return result;
  }
  // The status follows symbolic links, so a link to a regular file passes. A folder or a named
  // pipe stops here; opening a pipe for reading could block the program until a writer appears.
  if (!fs::is_regular_file(status)) {
    result.state = FileState::Unreadable;
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    result.state = FileState::Unreadable;
    return result;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    result.state = FileState::Unreadable;
    return result;
  }
  Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // The top level must be an object, because the values are looked up by name. An empty file or a
  // valid array such as [1] therefore counts as Unparsable too.
  if (parsed.is_discarded() || !parsed.is_object()) {
    result.state = FileState::Unparsable;
    return result;
  }
  result.state = FileState::Parsed;
  result.values = std::move(parsed);
  return result;
}

// Nonzero numbers count as on: 1 and 2 both give true, 0 gives false. When ReadNumber returns
// nothing, because the name is missing or holds text, the field keeps the value it came with.
void ReadFlag(const SettingsKey& key, std::string_view name, bool& field) {
  if (const auto v = key.ReadNumber(name)) field = *v != 0;
}

void ReadInt(const SettingsKey& key, std::string_view name, int& field) {
  if (const auto v = key.ReadNumber(name)) field = *v;
}

// Merges several lambdas into one callable for std::visit. The using declaration brings their call
// operators into one overload set, so the type held by the variant picks the lambda. An
// alternative that no lambda accepts is a compile error, which shows where a new kind of stored
// value must be handled.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// The row's member says both where the value lives and in which form it is stored. The empty
// alternative stands for the version mark, which has no field in Settings. Flags go out as 0 or 1,
// and doubles as text, since a stored number is an int32. ReadValue must mirror each form chosen
// here, or the value would count as absent on the next start.
void WriteValue(SettingsKey& key, const StoredValue& v, const Settings& s) {
  std::visit(Overloaded{[&](std::monostate) { key.WriteText(v.name, kProgramVersion); },
                        [&](bool Settings::*m) { key.WriteFlag(v.name, s.*m); },
                        [&](int Settings::*m) { key.WriteNumber(v.name, s.*m); },
                        [&](double Settings::*m) { key.WriteText(v.name, FormatSignificant(s.*m, 8)); },
                        [&](std::string Settings::*m) { key.WriteText(v.name, s.*m); },
                        [&](StoredSlot slot) { key.WriteNumber(v.name, SlotOf(s, slot)); }},
             v.member);
}

// A value that is absent, of the other form or over its limit leaves the
// field as it was.
void ReadValue(const SettingsKey& key, const StoredValue& v, Settings& s) {
  std::visit(Overloaded{[&](std::monostate) {},  // the version is read before everything else
                        [&](bool Settings::*m) { ReadFlag(key, v.name, s.*m); },
                        [&](int Settings::*m) { ReadInt(key, v.name, s.*m); },
                        [&](double Settings::*m) {
                          // Counterpart of the text form WriteValue gives a double: a JSON number
                          // under this name is not a string, so ReadText reports it absent and the
                          // field stays.
                          if (const auto t = key.ReadText(v.name, v.limit)) s.*m = ParseNumber(*t);
                        },
                        [&](std::string Settings::*m) {
                          if (auto t = key.ReadText(v.name, v.limit)) s.*m = std::move(*t);
                        },
                        [&](StoredSlot slot) { ReadInt(key, v.name, SlotOf(s, slot)); }},
             v.member);
}

}  // namespace

// --- SettingsKey ---------------------------------------------------------

SettingsKey::SettingsKey(std::filesystem::path file, nlohmann::ordered_json values, bool unparsable)
    : file_(std::move(file)), values_(std::move(values)), unparsable_(unparsable) {}

SettingsKey::SettingsKey(SettingsKey&& other) noexcept
    : file_(std::move(other.file_)),
      values_(std::move(other.values_)),
      unparsable_(other.unparsable_),
      dirty_(other.dirty_),
      closed_(other.closed_),
      readOnly_(other.readOnly_) {
  // The key moved from must not run Close in its destructor: its path and values have been handed
  // over, and storing them is now the new key's task.
  other.closed_ = true;
}

// Writes not yet stored are stored here, but the outcome is lost. Callers that need to report a
// failure call Close themselves and then look at readOnly and error.
SettingsKey::~SettingsKey() {
  if (!closed_) Close();
}

std::optional<std::int32_t> SettingsKey::ReadNumber(std::string_view name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  // The unsigned case has to come first, because is_number_integer is also true for unsigned
  // numbers. The parser yields unsigned for numbers without a minus sign, so 3000000000 is
  // compared as uint64 and refused, while -5 takes the signed branch below. A value put in by
  // WriteNumber is held as signed, even when positive. A fraction such as 1.0 matches neither
  // branch and is absent.
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (it->is_number_integer()) {
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(v);
  }
  return std::nullopt;
}

std::optional<std::string> SettingsKey::ReadText(std::string_view name, std::size_t limit) const {
  const auto it = values_.find(name);
  if (it == values_.end() || !it->is_string()) return std::nullopt;
  std::string text = it->get<std::string>();
  // The limit counts characters, not bytes: 17 Cyrillic letters take 34 bytes and still pass a
  // limit of 17. The count is taken before the cut at a zero character, so what follows the zero
  // counts towards the limit as well.
  if (CountCharacters(text) > limit) return std::nullopt;
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

void SettingsKey::WriteNumber(std::string_view name, std::int32_t value) {
  // The JSON type keeps insertion order: a known name is changed in its place and a new one goes
  // to the end, so rewriting a file does not shuffle its values.
  values_[std::string(name)] = value;
  dirty_ = true;
}

void SettingsKey::WriteText(std::string_view name, std::string_view text) {
  values_[std::string(name)] = std::string(text);
  dirty_ = true;
}

// The empty path is what marks a detached key: Close sees it and returns true before touching the
// disk, also when called from the destructor.
SettingsKey SettingsKey::Detached() { return SettingsKey({}, Json::object(), false); }

void SettingsKey::Put(const std::string& name, const nlohmann::ordered_json& value) {
  values_[name] = value;
  dirty_ = true;
}

bool SettingsKey::Close() {
  // Set before anything can fail, so that the destructor does not try a second time after an
  // unsuccessful Close.
  closed_ = true;
  // A key that was only read is not dirty, so closing it never rewrites the file.
  if (!dirty_ || file_.empty()) return true;
  dirty_ = false;
  error_ = 0;
  // The user made the file read-only: it is theirs to keep as it is.
  if (IsReadOnlyFile(file_)) {
    readOnly_ = true;
    return false;
  }
  std::error_code ec;
  // An empty name from KeepAside stops the write only while the file still exists. If it has
  // vanished in the meantime there is nothing left to lose and the write goes on. The flag is
  // cleared afterwards because the copy is made, and a later Close should not set aside the new
  // contents as damaged.
  if (unparsable_) {
    // Keep a copy of what could not be read for the user to look at; never
    // replace the file unless the copy was made.
    if (KeepAside(file_, /*move=*/false).empty() && fs::exists(file_, ec)) {
      error_ = EIO;
      return false;
    }
    unparsable_ = false;
  }
  // The replacement renders invalid UTF-8 as U+FFFD rather than failing.
  std::string text;
  // An exception from dump becomes a failed Close with EINVAL. This happens before the writer
  // exists, so the settings file is still the old one.
  try {
    text = values_.dump(2, ' ', false, Json::error_handler_t::replace);
  } catch (...) {
    error_ = EINVAL;
    return false;
  }
  text += '\n';
  // Mode 0600 lets only the owner read and write the file. Success is judged by Commit alone, and
  // its failure is passed on through error().
  AtomicFileWriter writer(file_, 0600);
  writer.Write(text);
  if (writer.Commit()) return true;
  error_ = writer.error();
  return false;
}

// --- Versions ------------------------------------------------------------

int CompareVersions(std::string_view a, std::string_view b) {
  // One part at a time: its leading digits as a number (none is 0), then
  // what follows them as text, so that "5.1.2a" is a little later than "5.1.2".
  const auto next = [](std::string_view& v) {
    // Takes the part before the first dot and moves v past that dot. Without a dot the whole rest
    // is the part and v becomes empty, which ends the loop. On an already empty v it yields two
    // empty pieces, so a missing part equals "0": "5.1" and "5.1.0" compare equal.
    const std::size_t dot = v.find('.');
    std::string_view part = v.substr(0, dot);
    v = dot == std::string_view::npos ? std::string_view() : v.substr(dot + 1);
    std::size_t digits = 0;
    while (digits < part.size() && part[digits] >= '0' && part[digits] <= '9') ++digits;
    std::string_view number = part.substr(0, digits);
    while (!number.empty() && number.front() == '0') number.remove_prefix(1);
    return std::pair(number, part.substr(digits));
  };
  while (!a.empty() || !b.empty()) {
    const auto [numberA, restA] = next(a);
    const auto [numberB, restB] = next(b);
    // Numbers of any length, "0" and "" alike: the longer is the larger.
    if (numberA.size() != numberB.size()) return numberA.size() < numberB.size() ? -1 : 1;
    // Leading zeros are gone and the lengths are equal, so text order is number order here. For
    // "5.1.10" against "5.1.9" the length test above has already decided: "10" is longer than "9",
    // giving 1.
    if (const int c = numberA.compare(numberB); c != 0) return c < 0 ? -1 : 1;
    if (const int c = restA.compare(restB); c != 0) return c < 0 ? -1 : 1;
  }
  return 0;
}

// --- SettingsStore -------------------------------------------------------

SettingsStore::SettingsStore(std::filesystem::path configHome) : configHome_(std::move(configHome)) {}

SettingsStore SettingsStore::ForUser() {
  // A relative XDG_CONFIG_HOME is to be ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
    return SettingsStore(xdg);
  }
  return SettingsStore(HomeFolder() / ".config");
}

std::filesystem::path SettingsStore::MakerFolder() const { return configHome_ / kMakerFolderName; }
std::filesystem::path SettingsStore::ProductFile() const { return MakerFolder() / kProductFileName; }
std::vector<std::filesystem::path> SettingsStore::SetAsideFiles() const {
  return KeptAsideCopies(ProductFile());
}

bool SettingsStore::EnsureMakerFolder() const {
  std::error_code ec;
  // The error is not looked at, because the check that follows gives the answer: true for a folder
  // that was there before as well as for one just made.
  fs::create_directories(MakerFolder(), ec);
  return fs::is_directory(MakerFolder(), ec);
}

// No file and an unreadable file look the same to the caller. SyncSettings then turns to
// CreateKey, which tells the two apart.
std::optional<SettingsKey> SettingsStore::OpenKey() const {
  Loaded loaded = LoadFile(ProductFile());
  switch (loaded.state) {
    case FileState::Absent:
    case FileState::Unreadable:
      return std::nullopt;
    case FileState::Unparsable:
      return SettingsKey(ProductFile(), Json::object(), true);
    case FileState::Parsed:
      break;
  }
  return SettingsKey(ProductFile(), std::move(loaded.values), false);
}

std::optional<SettingsKey> SettingsStore::CreateKey() const {
  Loaded loaded = LoadFile(ProductFile());
  switch (loaded.state) {
    case FileState::Unreadable:
      return std::nullopt;
    case FileState::Absent:
      // Nothing is written yet: the new key exists in memory until a Close with values to store
      // creates the file. The folder has to be there first, which is why SyncSettings calls
      // EnsureMakerFolder before it gets here.
      if (!fs::is_directory(MakerFolder())) return std::nullopt;
      return SettingsKey(ProductFile(), Json::object(), false);
    case FileState::Unparsable:
      return SettingsKey(ProductFile(), Json::object(), true);
    case FileState::Parsed:
      break;
  }
  return SettingsKey(ProductFile(), std::move(loaded.values), false);
}

bool SettingsStore::DeleteKey() const {
  std::error_code ec;
  // Looks at the entry itself rather than a link's target, so a dangling link still counts as
  // present and remove takes away the link, not what it points to. Folders are refused because
  // remove would delete an empty one.
  const fs::file_status status = fs::symlink_status(ProductFile(), ec);
  if (!fs::exists(status) || fs::is_directory(status)) return false;
  return fs::remove(ProductFile(), ec) && !ec;
}

// --- Reading and writing every value -------------------------------------

void WriteSettings(SettingsKey& key, const Settings& s, const Catalogue& catalogue) {
  // The catalogue names are part of the stored names: a quantity "X" gives "X useable", "X sel1"
  // and "X sel2". ReadSettings builds the same strings, so a changed name or suffix leaves the old
  // values unfound.
  for (const QuantityEntry& q : catalogue.quantities) {
    const QuantitySwitches& on = catalogue.Of(q);
    key.WriteFlag(q.name + " useable", on.useable);
    key.WriteNumber(q.name + " sel1", on.sel1);
    key.WriteNumber(q.name + " sel2", on.sel2);
  }
  for (const SystemEntry& sys : catalogue.systems)
    key.WriteFlag(sys.name + " useable", catalogue.Of(sys).enabled);

  for (const StoredValue& v : StoredValues()) WriteValue(key, v, s);
}

void ReadSettings(const SettingsKey& key, Settings& s, Catalogue& catalogue) {
  for (const QuantityEntry& q : catalogue.quantities) {
    QuantitySwitches& on = catalogue.Of(q);
    ReadFlag(key, q.name + " useable", on.useable);
    ReadInt(key, q.name + " sel1", on.sel1);
    ReadInt(key, q.name + " sel2", on.sel2);
  }
  for (const SystemEntry& sys : catalogue.systems)
    ReadFlag(key, sys.name + " useable", catalogue.Of(sys).enabled);

  // Read ahead of its row because it decides whether the rows are read at all; the loop below then
  // skips it.
  ReadFlag(key, "save", s.saveOnExit);
  if (!s.saveOnExit) return;  // the rest keeps its defaults for this run
  for (const StoredValue& v : StoredValues()) {
    if (v.name != "save") ReadValue(key, v, s);
  }
}

namespace {

// Builds the full set of values in a detached key, then puts into the file's key those that differ
// from the start. Suppose "Index1" was 0 at start and another copy has stored 3 since: if this run
// still has 0, the 3 stays; if this run has 2, the 2 is written.
SettingsResult SaveSettings(const Settings& settings, const Catalogue& catalogue, const SettingsStore& store,
                            const StartingValues* start, int* writeError) {
  const auto failed = [writeError](int error) {
    if (writeError != nullptr) *writeError = error;
    return SettingsResult::WriteFailed;
  };
  // The user made the file read-only: it is theirs to keep as it is.
  if (IsReadOnlyFile(store.ProductFile())) return SettingsResult::ReadOnly;
  // Read, merged and replaced while no other copy does the same.
  const FileLock lock(store.ProductFile());
  if (!lock.held()) return failed(lock.error());
  std::optional<SettingsKey> key = store.CreateKey();
  // CreateKey gives no reason for refusing, so it is derived here: without the folder the error is
  // ENOENT, otherwise a file that could not be read gives EACCES.
  if (!key) return failed(fs::is_directory(store.MakerFolder()) ? EACCES : ENOENT);
  SettingsKey wanted = SettingsKey::Detached();
  WriteSettings(wanted, settings, catalogue);
  // Into a file another copy may have written since, only what this run
  // changed; a file that is gone or was damaged gets the whole set. The
  // version mark is always the writer's.
  const bool merge = start != nullptr && start->known && !key->unparsable() && !key->values().empty();
  for (const auto& value : wanted.values().items()) {
    if (merge && value.key() != "version") {
      const auto it = start->values.find(value.key());
      // JSON numbers compare by value, so a 1 parsed from the file as unsigned equals the signed 1
      // from WriteNumber. A name missing from the start values is written.
      if (it != start->values.end() && *it == value.value()) continue;
    }
    key->Put(value.key(), value.value());
  }
  if (key->Close()) return SettingsResult::Saved;
  // Close checks again for a read-only file, which catches one that was protected after the check
  // at the top.
  if (key->readOnly()) return SettingsResult::ReadOnly;
  return failed(key->error());
}

}  // namespace

SettingsResult SyncSettings(bool atStartup, Settings& settings, Catalogue& catalogue,
                            const SettingsStore& store, std::filesystem::path* keptAside,
                            StartingValues* start, int* writeError, const CalculatorFinder& findCalculator) {
  store.EnsureMakerFolder();
  if (!atStartup) return SaveSettings(settings, catalogue, store, start, writeError);

  std::optional<SettingsKey> key = store.OpenKey();
  // A file that does not parse is moved aside, where no later one can
  // overwrite it, and this start goes on as the first. One the user made
  // read-only stays where it is.
  fs::path aside;
  if (key && key->unparsable() && !IsReadOnlyFile(store.ProductFile())) {
    aside = KeepAside(store.ProductFile(), /*move=*/true);
    // The key has no writes pending, so dropping it stores nothing; it only leads into the
    // creation branch below. If the move failed or the file is read-only, the key stays, has no
    // version value, and the start ends as NoVersionMark.
    if (!aside.empty()) key.reset();
  }
  if (!key) {
    // The calculator is searched for before WriteSettings runs, so the path found is part of the
    // new file and of the start values.
    if (findCalculator) settings.calcPath = findCalculator();
    if (std::optional<SettingsKey> created = store.CreateKey()) {
      WriteSettings(*created, settings, catalogue);
      created->Close();
      if (start != nullptr) *start = StartingValues{true, created->values()};
    }
    if (aside.empty()) return SettingsResult::Created;
    if (keptAside != nullptr) *keptAside = aside;
    return SettingsResult::Damaged;
  }

  // Taken before the version checks, so that start is filled on each of the returns below.
  if (start != nullptr) *start = StartingValues{true, key->values()};
  const std::optional<std::string> version = key->ReadText("version", kVersionLimit);
  if (!version) return SettingsResult::NoVersionMark;
  // A later version's values may mean what this one does not know: they are
  // left alone. An earlier version's are this one's too, names and forms.
  if (CompareVersions(*version, kProgramVersion) > 0) return SettingsResult::NewerVersion;
  ReadSettings(*key, settings, catalogue);
  return SettingsResult::Loaded;
}

std::string DamagedSettingsMessage(const std::filesystem::path& keptAside) {
  return "Файл настроек был повреждён и сохранён под именем\n" + keptAside.string() +
         "\nПрограмма запущена с настройками по умолчанию...";
}

std::string ReadOnlySettingsMessage(const std::filesystem::path& file) {
  return "Файл настроек\n" + file.string() + "\nзащищён от записи: настройки не сохранены.";
}

std::string WriteFailedSettingsMessage(const std::filesystem::path& file, int error) {
  std::string text = "Не удалось записать файл настроек\n" + file.string();
  // With error 0 the cause is unknown, and the line in brackets is left out.
  if (error != 0) text += "\n(" + std::string(std::strerror(error)) + ")";
  return text + "\nНастройки не сохранены; файл остался прежним.";
}

void RemoveStaleSettingsTemporaries(const SettingsStore& store) {
  RemoveStaleTemporaries(store.ProductFile());
}

DeleteSettingsResult DeleteAllSettings(const SettingsStore& store) {
  store.EnsureMakerFolder();
  return store.DeleteKey() ? DeleteSettingsResult::Deleted : DeleteSettingsResult::NotFound;
}

std::string_view DeleteSettingsMessage(DeleteSettingsResult r) {
  switch (r) {
    case DeleteSettingsResult::Deleted:
      return "Все настройки программы удалены: файл настроек удален.";
    case DeleteSettingsResult::NotFound:
      // NotFound shares the return after the switch, which also gives the function a result on
      // every path. The texts are literals, so the returned view stays valid.
      break;
  }
  return "Файл настроек не найден!";
}

}  // namespace measure
