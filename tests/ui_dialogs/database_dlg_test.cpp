// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/database_dlg.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "platform_fakes.h"
#include "test_catalogue.h"

namespace measure {
namespace {

QTreeWidgetItem* ItemByText(QTreeWidget* list, const QString& text) {
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    if (list->topLevelItem(r)->text(0) == text) return list->topLevelItem(r);
  }
  return nullptr;
}

class DatabaseDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { catalogue.BeginPendingEdit(); }

  // Row texts of the quantities list: name, total, usable.
  std::vector<std::vector<QString>> QuantityRows(CDatabaseDlg& dlg) {
    auto* list = dlg.findChild<QTreeWidget*>("IDC_DB_QUANTITIES");
    std::vector<std::vector<QString>> rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
      QTreeWidgetItem* item = list->topLevelItem(r);
      rows.push_back({item->text(0), item->text(1), item->text(2)});
    }
    return rows;
  }

  Catalogue catalogue = test::SmallCatalogue();
  test::FakePrompts prompts;
};

TEST_F(DatabaseDlgTest, ListsSortedWithCountsAndChecks) {
  catalogue.switches.quantities[1].useable = catalogue.switches.quantities[1].pendingUseable = false;
  catalogue.switches.systems[3].enabled = catalogue.switches.systems[3].pendingEnabled = false;
  CDatabaseDlg dlg(catalogue, true, prompts);
  using Row = std::vector<QString>;
  EXPECT_EQ(QuantityRows(dlg),
            (std::vector<Row>{{"Вес", "4", "4"}, {"Давление", "2", "2"}, {"Длина", "4", "3"}}));
  auto* quantities = dlg.findChild<QTreeWidget*>("IDC_DB_QUANTITIES");
  EXPECT_EQ(ItemByText(quantities, "Длина")->checkState(0), Qt::Unchecked);
  EXPECT_EQ(ItemByText(quantities, "Вес")->checkState(0), Qt::Checked);
  auto* systems = dlg.findChild<QTreeWidget*>("IDC_DB_SYSTEMS");
  ASSERT_EQ(systems->topLevelItemCount(), 4);
  EXPECT_EQ(systems->topLevelItem(0)->text(0), "Великобритания");
  EXPECT_EQ(systems->topLevelItem(3)->text(0), "США");
  EXPECT_EQ(ItemByText(systems, "Великобритания")->checkState(0), Qt::Unchecked);
  EXPECT_EQ(quantities->headerItem()->text(2), "Используемых записей");
  EXPECT_EQ(systems->headerItem()->text(0), "Категория");
}

TEST_F(DatabaseDlgTest, ColumnWidthsFollowTheListWidth) {
  CDatabaseDlg dlg(catalogue, true, prompts);
  dlg.show();
  auto* quantities = dlg.findChild<QTreeWidget*>("IDC_DB_QUANTITIES");
  auto* systems = dlg.findChild<QTreeWidget*>("IDC_DB_SYSTEMS");
  // The given shares where the titles fit in them.
  EXPECT_EQ(quantities->columnWidth(0), static_cast<int>(quantities->width() * 0.5));
  EXPECT_EQ(systems->columnWidth(0), static_cast<int>(systems->width() * 0.9));
  // No title is cut ("Используемых записей" is wider than its share at this
  // size), and every column is in sight.
  for (QTreeWidget* list : {quantities, systems}) {
    int total = 0;
    for (int c = 0; c < list->columnCount(); ++c) {
      SCOPED_TRACE(list->headerItem()->text(c).toStdString());
      EXPECT_GE(list->columnWidth(c), list->header()->sectionSizeHint(c));
      EXPECT_GE(list->columnWidth(c), static_cast<int>(list->width() * (c == 0 ? 0.0 : 0.2)));
      const int textWidth = list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(c));
      EXPECT_GT(list->columnWidth(c), textWidth);
      total += list->columnWidth(c);
    }
    EXPECT_LE(total, list->viewport()->width());
  }
}

TEST_F(DatabaseDlgTest, SystemSwitchesRecountPendingUsable) {
  CDatabaseDlg dlg(catalogue, true, prompts);
  auto* systems = dlg.findChild<QTreeWidget*>("IDC_DB_SYSTEMS");
  // Only СИ left on: each quantity shows its measures carrying S.
  QTest::mouseClick(dlg.findChild<QPushButton*>("IDC_DB_SYSTEMS_NONE"), Qt::LeftButton);
  for (const auto& row : QuantityRows(dlg)) EXPECT_EQ(row[2], "-") << row[0].toStdString();
  ItemByText(systems, "СИ")->setCheckState(0, Qt::Checked);
  using Row = std::vector<QString>;
  EXPECT_EQ(QuantityRows(dlg),
            (std::vector<Row>{{"Вес", "4", "2"}, {"Давление", "2", "1"}, {"Длина", "4", "1"}}));
  EXPECT_TRUE(catalogue.switches.systems[2].pendingEnabled);
  EXPECT_FALSE(catalogue.switches.systems[0].pendingEnabled);
  // Only the working copies change.
  for (const SystemEntry& s : catalogue.systems) EXPECT_TRUE(catalogue.Of(s).enabled);
  QTest::mouseClick(dlg.findChild<QPushButton*>("IDC_DB_SYSTEMS_ALL"), Qt::LeftButton);
  EXPECT_EQ(QuantityRows(dlg)[2][2], "4");
}

TEST_F(DatabaseDlgTest, QuantitySwitchChangesNoCount) {
  CDatabaseDlg dlg(catalogue, true, prompts);
  auto* quantities = dlg.findChild<QTreeWidget*>("IDC_DB_QUANTITIES");
  const auto before = QuantityRows(dlg);
  ItemByText(quantities, "Длина")->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(QuantityRows(dlg), before);
  EXPECT_FALSE(catalogue.switches.quantities[1].pendingUseable);
  EXPECT_TRUE(catalogue.switches.quantities[1].useable);
  // A system change keeps the quantity's own check box as the user left it.
  ItemByText(dlg.findChild<QTreeWidget*>("IDC_DB_SYSTEMS"), "США")->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(ItemByText(quantities, "Длина")->checkState(0), Qt::Unchecked);
  QTest::mouseClick(dlg.findChild<QPushButton*>("IDC_DB_QUANTITIES_NONE"), Qt::LeftButton);
  for (const QuantityEntry& q : catalogue.quantities) EXPECT_FALSE(catalogue.Of(q).pendingUseable);
  QTest::mouseClick(dlg.findChild<QPushButton*>("IDC_DB_QUANTITIES_ALL"), Qt::LeftButton);
  for (const QuantityEntry& q : catalogue.quantities) EXPECT_TRUE(catalogue.Of(q).pendingUseable);
}

TEST_F(DatabaseDlgTest, OkAndCancelEndTheDialog) {
  for (const char* button : {"IDOK", "IDCANCEL"}) {
    CDatabaseDlg dlg(catalogue, true, prompts);
    dlg.show();
    QTest::mouseClick(dlg.findChild<QPushButton*>(button), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), std::string(button) == "IDOK" ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
  }
}

TEST_F(DatabaseDlgTest, WithoutCancelEscapeAndCloseBoxKeepItOpen) {
  CDatabaseDlg dlg(catalogue, false, prompts);
  dlg.show();
  EXPECT_FALSE(dlg.findChild<QPushButton*>("IDCANCEL")->isEnabled());
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());
  dlg.close();
  EXPECT_TRUE(dlg.isVisible());
  QTest::mouseClick(dlg.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(DatabaseDlgTest, UnknownSystemLetterIsReportedOncePerLetter) {
  catalogue.quantities[0].measures.push_back(test::Measure("золотник", " ", " ", " ", "RSQ", 0.004));
  CDatabaseDlg dlg(catalogue, true, prompts);
  ASSERT_EQ(prompts.messages.size(), 2u);
  for (const auto& shown : prompts.messages) {
    EXPECT_EQ(shown.caption, "золотник");
    EXPECT_EQ(shown.text, "RSQ");
  }
  EXPECT_EQ(QuantityRows(dlg)[0][1], "5");
}

class DatabaseMessageDlgTest : public ::testing::Test {
 protected:
  Catalogue catalogue = test::SmallCatalogue();
};

TEST_F(DatabaseMessageDlgTest, ListsTheMeasuresSystems) {
  catalogue.switches.systems[3].enabled = false;
  catalogue.BeginPendingSystems();
  CDatabaseMessageDlg dlg(catalogue, catalogue.quantities[0], "UA");
  auto* list = dlg.findChild<QListWidget*>("IDC_DBMSG_SYSTEMS");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Великобритания");
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(list->item(1)->text(), "США");
  EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(dlg.findChild<QLabel*>("IDC_DBMSG_QUANTITY")->text(), "Вес");

  list->item(0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(catalogue.switches.systems[3].pendingEnabled);
  EXPECT_FALSE(catalogue.switches.systems[3].enabled);  // committed by the caller after OK
}

TEST_F(DatabaseMessageDlgTest, GlyphSwitchesTheQuantityAtOnce) {
  const QuantityEntry& weight = catalogue.quantities[0];
  catalogue.Of(weight).useable = false;
  CDatabaseMessageDlg dlg(catalogue, weight, "S");
  dlg.show();
  auto* glyph = dlg.findChild<QLabel*>("IDC_DBMSG_GLYPH");
  EXPECT_EQ(glyph->text(), "☐");
  QTest::mouseClick(glyph, Qt::LeftButton);
  EXPECT_TRUE(catalogue.Of(weight).useable);
  EXPECT_EQ(glyph->text(), "☑");
  QTest::mouseClick(glyph, Qt::LeftButton);
  EXPECT_FALSE(catalogue.Of(weight).useable);
  EXPECT_EQ(glyph->text(), "☐");
  QTest::mouseClick(glyph, Qt::LeftButton);
  // Cancel does not undo the quantity's switch.
  QTest::mouseClick(dlg.findChild<QPushButton*>("IDCANCEL"), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_TRUE(catalogue.Of(weight).useable);
}

}  // namespace
}  // namespace measure
