// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "launch/launch.h"
#include "settings/atomic_file.h"
#include "settings/settings.h"
#include "temp_folder.h"

namespace measure {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using measure::test::PrivateHome;
using measure::test::ReadBytes;
using measure::test::ScopedEnv;
using measure::test::WriteBytes;

// Runs the settings store against a private home folder with a fake calculator on PATH. Most tests
// follow one path: put a file in place or let a start create it, call Start to read it into a
// Settings and a Catalogue, change those, call Exit to write them, then compare the returned
// SettingsResult and the stored JSON. Reading back into fresh objects matters, since a reused one
// would hide a value that was never loaded.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // The search path mixes a relative entry, the folder with the fake calculator and a folder that
  // does not exist, so the search has to get past the first entry to find galculator.
  SettingsStoreTest()
      : bin_(home_.root() / "bin"),
        path_("PATH", "relative:" + (home_.root() / "bin").string() + ":/nonexistent") {
    // The C locale fixes "." as the decimal separator of the C library's number conversions, which
    // the checks of stored level texts such as "0.5" depend on.
    std::setlocale(LC_ALL, "C");
    fs::create_directories(bin_);
    WriteBytes(bin_ / "galculator", "#!/bin/sh\n");
  }
  // The hook is set through a free function and so outlives the fixture. Clearing it here also
  // covers a test that an ASSERT ended early; otherwise the next test's writes could fail.
  void TearDown() override { test::SetWriteFaultHook({}); }

  // Builds a new store from the environment on each call, so a test that changes XDG_CONFIG_HOME
  // gets a store for the new place, while File() keeps pointing into home_.
  SettingsStore Store() const { return SettingsStore::ForUser(); }
  fs::path File() const { return home_.config() / "Tarvel" / "Dorvat 5.1.json"; }
  std::string Calculator() const { return (bin_ / "galculator").string(); }

  // Parses the file anew on each call, so a check sees what is on disk now. The ordered JSON type
  // keeps the names in file order, which the first-start test compares.
  Json Stored() const { return Json::parse(ReadBytes(File())); }
  // Puts a file in place without going through the code under test, and creates the folder first
  // because no start may have run yet. It shares its name with the getter above; the argument
  // selects it.
  void Store(const Json& values) {
    fs::create_directories(File().parent_path());
    WriteBytes(File(), values.dump());
  }
  // The calculator search the application hands the store.
  static std::string FindCalculator() { return launch::LocateStandardCalculator(kLongPathLimit); }
  // The three null arguments are, in order, the path of a file set aside, the starting values and
  // the error number. Tests that need one of them call SyncSettings directly.
  SettingsResult Start(Settings& s, Catalogue& c) {
    return SyncSettings(true, s, c, Store(), nullptr, nullptr, nullptr, FindCalculator);
  }
  // Passes no starting values, so the exit cannot tell which options changed during the run.
  // TwoRunsAtOnceKeepEachOthersChanges covers the exit that can.
  SettingsResult Exit(Settings& s, Catalogue& c) { return SyncSettings(false, s, c, Store()); }

  // Must stay the first member: bin_ and path_ are initialised from home_.root(), and members are
  // initialised in the order of declaration.
  PrivateHome home_;
  fs::path bin_;
  ScopedEnv path_;
};

TEST_F(SettingsStoreTest, ForUserPlacesTheFileUnderXdgConfigHome) {
  EXPECT_EQ(Store().MakerFolder(), home_.config() / "Tarvel");
  EXPECT_EQ(Store().ProductFile(), File());
  ::unsetenv("XDG_CONFIG_HOME");
  // With the variable gone the folder falls back to .config under the home folder, which
  // PrivateHome keeps inside its own root.
  EXPECT_EQ(SettingsStore::ForUser().ProductFile(),
            home_.root() / "home" / ".config" / "Tarvel" / "Dorvat 5.1.json");
}

// Pins the complete first file: the values, the names with their order, and the permissions.
// Adding or moving a stored name needs a matching change in the expected list below.
TEST_F(SettingsStoreTest, FirstStartCreatesTheKeyWithDefaultsInOrder) {
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  ASSERT_EQ(Start(s, c), SettingsResult::Created);
  EXPECT_EQ(s.calcPath, Calculator());

  const Json j = Stored();
  EXPECT_EQ(j["version"], kProgramVersion);
  // The levels are stored as text, and a whole number keeps its point: 1.0 becomes "1.", not "1"
  // or "1.0".
  EXPECT_EQ(j["Null Level 1"], "1.");
  EXPECT_EQ(j["Null Level 2"], "1.");
  EXPECT_EQ(j["prefix1"], 8);
  EXPECT_EQ(j["save"], 1);
  EXPECT_EQ(j["ConvertCB"], 0);
  EXPECT_EQ(j["Number of sign digits"], 10);
  EXPECT_EQ(j["String 1"], "");
  EXPECT_EQ(j["calcpath"], Calculator());
  EXPECT_EQ(j["Длина useable"], 1);
  EXPECT_EQ(j["1009"], 0);
  for (int i = 0; i < 5; ++i) {
    // The stored names count from 1 while the array counts from 0, so i = 0 checks "ssize1"
    // against 286.
    EXPECT_EQ(j["ssize" + std::to_string(i + 1)], (std::array{286, 67, 191, 90, 112})[i]);
  }

  // The expected order is three names for each quantity, one for each system, the fixed options,
  // and last the window positions. The catalogue supplies the first two groups, so new entries
  // there need no change here.
  std::vector<std::string> expected;
  for (const QuantityEntry& q : c.quantities) {
    for (const char* suffix : {" useable", " sel1", " sel2"}) expected.push_back(q.name + suffix);
  }
  for (const SystemEntry& sys : c.systems) expected.push_back(sys.name + " useable");
  for (const char* name :
       {"ConvertCB",    "save",         "onecopy",  "totray",     "minonstart", "AutoDir",
        "showhint",     "showwarning",  "MinOnEsc", "AutoPrefix", "version",    "Number of sign digits",
        "Null Level 1", "Null Level 2", "Index1",   "prefix1",    "prefix2",    "String 1",
        "String 2",     "manualpath",   "savpath",  "calcpath",   "ssize1",     "ssize2",
        "ssize3",       "ssize4",       "ssize5"}) {
    expected.push_back(name);
  }
  // The positions alternate between the two axes: 1000, 2000, 1001, 2001 and so on up to 1009,
  // 2009.
  for (int k = 0; k < 10; ++k) {
    expected.push_back(std::to_string(1000 + k));
    expected.push_back(std::to_string(2000 + k));
  }
  std::vector<std::string> names;
  for (const auto& item : j.items()) names.push_back(item.key());
  // Comparing whole lists catches a missing, surplus or misplaced name at once, which the lookups
  // by name above would not.
  EXPECT_EQ(names, expected);
  // The mask leaves out special bits. What remains must be exactly read and write for the owner,
  // with nothing for the group or others.
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// Gives nearly every option a value other than its default, so a field that is not written or not
// read shows up as a default in the second object. saveOnExit stays on, because with it off the
// start would skip most of these values.
TEST_F(SettingsStoreTest, ExitWriteThenStartReadsEverythingBack) {
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  s.convertClipboard = true;
  s.oneCopy = false;
  s.toTray = false;
  s.minimizeOnStart = true;
  s.autoDirection = false;
  s.showHints = false;
  s.showWarnings = false;
  s.minimizeOnEsc = false;
  s.autoPrefix = false;
  s.signDigits = 4;
  s.nullLevel1 = 0.5;
  s.nullLevel2 = 1.0;
  s.quantityIndex = 7;
  s.prefix1 = 3;
  s.prefix2 = 16;
  s.value1Text = "12345678901234567";  // 17 characters: the field's most
  s.value2Text = "абвгдеёжзийклмноп";  // 17 Cyrillic characters, 34 bytes
  s.manualPath = "/usr/share/doc/measure/manual512.htm";
  s.savPath = "/home/u/Документы/Measure.csf";
  s.calcPath = "/usr/bin/kcalc";
  s.searchColumnWidth = {1, 2, 3, 4, 5};
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, and
  // negating the wider literal inside the braces would be a narrowing error. Together with the
  // largest int below, it checks both ends of the range.
  s.windowX = {0, -1200, 15, -1000, 4, 5, 6, 7, 8, -2147483647 - 1};
  s.windowY = {9, -30, 16, -1000, 0, 0, 0, 0, 0, 2147483647};
  c.switches.quantities[2].useable = false;
  c.switches.quantities[2].sel1 = 5;
  c.switches.quantities[2].sel2 = -1;
  c.switches.systems[25].enabled = false;
  ASSERT_EQ(Exit(s, c), SettingsResult::Saved);
  EXPECT_EQ(Stored()["Null Level 1"], "0.5");

  Settings back;
  Catalogue backCatalogue = Catalogue::BuiltIn();
  // This start also passes the calculator search, yet the stored /usr/bin/kcalc must win over the
  // galculator it would find.
  ASSERT_EQ(Start(back, backCatalogue), SettingsResult::Loaded);
  EXPECT_EQ(back.convertClipboard, true);
  EXPECT_EQ(back.oneCopy, false);
  EXPECT_EQ(back.toTray, false);
  EXPECT_EQ(back.minimizeOnStart, true);
  EXPECT_EQ(back.autoDirection, false);
  EXPECT_EQ(back.showHints, false);
  EXPECT_EQ(back.showWarnings, false);
  EXPECT_EQ(back.minimizeOnEsc, false);
  EXPECT_EQ(back.autoPrefix, false);
  EXPECT_EQ(back.signDigits, 4);
  EXPECT_EQ(back.nullLevel1, 0.5);
  EXPECT_EQ(back.nullLevel2, 1.0);
  EXPECT_EQ(back.quantityIndex, 7);
  EXPECT_EQ(back.prefix1, 3);
  EXPECT_EQ(back.prefix2, 16);
  EXPECT_EQ(back.value1Text, s.value1Text);
  EXPECT_EQ(back.value2Text, s.value2Text);
  EXPECT_EQ(back.manualPath, s.manualPath);
  EXPECT_EQ(back.savPath, s.savPath);
  EXPECT_EQ(back.calcPath, s.calcPath);
  EXPECT_EQ(back.searchColumnWidth, s.searchColumnWidth);
  EXPECT_EQ(back.windowX, s.windowX);
  EXPECT_EQ(back.windowY, s.windowY);
  EXPECT_FALSE(backCatalogue.switches.quantities[2].useable);
  EXPECT_EQ(backCatalogue.switches.quantities[2].sel1, 5);
  EXPECT_EQ(backCatalogue.switches.quantities[2].sel2, -1);
  // The neighbours of the changed entries, quantity 1 and system 24, must still be on; a reader
  // that is off by one entry would switch one of them off.
  EXPECT_TRUE(backCatalogue.switches.quantities[1].useable);
  EXPECT_FALSE(backCatalogue.switches.systems[25].enabled);
  EXPECT_TRUE(backCatalogue.switches.systems[24].enabled);
}

// With "save" off the exit still writes everything, but the next start takes over just the useable
// switches and "save" itself. The other stored values are ignored, not erased, until the following
// exit.
TEST_F(SettingsStoreTest, WithSaveOffOnlyTheSwitchesAndSaveAreRead) {
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  s.saveOnExit = false;
  s.signDigits = 3;
  s.prefix1 = 2;
  s.value1Text = "5";
  s.calcPath = "/usr/bin/xcalc";
  s.windowX[1] = 300;
  c.switches.quantities[0].useable = false;
  ASSERT_EQ(Exit(s, c), SettingsResult::Saved);  // "save" off never stops the exit write
  EXPECT_EQ(Stored()["save"], 0);
  EXPECT_EQ(Stored()["Number of sign digits"], 3);

  Settings back;
  Catalogue backCatalogue = Catalogue::BuiltIn();
  ASSERT_EQ(Start(back, backCatalogue), SettingsResult::Loaded);
  EXPECT_FALSE(back.saveOnExit);
  EXPECT_FALSE(backCatalogue.switches.quantities[0].useable);
  EXPECT_EQ(back.signDigits, 10);
  EXPECT_EQ(back.prefix1, kNoPrefix);
  EXPECT_EQ(back.value1Text, "");
  // Empty although the search was passed in: a start that loads an existing file does not fill in
  // the calculator.
  EXPECT_EQ(back.calcPath, "");
  EXPECT_EQ(back.windowX[1], 0);

  // The next exit stores those defaults.
  ASSERT_EQ(Exit(back, backCatalogue), SettingsResult::Saved);
  // The 3 stored by the first run is now lost: the second run never read it, held the default 10
  // and wrote that.
  EXPECT_EQ(Stored()["Number of sign digits"], 10);
  EXPECT_EQ(Stored()["calcpath"], "");
}

// Parts are compared from left to right as numbers, with a missing part counting as 0 and leading
// zeros ignored. A trailing letter ranks a part above the same number without it but below the
// next number, so 5.1.2 < 5.1.2a < 5.1.3.
TEST(VersionOrder, PartsCompareAsNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // The 20-digit part exceeds what 64 bits can hold, about 1.8e19 unsigned, so the comparison must
  // neither wrap around nor fail on it.
  const Case cases[] = {
      {"5.1.2", "5.1.2", 0},
      {"5.1.10", "5.1.9", 1},
      {"5.1.2", "5.1.3", -1},
      {"5.2", "5.1.99", 1},
      {"10.0", "9.9", 1},
      {"5.1", "5.1.0", 0},
      {"05.01.02", "5.1.2", 0},
      {"5.1.2a", "5.1.2", 1},
      {"5.1.2a", "5.1.3", -1},
      {"", "0.1", -1},
      {"6", "5.1.2", 1},
      {"abc", "0", 1},
      {"99999999999999999999", "5", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    // Comparing with 0 reduces both sides to less, equal or greater, so CompareVersions may return
    // any magnitude.
    EXPECT_EQ(CompareVersions(c.a, c.b) <=> 0, c.order <=> 0);
    // Swapping the arguments must reverse the answer: for an order of 1, 0 <=> 1 is "less".
    EXPECT_EQ(CompareVersions(c.b, c.a) <=> 0, 0 <=> c.order);
  }
}

// The version mark decides whether a file may be read. Equal and earlier marks load, and the next
// exit rewrites the mark; with a later mark the start returns NewerVersion, takes over nothing and
// leaves the bytes alone.
TEST_F(SettingsStoreTest, AnEarlierVersionsSettingsAreReadALaterOnesLeftAlone) {
  const std::string ours = kProgramVersion;
  // The empty mark belongs here: it is present and is text, so it counts as the earliest version
  // and not as a missing mark.
  const std::string earlier[] = {ours, "5.1.1", "5.1", "4.9", "0.9.10", ""};
  // Derived from the current version so that the list stays valid when that changes. The last
  // entry swaps the first part for 6: with 5.1.2 it would be 6.1.2.
  const std::string later[] = {"99", ours + ".1", ours + "a", "6" + ours.substr(ours.find('.'))};
  for (const std::string& version : earlier) {
    SCOPED_TRACE(version);
    // Options far from their defaults, and a value of someone else's.
    const Json before = {{"version", version}, {"String 1", "42"},       {"Index1", 5},
                         {"totray", 0},        {"AutoPrefix", 0},        {"Number of sign digits", 4},
                         {"Длина sel2", 3},    {"Foreign value", "kept"}};
    Store(before);
    // Kept as raw bytes, because comparing parsed JSON would miss a rewrite that changes just the
    // layout.
    const std::string bytes = ReadBytes(File());
    Settings s;
    Catalogue c = Catalogue::BuiltIn();
    ASSERT_EQ(Start(s, c), SettingsResult::Loaded);
    EXPECT_EQ(s.value1Text, "42");
    EXPECT_EQ(s.quantityIndex, 5);
    EXPECT_FALSE(s.toTray);
    EXPECT_FALSE(s.autoPrefix);
    EXPECT_EQ(s.signDigits, 4);
    EXPECT_EQ(c.Of(*c.FindQuantity("Длина")).sel2, 3);
    EXPECT_EQ(ReadBytes(File()), bytes) << "reading writes nothing";
    ASSERT_EQ(Exit(s, c), SettingsResult::Saved);
    const Json after = Stored();
    EXPECT_EQ(after["version"], ours) << "the mark is this version's after the exit";
    EXPECT_EQ(after["Number of sign digits"], 4);
    EXPECT_EQ(after["totray"], 0);
    // The exit merges into the stored object instead of replacing it, so a name the program does
    // not know stays.
    EXPECT_EQ(after["Foreign value"], "kept");
  }
  for (const std::string& version : later) {
    SCOPED_TRACE(version);
    Store(Json{{"version", version}, {"String 1", "42"}});
    const std::string bytes = ReadBytes(File());
    Settings s;
    Catalogue c = Catalogue::BuiltIn();
    ASSERT_EQ(Start(s, c), SettingsResult::NewerVersion);
    EXPECT_EQ(s.value1Text, "");
    // Not even the calculator is searched for, although Start passes the search.
    EXPECT_EQ(s.calcPath, "");
    EXPECT_EQ(ReadBytes(File()), bytes) << "a later version's settings stay untouched";
  }
}

// A mark that is missing, longer than 10 characters or not text makes the start ignore the other
// values too, so "42" does not arrive. The start leaves the file as it is, and the exit then
// writes a complete set with a proper mark.
TEST_F(SettingsStoreTest, MissingOrUnusableVersionMark) {
  const Json cases[] = {
      Json{{"String 1", "42"}},
      Json{{"version", "5.1.2abcdef"}, {"String 1", "42"}},  // 11 characters: over the limit
      Json{{"version", 512}, {"String 1", "42"}},            // wrong form
  };
  for (const Json& stored : cases) {
    Store(stored);
    Settings s;
    Catalogue c = Catalogue::BuiltIn();
    ASSERT_EQ(Start(s, c), SettingsResult::NoVersionMark);
    EXPECT_EQ(s.value1Text, "");
    EXPECT_EQ(Stored(), stored) << "nothing is written at start";
    // The exit write restores a complete set.
    ASSERT_EQ(Exit(s, c), SettingsResult::Saved);
    EXPECT_EQ(Stored()["version"], kProgramVersion);
  }
}

// One stored entry and whether the reader should accept it. The value is JSON, not text, so that a
// case can vary the form as well as the size; a refused value leaves the default in place.
struct LimitCase {
  const char* name;
  Json value;
  bool taken;
};

// Checks the limits from both sides where it can: 17 characters pass and 18 do not, 99 and 499
// pass for the paths, and 15 for a level. A prefix has to be a JSON integer that fits 32 bits, so
// "3", 1.5, true and 2147483648 are all refused.
TEST_F(SettingsStoreTest, ReadLimitsAndForms) {
  // 17 letters of two bytes each, 34 bytes in all, which shows that the limit counts characters
  // and not bytes.
  const std::string cyr17 = "ёёёёёёёёёёёёёёёёё";
  const LimitCase cases[] = {
      {"String 1", cyr17, true},
      {"String 1", cyr17 + "ё", false},
      {"String 2", "123456789012345678", false},
      {"manualpath", std::string(99, 'm'), true},
      {"manualpath", std::string(100, 'm'), false},
      {"savpath", std::string(499, 's'), true},
      {"savpath", std::string(500, 's'), false},
      {"calcpath", 7, false},
      {"Null Level 1", "123456789012345", true},
      {"Null Level 1", "1234567890123456", false},
      {"prefix1", "3", false},
      {"prefix1", 1.5, false},
      {"prefix1", true, false},
      {"prefix1", 2147483648LL, false},
      {"prefix1", -2147483648LL, true},
      {"1001", -1200, true},
      {"2001", -30, true},
  };
  for (const LimitCase& lc : cases) {
    SCOPED_TRACE(std::string(lc.name) + " = " + lc.value.dump());
    // The file holds just the mark and one entry. A refused entry must not spoil the start, so the
    // result is Loaded in either case.
    Store(Json{{"version", kProgramVersion}, {lc.name, lc.value}});
    Settings s;
    Settings defaults;
    Catalogue c = Catalogue::BuiltIn();
    ASSERT_EQ(Start(s, c), SettingsResult::Loaded);
    const std::string name = lc.name;
    if (name == "String 1") {
      EXPECT_EQ(s.value1Text, lc.taken ? lc.value.get<std::string>() : "");
    } else if (name == "String 2") {
      EXPECT_EQ(s.value2Text, "");
    } else if (name == "manualpath") {
      EXPECT_EQ(s.manualPath.size(), lc.taken ? 99u : 0u);
    } else if (name == "savpath") {
      EXPECT_EQ(s.savPath.size(), lc.taken ? 499u : 0u);
    } else if (name == "calcpath") {
      // A calcpath of the wrong form leaves the path empty; the calculator search does not replace
      // it.
      EXPECT_EQ(s.calcPath, "");
    } else if (name == "Null Level 1") {
      // A double holds a 15-digit whole number exactly, so the comparison needs no tolerance.
      EXPECT_EQ(s.nullLevel1, lc.taken ? 123456789012345.0 : 1.0);
    } else if (name == "prefix1") {
      EXPECT_EQ(s.prefix1, lc.taken ? lc.value.get<int>() : defaults.prefix1);
    } else if (name == "1001") {
      EXPECT_EQ(s.windowX[1], -1200);
    } else if (name == "2001") {
      EXPECT_EQ(s.windowY[1], -30);
    }
  }
}

TEST_F(SettingsStoreTest, LevelsAreNumbersReadFromText) {
  // Text without a number gives 0, not the default 1. In the second text the blank is skipped and
  // reading stops at "x", leaving -2.5e2 = -250.
  Store(Json{{"version", kProgramVersion}, {"Null Level 1", "abc"}, {"Null Level 2", " -2.5e2xyz"}});
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  ASSERT_EQ(Start(s, c), SettingsResult::Loaded);
  EXPECT_EQ(s.nullLevel1, 0.0);
  EXPECT_EQ(s.nullLevel2, -250.0);
}

// Names the program does not know must pass through a start and an exit unchanged, whatever their
// form. The missing "AutoPrefix" is added by the same write.
TEST_F(SettingsStoreTest, UnknownNamesSurviveTheExitWrite) {
  Store(Json{{"version", kProgramVersion}, {"Someone else's", "text"}, {"Old flag", 3}, {"nested", {1, 2}}});
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  ASSERT_EQ(Start(s, c), SettingsResult::Loaded);
  ASSERT_EQ(Exit(s, c), SettingsResult::Saved);
  const Json j = Stored();
  EXPECT_EQ(j["Someone else's"], "text");
  EXPECT_EQ(j["Old flag"], 3);
  EXPECT_EQ(j["nested"], Json({1, 2}));
  EXPECT_EQ(j["AutoPrefix"], 1);
}

TEST_F(SettingsStoreTest, UnparsableFileIsKeptAsideUnderANameOfItsOwn) {
  // Correctly paired brackets, but 100000 levels deep. The reader must end with Damaged here too
  // and not run out of stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The other cases are an object that breaks off, valid JSON that is not an object, bytes that
  // are not UTF-8, and a string holding the first byte of a two-byte character without the second.
  const std::string damaged[] = {std::string("{\"version\": \"") + kProgramVersion + "\", oops",
                                 std::string("[1, 2, 3]"), std::string("\xFF\xFE"),
                                 std::string("{\"version\": \"\xC3\"}"), deep};
  std::vector<fs::path> kept;
  for (const std::string& bad : damaged) {
    fs::create_directories(File().parent_path());
    WriteBytes(File(), bad);
    Settings s;
    Catalogue c = Catalogue::BuiltIn();
    fs::path aside;
    // Called directly and not through Start, because the test needs the path under which the old
    // file was kept.
    ASSERT_EQ(SyncSettings(true, s, c, Store(), &aside, nullptr, nullptr, FindCalculator),
              SettingsResult::Damaged);
    EXPECT_EQ(aside.parent_path(), File().parent_path());
    EXPECT_EQ(ReadBytes(aside), bad);
    // The start goes on as the first one: defaults, with the calculator found.
    EXPECT_EQ(Stored()["version"], kProgramVersion);
    EXPECT_EQ(s.calcPath, Calculator());
    EXPECT_NE(DamagedSettingsMessage(aside).find(aside.string()), std::string::npos);
    kept.push_back(aside);
  }
  // Several damaged files within the same second: none overwrote another.
  EXPECT_EQ(Store().SetAsideFiles().size(), std::size(damaged));
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(ReadBytes(kept[i]), damaged[i]) << kept[i];

  // A file damaged while the program runs is kept aside at exit, before it is replaced.
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  // Loads normally, because the last damaged start had already written a fresh file in place of
  // the bad one.
  ASSERT_EQ(Start(s, c), SettingsResult::Loaded);
  WriteBytes(File(), "garbage");
  ASSERT_EQ(Exit(s, c), SettingsResult::Saved);
  const std::vector<fs::path> after = Store().SetAsideFiles();
  ASSERT_EQ(after.size(), std::size(damaged) + 1);
  int garbage = 0;
  // Counts by content, so the check does not depend on the order in which SetAsideFiles lists the
  // files.
  for (const fs::path& p : after) garbage += ReadBytes(p) == "garbage";
  EXPECT_EQ(garbage, 1);
  ASSERT_EQ(Start(s, c), SettingsResult::Loaded);
}

// Removing the write permission is taken as the user's wish: starts still read the file, while
// exits return ReadOnly and leave bytes, permissions and folder as they were.
TEST_F(SettingsStoreTest, ReadOnlyFileIsReadButNeverWritten) {
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  ASSERT_EQ(Start(s, c), SettingsResult::Created);
  s.value1Text = "42";
  ASSERT_EQ(Exit(s, c), SettingsResult::Saved);
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = ReadBytes(File());

  Settings again;
  ASSERT_EQ(Start(again, c), SettingsResult::Loaded);
  EXPECT_EQ(again.value1Text, "42");
  again.value1Text = "7";
  EXPECT_EQ(Exit(again, c), SettingsResult::ReadOnly);
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Just the settings file itself: the refused exit left no temporary, lock or set-aside copy
  // behind.
  EXPECT_EQ(measure::test::CountEntries(File().parent_path()), 1);
  EXPECT_NE(ReadOnlySettingsMessage(File()).find(File().string()), std::string::npos);

  // An earlier version's read-only file is not reset either, nor is a
  // damaged one moved: the user's file stays as it is.
  for (const std::string& bytes : {std::string("{\"version\": \"5.0\"}"), std::string("oops")}) {
    // The test needs write permission for its own change of the content and takes it away again
    // before the start.
    fs::permissions(File(), fs::perms::owner_write, fs::perm_options::add);
    WriteBytes(File(), bytes);
    fs::permissions(File(), fs::perms::owner_write, fs::perm_options::remove);
    Settings other;
    Catalogue oc = Catalogue::BuiltIn();
    const SettingsResult r = Start(other, oc);
    // Covers both contents of the loop. What matters is that neither gives Damaged, the result
    // that goes with moving the file aside.
    EXPECT_TRUE(r == SettingsResult::Loaded || r == SettingsResult::NoVersionMark) << static_cast<int>(r);
    EXPECT_EQ(ReadBytes(File()), bytes);
    EXPECT_EQ(Exit(other, oc), SettingsResult::ReadOnly);
    EXPECT_EQ(ReadBytes(File()), bytes);
    EXPECT_TRUE(Store().SetAsideFiles().empty());
  }
}

// A temporary is removed when its name is the settings file's name, ".tmp-" and exactly eight
// lowercase letters or digits, it is old enough, and it is a regular file. If one condition fails,
// it stays.
TEST_F(SettingsStoreTest, StaleTemporariesOfOurOwnNamingAreRemoved) {
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  ASSERT_EQ(Start(s, c), SettingsResult::Created);
  const fs::path folder = File().parent_path();
  // One hour back counts as old and a file just written does not; the test does not pin the limit
  // between the two.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  struct Case {
    std::string name;
    bool old;
    bool removed;
  };
  const Case cases[] = {
      {"Dorvat 5.1.json.tmp-a1b2c3d4", true, true},   {"Dorvat 5.1.json.tmp-00000000", true, true},
      {"Dorvat 5.1.json.tmp-a1b2c3d4", false, false},  // a running copy may be writing it
      {"Dorvat 5.1.json.tmp-A1B2C3D4", true, false},   // not a name we make
      {"Dorvat 5.1.json.tmp-a1b2c3d", true, false},   {"Dorvat 5.1.json.tmp-a1b2c3d45", true, false},
      {"Other.json.tmp-a1b2c3d4", true, false},       {"Dorvat 5.1.json.bak", true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name + (k.old ? " (old)" : " (new)"));
    const fs::path p = folder / k.name;
    WriteBytes(p, "half");
    if (k.old) fs::last_write_time(p, old);
    RemoveStaleSettingsTemporaries(Store());
    EXPECT_EQ(!fs::exists(p), k.removed);
    // Clears what a case left behind, since the next one may use the same name. Removing a file
    // that is already gone is no error.
    fs::remove(p);
  }
  // A folder of that name is not a file we wrote.
  fs::create_directory(folder / "Dorvat 5.1.json.tmp-zzzzzzzz");
  fs::last_write_time(folder / "Dorvat 5.1.json.tmp-zzzzzzzz", old);
  RemoveStaleSettingsTemporaries(Store());
  EXPECT_TRUE(fs::is_directory(folder / "Dorvat 5.1.json.tmp-zzzzzzzz"));
  EXPECT_EQ(Stored()["version"], kProgramVersion);

  // Beside a configurations file reached through a link: where the writes go.
  const fs::path real = home_.root() / "real" / "Measure.csf";
  fs::create_directories(real.parent_path());
  WriteBytes(real, "");
  fs::create_symlink(real, home_.root() / "Measure.csf");
  WriteBytes(real.parent_path() / "Measure.csf.tmp-qwertyui", "half");
  fs::last_write_time(real.parent_path() / "Measure.csf.tmp-qwertyui", old);
  // The call gets the path of the link, but the temporary lies beside the target. A search in the
  // link's own folder would not find it.
  RemoveStaleTemporaries(home_.root() / "Measure.csf");
  EXPECT_FALSE(fs::exists(real.parent_path() / "Measure.csf.tmp-qwertyui"));
  EXPECT_TRUE(fs::exists(real));
}

// Each run keeps the values it started with. At exit it reads the file again and writes what it
// changed itself, so options changed by the other run survive. With a plain full write the second
// exit would put back its old "Длина sel1" over the first run's 7.
TEST_F(SettingsStoreTest, TwoRunsAtOnceKeepEachOthersChanges) {
  Settings first, second;
  Catalogue firstCatalogue = Catalogue::BuiltIn(), secondCatalogue = Catalogue::BuiltIn();
  StartingValues firstStart, secondStart;
  {
    Settings earlier;
    Catalogue earlierCatalogue = Catalogue::BuiltIn();
    ASSERT_EQ(Start(earlier, earlierCatalogue), SettingsResult::Created);
  }
  ASSERT_EQ(SyncSettings(true, first, firstCatalogue, Store(), nullptr, &firstStart), SettingsResult::Loaded);
  ASSERT_EQ(SyncSettings(true, second, secondCatalogue, Store(), nullptr, &secondStart),
            SettingsResult::Loaded);
  firstCatalogue.Of(*firstCatalogue.FindQuantity("Длина")).sel1 = 7;
  first.signDigits = 3;
  first.value1Text = "1";
  secondCatalogue.Of(*secondCatalogue.FindQuantity("Вес")).sel1 = 5;
  second.autoPrefix = false;
  second.value1Text = "2";
  ASSERT_EQ(SyncSettings(false, first, firstCatalogue, Store(), nullptr, &firstStart), SettingsResult::Saved);
  {
    // A value a later version added meanwhile stays too.
    Json stored = Stored();
    stored["Added meanwhile"] = 1;
    Store(stored);
  }
  ASSERT_EQ(SyncSettings(false, second, secondCatalogue, Store(), nullptr, &secondStart),
            SettingsResult::Saved);
  const Json j = Stored();
  EXPECT_EQ(j["Длина sel1"], 7);
  EXPECT_EQ(j["Number of sign digits"], 3);
  EXPECT_EQ(j["Вес sel1"], 5);
  EXPECT_EQ(j["AutoPrefix"], 0);
  EXPECT_EQ(j["String 1"], "2") << "both changed it: the last to end decides";
  EXPECT_EQ(j["Added meanwhile"], 1);
  EXPECT_EQ(j["version"], kProgramVersion);

  // A file gone meanwhile gets the whole set again.
  fs::remove(File());
  // The starting values are still passed, but there is nothing left to merge into. Unchanged
  // values such as "Null Level 1" must therefore be written as well.
  ASSERT_EQ(SyncSettings(false, second, secondCatalogue, Store(), nullptr, &secondStart),
            SettingsResult::Saved);
  EXPECT_EQ(Stored()["Null Level 1"], "1.");
  EXPECT_EQ(Stored()["Вес sel1"], 5);
}

TEST_F(SettingsStoreTest, FailedExitWriteLeavesTheOldFile) {
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  ASSERT_EQ(Start(s, c), SettingsResult::Created);
  const std::string before = ReadBytes(File());
  s.signDigits = 2;
  // Lets the first 100 bytes through and then fails, so the write breaks off with a partly filled
  // temporary and not before it has begun.
  test::SetWriteFaultHook([](test::WriteStep step, std::uint64_t written) {
    return step == test::WriteStep::Write && written > 100;
  });
  int error = 0;
  EXPECT_EQ(SyncSettings(false, s, c, Store(), nullptr, nullptr, &error), SettingsResult::WriteFailed);
  test::SetWriteFaultHook({});
  EXPECT_EQ(error, ENOSPC);
  // The new content never reaches the settings file itself, so a failed write loses this run's
  // changes but not the earlier settings.
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_EQ(measure::test::CountEntries(File().parent_path()), 1) << "no temporary or lock file is left";
  const std::string message = WriteFailedSettingsMessage(File(), error);
  EXPECT_NE(message.find(File().string()), std::string::npos);
  EXPECT_NE(message.find(std::strerror(ENOSPC)), std::string::npos);
}

TEST_F(SettingsStoreTest, NoUsableConfigFolderEndsAsCreatedAndTheExitSaysItStoredNothing) {
  // The variable names a regular file, so no folder can be created beneath it. Start still reports
  // Created and the program can run on defaults; the failure comes out at exit.
  const ScopedEnv config("XDG_CONFIG_HOME", (home_.root() / "a-file").string());
  WriteBytes(home_.root() / "a-file", "x");
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  EXPECT_EQ(Start(s, c), SettingsResult::Created);
  EXPECT_EQ(Exit(s, c), SettingsResult::WriteFailed);
  EXPECT_EQ(ReadBytes(home_.root() / "a-file"), "x");
}

// Deleting removes the settings file but not the maker folder, so a second call returns NotFound
// again.
TEST_F(SettingsStoreTest, DeleteAllSettings) {
  // No key yet: the maker folder is created and stays.
  EXPECT_EQ(DeleteAllSettings(Store()), DeleteSettingsResult::NotFound);
  EXPECT_TRUE(fs::is_directory(Store().MakerFolder()));
  EXPECT_EQ(DeleteSettingsMessage(DeleteSettingsResult::NotFound), "Файл настроек не найден!");

  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  ASSERT_EQ(Start(s, c), SettingsResult::Created);
  EXPECT_EQ(DeleteAllSettings(Store()), DeleteSettingsResult::Deleted);
  EXPECT_EQ(DeleteSettingsMessage(DeleteSettingsResult::Deleted),
            "Все настройки программы удалены: файл настроек удален.");
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_TRUE(fs::is_directory(Store().MakerFolder()));
  EXPECT_EQ(DeleteAllSettings(Store()), DeleteSettingsResult::NotFound);
}

}  // namespace
}  // namespace measure
