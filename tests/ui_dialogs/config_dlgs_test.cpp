// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/config_dlgs.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "platform_fakes.h"
#include "settings/configurations.h"

namespace measure {
namespace {

TEST(ConfigNameDlg, OkTakesTheTextCancelKeepsTheOld) {
  std::string last = "Вода";
  {
    CConfigNameDlg dlg(last);
    auto* edit = dlg.findChild<QLineEdit*>("IDC_CONFIG_NAME");
    EXPECT_EQ(edit->text(), "Вода");
    EXPECT_EQ(dlg.windowTitle(), "Введите имя конфигурации");
    edit->setText("Масло");
    QTest::mouseClick(dlg.findChild<QPushButton*>("IDCANCEL"), Qt::LeftButton);
  }
  EXPECT_EQ(last, "Вода");
  CConfigNameDlg dlg(last);
  dlg.findChild<QLineEdit*>("IDC_CONFIG_NAME")->setText("Масло");
  QTest::mouseClick(dlg.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(last, "Масло");
}

class ConfigDeleteDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    file = std::filesystem::path(dir.path().toStdString()) / "Measure.csf";
    ASSERT_TRUE(CreateEmptyConfigurations(file).ok());
    for (const char* name : {"Первая", "Вторая", "Третья"}) {
      ConfigurationRecord r;
      r.configName = name;
      ASSERT_TRUE(AppendRecord(file, r).ok());
    }
  }
  static QStringList Items(CConfigDeleteDlg& dlg) {
    auto* list = dlg.findChild<QTreeWidget*>("IDC_CONFIG_LIST");
    QStringList out;
    for (int r = 0; r < list->topLevelItemCount(); ++r) out << list->topLevelItem(r)->text(0);
    return out;
  }

  QTemporaryDir dir;
  std::filesystem::path file;
  test::FakePrompts prompts;
};

TEST_F(ConfigDeleteDlgTest, RemovesTheSelectedRecord) {
  CConfigDeleteDlg dlg(file, prompts);
  EXPECT_FALSE(dlg.findChild<QPushButton*>("IDCANCEL")->isVisibleTo(&dlg));
  EXPECT_EQ(Items(dlg), (QStringList{"Первая", "Вторая", "Третья"}));
  auto* remove = dlg.findChild<QPushButton*>("IDC_CONFIG_REMOVE");
  QTest::mouseClick(remove, Qt::LeftButton);  // nothing selected: nothing removed
  EXPECT_EQ(ListNames(file).value.size(), 3u);
  auto* list = dlg.findChild<QTreeWidget*>("IDC_CONFIG_LIST");
  list->topLevelItem(1)->setSelected(true);
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_EQ(Items(dlg), (QStringList{"Первая", "Третья"}));
  EXPECT_EQ(ListNames(file).value, (std::vector<std::string>{"Первая", "Третья"}));
}

TEST_F(ConfigDeleteDlgTest, MissingFileIsReported) {
  std::filesystem::remove(file);
  CConfigDeleteDlg dlg(file, prompts);
  EXPECT_TRUE(Items(dlg).isEmpty());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, "Ошибка");
}

}  // namespace
}  // namespace measure
