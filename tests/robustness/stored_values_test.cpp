// SPDX-License-Identifier: GPL-3.0-or-later
// The window on whatever the settings file holds: start-up reads values of
// the right form at their extremes, and the window opens, converts and
// closes on them without a fault.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <variant>

#include "main_window_controls.h"
#include "settings/settings_store.h"
#include "settings/settings_values.h"
#include "window_services.h"

namespace measure::robustness {
namespace {

using measure::test::QuantityList;
using measure::test::ValueField;

namespace fs = std::filesystem;

struct Extremes {
  const char* name;
  std::int32_t number;
  const char* text;   // for String 1 and 2, at most 17 characters
  const char* level;  // for the reference levels
};
void PrintTo(const Extremes& e, std::ostream* os) { *os << e.name; }

class StoredValuesTest : public ::testing::TestWithParam<Extremes> {};

TEST_P(StoredValuesTest, WindowOpensConvertsAndClosesOnThem) {
  const Extremes& e = GetParam();
  const fs::path home =
      fs::temp_directory_path() / ("ea-stored-" + std::to_string(QCoreApplication::applicationPid()));
  fs::remove_all(home);
  const SettingsStore store(home);
  ASSERT_TRUE(store.EnsureMakerFolder());

  // Every number value the program keeps, and its texts, at the extreme.
  Catalogue catalogue = Catalogue::BuiltIn();
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const QuantityEntry& q : catalogue.quantities) {
    values[q.name + " useable"] = e.number;
    values[q.name + " sel1"] = e.number;
    values[q.name + " sel2"] = e.number;
  }
  for (const SystemEntry& s : catalogue.systems) values[s.name + " useable"] = e.number;
  // The values of Settings, as the store's table names them: numbers at the
  // extreme, value texts and levels as given, the paths at their longest.
  for (const StoredValue& v : StoredValues()) {
    if (v.form == StoredForm::Number) {
      values[v.name] = e.number;
    } else if (std::holds_alternative<double Settings::*>(v.member)) {
      values[v.name] = e.level;
    } else if (v.limit == kValueTextLimit) {
      values[v.name] = e.text;
    } else {
      values[v.name] = "/" + std::string(v.limit - 1, 'p');
    }
  }
  values["save"] = 1;
  values["minonstart"] = 0;  // the window is to be looked at, not minimised
  values["version"] = kProgramVersion;
  values["savpath"] = (home / "nothing-here" / "Measure.csf").string();
  std::ofstream(store.ProductFile()) << values.dump();

  Settings settings;
  ASSERT_EQ(SyncSettings(true, settings, catalogue, store), SettingsResult::Loaded);
  {
    CMeasureDlg window(catalogue, settings,
                       FakeServices(std::make_unique<QueuedClipboard>(), [](QDialog&) { return 0; }));
    window.show();
    QCoreApplication::processEvents();
    // Each offered quantity (all of them, unless the switches say none), a
    // digit typed in each field.
    if (e.number != 0) {
      ASSERT_EQ(QuantityList(window)->count(), static_cast<int>(catalogue.quantities.size()));
    }
    for (int i = 0; i < QuantityList(window)->count(); ++i) {
      QuantityList(window)->setCurrentIndex(i);
      window.OnSelchangeQuantity();
      for (QLineEdit* field : {ValueField(window, 0), ValueField(window, 1)}) {
        QTest::keyClick(field, Qt::Key_7);
        QTest::keyClick(field, Qt::Key_Backspace);
      }
      window.OnDirection();
    }
    window.close();
  }
  EXPECT_EQ(SyncSettings(false, settings, catalogue, store), SettingsResult::Saved);
  Settings again;
  Catalogue catalogueAgain = Catalogue::BuiltIn();
  EXPECT_EQ(SyncSettings(true, again, catalogueAgain, store), SettingsResult::Loaded);
  fs::remove_all(home);
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, StoredValuesTest,
    ::testing::Values(Extremes{"Zero", 0, "", "0"},
                      Extremes{"Largest", std::numeric_limits<std::int32_t>::max(), "99999999999999999",
                               "1e308"},
                      Extremes{"Smallest", std::numeric_limits<std::int32_t>::min(), "-9e-999", "-1e308"},
                      Extremes{"MinusOne", -1, "-", "-0"}, Extremes{"JustOver", 256, "1.5e+", "1e-320"}),
    [](const ::testing::TestParamInfo<Extremes>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace measure::robustness
