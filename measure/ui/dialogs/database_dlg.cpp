// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/database_dlg.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <numeric>

#include "text/fold.h"
#include "ui/dialogs/shown_names.h"
#include "ui_database.h"
#include "ui_database_message.h"

namespace measure {

namespace {
// Shows the catalogue's quantities and systems as check boxes and writes the user's changes back
// to its flags. Rows are sorted by name, so each item carries its entry's catalogue index under
// this role, and the handlers find the entry by that index, not by the row. Boxes start from the
// flags in force (useable, enabled), while changes to them go to the pending ones. In the larger
// dialog a change of systems also refreshes the usable counts and boxes of the quantities. The
// smaller dialog lists just the systems whose letters it is given, and its glyph switches the
// quantity directly.
constexpr int kIndexRole = Qt::UserRole + 1;

// Row indexes ordered by name, ignoring case.
template <typename Rows>
std::vector<int> CaselessOrder(const Rows& rows) {
  std::vector<int> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  // The keys are built once per row, so the sort compares ready strings and does not fold names
  // again at each comparison.
  std::vector<std::u32string> keys;
  keys.reserve(rows.size());
  for (const auto& r : rows) keys.push_back(CaselessSortKey(r.name));
  // The sort moves indexes and leaves the rows alone. For the names "b", "A", "a" the keys of rows
  // 1 and 2 are equal, so they keep their order and the result is 1, 2, 0.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
  });
  return order;
}

Qt::CheckState StateOf(bool on) { return on ? Qt::Checked : Qt::Unchecked; }
}  // namespace

QString CountText(int count) { return count == 0 ? QStringLiteral("-") : QString::number(count); }

CDatabaseDlg::CDatabaseDlg(Catalogue& catalogue, bool cancelAllowed, ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      catalogue_(catalogue),
      cancelAllowed_(cancelAllowed),
      prompts_(prompts),
      ui_(std::make_unique<Ui::DatabaseDlg>()) {
  ui_->setupUi(this);
  setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  ui_->IDC_DB_QUANTITIES->header()->setSectionsClickable(false);
  ui_->IDC_DB_SYSTEMS->header()->setSectionsClickable(false);
  // A stretched last section would override the column widths that showEvent sets.
  ui_->IDC_DB_QUANTITIES->header()->setStretchLastSection(false);
  ui_->IDC_DB_SYSTEMS->header()->setStretchLastSection(false);
  connect(ui_->IDC_DB_QUANTITIES, &QTreeWidget::itemChanged, this, [this] { OnQuantityChanged(); });
  connect(ui_->IDC_DB_SYSTEMS, &QTreeWidget::itemChanged, this, [this] { OnSystemChanged(); });
  connect(ui_->IDC_DB_QUANTITIES_ALL, &QPushButton::clicked, this,
          [this] { CheckAll(ui_->IDC_DB_QUANTITIES, true); });
  connect(ui_->IDC_DB_QUANTITIES_NONE, &QPushButton::clicked, this,
          [this] { CheckAll(ui_->IDC_DB_QUANTITIES, false); });
  connect(ui_->IDC_DB_SYSTEMS_ALL, &QPushButton::clicked, this,
          [this] { CheckAll(ui_->IDC_DB_SYSTEMS, true); });
  connect(ui_->IDC_DB_SYSTEMS_NONE, &QPushButton::clicked, this,
          [this] { CheckAll(ui_->IDC_DB_SYSTEMS, false); });
  connect(ui_->IDOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->IDCANCEL, &QPushButton::clicked, this, &QDialog::reject);
  // The handlers are already connected, so the items added here do emit itemChanged; filling_
  // makes the handlers ignore it.
  Fill();
}

CDatabaseDlg::~CDatabaseDlg() = default;

void CDatabaseDlg::reject() {
  if (cancelAllowed_) QDialog::reject();
}

void CDatabaseDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The widths are computed at the first show, when the lists have their size. Later shows leave
  // the columns as they are.
  if (widthsSet_) return;
  widthsSet_ = true;
  // Shares of the list's width, but never narrower than the column's title;
  // the counts keep their titles whole and the names give way first.
  QTreeWidget* quantities = ui_->IDC_DB_QUANTITIES;
  const int w = quantities->width();
  const auto title = [](QTreeWidget* list, int column) { return list->header()->sectionSizeHint(column); };
  const int counts[] = {std::max(static_cast<int>(w * 0.2), title(quantities, 1)),
                        std::max(static_cast<int>(w * 0.2), title(quantities, 2))};
  // With a list 400 wide, a viewport of 396 and short titles, the counts take 80 each, room is 236
  // and the name column gets 200. If the count titles need 120 and 90, room falls to 186 and the
  // name column shrinks to that, unless its own title is wider.
  const int room = quantities->viewport()->width() - counts[0] - counts[1];
  quantities->setColumnWidth(0, std::max(title(quantities, 0), std::min(static_cast<int>(w * 0.5), room)));
  quantities->setColumnWidth(1, counts[0]);
  quantities->setColumnWidth(2, counts[1]);
  QTreeWidget* systems = ui_->IDC_DB_SYSTEMS;
  systems->setColumnWidth(0, std::max(static_cast<int>(systems->width() * 0.9), title(systems, 0)));
}

// Items are added without clearing the lists first, so this is meant to run once per dialog. It
// runs in the constructor, so the messages below appear before the dialog does.
void CDatabaseDlg::Fill() {
  filling_ = true;
  // Letters that name no system are reported, once per letter, and ignored.
  for (const QuantityEntry& q : catalogue_.quantities) {
    for (const MeasureEntry& m : q.measures) {
      // A measure with two unknown letters gives the same box twice: its name as the caption, its
      // whole letter string as the text.
      for (std::size_t k = 0; k < UnknownSystemLetters(catalogue_, m).size(); ++k) {
        prompts_.Message(nullptr, std::string(m.name), std::string(m.systems));
      }
    }
  }
  QTreeWidget* quantities = ui_->IDC_DB_QUANTITIES;
  for (int i : CaselessOrder(catalogue_.quantities)) {
    const QuantityEntry& q = catalogue_.quantities[static_cast<std::size_t>(i)];
    auto* item = new QTreeWidgetItem(quantities);
    item->setText(0, ShownQuantityName(q));
    item->setText(1, CountText(Catalogue::CountMeasures(q)));
    item->setText(2, CountText(catalogue_.CountUsablePending(q)));
    item->setData(0, kIndexRole, i);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, StateOf(catalogue_.Of(q).useable));
  }
  QTreeWidget* systems = ui_->IDC_DB_SYSTEMS;
  for (int i : CaselessOrder(catalogue_.systems)) {
    const SystemEntry& s = catalogue_.systems[static_cast<std::size_t>(i)];
    auto* item = new QTreeWidgetItem(systems);
    item->setText(0, ShownSystemName(s));
    item->setData(0, kIndexRole, i);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, StateOf(catalogue_.Of(s).enabled));
  }
  filling_ = false;
  ui_->IDCANCEL->setEnabled(cancelAllowed_);
}

// The handler is not told which item changed, so it copies the boxes of the whole list. For the
// unchanged rows this normally writes the value already there. The stored index must still fit the
// catalogue, so quantities must not be added or removed while the dialog is open.
void CDatabaseDlg::OnQuantityChanged() {
  if (filling_) return;
  QTreeWidget* list = ui_->IDC_DB_QUANTITIES;
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = list->topLevelItem(r);
    catalogue_.Of(catalogue_.quantities.at(static_cast<std::size_t>(item->data(0, kIndexRole).toInt())))
        .pendingUseable = item->checkState(0) == Qt::Checked;
  }
}

void CDatabaseDlg::OnSystemChanged() {
  if (filling_) return;
  QTreeWidget* list = ui_->IDC_DB_SYSTEMS;
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = list->topLevelItem(r);
    catalogue_.Of(catalogue_.systems.at(static_cast<std::size_t>(item->data(0, kIndexRole).toInt())))
        .pendingEnabled = item->checkState(0) == Qt::Checked;
  }
  // The recount depends on the pending system flags, so it comes after the loop has written them.
  UpdateUsableCounts();
}

// Changing an item's text or box emits itemChanged, and filling_ is false here, so
// OnQuantityChanged can run in the middle of this loop and copy the boxes into the pending flags.
void CDatabaseDlg::UpdateUsableCounts() {
  QTreeWidget* list = ui_->IDC_DB_QUANTITIES;
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = list->topLevelItem(r);
    const QuantityEntry& q =
        catalogue_.quantities[static_cast<std::size_t>(item->data(0, kIndexRole).toInt())];
    item->setText(2, CountText(catalogue_.CountUsablePending(q)));
    item->setCheckState(0, StateOf(catalogue_.Of(q).pendingUseable));
  }
}

// The flags are written through itemChanged: a box that flips calls the list's handler, and one
// already in the wanted state emits nothing. If 3 of 10 systems are unchecked, checking the list
// runs OnSystemChanged, with its recount, 3 times.
void CDatabaseDlg::CheckAll(QTreeWidget* list, bool checked) {
  for (int r = 0; r < list->topLevelItemCount(); ++r)
    list->topLevelItem(r)->setCheckState(0, StateOf(checked));
}

// The quantity is held by reference, so the catalogue's entry must outlive the dialog.
CDatabaseMessageDlg::CDatabaseMessageDlg(Catalogue& catalogue, const QuantityEntry& quantity,
                                         std::string_view systems, QWidget* parent)
    : QDialog(parent),
      catalogue_(catalogue),
      quantity_(quantity),
      ui_(std::make_unique<Ui::DatabaseMessageDlg>()) {
  ui_->setupUi(this);
  filling_ = true;
  std::vector<SystemEntry> listed;
  std::vector<int> index;
  // The two vectors run in parallel: listed holds copies for sorting, index their places in the
  // catalogue. With catalogue letters S, C, E and systems "ES", index is 0, 2.
  for (std::size_t i = 0; i < catalogue_.systems.size(); ++i) {
    if (systems.find(catalogue_.systems[i].letter) != std::string::npos) {
      listed.push_back(catalogue_.systems[i]);
      index.push_back(static_cast<int>(i));
    }
  }
  for (int k : CaselessOrder(listed)) {
    const SystemEntry& s = listed[static_cast<std::size_t>(k)];
    auto* item = new QListWidgetItem(ShownSystemName(s), ui_->IDC_DBMSG_SYSTEMS);
    // Here k is a place in listed, not in the catalogue, and index translates it: in the example
    // above, k = 1 stores 2.
    item->setData(kIndexRole, index[static_cast<std::size_t>(k)]);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(StateOf(
        catalogue_.Of(catalogue_.systems.at(static_cast<std::size_t>(index[static_cast<std::size_t>(k)])))
            .enabled));
  }
  filling_ = false;
  ui_->IDC_DBMSG_QUANTITY->setText(ShownQuantityName(quantity_));
  QFont glyphFont = ui_->IDC_DBMSG_GLYPH->font();
  glyphFont.setPixelSize(20);
  ui_->IDC_DBMSG_GLYPH->setFont(glyphFont);
  // The glyph is switched by mouse presses caught in eventFilter, so the dialog watches the
  // widget's events.
  ui_->IDC_DBMSG_GLYPH->installEventFilter(this);
  DrawGlyph();
  connect(ui_->IDC_DBMSG_SYSTEMS, &QListWidget::itemChanged, this, [this] { OnItemChanged(); });
  connect(ui_->IDOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->IDCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

CDatabaseMessageDlg::~CDatabaseMessageDlg() = default;

void CDatabaseMessageDlg::DrawGlyph() {
  ui_->IDC_DBMSG_GLYPH->setText(catalogue_.Of(quantity_).useable ? QStringLiteral("☑") : QStringLiteral("☐"));
}

// Systems that are not in this list keep their pending flags. Cancel does not restore the flags
// written here; the caller learns of it from the dialog's result.
void CDatabaseMessageDlg::OnItemChanged() {
  if (filling_) return;
  QListWidget* list = ui_->IDC_DBMSG_SYSTEMS;
  for (int r = 0; r < list->count(); ++r) {
    QListWidgetItem* item = list->item(r);
    catalogue_.Of(catalogue_.systems.at(static_cast<std::size_t>(item->data(kIndexRole).toInt())))
        .pendingEnabled = item->checkState() == Qt::Checked;
  }
}

bool CDatabaseMessageDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->IDC_DBMSG_GLYPH && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The quantity's switch takes effect at once; Cancel does not undo it.
    bool& useable = catalogue_.Of(quantity_).useable;
    useable = !useable;
    DrawGlyph();
    // True ends the handling of the press here. Other events, and presses of other buttons, go on
    // to the base class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace measure
