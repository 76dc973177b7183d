// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the converter's dialogs that takes focus has a name a
// screen reader can speak, as the accessibility interface gives it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "accessible_names.h"
#include "platform_fakes.h"
#include "test_catalogue.h"
#include "ui/dialogs/config_dlgs.h"
#include "ui/dialogs/database_dlg.h"
#include "ui/dialogs/search_dlg.h"
#include "ui/dialogs/system_info_dlg.h"

namespace measure {
namespace {

struct DialogCase {
  const char* name;
  int focusable;  // at least this many controls are looked at
};

TEST(DialogsForScreenReaders, EveryFocusableControlIsNamed) {
  test::FakePrompts prompts;
  Catalogue catalogue = test::SmallCatalogue();
  catalogue.BeginPendingEdit();
  catalogue.BeginPendingSystems();
  Settings settings;
  std::string lastName = "Вода";
  QTemporaryDir dir;
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "configs";
  int infoSystem = -1;
  for (std::size_t i = 0; i < catalogue.systems.size(); ++i) {
    if (!catalogue.systems[i].description.empty()) infoSystem = static_cast<int>(i);
  }
  ASSERT_GE(infoSystem, 0);

  const std::pair<DialogCase, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
      {{"database", 4}, [&] { return std::make_unique<CDatabaseDlg>(catalogue, true, prompts); }},
      {{"database question", 3},
       [&] { return std::make_unique<CDatabaseMessageDlg>(catalogue, catalogue.quantities[0], "UA"); }},
      {{"search", 6},
       [&] { return std::make_unique<CSearchDlg>(catalogue, settings, SearchMode{}, prompts); }},
      {{"search in one quantity", 6},
       [&] {
         return std::make_unique<CSearchDlg>(catalogue, settings, SearchMode{true, "Длина", "метр"}, prompts);
       }},
      {{"system information", 0}, [&] { return std::make_unique<CSystemInfoDlg>(catalogue, infoSystem); }},
      {{"configuration name", 2}, [&] { return std::make_unique<CConfigNameDlg>(lastName); }},
      {{"configuration removal", 2}, [&] { return std::make_unique<CConfigDeleteDlg>(file, prompts); }},
  };
  for (const auto& [info, make] : dialogs) {
    SCOPED_TRACE(info.name);
    std::unique_ptr<QWidget> dialog = make();
    dialog->show();
    EXPECT_GE(measure::test::FocusableControls(dialog.get()), info.focusable);
    EXPECT_EQ(measure::test::UnnamedControls(dialog.get()).join("; ").toStdString(), "");
  }
  // The labels before the lists and fields name them.
  CDatabaseDlg database(catalogue, true, prompts);
  CSearchDlg search(catalogue, settings, SearchMode{}, prompts);
  const std::pair<QWidget*, std::pair<const char*, const char*>> buddies[] = {
      {&database, {"quantitiesLabel", "IDC_DB_QUANTITIES"}},
      {&database, {"systemsLabel", "IDC_DB_SYSTEMS"}},
      {&search, {"IDC_SEARCH_RESULTS_LABEL", "IDC_SEARCH_TABLE"}},
      {&search, {"IDC_SEARCH_FILTER_LABEL", "IDC_SEARCH_FILTER"}},
      {&search, {"IDC_SEARCH_SYSTEMS_LABEL", "IDC_SEARCH_SYSTEMS"}},
  };
  for (const auto& [dialog, pair] : buddies) {
    auto* label = dialog->findChild<QLabel*>(pair.first);
    ASSERT_NE(label, nullptr) << pair.first;
    EXPECT_EQ(label->buddy(), dialog->findChild<QWidget*>(pair.second)) << pair.first;
  }
}

}  // namespace
}  // namespace measure
