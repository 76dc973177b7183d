// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's lists and fields show of the Converter: the quantity
// list, each row's measures, prefix, value, reference level and SI button. The
// Converter is their one source: the window hands it what the user does.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "convert/converter.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class CMeasureDlg;
}

namespace measure::ui {

class ConverterView {
 public:
  // The widgets of one row: 0 the upper, 1 the lower.
  struct Row {
    QComboBox* measures = nullptr;
    QComboBox* prefixes = nullptr;
    QLineEdit* value = nullptr;
    QLineEdit* level = nullptr;
    QPushButton* si = nullptr;
  };

  ConverterView(Ui::CMeasureDlg& form, Catalogue& catalogue, Converter& converter);

  const Row& row(int i) const { return rows_.at(static_cast<std::size_t>(i)); }

  // Refills the quantity list from the offered quantities, alphabetically;
  // selects nothing.
  void FillQuantities();
  // The quantities' keys in the list's order.
  std::vector<std::string_view> QuantityKeys() const;
  // The converter takes the quantity the list shows; the measure lists are
  // refilled, and each row shows the quantity's remembered measure.
  void ShowQuantity();
  // What follows from a row's measure: its prefix list shown or hidden, its
  // typing limit and its reference-level field.
  void ShowMeasure(int row);
  // Each row's measure and prefix lists show the converter's choice.
  void ShowRows();
  void UpdateSiButtons();
  // Writes the converter's target row into its field and, with the automatic
  // choice, its prefix list.
  void ShowTarget(bool autoPrefix);
  // The hint over a row's value field: its measure's packed form, if any.
  std::string FormHint(int row) const;
  // The quantity list's position shown last.
  int shownQuantity() const { return shownQuantity_; }

  // Writes a field with its signals blocked: the write converts nothing, and
  // its typing limit (TextLimit) lets the whole text in.
  static void SetFieldText(QLineEdit* field, const std::string& text);

 private:
  Ui::CMeasureDlg& form_;
  Catalogue& catalogue_;
  Converter& converter_;
  std::array<Row, 2> rows_;
  int shownQuantity_ = -1;
};

}  // namespace measure::ui
