// SPDX-License-Identifier: GPL-3.0-or-later
// The converter in an English session: every window, dialog, menu and
// message box it opens shows no Russian text but the measures' own names
// where they are meant; a Russian session shows the texts as written; and a
// configuration saved in one language is restored identically in the other.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "catalogue/english.h"
#include "main_window_controls.h"
#include "platform_fakes.h"
#include "program_language.h"
#include "res/resource.h"
#include "settings/configurations.h"
#include "ui/dialogs/config_dlgs.h"
#include "ui/dialogs/shown_names.h"
#include "ui/measure_dlg.h"
#include "visible_texts.h"

namespace measure {
namespace {

using measure::test::MeasureList;
using measure::test::MenuBar;
using measure::test::PrefixList;
using measure::test::QuantityList;
using measure::test::ValueField;

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    settings.savPath = (dir.path() + "/Measure.csf").toStdString();
    settings.toTray = false;
  }

  // A window with every dialog it opens walked and closed: a message box
  // becomes its caption and text, a dialog its visible texts.
  std::unique_ptr<CMeasureDlg> NewWindow() {
    CMeasureDlg::Services services;
    services.tray = std::make_unique<test::FakeTray>();
    services.clipboard = std::make_unique<test::FakeClipboard>();
    services.starter = std::make_unique<test::FakeStarter>();
    services.beep = [] {};
    auto fakePrompts = std::make_shared<test::FakePrompts>();
    fakePrompts->onRun = [this](QDialog& d) {
      d.show();
      seen += test_support::VisibleTexts(&d);
      if (onDialog) return onDialog(d);
      return int(QDialog::Rejected);
    };
    fakePrompts->onMessage = [this](const std::string& caption, const std::string& text) {
      seen.push_back({QStringLiteral("message.caption"), QString::fromStdString(caption)});
      seen.push_back({QStringLiteral("message.text"), QString::fromStdString(text)});
    };
    services.prompts = std::move(fakePrompts);
    return std::make_unique<CMeasureDlg>(catalogue, settings, std::move(services));
  }

  // Walks every quantity's lists, a warning with its details, and every
  // dialog the menus open.
  void WalkEverything(CMeasureDlg& window) {
    window.show();
    seen += test_support::VisibleTexts(&window);
    QComboBox* quantities = QuantityList(window);
    for (int i = 0; i < quantities->count(); ++i) {
      quantities->setCurrentIndex(i);
      window.OnSelchangeQuantity();
      seen += test_support::VisibleTexts(&window);
    }
    ASSERT_TRUE(window.SelectQuantityByName("Температура"));
    window.OnSelchangeQuantity();
    ASSERT_TRUE(window.SelectMeasureByName(0, "Цельсий"));
    window.OnSelchangeUpperMeasure();
    QTest::keyClicks(ValueField(window, 0), "-300");
    EXPECT_EQ(window.warningCode(), WarningCode::AbsoluteZero);
    seen += test_support::VisibleTexts(&window);
    for (int command : {res::ID_WARNING, res::ID_ABOUT, res::ID_DATABASE, res::ID_SEARCH, res::ID_CHOOSECALC,
                        res::ID_CONFIG_SAVE, res::ID_CONFIG_DELETE})
      window.RunCommand(command);
    window.BuildConfigurationMenu();
    seen += test_support::VisibleTexts(&window);
    for (QAction* a : MenuBar(window)->actions()) {
      if (QMenu* menu = a->menu()) seen += test_support::VisibleTexts(menu);
    }
  }

  QTemporaryDir dir;
  Catalogue catalogue = Catalogue::BuiltIn();
  Settings settings;
  QList<test_support::VisibleText> seen;
  std::function<int(QDialog&)> onDialog;
};

TEST_F(LanguageTest, AnEnglishSessionShowsNoRussianText) {
  const russian::ProgramLanguage english({QStringLiteral("measure")}, language::Language::English);
  auto window = NewWindow();
  WalkEverything(*window);
  EXPECT_GT(seen.size(), 200);
  EXPECT_EQ(test_support::CyrillicTexts(seen).join(QLatin1Char('\n')).toStdString(), "");
  // The names shown are the catalogue's English ones; the keys stay Russian.
  ASSERT_TRUE(window->SelectQuantityByName("Длина"));
  window->OnSelchangeQuantity();
  EXPECT_EQ(QuantityList(*window)->currentText(), "Length");
  ASSERT_TRUE(window->SelectMeasureByName(0, "верста русск."));
  EXPECT_EQ(MeasureList(*window, 0)->currentText(), "Russian verst");
}

// The search dialog's summary of every measure, in English.
TEST_F(LanguageTest, EverySummaryAndDescriptionIsEnglish) {
  const russian::ProgramLanguage english({QStringLiteral("measure")}, language::Language::English);
  QStringList russianLeft;
  for (const QuantityEntry& q : catalogue.quantities) {
    for (const MeasureEntry& m : q.measures) {
      for (const QString& text : {ShownSummary(q, m), ShownMeasureDescription(q, m), ShownQuantityName(q)}) {
        if (test_support::HasCyrillic(text)) russianLeft << text;
      }
    }
  }
  for (const SystemEntry& s : catalogue.systems) {
    for (const QString& text : {ShownSystemName(s), ShownSystemDescription(s)}) {
      if (test_support::HasCyrillic(text)) russianLeft << text;
    }
  }
  EXPECT_EQ(russianLeft.join(QLatin1Char('\n')).toStdString(), "");
  // A description the user changed is shown as the user wrote it.
  Catalogue edited = Catalogue::BuiltIn();
  QuantityEntry& length = *edited.FindQuantity("Длина");
  const MeasureEntry* built = Catalogue::FindMeasure(length, "верста русск.");
  ASSERT_NE(built, nullptr);
  MeasureEntry& verst = length.measures.Edit(static_cast<std::size_t>(built - length.measures.data()));
  verst.description = "моя верста";
  EXPECT_EQ(ShownMeasureDescription(length, verst), "моя верста");
}

TEST_F(LanguageTest, ARussianSessionShowsTheTextsAsWritten) {
  const Settings start = settings;
  const auto walk = [this, &start] {
    seen.clear();
    settings = start;
    auto window = NewWindow();
    WalkEverything(*window);
    return seen;
  };
  walk();  // a first window leaves its marks (the warning item's start-up text): both walks come after it
  const auto written = walk();
  const russian::ProgramLanguage russianSession({QStringLiteral("measure")}, language::Language::Russian);
  const auto shown = walk();
  QStringList a, b;
  for (const auto& t : written) a << t.where + ": " + t.text;
  for (const auto& t : shown) b << t.where + ": " + t.text;
  EXPECT_EQ(b.join(QLatin1Char('\n')).toStdString(), a.join(QLatin1Char('\n')).toStdString());
}

// A configuration's name that the file cannot hold is refused in the session's language.
TEST_F(LanguageTest, ANameTheFileCannotHoldIsRefusedInEnglish) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  const russian::ProgramLanguage english({QStringLiteral("measure")}, language::Language::English);
  auto window = NewWindow();
  onDialog = [](QDialog& d) {
    if (auto* name = d.findChild<QLineEdit*>("IDC_CONFIG_NAME")) name->setText(QStringLiteral("snowman ☃"));
    d.accept();
    return int(QDialog::Accepted);
  };
  seen.clear();
  window->SaveConfiguration();
  QStringList messages;
  for (const auto& t : seen) {
    if (t.where.startsWith(QStringLiteral("message."))) messages << t.text;
  }
  ASSERT_EQ(messages.size(), 2) << messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(messages[1].contains(QStringLiteral("1251"))) << messages[1].toStdString();
  EXPECT_EQ(test_support::CyrillicTexts(seen).join(QLatin1Char('\n')).toStdString(), "");
  EXPECT_EQ(ListNames(settings.savPath).value.size(), 0u);
}

// The configurations file holds the Russian names, whatever the language it
// was saved in: restored in the other language, the same selection.
TEST_F(LanguageTest, AConfigurationSavedInOneLanguageIsRestoredIdenticallyInTheOther) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  struct Case {
    language::Language saved, restored;
    const char* name;
  };
  const auto keys = [](CMeasureDlg& w) {
    return QStringList{QuantityList(w)->currentData().toString(), MeasureList(w, 0)->currentData().toString(),
                       MeasureList(w, 1)->currentData().toString(),
                       QString::number(PrefixList(w, 0)->currentIndex()),
                       QString::number(PrefixList(w, 1)->currentIndex())};
  };
  int position = 0;
  for (const Case& c : {Case{language::Language::English, language::Language::Russian, "in English"},
                        Case{language::Language::Russian, language::Language::English, "in Russian"}}) {
    QStringList saved;
    {
      const russian::ProgramLanguage language({QStringLiteral("measure")}, c.saved);
      auto window = NewWindow();
      ASSERT_TRUE(window->SelectQuantityByName("Длина"));
      window->OnSelchangeQuantity();
      ASSERT_TRUE(window->SelectMeasureByName(0, "верста русск."));
      window->OnSelchangeUpperMeasure();
      ASSERT_TRUE(window->SelectMeasureByName(1, "дюйм "));
      window->OnSelchangeLowerMeasure();
      PrefixList(*window, 0)->setCurrentIndex(kNoPrefix);
      saved = keys(*window);
      onDialog = [&c](QDialog& d) {
        if (auto* name = d.findChild<QLineEdit*>("IDC_CONFIG_NAME")) name->setText(QString::fromUtf8(c.name));
        d.accept();
        return int(QDialog::Accepted);
      };
      window->SaveConfiguration();
      onDialog = nullptr;
    }
    const russian::ProgramLanguage language({QStringLiteral("measure")}, c.restored);
    auto window = NewWindow();
    ASSERT_TRUE(window->SelectQuantityByName("Вес"));
    window->OnSelchangeQuantity();
    window->BuildConfigurationMenu();
    window->RestoreConfiguration(res::ID_CONFIG_FIRST + position++);
    EXPECT_EQ(keys(*window), saved) << c.name;
    EXPECT_EQ(MeasureList(*window, 0)->currentText(),
              c.restored == language::Language::English ? "Russian verst" : "верста русск.");
  }
  EXPECT_EQ(ListNames(settings.savPath).value.size(), 2u);
}

}  // namespace
}  // namespace measure
