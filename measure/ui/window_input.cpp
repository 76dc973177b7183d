// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys and tooltips.
#include "ui/window_input.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolTip>

#include "catalogue/catalogue.h"
#include "catalogue/english.h"
#include "ui/dialogs/shown_names.h"
#include "ui/ui_text.h"
#include "ui_measure.h"

namespace measure {

void HideToolTipNow() {
  QToolTip::hideText();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qstrcmp(w->metaObject()->className(), "QTipLabel") == 0) w->hide();
  }
}

WindowInput::WindowInput(QWidget& window, const Ui::CMeasureDlg& form, const Settings& settings,
                         Actions actions)
    : QObject(&window), window_(window), form_(form), settings_(settings), actions_(std::move(actions)) {}

void WindowInput::Watch() {
  window_.installEventFilter(this);
  for (QWidget* child : window_.findChildren<QWidget*>()) child->installEventFilter(this);
}

std::string WindowInput::ToolTipText(const QWidget* control) const {
  auto prefixHint = [](const QComboBox* list) -> std::string {
    const int i = list->currentIndex();
    if (i < 0 || i >= kPrefixCount) return std::string();
    if (CatalogueInEnglish()) return std::string(EnglishPrefixHint(i));
    return std::string(Prefixes()[static_cast<size_t>(i)].hint);
  };
  if (control == form_.IDC_PRECISION)
    return measure::ui::UiText("measure", "Настройка округления результата при преобразовании");
  if (control == form_.IDC_VALUE1) return actions_.formHint(0);
  if (control == form_.IDC_VALUE2) return actions_.formHint(1);
  if (control == form_.IDC_PREFIX1) return prefixHint(form_.IDC_PREFIX1);
  if (control == form_.IDC_PREFIX2) return prefixHint(form_.IDC_PREFIX2);
  if (control == form_.IDC_MEASURE1 || control == form_.IDC_MEASURE2)
    return measure::ui::UiText("measure", "Выберите единицу измерения");
  if (control == form_.IDC_NULLLEVEL1)
    return measure::ui::UiText("measure", "Нуль логарифмической шкалы мощности (верхняя строка)");
  if (control == form_.IDC_NULLLEVEL2)
    return measure::ui::UiText("measure", "Нуль логарифмической шкалы мощности (нижняя строка)");
  if (control == form_.IDC_DIRECTION) return measure::ui::UiText("measure", "Направление преобразования");
  if (control == form_.IDC_CONVERT_CLIPBOARD) {
    std::string text = measure::ui::UiText("measure", "Автоматическое преобразование буфера обмена");
    if (actions_.clipboardInBackground && !actions_.clipboardInBackground())
      text.append("\n").append(measure::ui::UiText("measure", kForegroundClipboardNote));
    return text;
  }
  if (control == form_.IDC_MORE1 || control == form_.IDC_MORE2)
    return measure::ui::UiText("measure", "Дополнительные сведения о мере");
  if (control == form_.IDC_SI1 || control == form_.IDC_SI2)
    return measure::ui::UiText("measure", "Выбор единицы СИ");
  return {};
}

bool WindowInput::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != &window_) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::ToolTip) {
    const std::string text = settings_.showHints ? ToolTipText(widget) : std::string();
    if (text.empty()) {
      HideToolTipNow();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), QString::fromStdString(text), widget);
    }
    return true;
  }
  // The menu bar, walked from the keyboard, keeps its own Enter (which runs
  // the highlighted item) and Esc (which leaves the bar). Told by its class:
  // the form may already be gone while the window's children go.
  const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (keyEvent && qobject_cast<QMenuBar*>(watched) != nullptr) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) return HandleKey(watched, static_cast<QKeyEvent*>(event)->key());
  if (event->type() == QEvent::ShortcutOverride) {
    // Claim Enter and Esc so that no default button or shortcut takes them.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) event->accept();
    if (EditsValueField(watched, *static_cast<QKeyEvent*>(event))) {
      event->accept();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

bool WindowInput::EditsValueField(QObject* watched, const QKeyEvent& event) const {
  // A character, or a key that deletes or moves in the text, with no
  // modifier but Shift: a value field keeps it from every shortcut. The
  // field itself comes to the same, after comparing the key with each of
  // its standard key sequences first, which took most of a keystroke's time.
  if (watched != form_.IDC_VALUE1 && watched != form_.IDC_VALUE2) return false;
  if (static_cast<const QLineEdit*>(watched)->isReadOnly()) return false;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier && modifiers != Qt::KeypadModifier)
    return false;
  switch (event.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
      return true;
    default:
      return event.key() < Qt::Key_Escape;
  }
}

bool WindowInput::HandleKey(QObject* watched, int key) {
  // The key goes to the focused control, which is the one watched first.
  QObject* focus = watched;
  // Automatic direction: the field that gets the key becomes the source.
  if (settings_.autoDirection && focus == form_.IDC_VALUE1) {
    actions_.makeSource(0);
  } else if (settings_.autoDirection && focus == form_.IDC_VALUE2) {
    actions_.makeSource(1);
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (focus == form_.IDC_DIRECTION)
      actions_.reverse();
    else if (focus == form_.IDC_MORE1)
      actions_.more(0);
    else if (focus == form_.IDC_MORE2)
      actions_.more(1);
    return true;  // Enter never closes the window
  }
  if (key == Qt::Key_Escape) {
    if (settings_.minimizeOnEsc) actions_.minimize();
    return true;  // nor does Esc
  }
  return false;
}

}  // namespace measure
