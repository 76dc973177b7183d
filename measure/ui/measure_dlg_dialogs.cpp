// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's steps that open the catalogue dialogs: search, database
// selection and the "»" buttons; the saved configurations' commands are
// ConfigurationCommands'.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "res/resource.h"
#include "settings/configurations.h"
#include "settings/settings_values.h"
#include "text/utf8.h"
#include "ui/dialogs/config_dlgs.h"
#include "ui/dialogs/database_dlg.h"
#include "ui/dialogs/search_dlg.h"
#include "ui/measure_dlg.h"

namespace measure {

// ---------------------------------------------------------------------------
// Search and database selection

namespace {

// The chosen measure is offered for switching on until it can be used or
// the user declines.
bool OfferToSwitchOn(CMeasureDlg& window, QuantityEntry& quantity, const MeasureEntry& measure) {
  Catalogue& catalogue = window.catalogue();
  // Both the measure and its quantity have to be usable. Accepting the dialog isn't enough by
  // itself: the condition is tested again after the commit, so a user who accepts without
  // switching on what is needed is asked once more. When both are usable from the start, no dialog
  // opens and the result is true.
  while (!catalogue.IsUsable(measure) || !quantity.useable) {
    // Begun anew for each round and before the dialog is built on the catalogue. The commit below
    // is reached only after acceptance; declining returns false without it.
    catalogue.BeginPendingSystems();
    CDatabaseMessageDlg message(catalogue, quantity, measure.systems, &window);
    if (window.ExecDialog(message) != QDialog::Accepted) return false;
    catalogue.CommitPendingSystems();
  }
  return true;
}

}  // namespace

void CMeasureDlg::OnSearch() { OnSearch(std::string()); }

void CMeasureDlg::OnSearch(const std::string& filter) {
  catalogue_.BeginPendingSystems();
  CSearchDlg search(catalogue_, settings_, SearchMode{}, prompts(), this);
  if (!filter.empty()) search.SetFilter(filter);
  if (ExecDialog(search) != QDialog::Accepted) return;
  const SearchResult result = search.Result();
  // An empty name, or one the catalogue doesn't find, ends the search here with the window's lists
  // untouched.
  if (result.name.empty()) return;
  QuantityEntry* quantity = catalogue_.FindQuantity(result.quantityName);
  if (quantity == nullptr) return;
  const MeasureEntry* measure = Catalogue::FindMeasure(*quantity, result.name);
  if (measure == nullptr) return;
  if (!OfferToSwitchOn(*this, *quantity, *measure)) return;

  // Switching on a system can change which quantities are offered, so the list is refilled first.
  // The refill selects nothing, hence the selection by name. OnSelchangeQuantity must come before
  // the measure is chosen: it refills the measure lists and selects the remembered positions,
  // which would replace the user's choice.
  RebuildQuantityList();
  SelectQuantityByName(quantity->name);
  OnSelchangeQuantity();
  SelectMeasureByName(0, measure->name);
  // Selecting by name runs no handler, so both rows' handlers are called by hand.
  OnSelchangeUpperMeasure();
  OnSelchangeLowerMeasure();
}

// Returns false when a name is unknown or the user declines. The two measures are offered one
// after the other, so systems committed for the first stay on even if the second is declined.
bool CMeasureDlg::ShowConversion(const query::ConversionRequest& request) {
  QuantityEntry* quantity = catalogue_.FindQuantity(request.quantity);
  if (quantity == nullptr) return false;
  const MeasureEntry* from = Catalogue::FindMeasure(*quantity, request.from);
  const MeasureEntry* to = Catalogue::FindMeasure(*quantity, request.to);
  if (from == nullptr || to == nullptr) return false;
  if (!OfferToSwitchOn(*this, *quantity, *from) || !OfferToSwitchOn(*this, *quantity, *to)) return false;

  RebuildQuantityList();
  if (!SelectQuantityByName(quantity->name)) return false;
  OnSelchangeQuantity();
  SelectMeasureByName(0, from->name);
  SelectMeasureByName(1, to->name);
  upperPrefixList()->setCurrentIndex(request.fromPrefix);
  lowerPrefixList()->setCurrentIndex(request.toPrefix);
  // The prefixes are stored as well as shown before the measure handlers run, so that lists and
  // settings agree when those recalculate.
  settings().prefix1 = request.fromPrefix;
  settings().prefix2 = request.toPrefix;
  OnSelchangeUpperMeasure();
  OnSelchangeLowerMeasure();
  // The value goes into the upper row and is converted downwards.
  if (direction() != ConvertDirection::Down) OnDirection();
  // Set last, because the handlers above have already recalculated with whatever text the fields
  // held; the call below converts the requested value.
  upperValue()->setText(QString::fromStdString(request.value));
  Recalculate();
  return true;
}

void CMeasureDlg::OnDatabase() {
  // Turns false once an accepted selection leaves the quantity list empty, and stays false. From
  // then on the loop ends only with an accepted selection that offers at least one quantity.
  bool cancelAllowed = true;
  for (;;) {
    catalogue_.BeginPendingEdit();
    CDatabaseDlg database(catalogue_, cancelAllowed, prompts(), this);
    if (ExecDialog(database) != QDialog::Accepted) {
      if (cancelAllowed) return;
      // Nothing is offered any more: the window must not be left without
      // quantities, so the dialog comes back however it was closed.
      continue;
    }
    // Both commits precede the refill, which reads the quantities the catalogue now offers.
    catalogue_.CommitPendingSystems();
    catalogue_.CommitPendingQuantities();
    RebuildQuantityList();
    if (quantityList()->count() == 0) {
      cancelAllowed = false;
      continue;
    }
    // The list is alphabetical and not empty here, so index 0 is the first quantity by name.
    quantityList()->setCurrentIndex(0);
    // The quantity selection restores the quantity's remembered measures and
    // runs both measure selections.
    OnSelchangeQuantity();
    return;
  }
}

namespace {

// Row 0 is the upper row, any other value the lower. The result may name another quantity than the
// one shown, so the quantity is selected again before the measure; the other row then shows the
// position remembered for that quantity.
void MoreAboutMeasure(CMeasureDlg& window, int row) {
  QComboBox* measures = row == 0 ? window.upperMeasureList() : window.lowerMeasureList();
  SearchMode mode{true, window.quantityList()->currentText().toStdString(),
                  measures->currentText().toStdString()};
  CSearchDlg search(window.catalogue(), window.settings(), mode, window.prompts(), &window);
  if (window.ExecDialog(search) != QDialog::Accepted) return;
  const SearchResult result = search.Result();
  if (result.name.empty() || result.quantityName.empty()) return;
  window.SelectQuantityByName(result.quantityName);
  window.OnSelchangeQuantity();
  window.SelectMeasureByName(row, result.name);
  window.OnSelchangeUpperMeasure();
  window.OnSelchangeLowerMeasure();
}

}  // namespace

void CMeasureDlg::OnMore(int row) { MoreAboutMeasure(*this, row); }

void CMeasureDlg::OnMoreUpper() { OnMore(0); }

void CMeasureDlg::OnMoreLower() { OnMore(1); }

void CMeasureDlg::BuildConfigurationMenu() { configurations_->BuildMenu(); }
void CMeasureDlg::SaveConfiguration() { configurations_->Save(); }
void CMeasureDlg::DeleteConfigurations() { configurations_->Delete(); }
void CMeasureDlg::RestoreConfiguration(int id) { configurations_->Restore(id); }

}  // namespace measure
