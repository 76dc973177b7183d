// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/converter_view.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "text/fold.h"
#include "ui/dialogs/shown_names.h"
#include "ui/text_limit.h"
#include "ui_measure.h"

namespace measure::ui {

namespace {

// Carries state between the Converter and the main window's widgets. The quantity selected in the
// list goes to the Converter by its key; the measure lists are then rebuilt from what the
// Converter offers, and a row's choice, prefix, limit and text are read back from it. The quantity
// list must be filled before ShowQuantity, and ShowQuantity must have filled the measure lists
// before ShowRows, because rows are selected by position.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The rows copy widget pointers out of the form, so its setupUi must have run before this
// constructor. The form, catalogue and converter are held by reference and must outlive the view.
ConverterView::ConverterView(Ui::CMeasureDlg& form, Catalogue& catalogue, Converter& converter)
    : form_(form),
      catalogue_(catalogue),
      converter_(converter),
      rows_{Row{form.IDC_MEASURE1, form.IDC_PREFIX1, form.IDC_VALUE1, form.IDC_NULLLEVEL1, form.IDC_SI1},
            Row{form.IDC_MEASURE2, form.IDC_PREFIX2, form.IDC_VALUE2, form.IDC_NULLLEVEL2, form.IDC_SI2}} {}

void ConverterView::FillQuantities() {
  std::vector<std::string_view> names;
  for (const QuantityEntry* q : catalogue_.OfferedQuantities()) names.push_back(q->name);
  // Names with equal keys keep the order in which the catalogue offers them.
  std::stable_sort(names.begin(), names.end(), [](std::string_view a, std::string_view b) {
    return CaselessSortKey(a) < CaselessSortKey(b);
  });
  QComboBox* list = form_.IDC_QUANTITY;
  list->clear();
  // The order is the keys' in every language, so that a stored position
  // means the same quantity; the item's data is its key, its text the name shown.
  for (std::string_view n : names) {
    const QuantityEntry* q = catalogue_.FindQuantity(std::string(n));
    list->addItem(q != nullptr ? ShownQuantityName(*q) : Q(n), Q(n));
  }
  // A combo box can select its first item by itself when items are added to an empty list, so the
  // selection is taken back here.
  list->setCurrentIndex(-1);
}

std::vector<std::string_view> ConverterView::QuantityKeys() const {
  std::vector<std::string_view> keys;
  for (int i = 0; i < form_.IDC_QUANTITY->count(); ++i) {
    const QuantityEntry* q =
        catalogue_.FindQuantity(form_.IDC_QUANTITY->itemData(i).toString().toStdString());
    // The view is taken from the catalogue's entry, not from the temporary string used for the
    // lookup. A key that is not found is left out, which moves the later keys up one place.
    if (q != nullptr) keys.push_back(q->name);
  }
  return keys;
}

void ConverterView::ShowQuantity() {
  // UpdateSiButtons reads siIndex further down, so the indexes are brought up to date first.
  catalogue_.RecomputeSiIndexes();
  QComboBox* list = form_.IDC_QUANTITY;
  shownQuantity_ = list->currentIndex();
  for (const Row& r : rows_) {
    r.measures->clear();
    r.si->setEnabled(false);
    r.level->setEnabled(false);
  }
  form_.IDC_NULLLEVEL_LABEL->setEnabled(false);

  converter_.SetQuantity(catalogue_,
                         list->currentIndex() < 0
                             ? nullptr
                             : catalogue_.FindQuantity(list->currentData().toString().toStdString()));
  const QuantityEntry* quantity = converter_.quantity();
  // With nothing selected the rows stay as cleared above: empty measure lists, with the SI buttons
  // and level fields disabled.
  if (quantity == nullptr) {
    for (const Row& r : rows_) r.prefixes->setVisible(false);
    return;
  }
  UpdateSiButtons();
  // One item is added per offer, in the same order, so a position in the lists is also the item
  // number the converter uses.
  for (const Converter::Offer& m : converter_.offered()) {
    const QString shown = m.entry != nullptr ? ShownMeasureName(*quantity, *m.entry) : Q(m.name);
    // The name keeps its blanks (it is a key); a screen reader reads it without them.
    const QString spoken = shown.trimmed();
    for (const Row& r : rows_) {
      // The item's data is the measure's name, the key the lists are searched by.
      r.measures->addItem(shown, Q(m.name));
      if (spoken.size() != shown.size())
        r.measures->setItemData(r.measures->count() - 1, spoken, Qt::AccessibleTextRole);
    }
  }
  // Long measure names are shown whole in the open list.
  for (const Row& r : rows_)
    r.measures->view()->setMinimumWidth(r.measures->view()->sizeHintForColumn(0) + 24);
  if (quantity->kind == ConversionKind::Level) {
    for (const Row& r : rows_) r.level->setEnabled(true);
    form_.IDC_NULLLEVEL_LABEL->setEnabled(true);
  }
  for (int i : {0, 1}) {
    converter_.ShowItem(i, converter_.RememberedChoice(i));
    row(i).measures->setCurrentIndex(converter_.row(i).item);
  }
}

void ConverterView::ShowRows() {
  for (int i : {0, 1}) {
    row(i).measures->setCurrentIndex(converter_.row(i).item);
    row(i).prefixes->setCurrentIndex(converter_.row(i).prefix);
  }
}

// Both rows share one state. It needs a quantity whose siIndex is not -1 and a system 'S' that is
// not disabled; when the catalogue has no system 'S', the index alone decides.
void ConverterView::UpdateSiButtons() {
  bool on = converter_.quantity() != nullptr && catalogue_.Of(*converter_.quantity()).siIndex != -1;
  const SystemEntry* si = catalogue_.FindSystem('S');
  if (si != nullptr && !catalogue_.Of(*si).enabled) on = false;
  for (const Row& r : rows_) r.si->setEnabled(on);
}

void ConverterView::ShowMeasure(int i) {
  const Row& r = row(i);
  r.prefixes->setVisible(converter_.Prefixable(converter_.row(i).item));
  if (auto* l = TextLimit::Of(r.value)) l->setLimit(static_cast<int>(converter_.row(i).inputLimit));
  r.level->setEnabled(converter_.TakesReferenceLevel(i));
}

void ConverterView::ShowTarget(bool autoPrefix) {
  const int t = converter_.TargetRow();
  // Without the automatic choice the prefix list is left as it stands, and just the text is
  // written.
  if (autoPrefix) row(t).prefixes->setCurrentIndex(converter_.row(t).prefix);
  SetFieldText(row(t).value, converter_.row(t).text);
}

std::string ConverterView::FormHint(int i) const {
  const MeasureEntry* m = converter_.Offered(converter_.row(i).item);
  return m == nullptr ? std::string() : std::string(CompoundFormHint(CompoundFormOf(*m)));
}

void ConverterView::SetFieldText(QLineEdit* field, const std::string& text) {
  const QSignalBlocker blocker(field);
  field->setText(Q(text));
}

}  // namespace measure::ui
