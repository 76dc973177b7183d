// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/configuration_commands.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "res/resource.h"
#include "settings/configurations.h"
#include "settings/settings_values.h"
#include "text/utf8.h"
#include "ui/dialogs/config_dlgs.h"
#include "ui/dialogs/shown_names.h"
#include "ui/measure_dlg.h"
#include "ui/ui_text.h"

namespace measure {

namespace {

// The list positions searched for a stored text that no longer fits its position.
constexpr int kLastSearchedPosition = 300;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The program file's name without its extension.
std::string ProgramTitle() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

// The item of a list stored as a position and the text it showed: the
// position when it still shows the text, else the first of positions 0 to
// 300 that does. Not found: the stored position (or the first) all the same,
// so that the window keeps a quantity and measures to work with; "" for an
// empty list.
struct StoredItem {
  std::string text;
  bool found = false;
};
StoredItem FindStoredItem(const std::vector<std::string_view>& items, int position, const std::string& text) {
  const int count = static_cast<int>(items.size());
  const auto at = [&](int i) { return std::string(items[static_cast<std::size_t>(i)]); };
  // An empty text is what a list without selection shows.
  if (position >= 0 && position < count ? items[static_cast<std::size_t>(position)] == text : text.empty())
    return {position >= 0 && position < count ? at(position) : std::string(), true};
  for (int i = 0; i <= kLastSearchedPosition && i < count; ++i) {
    if (items[static_cast<std::size_t>(i)] == text) return {at(i), true};
  }
  if (position >= 0 && position < count) return {at(position), false};
  return {count > 0 ? at(0) : std::string(), false};
}

}  // namespace

namespace {

void ShowError(CMeasureDlg& window, const std::string& caption, const std::string& text) {
  window.prompts().Message(&window, caption, text);
}

void ShowFileError(CMeasureDlg& window, const ConfigStatus& status) {
  ShowError(window, measure::ui::UiText("measure", "Ошибка"), ShownConfigurationMessage(status.message));
}

void DefaultSavPath(Settings& settings) {
  if (settings.savPath.empty()) settings.savPath = DefaultConfigurationsPath().string();
}

QAction* Placeholder(QMenu* menu, const std::string& text) {
  auto* item = new QAction(QString::fromStdString(text), menu);
  item->setData(res::ID_CONFIG_FIRST);
  item->setEnabled(false);
  const QList<QAction*> actions = menu->actions();
  menu->insertAction(actions.isEmpty() ? nullptr : actions.front(), item);
  return item;
}

// With no configurations file there is nothing to add to: the user chooses
// where to create one (Measure.csf in the data folder by default). False when
// the user cancels or the file cannot be created.
bool ChooseNewConfigurationsFile(CMeasureDlg& window) {
  Settings& settings = window.settings();
  const std::filesystem::path defaultPath = DefaultConfigurationsPath();
  std::error_code ignored;
  std::filesystem::create_directories(defaultPath.parent_path(), ignored);
  const std::string chosen = window.prompts().SaveFileName(
      &window,
      {measure::ui::UiText("measure", "Создание файла конфигураций"), defaultPath.parent_path().string(),
       measure::ui::UiText("measure", "Файл сохраненных настроек (Measure.csf)"), kConfigurationsFileName});
  if (chosen.empty()) return false;
  // A longer path would not be read back at the next start.
  if (CountCharacters(chosen) > StoredValueNamed("savpath").limit) {
    ShowError(window, measure::ui::UiText("measure", "Ошибка"),
              measure::ui::UiText("measure", "Путь к файлу конфигураций длиннее ") +
                  std::to_string(StoredValueNamed("savpath").limit) +
                  measure::ui::UiText("measure", " символов:\n") + chosen);
    return false;
  }
  settings.savPath = chosen;
  // An existing file chosen here is used as it is; only a new one is created.
  if (!std::filesystem::exists(chosen, ignored)) {
    const ConfigStatus created = CreateEmptyConfigurations(chosen);
    if (!created) {
      ShowFileError(window, created);
      return false;
    }
  }
  return true;
}

}  // namespace

ConfigurationCommands::ConfigurationCommands(CMeasureDlg& window) : window_(window) {}

void ConfigurationCommands::BuildMenu() {
  QMenu* menu = window_.configurationMenu();
  for (QAction* a : menu->actions()) {
    const int id = a->data().toInt();
    // Every item a rebuild may have listed goes, also beyond the fiftieth,
    // so that a long list is never shown twice.
    if (!a->isSeparator() && id >= res::ID_CONFIG_FIRST && id <= res::ID_CONFIG_LAST) {
      menu->removeAction(a);
      delete a;
    }
  }
  DefaultSavPath(window_.settings());
  QAction* remove = window_.action(res::ID_CONFIG_DELETE);

  const auto header = ReadHeader(window_.settings().savPath);
  if (header.status.fault == ConfigFault::CannotOpen) {
    if (remove) remove->setEnabled(false);
    Placeholder(menu, measure::ui::UiText("measure", "(не найден файл конфигураций)"));
    return;
  }
  if (remove) remove->setEnabled(true);
  if (!header) {
    ShowFileError(window_, header.status);
    return;
  }
  if (header.value.recordCount <= 0) {
    if (remove) remove->setEnabled(false);
    Placeholder(menu, measure::ui::UiText("measure", "(нет сохраненных конфигураций)"));
    return;
  }
  if (header.value.formatVersion != kConfigurationsFormatVersion) return;

  const auto names = ListNames(window_.settings().savPath);
  // Items inserted before a damaged record stay.
  // Restore commands end at 655; later records are reached only by the removal dialog.
  const std::size_t listed =
      std::min<std::size_t>(names.value.size(), res::ID_CONFIG_LAST - res::ID_CONFIG_FIRST + 1);
  for (std::size_t i = 0; i < listed; ++i) {
    const int position = static_cast<int>(i);
    QString text = QString::number(position + 1) + QStringLiteral(")   ") + Q(names.value[i]);
    // A "&" in a name is shown as typed, not taken as a shortcut mark.
    text.replace(QStringLiteral("&"), QStringLiteral("&&"));
    auto* item = new QAction(text, menu);
    item->setData(res::ID_CONFIG_FIRST + position);
    const QList<QAction*> actions = menu->actions();
    menu->insertAction(position < actions.size() ? actions[position] : nullptr, item);
  }
  if (!names) ShowFileError(window_, names.status);
}

void ConfigurationCommands::Save() {
  DefaultSavPath(window_.settings());
  BuildMenu();

  if (ReadHeader(window_.settings().savPath).status.fault == ConfigFault::CannotOpen) {
    if (!ChooseNewConfigurationsFile(window_)) return;
    BuildMenu();
  }

  std::string& name = lastName_;
  auto askName = [&] {
    CConfigNameDlg prompt(name, &window_);
    return window_.prompts().Run(prompt) == QDialog::Accepted;
  };
  if (!askName()) return;

  // The record but its name, which the prompt may still change.
  ConfigurationRecord record;
  const Settings state = window_.Snapshot();
  const Converter& converter = window_.converter();
  record.quantityIndex = state.quantityIndex;
  record.measure1Index = converter.row(0).item;
  record.measure2Index = converter.row(1).item;
  record.prefix1 = converter.row(0).chosenPrefix;
  record.prefix2 = converter.row(1).chosenPrefix;
  record.autoDirection = window_.settings().autoDirection ? 1 : 0;
  record.autoPrefix = window_.settings().autoPrefix ? 1 : 0;
  record.signDigits = converter.digits();
  record.quantityText = converter.quantity() != nullptr ? converter.quantity()->name : std::string();
  record.measure1Text = converter.row(0).measure;
  record.measure2Text = converter.row(1).measure;
  record.nullLevel1 = converter.level(0);
  record.nullLevel2 = converter.level(1);
  CaptureCatalogueFlags(window_.catalogue(), record);

  // The name is checked where the record is added, in one read of the file
  // under its lock, so that a copy saving meanwhile cannot slip in between.
  for (;;) {
    if (name.empty()) {
      if (!askName()) return;
      continue;
    }
    record.configName = name;
    bool nameChecked = false;
    const ConfigStatus appended = AppendNewRecord(window_.settings().savPath, record, nameChecked);
    if (appended.fault == ConfigFault::NameTaken) {
      ShowError(window_, measure::ui::UiText("measure", "Ошибка"),
                measure::ui::UiText("measure", "Конфигурация с таким именем уже существует"));
      if (!askName()) return;
      continue;
    }
    if (appended.fault == ConfigFault::WrongFormatVersion) {
      ShowError(window_, measure::ui::UiText("measure", "Ошибка"),
                measure::ui::UiText("measure", "Неверная версия файла"));
      return;
    }
    if (!appended) ShowFileError(window_, appended);
    // A file whose names cannot be read has nothing new to list.
    if (!nameChecked) return;
    break;
  }
  BuildMenu();
}

void ConfigurationCommands::Delete() {
  DefaultSavPath(window_.settings());
  CConfigDeleteDlg dialog(window_.settings().savPath, window_.prompts(), &window_);
  window_.prompts().Run(dialog);
  BuildMenu();
}

void ConfigurationCommands::Restore(int id) {
  DefaultSavPath(window_.settings());
  if (ReadHeader(window_.settings().savPath).status.fault == ConfigFault::CannotOpen) {
    BuildMenu();
    return;
  }
  const auto read = ReadRecord(window_.settings().savPath, id - res::ID_CONFIG_FIRST);
  if (!read) {
    ShowFileError(window_, read.status);
    return;
  }
  const ConfigurationRecord& record = read.value;

  Catalogue& catalogue = window_.catalogue();
  ApplyCatalogueFlags(record, catalogue);
  // The items are those the lists will show: the offered quantities in the
  // list's order, the usable measures of the quantity found.
  window_.RebuildQuantityList();
  std::vector<std::string_view> items = window_.QuantityKeys();
  const StoredItem quantity = FindStoredItem(items, record.quantityIndex, record.quantityText);
  if (!quantity.found)
    ShowError(window_, measure::ui::UiText("measure", "Ошибка"),
              measure::ui::UiText("measure", "Невозможно восстановить параметры!"));
  items.clear();
  if (const QuantityEntry* q = catalogue.FindQuantity(quantity.text)) {
    for (const UsableMeasure& m : catalogue.UsableMeasures(*q)) items.push_back(m.name);
  }
  CMeasureDlg::Selection selection{quantity.text, {}, std::array<int, 2>{record.prefix1, record.prefix2}};
  const StoredItem measures[2] = {FindStoredItem(items, record.measure1Index, record.measure1Text),
                                  FindStoredItem(items, record.measure2Index, record.measure2Text)};
  const QuantityEntry* shown = catalogue.FindQuantity(quantity.text);
  for (std::size_t row : {0u, 1u}) {
    if (!measures[row].found)
      ShowError(window_, ProgramTitle(), measure::ui::UiText("measure", "Ошибка в конфигурации!"));
    // The stored name, read once: "" shows no measure, a name the quantity
    // lacks keeps the row's remembered one.
    const std::string& name = measures[row].text;
    const MeasureEntry* m =
        shown != nullptr && !name.empty() ? Catalogue::FindMeasure(*shown, name) : nullptr;
    if (name.empty())
      selection.measures[row] = MeasureId{};
    else if (m != nullptr)
      selection.measures[row] = catalogue.IdOf(*m);
  }
  window_.ShowSelection(selection);

  // The fields' own change handlers take the reference levels over.
  window_.TypeLevel(0, FormatSignificant(record.nullLevel1, 8));
  window_.TypeLevel(1, FormatSignificant(record.nullLevel2, 8));

  window_.settings().autoDirection = record.autoDirection != 0;
  window_.settings().autoPrefix = record.autoPrefix != 0;
  window_.UpdateOptionMarks();

  window_.SetDigits(record.signDigits);
}

}  // namespace measure
