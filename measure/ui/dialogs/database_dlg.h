// SPDX-License-Identifier: GPL-3.0-or-later
// The "База данных" dialog, which switches whole quantities and systems of
// measures on and off, and the smaller dialog the search opens for a measure
// that cannot be used yet. Both edit the pending flags; the caller commits.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "ui/platform.h"

class QTreeWidget;
class QTreeWidgetItem;
class QListWidget;
class QListWidgetItem;
class QLabel;

namespace Ui {
class DatabaseDlg;
class DatabaseMessageDlg;
}  // namespace Ui

namespace measure {

// "-" for a count of 0.
QString CountText(int count);

class CDatabaseDlg : public QDialog {
  Q_OBJECT
 public:
  // Measures naming unknown systems are reported through prompts.
  CDatabaseDlg(Catalogue& catalogue, bool cancelAllowed, ui::Prompts& prompts, QWidget* parent = nullptr);
  ~CDatabaseDlg() override;

  // Escape and the close box cannot end the dialog while Cancel is disabled.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  void OnQuantityChanged();
  void OnSystemChanged();
  void CheckAll(QTreeWidget* list, bool checked);
  void UpdateUsableCounts();

  Catalogue& catalogue_;
  bool cancelAllowed_;
  ui::Prompts& prompts_;
  bool filling_ = false;
  bool widthsSet_ = false;
  std::unique_ptr<Ui::DatabaseDlg> ui_;
};

class CDatabaseMessageDlg : public QDialog {
  Q_OBJECT
 public:
  CDatabaseMessageDlg(Catalogue& catalogue, const QuantityEntry& quantity, std::string_view systems,
                      QWidget* parent = nullptr);
  ~CDatabaseMessageDlg() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawGlyph();
  void OnItemChanged();

  Catalogue& catalogue_;
  const QuantityEntry& quantity_;
  bool filling_ = false;
  std::unique_ptr<Ui::DatabaseMessageDlg> ui_;
};

}  // namespace measure
