// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's warning item.
#include "ui/warning_item.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QProxyStyle>
#include <string>

#include "ui/small_dialogs.h"

namespace measure {

namespace {

// The warnings' texts (convert/warnings.cpp), which the item translates as
// it shows them.
[[maybe_unused]] constexpr const char* kWarningTexts[] = {
    QT_TRANSLATE_NOOP("measure::Warnings", "Предупреждение"),
    QT_TRANSLATE_NOOP("measure::Warnings", "Предупреждение!"),
    QT_TRANSLATE_NOOP("measure::Warnings",
                      "Максимально возможная скорость в природе - скорость света:\n\n 299792458 м/с"),
    QT_TRANSLATE_NOOP("measure::Warnings",
                      "Абсолютный нуль температуры -\n\t 0 K\n\t−273.15 °C\n\t−459.67 °F"),
    QT_TRANSLATE_NOOP("measure::Warnings", "Ошибка"),
    QT_TRANSLATE_NOOP("measure::Warnings", "Ошибка!"),
    QT_TRANSLATE_NOOP("measure::Warnings",
                      "Логарифм нуля или отрицательного числа?!\n Вероятно Вы ошиблись..."),
    QT_TRANSLATE_NOOP(
        "measure::Warnings",
        "Минут и секунд не бывает больше 60! формат ввода:\n\nxxx.(минуты)(секунды)(доли секунд)"),
    QT_TRANSLATE_NOOP("measure::Warnings",
                      "Неверно введены дюймы!\n\nИспользуйте формат ввода:\n(футы).(дюймы).\n Например, 1.01 "
                      "означает 1 фут и 1 дюйм"),
    QT_TRANSLATE_NOOP("measure::Warnings",
                      "Неверно введены унции!\n\nИспользуйте формат ввода:\n(фунты).(унции).\n Например, "
                      "1.01 означает 1 фунт и 1 унцию"),
    QT_TRANSLATE_NOOP("measure::Warnings", "Результат слишком велик для числа"),
};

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
      QCoreApplication::translate("measure::Warnings", std::string(info.menuWord).c_str()), bar_, item_));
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
  box.Set(QCoreApplication::translate("measure::Warnings", std::string(info.caption).c_str()).toStdString(),
          info.icon,
          QCoreApplication::translate("measure::Warnings", std::string(info.text).c_str()).toStdString());
  prompts.Run(box);
}

}  // namespace measure
