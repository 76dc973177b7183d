// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's warning item.
#include "ui/warning_item.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QProxyStyle>
#include <string>

#include "ui/small_dialogs.h"

namespace measure {

namespace {

// Position of the warning item on the menu bar, between "&Поиск" and "&Справка".
constexpr int kWarningPosition = 4;

// The application's style, with the menu bar's keyboard navigation of
// Windows: Alt alone takes the bar, the arrows walk it, and Enter runs an
// item without a menu, such as the warning item. Without it Enter on a
// highlighted warning item does nothing.
class KeyboardMenuBarStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The word with a mnemonic no other item of the bar has (Alt+О for "Ошибка",
// as the start-up "&Ошибка"; "&Поиск" has П, so "П&редупреждение").
QString WithMnemonic(const QString& word, const QMenuBar& bar, const QAction& item) {
  QList<QKeySequence> taken;
  for (const QAction* a : bar.actions()) {
    if (a != &item) taken.append(QKeySequence::mnemonic(a->text()));
  }
  for (qsizetype i = 0; i < word.size(); ++i) {
    if (!word.at(i).isLetter()) continue;
    const QKeySequence key(Qt::ALT | QKeySequence(QString(word.at(i))).operator[](0).key());
    if (!taken.contains(key)) return word.left(i) + QLatin1Char('&') + word.mid(i);
  }
  return word;
}

// Tells a screen reader that the item has appeared on the bar. Of the events
// Qt 6.4's AT-SPI bridge passes on (an alert event it drops), these reach a
// listener: the bar's new child and the item's "showing" state.
void Announce(QMenuBar& bar, QAction& item) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(&bar);
  if (barInterface == nullptr) return;
  for (int i = 0; i < barInterface->childCount(); ++i) {
    QAccessibleInterface* child = barInterface->child(i);
    if (child == nullptr || child->object() != &item) continue;
    for (QAccessible::Event type : {QAccessible::ObjectCreated, QAccessible::ObjectShow}) {
      QAccessibleEvent event(child, type);
      QAccessible::updateAccessibility(&event);
    }
    return;
  }
}

}  // namespace

WarningItem::WarningItem(QMenuBar& bar, QAction& item, std::function<void()> beep)
    : bar_(bar), item_(item), beep_(std::move(beep)) {
  auto* style = new KeyboardMenuBarStyle;
  style->setParent(&bar_);
  bar_.setStyle(style);
}

void WarningItem::Clear() {
  bar_.removeAction(&item_);
  code_ = WarningCode::None;
}

void WarningItem::Raise(WarningCode code) {
  beep_();
  code_ = code;
  bar_.removeAction(&item_);
  const WarningInfo& info = DescribeWarning(code);
  item_.setText(WithMnemonic(
      QString::fromUtf8(info.menuWord.data(), static_cast<qsizetype>(info.menuWord.size())), bar_, item_));
  const QList<QAction*> items = bar_.actions();
  if (items.size() > kWarningPosition)
    bar_.insertAction(items.at(kWarningPosition), &item_);
  else
    bar_.addAction(&item_);
  Announce(bar_, item_);
}

void WarningItem::ShowDetails(QWidget& owner, ui::Prompts& prompts) const {
  beep_();
  const WarningInfo& info = DescribeWarning(code_);
  CMessageDlg box(&owner);
  box.Set(std::string(info.caption), info.icon, std::string(info.text));
  prompts.Run(box);
}

}  // namespace measure
