// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a user can reach with the keyboard or the mouse must have a
// name a screen reader can speak, taken from the accessibility interface as a
// screen reader does.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace measure::test {

// The focusable, shown controls of a window whose accessible name is empty
// or carries markup, as "objectName (class): name".
inline QStringList UnnamedControls(QWidget* window) {
  QStringList faults;
  const QRegularExpression markup(QStringLiteral("<[^>]+>"));
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window)) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
    if (name.isEmpty() || name.contains(markup)) {
      faults << QStringLiteral("%1 (%2): \"%3\"").arg(w->objectName(), w->metaObject()->className(), name);
    }
  }
  return faults;
}

// How many focusable controls were looked at, so that a test sees it looked.
inline int FocusableControls(QWidget* window) {
  int n = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() == window && w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(window)) ++n;
  }
  return n;
}

}  // namespace measure::test
