// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's steps that open the catalogue dialogs: search, database
// selection, the "»" buttons and the saved configurations.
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
#include "ui/dialogs/database_dlg.h"
#include "ui/dialogs/search_dlg.h"
#include "ui/measure_dlg.h"

namespace measure {

namespace {

// The list positions searched for a stored text that no longer fits its position.
constexpr int kLastSearchedPosition = 300;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The program file's name without its extension.
std::string ProgramTitle() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

// Selects a position without running the list's handlers, then checks the
// text it shows; when that differs, positions 0 to 300 are tried in turn.
// False when no position shows the text.
bool SelectCheckingText(QComboBox* list, int position, const std::string& text) {
  const QSignalBlocker blocker(list);
  const QString wanted = Q(text);
  list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
  if (list->currentText() == wanted) return true;
  for (int i = 0; i <= kLastSearchedPosition && i < list->count(); ++i) {
    list->setCurrentIndex(i);
    if (list->currentText() == wanted) return true;
  }
  // Not found: the stored position (or the first) stays selected, so that the
  // window keeps a quantity and measures to work with.
  list->setCurrentIndex(position >= 0 && position < list->count() ? position : (list->count() > 0 ? 0 : -1));
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Search and database selection

namespace {

// The chosen measure is offered for switching on until it can be used or
// the user declines.
bool OfferToSwitchOn(CMeasureDlg& window, QuantityEntry& quantity, const MeasureEntry& measure) {
  Catalogue& catalogue = window.catalogue();
  while (!catalogue.IsUsable(measure) || !quantity.useable) {
    catalogue.BeginPendingSystems();
    CDatabaseMessageDlg message(catalogue, quantity, measure.systems, &window);
    if (window.ExecDialog(message) != QDialog::Accepted) return false;
    catalogue.CommitPendingSystems();
  }
  return true;
}

}  // namespace

void CMeasureDlg::OnSearch() { OnSearch(std::string()); }

void CMeasureDlg::OnSearch(const std::string& filter) {
  catalogue_.BeginPendingSystems();
  CSearchDlg search(catalogue_, settings_, SearchMode{}, prompts(), this);
  if (!filter.empty()) search.SetFilter(filter);
  if (ExecDialog(search) != QDialog::Accepted) return;
  const SearchResult result = search.Result();
  if (result.name.empty()) return;
  QuantityEntry* quantity = catalogue_.FindQuantity(result.quantityName);
  if (quantity == nullptr) return;
  const MeasureEntry* measure = Catalogue::FindMeasure(*quantity, result.name);
  if (measure == nullptr) return;
  if (!OfferToSwitchOn(*this, *quantity, *measure)) return;

  RebuildQuantityList();
  SelectQuantityByName(quantity->name);
  OnSelchangeQuantity();
  SelectMeasureByName(0, measure->name);
  OnSelchangeUpperMeasure();
  OnSelchangeLowerMeasure();
}

bool CMeasureDlg::ShowConversion(const query::ConversionRequest& request) {
  QuantityEntry* quantity = catalogue_.FindQuantity(request.quantity);
  if (quantity == nullptr) return false;
  const MeasureEntry* from = Catalogue::FindMeasure(*quantity, request.from);
  const MeasureEntry* to = Catalogue::FindMeasure(*quantity, request.to);
  if (from == nullptr || to == nullptr) return false;
  if (!OfferToSwitchOn(*this, *quantity, *from) || !OfferToSwitchOn(*this, *quantity, *to)) return false;

  RebuildQuantityList();
  if (!SelectQuantityByName(quantity->name)) return false;
  OnSelchangeQuantity();
  SelectMeasureByName(0, from->name);
  SelectMeasureByName(1, to->name);
  upperPrefixList()->setCurrentIndex(request.fromPrefix);
  lowerPrefixList()->setCurrentIndex(request.toPrefix);
  settings().prefix1 = request.fromPrefix;
  settings().prefix2 = request.toPrefix;
  OnSelchangeUpperMeasure();
  OnSelchangeLowerMeasure();
  // The value goes into the upper row and is converted downwards.
  if (direction() != ConvertDirection::Down) OnDirection();
  upperValue()->setText(QString::fromStdString(request.value));
  Recalculate();
  return true;
}

void CMeasureDlg::OnDatabase() {
  bool cancelAllowed = true;
  for (;;) {
    catalogue_.BeginPendingEdit();
    CDatabaseDlg database(catalogue_, cancelAllowed, prompts(), this);
    if (ExecDialog(database) != QDialog::Accepted) {
      if (cancelAllowed) return;
      // Nothing is offered any more: the window must not be left without
      // quantities, so the dialog comes back however it was closed.
      continue;
    }
    catalogue_.CommitPendingSystems();
    catalogue_.CommitPendingQuantities();
    RebuildQuantityList();
    if (quantityList()->count() == 0) {
      cancelAllowed = false;
      continue;
    }
    quantityList()->setCurrentIndex(0);
    // The quantity selection restores the quantity's remembered measures and
    // runs both measure selections.
    OnSelchangeQuantity();
    return;
  }
}

namespace {

void MoreAboutMeasure(CMeasureDlg& window, int row) {
  QComboBox* measures = row == 0 ? window.upperMeasureList() : window.lowerMeasureList();
  SearchMode mode{true, window.quantityList()->currentText().toStdString(),
                  measures->currentText().toStdString()};
  CSearchDlg search(window.catalogue(), window.settings(), mode, window.prompts(), &window);
  if (window.ExecDialog(search) != QDialog::Accepted) return;
  const SearchResult result = search.Result();
  if (result.name.empty() || result.quantityName.empty()) return;
  window.SelectQuantityByName(result.quantityName);
  window.OnSelchangeQuantity();
  window.SelectMeasureByName(row, result.name);
  window.OnSelchangeUpperMeasure();
  window.OnSelchangeLowerMeasure();
}

}  // namespace

void CMeasureDlg::OnMoreUpper() { MoreAboutMeasure(*this, 0); }

void CMeasureDlg::OnMoreLower() { MoreAboutMeasure(*this, 1); }

// ---------------------------------------------------------------------------
// Saved configurations

namespace {

void ShowError(CMeasureDlg& window, const std::string& caption, const std::string& text) {
  window.prompts().Message(&window, caption, text);
}

void ShowFileError(CMeasureDlg& window, const ConfigStatus& status) {
  ShowError(window, "Ошибка", status.message);
}

void DefaultSavPath(Settings& settings) {
  if (settings.savPath.empty()) settings.savPath = DefaultConfigurationsPath().string();
}

QAction* Placeholder(QMenu* menu, const char* text) {
  auto* item = new QAction(QString::fromUtf8(text), menu);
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
      &window, {"Создание файла конфигураций", defaultPath.parent_path().string(),
                "Файл сохраненных настроек (Measure.csf)", kConfigurationsFileName});
  if (chosen.empty()) return false;
  // A longer path would not be read back at the next start.
  if (CountCharacters(chosen) > StoredValueNamed("savpath").limit) {
    ShowError(window, "Ошибка",
              "Путь к файлу конфигураций длиннее " + std::to_string(StoredValueNamed("savpath").limit) +
                  " символов:\n" + chosen);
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

void CMeasureDlg::BuildConfigurationMenu() {
  QMenu* menu = configurationMenu();
  for (QAction* a : menu->actions()) {
    const int id = a->data().toInt();
    // Every item a rebuild may have listed goes, also beyond the fiftieth,
    // so that a long list is never shown twice.
    if (!a->isSeparator() && id >= res::ID_CONFIG_FIRST && id <= res::ID_CONFIG_LAST) {
      menu->removeAction(a);
      delete a;
    }
  }
  DefaultSavPath(settings_);
  QAction* remove = action(res::ID_CONFIG_DELETE);

  const auto header = ReadHeader(settings_.savPath);
  if (header.status.fault == ConfigFault::CannotOpen) {
    if (remove) remove->setEnabled(false);
    Placeholder(menu, "(не найден файл конфигураций)");
    return;
  }
  if (remove) remove->setEnabled(true);
  if (!header) {
    ShowFileError(*this, header.status);
    return;
  }
  if (header.value.recordCount <= 0) {
    if (remove) remove->setEnabled(false);
    Placeholder(menu, "(нет сохраненных конфигураций)");
    return;
  }
  if (header.value.formatVersion != kConfigurationsFormatVersion) return;

  const auto names = ListNames(settings_.savPath);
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
  if (!names) ShowFileError(*this, names.status);
}

void CMeasureDlg::SaveConfiguration() {
  DefaultSavPath(settings_);
  BuildConfigurationMenu();

  if (ReadHeader(settings_.savPath).status.fault == ConfigFault::CannotOpen) {
    if (!ChooseNewConfigurationsFile(*this)) return;
    BuildConfigurationMenu();
  }

  std::string& name = lastConfigName_;
  auto askName = [&] {
    CConfigNameDlg prompt(name, this);
    return ExecDialog(prompt) == QDialog::Accepted;
  };
  if (!askName()) return;

  ConfigurationsHeader header;
  for (;;) {
    if (name.empty()) {
      if (!askName()) return;
      continue;
    }
    const auto read = ReadHeader(settings_.savPath);
    if (!read) {
      ShowFileError(*this, read.status);
      return;
    }
    header = read.value;
    if (header.recordCount != 0 && header.formatVersion != kConfigurationsFormatVersion) {
      ShowError(*this, "Ошибка", "Неверная версия файла");
      return;
    }
    const auto exists = ContainsName(settings_.savPath, name);
    if (!exists) {
      ShowFileError(*this, exists.status);
      return;
    }
    if (!exists.value) break;
    ShowError(*this, "Ошибка", "Конфигурация с таким именем уже существует");
    if (!askName()) return;
  }

  ConfigurationRecord record;
  record.configName = name;
  record.quantityIndex = settings_.quantityIndex;
  record.measure1Index = upperMeasureList()->currentIndex();
  record.measure2Index = lowerMeasureList()->currentIndex();
  record.prefix1 = settings_.prefix1;
  record.prefix2 = settings_.prefix2;
  record.autoDirection = settings_.autoDirection ? 1 : 0;
  record.autoPrefix = settings_.autoPrefix ? 1 : 0;
  record.signDigits = settings_.signDigits;
  record.quantityText = quantityList()->currentText().toStdString();
  record.measure1Text = upperMeasureList()->currentText().toStdString();
  record.measure2Text = lowerMeasureList()->currentText().toStdString();
  record.nullLevel1 = settings_.nullLevel1;
  record.nullLevel2 = settings_.nullLevel2;
  CaptureCatalogueFlags(catalogue_, record);

  const ConfigStatus appended = AppendRecord(settings_.savPath, record);
  if (!appended) ShowFileError(*this, appended);
  BuildConfigurationMenu();
}

void CMeasureDlg::DeleteConfigurations() {
  DefaultSavPath(settings_);
  CConfigDeleteDlg dialog(settings_.savPath, prompts(), this);
  ExecDialog(dialog);
  BuildConfigurationMenu();
}

void CMeasureDlg::RestoreConfiguration(int id) {
  DefaultSavPath(settings_);
  if (ReadHeader(settings_.savPath).status.fault == ConfigFault::CannotOpen) {
    BuildConfigurationMenu();
    return;
  }
  const auto read = ReadRecord(settings_.savPath, id - res::ID_CONFIG_FIRST);
  if (!read) {
    ShowFileError(*this, read.status);
    return;
  }
  const ConfigurationRecord& record = read.value;

  quantityList()->clear();
  ApplyCatalogueFlags(record, catalogue_);
  RebuildQuantityList();
  if (!SelectCheckingText(quantityList(), record.quantityIndex, record.quantityText)) {
    ShowError(*this, "Ошибка", "Невозможно восстановить параметры!");
  }
  OnSelchangeQuantity();

  if (!SelectCheckingText(upperMeasureList(), record.measure1Index, record.measure1Text)) {
    ShowError(*this, ProgramTitle(), "Ошибка в конфигурации!");
  }
  if (!SelectCheckingText(lowerMeasureList(), record.measure2Index, record.measure2Text)) {
    ShowError(*this, ProgramTitle(), "Ошибка в конфигурации!");
  }

  settings_.prefix1 = record.prefix1;
  settings_.prefix2 = record.prefix2;
  for (QComboBox* prefixes : {upperPrefixList(), lowerPrefixList()}) {
    const int stored = prefixes == upperPrefixList() ? record.prefix1 : record.prefix2;
    const QSignalBlocker blocker(prefixes);
    prefixes->setCurrentIndex(stored >= 0 && stored < prefixes->count() ? stored : -1);
  }
  OnSelchangeUpperMeasure();
  OnSelchangeLowerMeasure();

  // The fields' own change handlers take the reference levels over.
  upperNullLevel()->setText(Q(FormatSignificant(record.nullLevel1, 8)));
  lowerNullLevel()->setText(Q(FormatSignificant(record.nullLevel2, 8)));

  settings_.autoDirection = record.autoDirection != 0;
  settings_.autoPrefix = record.autoPrefix != 0;
  UpdateOptionMarks();

  settings_.signDigits = record.signDigits;
  precisionSlider()->setValue(record.signDigits);
  precisionSlider()->update();
}

}  // namespace measure
