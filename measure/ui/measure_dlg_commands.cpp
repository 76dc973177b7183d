// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu, options, warning item, tray icon, minimising and
// closing; the keys and tooltips are WindowInput's.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "res/resource.h"
#include "ui/measure_dlg.h"
#include "ui/small_dialogs.h"
#include "ui/window_input.h"
#include "ui_measure.h"

namespace measure {

namespace {

struct CommandName {
  const char* name;
  int id;
};

constexpr CommandName kCommands[] = {
    {"ID_SHOWHINTS", res::ID_SHOWHINTS},
    {"ID_ABOUT", res::ID_ABOUT},
    {"ID_MANUAL", res::ID_MANUAL},
    {"ID_SAVEONEXIT", res::ID_SAVEONEXIT},
    {"ID_HOMEPAGE", res::ID_HOMEPAGE},
    {"ID_SEARCH", res::ID_SEARCH},
    {"ID_CALCULATOR", res::ID_CALCULATOR},
    {"ID_MINONESC", res::ID_MINONESC},
    {"ID_DATABASE", res::ID_DATABASE},
    {"ID_AUTOPREFIX", res::ID_AUTOPREFIX},
    {"ID_CHOOSECALC", res::ID_CHOOSECALC},
    {"ID_AUTODIR", res::ID_AUTODIR},
    {"ID_WARNING", res::ID_WARNING},
    {"ID_TOTRAY", res::ID_TOTRAY},
    {"ID_MINONSTART", res::ID_MINONSTART},
    {"ID_CONFIG_SAVE", res::ID_CONFIG_SAVE},
    {"ID_CONFIG_DELETE", res::ID_CONFIG_DELETE},
    {"ID_MAIL", res::ID_MAIL},
    {"ID_APP_EXIT", res::ID_APP_EXIT},
};

// Position of the warning item on the menu bar, between "&Поиск" and "&Справка".
constexpr int kWarningPosition = 4;

// The option commands: each turns one setting on or off, and its menu item
// shows it checked; some change what a conversion gives.
struct OptionCommand {
  int id;
  QAction* Ui::CMeasureDlg::*item;
  bool Settings::*option;
  bool recalculates;
};
constexpr OptionCommand kOptions[] = {
    {res::ID_SAVEONEXIT, &Ui::CMeasureDlg::ID_SAVEONEXIT, &Settings::saveOnExit, false},
    {res::ID_SHOWHINTS, &Ui::CMeasureDlg::ID_SHOWHINTS, &Settings::showHints, false},
    {res::ID_MINONESC, &Ui::CMeasureDlg::ID_MINONESC, &Settings::minimizeOnEsc, false},
    {res::ID_AUTOPREFIX, &Ui::CMeasureDlg::ID_AUTOPREFIX, &Settings::autoPrefix, true},
    {res::ID_AUTODIR, &Ui::CMeasureDlg::ID_AUTODIR, &Settings::autoDirection, true},
    {res::ID_MINONSTART, &Ui::CMeasureDlg::ID_MINONSTART, &Settings::minimizeOnStart, false},
    {res::ID_TOTRAY, &Ui::CMeasureDlg::ID_TOTRAY, &Settings::toTray, false},
};

const OptionCommand* OptionOf(int id) {
  for (const OptionCommand& o : kOptions) {
    if (o.id == id) return &o;
  }
  return nullptr;
}

}  // namespace

void CMeasureDlg::SetupMenu() {
  for (const CommandName& c : kCommands) {
    QAction* a = findChild<QAction*>(QString::fromLatin1(c.name));
    if (a == nullptr) continue;
    a->setData(c.id);
    const int id = c.id;
    connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
  }
  warningAction_ = ui_->ID_WARNING;
  // The saved configurations' items are added at run time; the menu routes them.
  connect(ui_->menuConfiguration, &QMenu::triggered, this, [this](QAction* a) {
    const int id = a->data().toInt();
    if (id >= res::ID_CONFIG_FIRST && id <= res::ID_CONFIG_LAST) RestoreConfiguration(id);
  });
}

QAction* CMeasureDlg::action(int commandId) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (a->data().toInt() == commandId) return a;
  }
  return nullptr;
}

void CMeasureDlg::RunCommand(int id) {
  if (id >= res::ID_CONFIG_FIRST && id <= res::ID_CONFIG_LAST) {
    RestoreConfiguration(id);
    return;
  }
  if (OptionOf(id) != nullptr) {
    ToggleOption(id);
    return;
  }
  switch (id) {
    case res::ID_CONFIG_SAVE:
      SaveConfiguration();
      break;
    case res::ID_CONFIG_DELETE:
      DeleteConfigurations();
      break;
    case res::ID_DATABASE:
      OnDatabase();
      break;
    case res::ID_CHOOSECALC:
      programs_->ChooseCalculator();
      UpdateCalculatorItem();
      break;
    case res::ID_CALCULATOR:
      programs_->Calculator();
      break;
    case res::ID_SEARCH:
      OnSearch();
      break;
    case res::ID_WARNING:
      ShowProblemDetails();
      break;
    case res::ID_ABOUT:
      programs_->About();
      break;
    case res::ID_MANUAL:
      programs_->Manual();
      break;
    case res::ID_HOMEPAGE:
      programs_->HomePage();
      break;
    case res::ID_MAIL:
      programs_->Mail();
      break;
    case res::ID_APP_EXIT:  // as the close box: settings stored and written
      close();
      break;
    default:
      break;
  }
}

void CMeasureDlg::ToggleOption(int id) {
  const OptionCommand* o = OptionOf(id);
  if (o == nullptr) return;
  settings_.*o->option = !(settings_.*o->option);
  if (o->option == &Settings::showHints && !settings_.showHints) HideToolTipNow();
  UpdateOptionMarks();
  if (o->recalculates) Recalculate();
}

void CMeasureDlg::UpdateOptionMarks() {
  for (const OptionCommand& o : kOptions) (ui_.get()->*o.item)->setChecked(settings_.*o.option);
  if (settings_.toTray) {
    if (!services_.tray->Shown()) services_.tray->Show(settings_.convertClipboard);
  } else {
    services_.tray->Remove();
    // Without a tray icon a hidden window could not be found again.
    if (isHidden() && isMinimized()) showMinimized();
  }
}

void CMeasureDlg::ClearWarning() {
  ui_->menuBar->removeAction(warningAction_);
  warning_ = WarningCode::None;
}

void CMeasureDlg::RaiseWarning(WarningCode code) {
  services_.beep();
  warning_ = code;
  ui_->menuBar->removeAction(warningAction_);
  warningAction_->setText(QString::fromUtf8(DescribeWarning(code).menuWord.data(),
                                            static_cast<qsizetype>(DescribeWarning(code).menuWord.size())));
  const QList<QAction*> items = ui_->menuBar->actions();
  if (items.size() > kWarningPosition)
    ui_->menuBar->insertAction(items.at(kWarningPosition), warningAction_);
  else
    ui_->menuBar->addAction(warningAction_);
}

void CMeasureDlg::ShowProblemDetails() {
  if (warning_ == WarningCode::None) {
    OnSearch();
    return;
  }
  services_.beep();
  const WarningInfo& info = DescribeWarning(warning_);
  CMessageDlg box(this);
  box.Set(std::string(info.caption), info.icon, std::string(info.text));
  ExecDialog(box);
}

void CMeasureDlg::MinimizeWindow() {
  // Only hide when there is a tray icon to bring the window back. Hidden
  // straight away, not iconified first: the window manager's answer to an
  // iconify comes late and would hide the window again once it is restored.
  if (settings_.toTray && services_.tray->Available())
    hide();
  else
    showMinimized();
}

void CMeasureDlg::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized() && settings_.toTray &&
      services_.tray->Available()) {
    QTimer::singleShot(0, this, [this] {
      if (isMinimized() && settings_.toTray && services_.tray->Available()) hide();
    });
  }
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
  if (settings_.minimizeOnStart) {
    if (settings_.toTray && services_.tray->Available())
      hide();
    else
      showMinimized();
  }
}

void CMeasureDlg::StoreCloseState() {
  const QRect frame = frameGeometry();
  settings_.windowX[1] = frame.left();
  settings_.windowY[1] = frame.top();
  settings_.prefix1 = ui_->IDC_PREFIX1->currentIndex();
  settings_.prefix2 = ui_->IDC_PREFIX2->currentIndex();
  settings_.value1Text = ui_->IDC_VALUE1->text().toStdString();
  settings_.value2Text = ui_->IDC_VALUE2->text().toStdString();
}

void CMeasureDlg::closeEvent(QCloseEvent* event) {
  StoreCloseState();
  if (settings_.toTray) services_.tray->Remove();
  event->accept();
  done(QDialog::Rejected);
}

void CMeasureDlg::UpdateCalculatorItem() { ui_->ID_CALCULATOR->setEnabled(programs_->CalculatorReady()); }

}  // namespace measure
