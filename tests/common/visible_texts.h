// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a user sees or hears in a widget tree: titles, labels, buttons,
// tabs, list items, menus and their actions, tooltips, placeholders and the
// names a screen reader speaks. A language test walks them for letters of
// the wrong alphabet; a Russian test compares them whole.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

namespace test_support {

// Collects the texts of a widget tree into one flat list, each paired with a label of its source,
// so that a test can compare them or filter them by alphabet. VisibleTexts walks the root and its
// descendants and passes what it finds to AddText, handing menus to AddActions, which follows
// submenus. HasCyrillic and CyrillicTexts then work on the finished list.
struct VisibleText {
  QString where;  // objectName/class and what the text is
  QString text;
};

// Empty texts are dropped here, so callers pass properties unchecked. An object without a name is
// labelled by its class: an unnamed label gives "QLabel.text".
inline void AddText(QList<VisibleText>& out, const QObject* o, const char* what, const QString& text) {
  if (text.isEmpty()) return;
  out.push_back(
      {(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName()) +
           QLatin1Char('.') + QLatin1String(what),
       text});
}

inline void AddActions(QList<VisibleText>& out, const QList<QAction*>& actions) {
  for (const QAction* a : actions) {
    AddText(out, a, "text", a->text());
    // QAction derives a tooltip from its text when none is set. One equal to the text without its
    // ampersands is passed as empty and so dropped: "&Copy" with the tooltip "Copy" adds a single
    // entry.
    AddText(out, a, "toolTip",
            a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString() : a->toolTip());
    AddText(out, a, "statusTip", a->statusTip());
    if (const QMenu* sub = a->menu()) {
      AddText(out, sub, "title", sub->title());
      AddActions(out, sub->actions());
    }
  }
}

inline QList<VisibleText> VisibleTexts(const QWidget* root) {
  QList<VisibleText> out;
  // findChildren leaves out the root itself, so it is put in first. Hidden widgets are walked too.
  QList<const QWidget*> widgets{root};
  for (const QWidget* w : root->findChildren<QWidget*>()) widgets.push_back(w);
  for (const QWidget* w : widgets) {
    if (w->isWindow()) AddText(out, w, "windowTitle", w->windowTitle());
    AddText(out, w, "toolTip", w->toolTip());
    AddText(out, w, "whatsThis", w->whatsThis());
    AddText(out, w, "accessibleName", w->accessibleName());
    AddText(out, w, "accessibleDescription", w->accessibleDescription());
    if (auto* l = qobject_cast<const QLabel*>(w)) AddText(out, w, "text", l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) AddText(out, w, "text", b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w)) AddText(out, w, "title", g->title());
    if (auto* e = qobject_cast<const QLineEdit*>(w)) AddText(out, w, "placeholder", e->placeholderText());
    if (auto* t = qobject_cast<const QTextEdit*>(w)) AddText(out, w, "text", t->toPlainText());
    if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        AddText(out, w, "tab", tabs->tabText(i));
        AddText(out, w, "tabToolTip", tabs->tabToolTip(i));
      }
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
      for (int i = 0; i < c->count(); ++i) AddText(out, w, "item", c->itemText(i));
    }
    if (auto* list = qobject_cast<const QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) AddText(out, w, "item", list->item(i)->text());
    }
    if (auto* table = qobject_cast<const QTableWidget*>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        // A column without a header item gives null here.
        if (const QTableWidgetItem* h = table->horizontalHeaderItem(c)) {
          AddText(out, w, "header", h->text());
          AddText(out, w, "headerToolTip", h->toolTip());
        }
      }
    }
    if (auto* menuBar = qobject_cast<const QMenuBar*>(w)) AddActions(out, menuBar->actions());
    // A menu below the root can be reached both here and through the action that opens it, so its
    // texts may be listed more than once.
    if (auto* menu = qobject_cast<const QMenu*>(w)) {
      AddText(out, w, "title", menu->title());
      AddActions(out, menu->actions());
    }
    // Menus and menu bars had their actions added above; this covers actions attached to other
    // widgets.
    if (!qobject_cast<const QMenuBar*>(w) && !qobject_cast<const QMenu*>(w)) {
      for (const QAction* a : w->actions()) {
        AddText(out, a, "text", a->text());
        AddText(out, a, "toolTip", a->toolTip());
      }
    }
  }
  return out;
}

// One letter is enough, so a mixed text such as "5 кг" counts. The test goes by Unicode script,
// one UTF-16 unit at a time.
inline bool HasCyrillic(const QString& text) {
  for (const QChar c : text) {
    if (c.script() == QChar::Script_Cyrillic) return true;
  }
  return false;
}

// The texts with a Cyrillic letter, as "where: text" lines.
inline QStringList CyrillicTexts(const QList<VisibleText>& texts) {
  QStringList found;
  for (const VisibleText& t : texts) {
    if (HasCyrillic(t.text)) found << t.where + QStringLiteral(": ") + t.text;
  }
  return found;
}

}  // namespace test_support
