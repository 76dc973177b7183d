// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls' fixed contents and sizes.
#include "ui/window_controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "catalogue/catalogue.h"
#include "settings/settings_values.h"
#include "ui/dialogs/shown_names.h"
#include "ui/text_limit.h"
#include "ui/widget_looks.h"
#include "ui_measure.h"

namespace measure::ui {

void ShapeControls(Ui::CMeasureDlg& form, const QFontMetrics& metrics) {
  for (QComboBox* list : {form.IDC_PREFIX1, form.IDC_PREFIX2}) {
    for (int p = 0; p < kPrefixCount; ++p) list->addItem(ShownPrefixLabel(p));
    // The empty item is spoken by a screen reader as what it means.
    list->setItemData(kNoPrefix, QCoreApplication::translate("measure::ui", "без префикса"),
                      Qt::AccessibleTextRole);
    // A hidden prefix list keeps its room, so the row does not jump.
    QSizePolicy policy = list->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    list->setSizePolicy(policy);
  }
  // Widths from fixed character counts, not from whatever the lists hold.
  const std::pair<QComboBox*, int> widths[] = {{form.IDC_QUANTITY, 16},
                                               {form.IDC_PREFIX1, 6},
                                               {form.IDC_PREFIX2, 6},
                                               {form.IDC_MEASURE1, 26},
                                               {form.IDC_MEASURE2, 26}};
  for (const auto& [list, chars] : widths) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(chars);
    list->setMinimumWidth(0);
  }
  KeepVisibleItems(form.IDC_PREFIX1, 17);
  KeepVisibleItems(form.IDC_PREFIX2, 17);
  KeepVisibleItems(form.IDC_MEASURE1, 12);
  KeepVisibleItems(form.IDC_MEASURE2, 12);
  KeepVisibleItems(form.IDC_QUANTITY, 30);
  new CheckedLook(form.IDC_CONVERT_CLIPBOARD);
  form.IDC_PRECISION_VALUE->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("000")));

  // As many characters as the settings keep of each.
  for (const auto& [value, level] :
       {std::pair{form.IDC_VALUE1, form.IDC_NULLLEVEL1}, std::pair{form.IDC_VALUE2, form.IDC_NULLLEVEL2}}) {
    new TextLimit(value, static_cast<int>(kValueTextLimit));
    new TextLimit(level, static_cast<int>(kNullLevelLimit));
  }
}

}  // namespace measure::ui
