// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's main window: a quantity, two rows of prefix, measure and
// value, converted as the user types; a view over Converter (the rules).
// Public are the steps the commands, the application, tests and benchmarks
// drive as the window's own handlers do; menu commands go through RunCommand.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "convert/convert.h"
#include "convert/converter.h"
#include "convert/warnings.h"
#include "launch/launch.h"
#include "query/request.h"
#include "settings/settings.h"
#include "ui/catalogue_commands.h"
#include "ui/clipboard_conversion.h"
#include "ui/configuration_commands.h"
#include "ui/converter_view.h"
#include "ui/menu_commands.h"
#include "ui/platform.h"
#include "ui/program_commands.h"
#include "ui/warning_item.h"
#include "ui/window_input.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;

namespace Ui {
class CMeasureDlg;
}

namespace measure {

class CMeasureDlg : public QDialog {
  Q_OBJECT

 public:
  // What the window needs from outside; empty members get the Qt versions.
  struct Services {
    std::unique_ptr<ui::TrayIcon> tray;
    std::unique_ptr<ui::Clipboard> clipboard;
    std::unique_ptr<launch::ProcessStarter> starter;
    // Dialogs, message boxes and file choosers; shared with the application,
    // which shows its own messages through the same prompts.
    std::shared_ptr<ui::Prompts> prompts;
    // The warning sound.
    std::function<void()> beep;
    // Where the manual of a language is looked for; unset:
    // launch::ManualCandidates.
    std::function<std::vector<std::string>(launch::ManualLanguage)> manualCandidates;
  };

  // Builds and initialises the window (lists filled, stored texts shown
  // unconverted). Catalogue and settings must outlive the window.
  CMeasureDlg(Catalogue& catalogue, Settings& settings, Services services = {}, QWidget* parent = nullptr);
  ~CMeasureDlg() override;

  // --- For the catalogue dialogs -------------------------------------------
  Catalogue& catalogue() { return catalogue_; }
  Settings& settings() { return settings_; }
  QMenu* configurationMenu() const;  // "Кон&фигурация"
  // The quantities' keys in the quantity list's order.
  std::vector<std::string_view> QuantityKeys() const;
  // Shows the quantity at a list position as choosing it does.
  void ShowQuantityAt(int position);
  // A row's value or reference-level field gets `text` as typing it does
  // (row 0 the upper, 1 the lower); the precision slider `digits`.
  void TypeValue(int row, const std::string& text);
  void TypeLevel(int row, const std::string& text);
  void SetDigits(int digits);
  // Dialogs, messages and file choosers go through these (tests answer them).
  ui::Prompts& prompts() { return *services_.prompts; }

  // Quantity selection: measure lists refilled from the quantity the list
  // shows, remembered positions selected, both measure selections run.
  void OnSelchangeQuantity();
  // Measure selection of a row: the converter takes the list's item and
  // remembers it, converts, and the row shows its prefix list or hides it,
  // its input limit and its reference-level field.
  void OnSelchangeUpperMeasure();
  void OnSelchangeLowerMeasure();
  // Refills the quantity list from OfferedQuantities, alphabetically; selects nothing.
  void RebuildQuantityList();
  // Selects the quantity or a row's measure (row 0 upper, 1 lower) by its
  // exact name; false when the list has no such item. Runs no handler.
  bool SelectQuantityByName(const std::string& name);
  bool SelectMeasureByName(int row, const std::string& name);
  // Sets the option check marks from the settings and adds or removes the tray icon.
  void UpdateOptionMarks();

  // What the catalogue dialogs and a restored configuration show: a quantity
  // by exact name and each row's measure by its place (none given: the one
  // remembered; an invalid place: none), and the rows' prefixes (the user's
  // choice too) when given.
  struct Selection {
    std::string quantity;
    std::array<std::optional<MeasureId>, 2> measures;
    std::optional<std::array<int, 2>> prefixes;
  };
  // The quantity list rebuilt, the selection shown and both rows' measure
  // selections run; false when the list has no such quantity.
  bool ShowSelection(const Selection& selection);

  // --- The catalogue dialogs' steps (CatalogueCommands) and the saved
  // configurations' (ConfigurationCommands) ---------------------------------
  void OnSearch() { catalogueCommands_->Search(); }
  // The search with its filter already typed (a later start's --search).
  void OnSearch(const std::string& filter) { catalogueCommands_->Search(filter); }
  bool ShowConversion(const query::ConversionRequest& request) {
    return catalogueCommands_->ShowConversion(request);
  }
  void OnDatabase() { catalogueCommands_->Database(); }
  void OnMoreUpper() { catalogueCommands_->More(0); }
  void OnMoreLower() { catalogueCommands_->More(1); }
  void BuildConfigurationMenu() { configurations_->BuildMenu(); }
  void SaveConfiguration() { configurations_->Save(); }
  void DeleteConfigurations() { configurations_->Delete(); }
  void RestoreConfiguration(int id) { configurations_->Restore(id); }

  // The converter's state: what the window shows and stores.
  const Converter& converter() const { return converter_; }
  Converter& converter() { return converter_; }
  // The settings with the converter's state as the window would store it now.
  Settings Snapshot() const;

  // --- The window's own steps ----------------------------------------------
  ConvertDirection direction() const { return converter_.direction(); }
  void OnDirection();
  void OnSelchangeUpperPrefix();
  void OnSelchangeLowerPrefix();
  // Converts with the current direction: reads the source field, writes the
  // target field, shows the warning.
  void Recalculate();
  WarningCode warningCode() const { return warning_->code(); }
  // Option commands by identifier (32772 ... 32791).
  void ToggleOption(int commandId) { menu_->ToggleOption(commandId); }
  // Runs a menu command by identifier, as choosing it does.
  void RunCommand(int commandId) { menu_->Run(commandId); }
  QAction* action(int commandId) const { return menu_->Action(commandId); }
  // The tooltip text of a control ("" for none).
  std::string ToolTipText(const QWidget* control) const { return input_->ToolTipText(control); }

  // Starts watching the clipboard and minimises at start when asked; the
  // window's first paint runs it once.
  void OnFirstPaint();

  // What a later start asked for: show, a conversion or a search.
  void OnCopyMessage(const query::CopyMessage& message);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Enter and Esc never end the window.
  void reject() override {}
  void accept() override {}

 private:
  // The warning item's command: the details of the last warning, or the search.
  void ShowProblemDetails();
  void OnClipboardButton();
  // Tray icon clicks and minimising.
  void OnTrayClick(ui::TrayButton button);
  // Whether minimising hides the window into the tray.
  bool HidesIntoTray() const;
  void MinimizeWindow();
  // A later start asked this copy to come back: shown and restored.
  void ShowAndRestore();

  void OnInitDialog();
  // The menu's commands, connected to its items.
  void SetupMenu();
  void SetupControls();
  void OnSi(int row);
  void OnSelchangeMeasure(int row);
  // Converts, then shows the converter's measure of a row: its prefix list,
  // typing limit and reference-level field.
  void ShowRowMeasure(int row);
  // The precision's label, converting nothing.
  void ShowPrecision(int position);
  void OnChangeLevel(int row);
  void OnPrecisionDraw(int position);
  void ShowDirection();
  void StoreCloseState();

  Catalogue& catalogue_;
  Settings& settings_;
  Services services_;
  std::unique_ptr<Ui::CMeasureDlg> ui_;
  std::unique_ptr<WarningItem> warning_;
  Converter converter_;
  std::unique_ptr<ui::ConverterView> view_;
  bool firstPaint_ = true;
  // A stored place was taken: checked again with the frame at the first paint.
  bool placeByFrame_ = false;
  bool watchingClipboard_ = false;
  std::unique_ptr<ConfigurationCommands> configurations_;
  std::unique_ptr<CatalogueCommands> catalogueCommands_;
  std::unique_ptr<ProgramCommands> programs_;
  std::unique_ptr<MenuCommands> menu_;
  WindowInput* input_ = nullptr;  // a child of the window
  std::unique_ptr<ClipboardConversion> clipboardConversion_;
};

}  // namespace measure
