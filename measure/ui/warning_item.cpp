// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's warning item.
#include "ui/warning_item.h"

#include <QAction>
#include <QMenuBar>
#include <string>

#include "ui/small_dialogs.h"

namespace measure {

namespace {

// Position of the warning item on the menu bar, between "&Поиск" and "&Справка".
constexpr int kWarningPosition = 4;

}  // namespace

WarningItem::WarningItem(QMenuBar& bar, QAction& item, std::function<void()> beep)
    : bar_(bar), item_(item), beep_(std::move(beep)) {}

void WarningItem::Clear() {
  bar_.removeAction(&item_);
  code_ = WarningCode::None;
}

void WarningItem::Raise(WarningCode code) {
  beep_();
  code_ = code;
  bar_.removeAction(&item_);
  item_.setText(QString::fromUtf8(DescribeWarning(code).menuWord.data(),
                                  static_cast<qsizetype>(DescribeWarning(code).menuWord.size())));
  const QList<QAction*> items = bar_.actions();
  if (items.size() > kWarningPosition)
    bar_.insertAction(items.at(kWarningPosition), &item_);
  else
    bar_.addAction(&item_);
}

void WarningItem::ShowDetails(QWidget& owner, ui::Prompts& prompts) const {
  beep_();
  const WarningInfo& info = DescribeWarning(code_);
  CMessageDlg box(&owner);
  box.Set(std::string(info.caption), info.icon, std::string(info.text));
  prompts.Run(box);
}

}  // namespace measure
