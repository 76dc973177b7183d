// SPDX-License-Identifier: GPL-3.0-or-later
// Writes of the settings store and of the configurations file that fail at
// each step: the previous file stays as it was, readable, and nothing is
// left beside it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "launch/launch.h"
#include "settings/atomic_file.h"
#include "settings/configurations.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

namespace measure {
namespace {

namespace fs = std::filesystem;
using measure::test::CountEntries;
using measure::test::PrivateHome;
using measure::test::ReadBytes;
using measure::test::ScopedEnv;
using measure::test::WriteBytes;
using test::WriteStep;

// One fault: a step of the replacement, and for writes the byte it stops at.
struct Fault {
  WriteStep step;
  std::uint64_t atByte = 0;
};

std::string Describe(const Fault& f) {
  static const char* const kSteps[] = {"creating the temporary file", "writing byte", "flushing", "renaming",
                                       "keeping the damaged file aside"};
  std::string s = kSteps[static_cast<int>(f.step)];
  if (f.step == WriteStep::Write) s += " " + std::to_string(f.atByte);
  return s;
}

// Makes exactly that step fail, once, and tells whether it was reached.
class FaultInjection {
 public:
  explicit FaultInjection(const Fault& f) {
    test::SetWriteFaultHook([this, f](WriteStep step, std::uint64_t written) {
      if (fired_ || step != f.step || (step == WriteStep::Write && written != f.atByte)) return false;
      fired_ = true;
      return true;
    });
  }
  ~FaultInjection() { test::SetWriteFaultHook({}); }
  FaultInjection(const FaultInjection&) = delete;
  FaultInjection& operator=(const FaultInjection&) = delete;
  bool fired() const { return fired_; }

 private:
  bool fired_ = false;
};

// The steps of a replacement of `size` bytes: the first, a middle and the
// last byte of the write, and each other step.
std::vector<Fault> EveryStep(std::uint64_t size) {
  return {{WriteStep::CreateTemp},      {WriteStep::Write, 0},        {WriteStep::Write, 1},
          {WriteStep::Write, size / 2}, {WriteStep::Write, size - 1}, {WriteStep::Sync},
          {WriteStep::Rename}};
}

// --- Configurations file --------------------------------------------------------

class ConfigurationsFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Folder());
    ASSERT_TRUE(CreateEmptyConfigurations(File()).ok());
    for (const char* name : {"Первая", "Вторая", "Третья"})
      ASSERT_TRUE(AppendRecord(File(), Record(name)).ok());
    before_ = ReadBytes(File());
  }
  void TearDown() override { test::SetWriteFaultHook({}); }

  static ConfigurationRecord Record(const std::string& name) {
    ConfigurationRecord r;
    r.configName = name;
    r.quantityText = "Длина";
    r.measure1Text = "метр";
    r.measure2Text = "фут";
    r.systemEnabled = {1, 0, 1};
    r.quantityEnabled = {1, 1};
    return r;
  }
  fs::path Folder() const { return home_.root() / "csf"; }
  fs::path File() const { return Folder() / kConfigurationsFileName; }

  // The old file, byte for byte, still lists its records and nothing is left beside it.
  void ExpectOldFileIntact(const std::string& what) {
    EXPECT_EQ(ReadBytes(File()), before_) << what;
    const auto names = ListNames(File());
    EXPECT_TRUE(names.ok()) << what;
    EXPECT_EQ(names.value, (std::vector<std::string>{"Первая", "Вторая", "Третья"})) << what;
    EXPECT_EQ(CountEntries(Folder()), 1) << what;
  }

  PrivateHome home_;
  std::string before_;
};

TEST_F(ConfigurationsFaultTest, AppendFailingAtAnyByteOrStepLeavesTheOldFile) {
  const std::uint64_t newSize = before_.size() + EncodeConfigurationRecord(Record("Четвёртая"))->size();
  std::vector<Fault> faults = {{WriteStep::CreateTemp}, {WriteStep::Sync}, {WriteStep::Rename}};
  for (std::uint64_t b = 0; b < newSize; ++b) faults.push_back({WriteStep::Write, b});
  for (const Fault& f : faults) {
    FaultInjection injection(f);
    const ConfigStatus s = AppendRecord(File(), Record("Четвёртая"));
    ASSERT_TRUE(injection.fired()) << Describe(f);
    EXPECT_EQ(s.fault, ConfigFault::CannotWrite) << Describe(f);
    ExpectOldFileIntact(Describe(f));
  }
  // With the fault gone, the same change goes through.
  ASSERT_TRUE(AppendRecord(File(), Record("Четвёртая")).ok());
  EXPECT_EQ(ListNames(File()).value.back(), "Четвёртая");
}

TEST_F(ConfigurationsFaultTest, RemovalFailingAtAnyByteOrStepLeavesTheOldFile) {
  for (int k = 0; k < 3; ++k) {
    // The size of the file without record k (the names differ in length),
    // from a run without faults on a copy.
    WriteBytes(Folder() / "probe.csf", before_);
    ASSERT_TRUE(RemoveRecord(Folder() / "probe.csf", k).ok());
    const std::uint64_t size = ReadBytes(Folder() / "probe.csf").size();
    fs::remove(Folder() / "probe.csf");

    std::vector<Fault> faults = {{WriteStep::CreateTemp}, {WriteStep::Sync}, {WriteStep::Rename}};
    for (std::uint64_t b = 0; b < size; ++b) faults.push_back({WriteStep::Write, b});
    for (const Fault& f : faults) {
      FaultInjection injection(f);
      const ConfigStatus s = RemoveRecord(File(), k);
      ASSERT_TRUE(injection.fired()) << k << ": " << Describe(f);
      EXPECT_EQ(s.fault, ConfigFault::CannotWrite) << k << ": " << Describe(f);
      ExpectOldFileIntact(std::to_string(k) + ": " + Describe(f));
    }
  }
}

TEST_F(ConfigurationsFaultTest, CreatingFailingAtAnyStepLeavesNothing) {
  const fs::path fresh = Folder() / "new" / kConfigurationsFileName;
  for (const Fault& f : EveryStep(8)) {
    FaultInjection injection(f);
    EXPECT_EQ(CreateEmptyConfigurations(fresh).fault, ConfigFault::CannotWrite) << Describe(f);
    EXPECT_TRUE(injection.fired()) << Describe(f);
    EXPECT_FALSE(fs::exists(fresh)) << Describe(f);
    EXPECT_EQ(CountEntries(fresh.parent_path()), 0) << Describe(f);
  }
}

// --- Settings store ---------------------------------------------------------------

class SettingsFaultTest : public ::testing::Test {
 protected:
  SettingsFaultTest() : path_("PATH", "") { std::setlocale(LC_ALL, "C"); }
  void TearDown() override { test::SetWriteFaultHook({}); }

  SettingsStore Store() const { return SettingsStore::ForUser(); }
  fs::path File() const { return Store().ProductFile(); }
  fs::path Folder() const { return Store().MakerFolder(); }
  // The calculator search the application hands the store.
  static std::string FindCalculator() { return launch::LocateStandardCalculator(kLongPathLimit); }
  SettingsResult Start(Settings& s, Catalogue& c) {
    return SyncSettings(true, s, c, Store(), nullptr, nullptr, nullptr, FindCalculator);
  }
  SettingsResult Exit(Settings& s, Catalogue& c) { return SyncSettings(false, s, c, Store()); }

  // A stored state that differs from the defaults.
  void StoreKnownState() {
    Settings s;
    Catalogue c = Catalogue::BuiltIn();
    ASSERT_EQ(Start(s, c), SettingsResult::Created);
    s.signDigits = 4;
    s.value1Text = "12.5";
    s.savPath = "/srv/Мои.csf";
    c.switches.quantities[1].sel1 = 3;
    ASSERT_EQ(Exit(s, c), SettingsResult::Saved);
  }
  void ExpectKnownStateReadBack(const std::string& what) {
    Settings s;
    Catalogue c = Catalogue::BuiltIn();
    ASSERT_EQ(Start(s, c), SettingsResult::Loaded) << what;
    EXPECT_EQ(s.signDigits, 4) << what;
    EXPECT_EQ(s.value1Text, "12.5") << what;
    EXPECT_EQ(s.savPath, "/srv/Мои.csf") << what;
    EXPECT_EQ(c.switches.quantities[1].sel1, 3) << what;
  }

  PrivateHome home_;
  ScopedEnv path_;  // no calculator search on the real PATH
};

TEST_F(SettingsFaultTest, ExitWriteFailingAtEachStepLeavesThePreviousSettings) {
  StoreKnownState();
  const std::string before = ReadBytes(File());
  for (const Fault& f : EveryStep(before.size())) {
    Settings s;
    Catalogue c = Catalogue::BuiltIn();
    ASSERT_EQ(Start(s, c), SettingsResult::Loaded);
    // Other values of the same length: the new file is as long as the old.
    s.signDigits = 7;
    s.value1Text = "99.5";
    {
      FaultInjection injection(f);
      EXPECT_EQ(Exit(s, c), SettingsResult::WriteFailed) << Describe(f);  // and the user is told
      ASSERT_TRUE(injection.fired()) << Describe(f);
    }
    EXPECT_TRUE(ReadBytes(File()) == before) << Describe(f);
    EXPECT_EQ(CountEntries(Folder()), 1) << Describe(f);
    ExpectKnownStateReadBack(Describe(f));
  }
}

TEST_F(SettingsFaultTest, AnOlderVersionsFileKeepsItsValuesThroughAFailedExitWrite) {
  StoreKnownState();
  nlohmann::ordered_json older = nlohmann::ordered_json::parse(ReadBytes(File()));
  older["version"] = "5.0";
  const std::string before = older.dump();
  WriteBytes(File(), before);
  for (const Fault& f : EveryStep(before.size())) {
    Settings s;
    Catalogue c = Catalogue::BuiltIn();
    ASSERT_EQ(Start(s, c), SettingsResult::Loaded) << Describe(f);
    EXPECT_EQ(s.signDigits, 4) << Describe(f);
    EXPECT_TRUE(ReadBytes(File()) == before) << "reading writes nothing: " << Describe(f);
    {
      FaultInjection injection(f);
      EXPECT_EQ(Exit(s, c), SettingsResult::WriteFailed) << Describe(f);
      ASSERT_TRUE(injection.fired()) << Describe(f);
    }
    EXPECT_TRUE(ReadBytes(File()) == before) << Describe(f);
    EXPECT_EQ(CountEntries(Folder()), 1) << Describe(f);
  }
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  EXPECT_EQ(Start(s, c), SettingsResult::Loaded);
  EXPECT_EQ(Exit(s, c), SettingsResult::Saved);  // and then it goes through
  EXPECT_EQ(nlohmann::json::parse(ReadBytes(File()))["version"], kProgramVersion);
  ExpectKnownStateReadBack("after the upgrade");
}

TEST_F(SettingsFaultTest, UnreadableFileStaysWhenItsReplacementFails) {
  // Damaged while the program ran: the exit write keeps a copy aside first.
  const std::string broken = std::string("{\"version\": \"") + kProgramVersion + "\", \"signDigits\": ";
  fs::create_directories(Folder());
  for (const Fault& f : EveryStep(1000)) {
    for (const fs::path& p : Store().SetAsideFiles()) fs::remove(p);
    fs::remove(File());
    Settings s;
    Catalogue c = Catalogue::BuiltIn();
    ASSERT_EQ(Start(s, c), SettingsResult::Created);
    WriteBytes(File(), broken);
    {
      FaultInjection injection(f);
      Exit(s, c);
      EXPECT_TRUE(injection.fired()) << Describe(f);
    }
    // The copy kept aside and the file itself both hold the old bytes.
    EXPECT_EQ(ReadBytes(File()), broken) << Describe(f);
    ASSERT_EQ(Store().SetAsideFiles().size(), 1u) << Describe(f);
    EXPECT_EQ(ReadBytes(Store().SetAsideFiles().front()), broken) << Describe(f);
    EXPECT_EQ(CountEntries(Folder()), 2) << Describe(f);
  }
}

TEST_F(SettingsFaultTest, UnreadableFileIsNotReplacedWhenNoCopyCanBeKept) {
  fs::create_directories(Folder());
  const std::string broken = "not settings";
  WriteBytes(File(), broken);
  Settings s;
  Catalogue c = Catalogue::BuiltIn();
  {
    FaultInjection injection({WriteStep::KeepAside});
    // Not moved aside at start: run on the defaults as without a version mark.
    ASSERT_EQ(Start(s, c), SettingsResult::NoVersionMark);
    EXPECT_TRUE(injection.fired());
  }
  {
    FaultInjection injection({WriteStep::KeepAside});
    Exit(s, c);
    EXPECT_TRUE(injection.fired());
  }
  EXPECT_EQ(ReadBytes(File()), broken);
  EXPECT_EQ(CountEntries(Folder()), 1);
}

}  // namespace
}  // namespace measure
