// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu: command identifiers, option commands and their
// marks, and the routing of a chosen item to its command.
#include "ui/menu_commands.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "res/resource.h"
#include "ui/window_input.h"
#include "ui_measure.h"

namespace measure {

namespace {

// Ties the object name of a form's action to its command identifier; Connect finds the action by
// this name.
struct CommandName {
  const char* name;
  int id;
};

// Connect wires only the items listed here. An option needs an entry both here, so that choosing
// it reaches Run, and in kOptions, which says what it switches.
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

// The option commands: each turns one setting on or off, and its menu item
// shows it checked; some change what a conversion gives.
struct OptionCommand {
  int id;
  // Pointers to members rather than to objects: the table is constant and shared, and the form and
  // settings are supplied when an entry is used.
  QAction* Ui::CMeasureDlg::*item;
  bool Settings::*option;
  // True for the automatic prefix and direction, which need the shown result converted again.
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

// Null means the identifier is no option, which Run uses as its test. Otherwise the pointer refers
// to the constant table and stays valid.
const OptionCommand* OptionOf(int id) {
  for (const OptionCommand& o : kOptions) {
    if (o.id == id) return &o;
  }
  return nullptr;
}

}  // namespace

// Everything but the handlers is held by reference and must outlive this object.
MenuCommands::MenuCommands(QWidget& window, Ui::CMeasureDlg& form, Settings& settings,
                           ConfigurationCommands& configurations, ProgramCommands& programs,
                           Handlers handlers)
    : window_(window),
      form_(form),
      settings_(settings),
      configurations_(configurations),
      programs_(programs),
      handlers_(std::move(handlers)) {}

void MenuCommands::Connect() {
  for (const CommandName& c : kCommands) {
    QAction* a = window_.findChild<QAction*>(QString::fromLatin1(c.name));
    // A name without an action in the window is skipped, and the remaining items are still
    // connected.
    if (a == nullptr) continue;
    // Action finds an item by this data, so the fixed items can be looked up only after Connect.
    a->setData(c.id);
    const int id = c.id;
    QObject::connect(a, &QAction::triggered, &window_, [this, id] { Run(id); });
  }
  // The saved configurations' items are added at run time; the menu routes them.
  QObject::connect(form_.menuConfiguration, &QMenu::triggered, &window_, [this](QAction* a) {
    // The signal also reports the fixed items of this menu, which have their own connection. The
    // range test, both ends included, lets only saved configurations through.
    const int id = a->data().toInt();
    if (id >= res::ID_CONFIG_FIRST && id <= res::ID_CONFIG_LAST) configurations_.Restore(id);
  });
}

// Searches the window's actions afresh on each call, so items added later under the window are
// found too. The first match is returned, null if there is none; an action without data reads as
// 0.
QAction* MenuCommands::Action(int commandId) const {
  for (QAction* a : window_.findChildren<QAction*>()) {
    if (a->data().toInt() == commandId) return a;
  }
  return nullptr;
}

void MenuCommands::Run(int id) {
  if (id >= res::ID_CONFIG_FIRST && id <= res::ID_CONFIG_LAST) {
    configurations_.Restore(id);
    return;
  }
  // Options are routed through the table, so a new one needs no case in the switch below.
  if (OptionOf(id) != nullptr) {
    ToggleOption(id);
    return;
  }
  switch (id) {
    case res::ID_CONFIG_SAVE:
      configurations_.Save();
      break;
    case res::ID_CONFIG_DELETE:
      configurations_.Delete();
      break;
    case res::ID_DATABASE:
      handlers_.database();
      break;
    case res::ID_CHOOSECALC:
      programs_.ChooseCalculator();
      // Another program may have been chosen, so the item's enabled state is worked out again.
      UpdateCalculatorItem();
      break;
    case res::ID_CALCULATOR:
      programs_.Calculator();
      break;
    case res::ID_SEARCH:
      handlers_.search();
      break;
    case res::ID_WARNING:
      handlers_.problemDetails();
      break;
    case res::ID_ABOUT:
      programs_.About();
      break;
    case res::ID_MANUAL:
      programs_.Manual();
      break;
    case res::ID_HOMEPAGE:
      programs_.HomePage();
      break;
    case res::ID_MAIL:
      programs_.Mail();
      break;
    case res::ID_APP_EXIT:  // as the close box: settings stored and written
      window_.close();
      break;
    default:
      break;
  }
}

void MenuCommands::ToggleOption(int id) {
  const OptionCommand* o = OptionOf(id);
  if (o == nullptr) return;
  // Flipped before anything else, since the steps below read the new value. With automatic prefix
  // off, ID_AUTOPREFIX sets it to true, optionsChanged updates the marks, and recalculate then
  // converts with it on.
  settings_.*o->option = !(settings_.*o->option);
  // The setting is already flipped, so false here means hints were just turned off, not that they
  // were off before.
  if (o->option == &Settings::showHints && !settings_.showHints) HideToolTipNow();
  handlers_.optionsChanged();
  if (o->recalculates) handlers_.recalculate();
}

void MenuCommands::ShowOptionMarks() {
  // The settings decide the marks, so they also come out right when an option is toggled by
  // identifier instead of by a click. setChecked doesn't emit triggered, so this can't lead back
  // into Run.
  for (const OptionCommand& o : kOptions) (form_.*o.item)->setChecked(settings_.*o.option);
}

void MenuCommands::UpdateCalculatorItem() { form_.ID_CALCULATOR->setEnabled(programs_.CalculatorReady()); }

}  // namespace measure
