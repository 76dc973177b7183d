// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/search_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "platform_fakes.h"
#include "test_catalogue.h"
#include "ui/dialogs/system_info_dlg.h"

namespace measure {
namespace {

class SearchDlgTest : public ::testing::Test {
 protected:
  QTableView* Table(CSearchDlg& dlg) { return dlg.findChild<QTableView*>("IDC_SEARCH_TABLE"); }
  QString Cell(CSearchDlg& dlg, int row, int column) {
    return Table(dlg)->model()->index(row, column).data().toString();
  }
  QString Text(CSearchDlg& dlg, const char* label) { return dlg.findChild<QLabel*>(label)->text(); }
  void SelectRow(CSearchDlg& dlg, int row) { Table(dlg)->selectRow(row); }
  int RowOf(CSearchDlg& dlg, const QString& name) {
    for (int r = 0; r < Table(dlg)->model()->rowCount(); ++r) {
      if (Cell(dlg, r, 0) == name) return r;
    }
    return -1;
  }

  Catalogue catalogue = test::SmallCatalogue();
  test::FakePrompts prompts;
  Settings settings;
};

TEST_F(SearchDlgTest, WholeCatalogueSortedByNameWithDetails) {
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
  EXPECT_EQ(dlg.windowTitle(), "Поиск меры");
  EXPECT_EQ(Text(dlg, "IDC_SEARCH_COUNT"), "10");
  EXPECT_EQ(Cell(dlg, 0, 0), "ёрд");
  EXPECT_EQ(Cell(dlg, 1, 0), "аршин");
  EXPECT_EQ(Table(dlg)->model()->headerData(3, Qt::Horizontal).toString(),
            "Международное сокращенное обозначение");
  // The stored widths, widened towards their titles only as far as the
  // table has room (shrunk alike when not even they fit); a title cut short
  // is whole in its tooltip.
  for (int c = 0; c < kSearchColumnCount; ++c) {
    SCOPED_TRACE(c);
    EXPECT_LE(Table(dlg)->columnWidth(c),
              std::max(settings.searchColumnWidth[c], Table(dlg)->horizontalHeader()->sectionSizeHint(c)));
    EXPECT_EQ(Table(dlg)->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole),
              Table(dlg)->model()->headerData(c, Qt::Horizontal));
  }
  EXPECT_EQ(dlg.Result().name, "ёрд");

  SelectRow(dlg, RowOf(dlg, "килограмм"));
  EXPECT_EQ(Text(dlg, "IDC_SEARCH_SUMMARY"), "килограмм [кг] = 1. кг\n");
  EXPECT_EQ(dlg.findChild<QPlainTextEdit*>("IDC_SEARCH_DESCRIPTION")->toPlainText(), "Масса эталона.");
  EXPECT_EQ(dlg.Result().name, "килограмм");
  EXPECT_EQ(dlg.Result().abbreviation, "кг");
  EXPECT_EQ(dlg.Result().quantityName, "Вес");

  SelectRow(dlg, RowOf(dlg, "фунт"));
  auto* systems = dlg.findChild<QListWidget*>("IDC_SEARCH_SYSTEMS");
  ASSERT_EQ(systems->count(), 2);
  EXPECT_EQ(systems->item(0)->text(), "Великобритания");
  EXPECT_EQ(systems->item(1)->text(), "США");
}

TEST_F(SearchDlgTest, FilterNarrowsAsTheUserTypes) {
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
  auto* filter = dlg.findChild<QLineEdit*>("IDC_SEARCH_FILTER");
  // Typed key by key, as the user does (keyClicks takes only ASCII).
  for (const QString& key : {QStringLiteral("К"), QStringLiteral("Г")}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(filter, &press);
  }
  EXPECT_EQ(Text(dlg, "IDC_SEARCH_COUNT"), "1");
  EXPECT_EQ(Cell(dlg, 0, 0), "килограмм");
  EXPECT_EQ(dlg.Result().name, "килограмм");
  filter->setText("kg");
  EXPECT_EQ(Cell(dlg, 0, 0), "килограмм");
  filter->setText("нет такой");
  EXPECT_EQ(Text(dlg, "IDC_SEARCH_COUNT"), "0");
  EXPECT_EQ(dlg.Result().name, "");  // an empty table hands back no measure
}

TEST_F(SearchDlgTest, HeaderClickSortsAscendingAndStoresWidths) {
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
  QHeaderView* header = Table(dlg)->horizontalHeader();
  header->resizeSection(2, 150);
  emit header->sectionClicked(3);
  EXPECT_EQ(Cell(dlg, 0, 3), " ");
  EXPECT_EQ(Cell(dlg, 1, 3), "Pa");
  EXPECT_EQ(Cell(dlg, 3, 3), "atm");
  EXPECT_EQ(settings.searchColumnWidth[2], 150);
  emit header->sectionClicked(3);  // no descending order
  EXPECT_EQ(Cell(dlg, 1, 3), "Pa");
  emit header->sectionClicked(4);
  EXPECT_EQ(Cell(dlg, 0, 4), "Вес");
  EXPECT_EQ(Cell(dlg, 9, 4), "Длина");
}

// Sorting moves the rows; the highlight, the details and what OK hands back
// stay with the measure that was selected, whichever way its row moves.
TEST_F(SearchDlgTest, SortingKeepsTheSelectionWithItsRow) {
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
  dlg.show();
  QTableView* table = Table(dlg);
  QHeaderView* header = table->horizontalHeader();
  const int rows = table->model()->rowCount();
  ASSERT_EQ(rows, 10);
  int movedUp = 0, movedDown = 0;
  for (int column = 0; column < kSearchColumnCount; ++column) {
    for (int row = 0; row < rows; ++row) {
      SCOPED_TRACE(::testing::Message() << "column " << column << ", row " << row);
      emit header->sectionClicked(0);  // from the table as it opens
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                        table->visualRect(table->model()->index(row, 0)).center());
      const QString name = Cell(dlg, row, 0);
      const QString summary = Text(dlg, "IDC_SEARCH_SUMMARY");
      ASSERT_EQ(dlg.Result().name, name.toStdString());
      emit header->sectionClicked(column);
      const int now = table->currentIndex().row();
      ASSERT_GE(now, 0);
      movedUp += now < row;
      movedDown += now > row;
      EXPECT_EQ(Cell(dlg, now, 0), name);
      const QModelIndexList selected = table->selectionModel()->selectedRows();
      ASSERT_EQ(selected.size(), 1);
      EXPECT_EQ(selected.front().row(), now);
      EXPECT_EQ(Text(dlg, "IDC_SEARCH_SUMMARY"), summary);
      EXPECT_EQ(dlg.Result().name, name.toStdString());
    }
  }
  EXPECT_GT(movedUp, 0);
  EXPECT_GT(movedDown, 0);
  // OK hands back the highlighted measure.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(0, 0)).center());
  const QString first = Cell(dlg, 0, 0);
  emit header->sectionClicked(3);
  const QString highlighted = Cell(dlg, table->currentIndex().row(), 0);
  EXPECT_EQ(highlighted, first);
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Result().name, first.toStdString());
}

TEST_F(SearchDlgTest, OneQuantityModeHidesTheQuantityAndSelectsTheCurrentMeasure) {
  catalogue.switches.systems[1].enabled = false;  // карат and аршин unusable
  settings.searchColumnWidth[4] = 77;
  CSearchDlg dlg(catalogue, settings, SearchMode{true, "Длина", "МЕТР"}, prompts);
  EXPECT_EQ(dlg.windowTitle(), "Длина");
  EXPECT_TRUE(Table(dlg)->isColumnHidden(4));
  EXPECT_EQ(Text(dlg, "IDC_SEARCH_COUNT"), "3");
  EXPECT_EQ(RowOf(dlg, "аршин"), -1);
  EXPECT_EQ(dlg.Result().name, "метр");
  EXPECT_EQ(Table(dlg)->currentIndex().row(), RowOf(dlg, "метр"));
  dlg.reject();
  EXPECT_EQ(settings.searchColumnWidth[4], 77);  // the hidden column's width is kept
}

TEST_F(SearchDlgTest, DoubleClickChoosesTheRow) {
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
  dlg.show();
  const int row = RowOf(dlg, "паскаль");
  QTableView* table = Table(dlg);
  const QRect rect = table->visualRect(table->model()->index(row, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Result().name, "паскаль");
  EXPECT_EQ(dlg.Result().quantityName, "Давление");
}

TEST_F(SearchDlgTest, InformationOpensForASystemWithDescription) {
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
  auto* info = dlg.findChild<QPushButton*>("IDC_SEARCH_INFO");
  auto* systems = dlg.findChild<QListWidget*>("IDC_SEARCH_SYSTEMS");
  EXPECT_FALSE(info->isEnabled());
  SelectRow(dlg, RowOf(dlg, "грамм"));  // Общепринятые, СИ
  systems->setCurrentRow(0);            // Общепринятые: no description
  EXPECT_FALSE(info->isEnabled());
  systems->setCurrentRow(1);  // СИ
  ASSERT_TRUE(info->isEnabled());
  QTest::mouseClick(info, Qt::LeftButton);
  EXPECT_EQ(prompts.dialogs, std::vector<std::string>{"Сведения о системе мер - СИ"});
}

// With no remembered position the window opens centred on the window that
// opened it, wide enough to show every column with its whole title.
TEST_F(SearchDlgTest, FirstOpeningIsCentredOnItsOwnerWithEveryColumnInSight) {
  QWidget owner;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  owner.setGeometry(QRect(0, 0, 420, 300));
  owner.move(screen.center() - owner.rect().center());
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  const QPoint middle = owner.frameGeometry().center();
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts, &owner);
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "before showing");
    if (shown) {
      dlg.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    const QRect frame = dlg.frameGeometry();
    // Within the screen (the window frame aside, which is unknown until shown).
    EXPECT_TRUE(screen.adjusted(-8, -8, 8, 8).contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // Centred on the owner, as far as the screen lets it: a window wider
    // than the room beside the owner's middle rests on the screen's edge.
    const bool atEdge = frame.left() <= screen.left() || frame.right() >= screen.right() - 8;
    EXPECT_TRUE(std::abs(frame.center().x() - middle.x()) <= 2 || atEdge);
    EXPECT_LE(std::abs(frame.center().y() - middle.y()), 2);
  }
  QTableView* table = Table(dlg);
  QHeaderView* header = table->horizontalHeader();
  // Every title is whole, or the window takes the screen's whole width and
  // the titles share the table's room, "Величина" ending inside its view.
  bool whole = true;
  for (int c = 0; c < kSearchColumnCount; ++c) {
    const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
    whole = whole && table->columnWidth(c) > header->fontMetrics().horizontalAdvance(title);
  }
  const bool inSight =
      header->sectionViewportPosition(kSearchColumnCount - 1) + table->columnWidth(kSearchColumnCount - 1) <=
      table->viewport()->width();
  EXPECT_TRUE(whole || dlg.frameGeometry().width() >= screen.width() - 16);
  EXPECT_TRUE(inSight);
  // A remembered position that fits the screen is kept as it was.
  dlg.setGeometry(60, 80, 600, 400);
  dlg.accept();
  CSearchDlg again(catalogue, settings, SearchMode{}, prompts, &owner);
  EXPECT_EQ(again.geometry(), QRect(60, 80, 600, 400));
}

// A rectangle remembered on a larger screen, or at a smaller scale, opens
// wholly within this screen, frame included: never wider or taller than it.
TEST_F(SearchDlgTest, ARememberedRectangleTooLargeForTheScreenIsMadeToFit) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    QRect remembered;
  };
  const Case cases[] = {
      {QRect(78, 211, 1425, 520)},                               // from a 1600 px screen
      {QRect(screen.right() - 100, 40, 500, 300)},               // off its right edge
      {QRect(20, 20, screen.width() * 2, screen.height() * 2)},  // at half the scale
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.remembered.x() << "," << c.remembered.y() << " "
                                      << c.remembered.width() << "x" << c.remembered.height());
    settings.windowX[2] = c.remembered.left();
    settings.windowY[2] = c.remembered.top();
    settings.windowX[3] = c.remembered.left() + c.remembered.width();
    settings.windowY[3] = c.remembered.top() + c.remembered.height();
    CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
    EXPECT_TRUE(screen.contains(dlg.geometry()))
        << dlg.geometry().x() << "," << dlg.geometry().y() << " " << dlg.width() << "x" << dlg.height();
    // Room left for the window manager's title bar above it.
    EXPECT_GE(dlg.geometry().top(), screen.top() + dlg.fontMetrics().height());
    const QHeaderView* header = Table(dlg)->horizontalHeader();
    EXPECT_LE(header->sectionViewportPosition(kSearchColumnCount - 1) +
                  Table(dlg)->columnWidth(kSearchColumnCount - 1),
              std::max(Table(dlg)->viewport()->width(), 1100));
  }
}

TEST_F(SearchDlgTest, RemembersItsRectangleAndMaximisedState) {
  {
    CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
    dlg.setGeometry(60, 80, 700, 400);
    dlg.accept();
  }
  EXPECT_EQ(settings.windowX[2], 60);
  EXPECT_EQ(settings.windowY[2], 80);
  EXPECT_EQ(settings.windowX[3], 760);
  EXPECT_EQ(settings.windowY[3], 480);
  {
    CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
    EXPECT_EQ(dlg.geometry(), QRect(60, 80, 700, 400));
    dlg.showMaximized();
    dlg.reject();
  }
  EXPECT_EQ(settings.windowX[2], 0);
  EXPECT_EQ(settings.windowY[3], -1000);
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
  EXPECT_TRUE(dlg.windowState() & Qt::WindowMaximized);
}

TEST_F(SearchDlgTest, ResizingGrowsTheTableAndMovesTheDetails) {
  CSearchDlg dlg(catalogue, settings, SearchMode{}, prompts);
  dlg.resize(800, 500);
  dlg.show();
  dlg.layout()->activate();
  auto geometryOf = [&](const char* name) {
    QWidget* w = dlg.findChild<QWidget*>(name);
    return QRect(w->mapTo(&dlg, QPoint(0, 0)), w->size());
  };
  const QRect table = geometryOf("IDC_SEARCH_TABLE"), filter = geometryOf("IDC_SEARCH_FILTER");
  const QRect list = geometryOf("IDC_SEARCH_SYSTEMS"), ok = geometryOf("IDOK");
  const QRect description = geometryOf("IDC_SEARCH_DESCRIPTION");
  dlg.resize(900, 580);
  dlg.layout()->activate();
  EXPECT_EQ(geometryOf("IDC_SEARCH_TABLE"), table.adjusted(0, 0, 100, 80));
  EXPECT_EQ(geometryOf("IDC_SEARCH_FILTER"), filter.translated(100, 0));
  EXPECT_EQ(geometryOf("IDC_SEARCH_DESCRIPTION"), description.translated(100, 0).adjusted(0, 0, 0, 80));
  EXPECT_EQ(geometryOf("IDC_SEARCH_SYSTEMS"), list.translated(100, 80));
  EXPECT_EQ(geometryOf("IDOK"), ok.translated(0, 80));
}

TEST(LoadingDlg, AppearsOnlyWhenTheFillTakesLong) {
  {
    CLoadingDlg loading(nullptr, 800);
    loading.Step("Вес", 10);
    EXPECT_FALSE(loading.IsShown());
  }
  CLoadingDlg loading(nullptr, 800, 0);
  loading.Step("Сортировка данных", 800);
  ASSERT_TRUE(loading.IsShown());
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "IDD_LOADING" && w->isVisible()) window = w;
  }
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Загрузка...");
  EXPECT_EQ(window->findChild<QLabel*>("IDC_LOADING_LABEL")->text(), "Подождите, идет загрузка базы данных:");
  EXPECT_EQ(window->findChild<QLabel*>("IDC_LOADING_STEP")->text(), "Сортировка данных");
}

}  // namespace
}  // namespace measure
