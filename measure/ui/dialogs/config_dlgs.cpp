// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/config_dlgs.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <algorithm>

#include "settings/configurations.h"
#include "ui/dialogs/shown_names.h"
#include "ui_config_delete.h"
#include "ui_config_name.h"

namespace measure {

CConfigNameDlg::CConfigNameDlg(std::string& lastConfigName, QWidget* parent)
    : QDialog(parent), lastConfigName_(lastConfigName), ui_(std::make_unique<Ui::ConfigNameDlg>()) {
  ui_->setupUi(this);
  // The prompt has no close box: it ends with OK or Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Wide enough for the whole title: a window manager cuts it to the
  // window's width, and its title font is often bold.
  QFont titleFont = font();
  titleFont.setBold(true);
  const int titleWidth =
      QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 10 * fontMetrics().height();
  setMinimumWidth(std::max(minimumSizeHint().width(), titleWidth));
  ui_->IDC_CONFIG_NAME->setText(QString::fromStdString(lastConfigName_));
  ui_->IDC_CONFIG_NAME->setFocus();
  connect(ui_->IDOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->IDCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

CConfigNameDlg::~CConfigNameDlg() = default;

// The text is stored before the base class ends the dialog, so a caller that sees Accepted already
// has the new name. An empty name is passed on as well.
void CConfigNameDlg::accept() {
  lastConfigName_ = ui_->IDC_CONFIG_NAME->text().toStdString();
  QDialog::accept();
}

CConfigDeleteDlg::CConfigDeleteDlg(std::filesystem::path file, ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      file_(std::move(file)),
      prompts_(prompts),
      ui_(std::make_unique<Ui::ConfigDeleteDlg>()) {
  ui_->setupUi(this);
  // Each removal is written to the file at once, which leaves nothing for Cancel to take back.
  ui_->IDCANCEL->hide();
  QTreeWidget* list = ui_->IDC_CONFIG_LIST;
  list->header()->setStretchLastSection(false);
  connect(ui_->IDOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->IDC_CONFIG_REMOVE, &QPushButton::clicked, this, &CConfigDeleteDlg::OnRemove);
  Fill();
}

CConfigDeleteDlg::~CConfigDeleteDlg() = default;

void CConfigDeleteDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // One column as wide as the list less 20 pixels, once the list has its size.
  QTreeWidget* list = ui_->IDC_CONFIG_LIST;
  list->setColumnWidth(0, list->width() - 20);
}

void CConfigDeleteDlg::Fill() {
  QTreeWidget* list = ui_->IDC_CONFIG_LIST;
  list->clear();
  const auto header = ReadHeader(file_);
  if (!header) {
    prompts_.Message(this, QCoreApplication::translate("measure", "Ошибка").toStdString(),
                     ShownConfigurationMessage(header.status.message));
    return;
  }
  if (header.value.formatVersion != kConfigurationsFormatVersion) return;
  const auto names = ListNames(file_);
  // An item's position is its record number: the list is not sorted.
  for (const std::string& name : names.value)
    new QTreeWidgetItem(list, QStringList{QString::fromStdString(name)});
  if (!names)
    prompts_.Message(this, QCoreApplication::translate("measure", "Ошибка").toStdString(),
                     ShownConfigurationMessage(names.status.message));
}

void CConfigDeleteDlg::OnRemove() {
  QTreeWidget* list = ui_->IDC_CONFIG_LIST;
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  if (!selected.isEmpty()) {
    const ConfigStatus status = RemoveRecord(file_, list->indexOfTopLevelItem(selected.front()));
    if (!status)
      prompts_.Message(this, QCoreApplication::translate("measure", "Ошибка").toStdString(),
                       ShownConfigurationMessage(status.message));
  }
  Fill();
}

}  // namespace measure
