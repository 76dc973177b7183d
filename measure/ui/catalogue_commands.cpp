// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's steps that open the catalogue dialogs: search, database
// selection and the "»" buttons.
#include "ui/catalogue_commands.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/dialogs/database_dlg.h"
#include "ui/dialogs/search_dlg.h"
#include "ui/measure_dlg.h"

namespace measure {

namespace {

// The chosen measure is offered for switching on until it can be used or
// the user declines.
bool OfferToSwitchOn(CMeasureDlg& window, const QuantityEntry& quantity, const MeasureEntry& measure) {
  Catalogue& catalogue = window.catalogue();
  while (!catalogue.IsUsable(measure) || !catalogue.Of(quantity).useable) {
    catalogue.BeginPendingSystems();
    CDatabaseMessageDlg message(catalogue, quantity, measure.systems, &window);
    if (window.prompts().Run(message) != QDialog::Accepted) return false;
    catalogue.CommitPendingSystems();
  }
  return true;
}

}  // namespace

CatalogueCommands::CatalogueCommands(CMeasureDlg& window) : window_(window) {}

void CatalogueCommands::Search(const std::string& filter) {
  Catalogue& catalogue = window_.catalogue();
  catalogue.BeginPendingSystems();
  CSearchDlg search(catalogue, window_.settings(), SearchMode{}, window_.prompts(), &window_);
  if (!filter.empty()) search.SetFilter(filter);
  if (window_.prompts().Run(search) != QDialog::Accepted) return;
  const SearchResult result = search.Result();
  if (result.name.empty()) return;
  QuantityEntry* quantity = catalogue.FindQuantity(result.quantityName);
  if (quantity == nullptr) return;
  const MeasureEntry* measure = Catalogue::FindMeasure(*quantity, result.name);
  if (measure == nullptr) return;
  if (!OfferToSwitchOn(window_, *quantity, *measure)) return;
  window_.ShowSelection({quantity->name, {catalogue.IdOf(*measure), std::nullopt}, std::nullopt});
}

bool CatalogueCommands::ShowConversion(const query::ConversionRequest& request) {
  QuantityEntry* quantity = window_.catalogue().FindQuantity(request.quantity);
  if (quantity == nullptr) return false;
  const MeasureEntry* from = Catalogue::FindMeasure(*quantity, request.from);
  const MeasureEntry* to = Catalogue::FindMeasure(*quantity, request.to);
  if (from == nullptr || to == nullptr) return false;
  if (!OfferToSwitchOn(window_, *quantity, *from) || !OfferToSwitchOn(window_, *quantity, *to)) return false;

  const Catalogue& catalogue = window_.catalogue();
  if (!window_.ShowSelection({quantity->name,
                              {catalogue.IdOf(*from), catalogue.IdOf(*to)},
                              std::array<int, 2>{request.fromPrefix, request.toPrefix}}))
    return false;
  // The value goes into the upper row and is converted downwards.
  if (window_.direction() != ConvertDirection::Down) window_.OnDirection();
  window_.TypeValue(0, request.value);
  window_.Recalculate();
  return true;
}

void CatalogueCommands::Database() {
  Catalogue& catalogue = window_.catalogue();
  bool cancelAllowed = true;
  for (;;) {
    catalogue.BeginPendingEdit();
    CDatabaseDlg database(catalogue, cancelAllowed, window_.prompts(), &window_);
    if (window_.prompts().Run(database) != QDialog::Accepted) {
      if (cancelAllowed) return;
      // Nothing is offered any more: the window must not be left without
      // quantities, so the dialog comes back however it was closed.
      continue;
    }
    catalogue.CommitPendingSystems();
    catalogue.CommitPendingQuantities();
    window_.RebuildQuantityList();
    if (window_.QuantityKeys().empty()) {
      cancelAllowed = false;
      continue;
    }
    // The quantity selection restores the quantity's remembered measures and
    // runs both measure selections.
    window_.ShowQuantityAt(0);
    return;
  }
}

void CatalogueCommands::More(int row) {
  const Converter& converter = window_.converter();
  SearchMode mode{true, converter.quantity() != nullptr ? converter.quantity()->name : std::string(),
                  std::string(converter.row(row).measure)};
  CSearchDlg search(window_.catalogue(), window_.settings(), mode, window_.prompts(), &window_);
  if (window_.prompts().Run(search) != QDialog::Accepted) return;
  const SearchResult result = search.Result();
  if (result.name.empty() || result.quantityName.empty()) return;
  const Catalogue& catalogue = window_.catalogue();
  const QuantityEntry* quantity = catalogue.FindQuantity(result.quantityName);
  const MeasureEntry* measure =
      quantity != nullptr ? Catalogue::FindMeasure(*quantity, result.name) : nullptr;
  CMeasureDlg::Selection selection{result.quantityName, {}, std::nullopt};
  // A measure the catalogue lacks leaves the row's remembered one.
  if (measure != nullptr) selection.measures[static_cast<std::size_t>(row)] = catalogue.IdOf(*measure);
  window_.ShowSelection(selection);
}

}  // namespace measure
