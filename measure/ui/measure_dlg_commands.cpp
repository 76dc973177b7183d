// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu (its commands are MenuCommands', its warning item
// WarningItem's), tray icon, minimising and closing; the keys and tooltips
// are WindowInput's.
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "ui/measure_dlg.h"
#include "ui/window_place.h"
#include "ui_measure.h"

namespace measure {

void CMeasureDlg::SetupMenu() {
  menu_ = std::make_unique<MenuCommands>(*this, *ui_, settings_, *configurations_, *programs_,
                                         MenuCommands::Handlers{
                                             .database = [this] { OnDatabase(); },
                                             .search = [this] { OnSearch(); },
                                             .problemDetails = [this] { ShowProblemDetails(); },
                                             .optionsChanged = [this] { UpdateOptionMarks(); },
                                             .recalculate = [this] { Recalculate(); },
                                         });
  menu_->Connect();
  warning_ = std::make_unique<WarningItem>(*ui_->menuBar, *ui_->ID_WARNING, [this] { services_.beep(); });
}

void CMeasureDlg::UpdateOptionMarks() {
  menu_->ShowOptionMarks();
  if (settings_.toTray) {
    if (!services_.tray->Shown()) services_.tray->Show(settings_.convertClipboard);
  } else {
    services_.tray->Remove();
    // Without a tray icon a hidden window could not be found again.
    if (isHidden() && isMinimized()) showMinimized();
  }
}

void CMeasureDlg::ShowProblemDetails() {
  if (warning_->code() == WarningCode::None) {
    OnSearch();
    return;
  }
  warning_->ShowDetails(*this, prompts());
}

bool CMeasureDlg::HidesIntoTray() const {
  // Only hide when there is a tray icon to bring the window back.
  return settings_.toTray && services_.tray->Available();
}

void CMeasureDlg::MinimizeWindow() {
  // Hidden straight away, not iconified first: the window manager's answer
  // to an iconify comes late and would hide the window again once it is
  // restored.
  if (HidesIntoTray())
    hide();
  else
    showMinimized();
}

void CMeasureDlg::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized() && HidesIntoTray()) {
    QTimer::singleShot(0, this, [this] {
      if (isMinimized() && HidesIntoTray()) hide();
    });
  }
}

void CMeasureDlg::OnClipboardButton() {
  settings_.convertClipboard = ui_->IDC_CONVERT_CLIPBOARD->isChecked();
  if (settings_.toTray) services_.tray->Show(settings_.convertClipboard);
}

void CMeasureDlg::OnTrayClick(ui::TrayButton button) {
  if (button == ui::TrayButton::Left) {
    if (isVisible() && !isMinimized()) {
      MinimizeWindow();
    } else {
      ShowAndRestore();
    }
  } else if (button == ui::TrayButton::Right) {
    settings_.convertClipboard = !settings_.convertClipboard;
    ui_->IDC_CONVERT_CLIPBOARD->setChecked(settings_.convertClipboard);
    services_.tray->Show(settings_.convertClipboard);
  }
}

void CMeasureDlg::ShowAndRestore() {
  // A window hidden into the tray still carries its minimised state; shown
  // with it, it is mapped iconic, and the window manager's late report of
  // that state would hide it again. Drop the state while still hidden.
  if (isHidden()) setWindowState(windowState() & ~Qt::WindowMinimized);
  showNormal();
  raise();
  activateWindow();
}

void CMeasureDlg::OnCopyMessage(const query::CopyMessage& message) {
  ShowAndRestore();
  // Both may open modal dialogs (the search, switching a system on): not from
  // inside the socket's handler, but once it has returned.
  if (message.kind == query::CopyMessage::Kind::Convert) {
    QTimer::singleShot(0, this, [this, request = message.conversion] { ShowConversion(request); });
  } else if (message.kind == query::CopyMessage::Kind::Search) {
    QTimer::singleShot(0, this, [this, text = message.searchText] { OnSearch(text); });
  }
}

void CMeasureDlg::OnFirstPaint() {
  if (!firstPaint_) return;
  firstPaint_ = false;
  watchingClipboard_ = true;
  if (placeByFrame_) {
    // Now that the window manager has framed it, the whole frame must be on
    // a screen, title bar and borders included.
    placeByFrame_ = false;
    const QRect frame = frameGeometry();
    const QPoint place = ui::PlaceOnScreens(frame.topLeft(), frame.size(), ui::AvailableScreenAreas());
    if (place != frame.topLeft()) move(place);
  }
  if (settings_.minimizeOnStart) MinimizeWindow();
}

void CMeasureDlg::StoreCloseState() {
  settings_ = Snapshot();
  // Where the compositor placed the window the program cannot know: the
  // place stored by an X11 session stays as it was.
  if (ui::PlacesWindowsItself()) {
    const QRect frame = frameGeometry();
    settings_.windowX[1] = frame.left();
    settings_.windowY[1] = frame.top();
  }
}

void CMeasureDlg::closeEvent(QCloseEvent* event) {
  StoreCloseState();
  if (settings_.toTray) services_.tray->Remove();
  event->accept();
  done(QDialog::Rejected);
}

}  // namespace measure
