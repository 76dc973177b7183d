// SPDX-License-Identifier: GPL-3.0-or-later
// "Поиск меры": the catalogue's measures in a five-column table narrowed by a
// filter, with the summary, description and systems of the selected measure.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QElapsedTimer>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/search_rows.h"
#include "settings/settings.h"
#include "ui/platform.h"

namespace Ui {
class SearchDlg;
class LoadingDlg;
}  // namespace Ui

namespace measure {

class SearchModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void SetRows(std::vector<SearchRow> rows);
  // Ascending only: the search has no descending order.
  void SortBy(int column);
  const std::vector<SearchRow>& Rows() const { return rows_; }

 private:
  std::vector<SearchRow> rows_;
};

// The progress window of a fill. It appears only when a fill takes long enough
// to notice, so that typing in the filter never makes it flash.
class CLoadingDlg {
 public:
  // How long a fill runs before the window appears (milliseconds).
  static constexpr int kShowDelayMs = 300;

  CLoadingDlg(QWidget* parent, int maximum, int showDelayMs = kShowDelayMs);
  ~CLoadingDlg();
  void Step(const QString& what, int position);
  bool IsShown() const { return dialog_ != nullptr; }

 private:
  QWidget* parent_;
  int maximum_;
  int showDelayMs_;
  QElapsedTimer timer_;
  std::unique_ptr<QDialog> dialog_;
  std::unique_ptr<Ui::LoadingDlg> ui_;
};

struct SearchMode {
  bool restrictToQuantity = false;
  std::string quantityName;    // one-quantity mode: the quantity shown
  std::string currentMeasure;  // one-quantity mode: the measure preselected
};

class CSearchDlg : public QDialog {
  Q_OBJECT
 public:
  // The system information it opens runs through prompts.
  CSearchDlg(const Catalogue& catalogue, Settings& settings, SearchMode mode, ui::Prompts& prompts,
             QWidget* parent = nullptr);
  ~CSearchDlg() override;

  const SearchResult& Result() const { return result_; }
  // Types a filter, as the user would (the words of the desktop's search).
  void SetFilter(const std::string& text);
  const SearchModel& Model() const { return model_; }

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void FillTable();
  void SelectRow(int row);
  int SelectedRow() const;
  void UpdateResult();
  void RebuildDetails();
  void OnHeaderClicked(int column);
  void StoreColumnWidths();
  void OnMembershipSelection();
  void OpenSystemInfo();
  void RememberGeometry();
  void RestoreGeometry();
  // Widens columns to their titles within room pixels of the table.
  void WidenColumnsToTheirTitles(int room);
  // The columns' total width, each at least as wide as its title if asked.
  int ColumnsWidth(bool wholeTitles) const;
  // The width the table's view has for its columns.
  int TableRoom() const;
  void FitWidthToColumns(const QSize& most);

  const Catalogue& catalogue_;
  Settings& settings_;
  SearchMode mode_;
  ui::Prompts& prompts_;
  SearchModel model_;
  SearchResult result_;
  bool loading_ = false;
  bool columnsFitted_ = false;  // to the table's room, when first shown
  int infoSystem_ = -1;
  std::unique_ptr<Ui::SearchDlg> ui_;
};

}  // namespace measure
