// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/search_dlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "text/fold.h"
#include "text/utf8.h"
#include "ui/dialogs/shown_names.h"
#include "ui/dialogs/system_info_dlg.h"
#include "ui_loading.h"
#include "ui_search.h"

namespace measure {

namespace {
// Lets the user pick a measure: CSearchDlg shows the filtered catalogue rows through SearchModel
// and keeps the choice in result_. A change of the filter runs FillTable, which builds and sorts
// new rows, selects the first if there is one, and refreshes the summary, description and systems
// through RebuildDetails. Moving the current row refreshes them too, except during a fill, when
// loading_ holds that back. Column widths and the window's rectangle live in settings_ between
// openings: the constructor and RestoreGeometry read them, accept and reject write them back.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Stored as right and bottom in place of coordinates when the dialog closes maximised. With left
// and top at 0 it also fails the right > left test, so it can't be taken for a real rectangle.
constexpr int kMaximised = -1000;

// Where the dialog opens: the available part of its owner's screen.
QRect AvailableArea(const QWidget& dialog) {
  // A parent may be a widget inside a window, so its top-level window decides the screen. Without
  // a parent the dialog asks for its own.
  const QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : &dialog;
  const QScreen* screen = owner->screen();
  // The null rectangle is invalid, and RestoreGeometry then skips its limits.
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The room a window manager's frame takes around the dialog: known once it
// is shown, else the usual title bar and borders.
QSize FrameRoom(const QWidget& dialog) {
  // Before the first show the frame and the inside have the same geometry, so the difference is 0
  // by 0 and the estimate below is used.
  const QSize shown = dialog.frameGeometry().size() - dialog.geometry().size();
  if (shown.width() > 0 || shown.height() > 0) return shown;
  const int title = std::max(dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog),
                             dialog.fontMetrics().height() + 8);
  // With a title bar of 24 this gives 8 by 32. RestoreGeometry takes half the width, 4, as the
  // border at the left, right and bottom, and leaves 32 - 4 = 28 at the top.
  return QSize(8, title + 8);
}
}  // namespace

// The table is flat: Qt asks with a valid parent for the children of a cell, and there are none.
int SearchModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SearchModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kSearchColumnCount;
}

QVariant SearchModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const SearchRow& row = rows_[static_cast<std::size_t>(index.row())];
  // The names in the session's language; the other columns are the catalogue's symbols.
  if (index.column() == 0) return ShownMeasureName(*row.quantity, *row.measure);
  // The last column holds the quantity and is hidden in one-quantity mode. Only the columns
  // between it and the first go through Cell.
  if (index.column() == kSearchColumnCount - 1) return ShownQuantityName(*row.quantity);
  return Q(row.Cell(index.column()));
}

QVariant SearchModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // A title cut to its column's width shows whole as its tooltip.
  if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  // The macro only marks the titles for the translation tools. They are translated in the return
  // below at each request, so this static table can keep the source strings.
  static const char* const kTitles[kSearchColumnCount] = {
      QT_TRANSLATE_NOOP("measure::ui::SearchModel", "Мера"),
      QT_TRANSLATE_NOOP("measure::ui::SearchModel", "Сокращенное обозначение"),
      QT_TRANSLATE_NOOP("measure::ui::SearchModel", "Международное обозначение"),
      QT_TRANSLATE_NOOP("measure::ui::SearchModel", "Международное сокращенное обозначение"),
      QT_TRANSLATE_NOOP("measure::ui::SearchModel", "Величина")};
  if (section < 0 || section >= kSearchColumnCount) return {};
  return QCoreApplication::translate("measure::ui::SearchModel", kTitles[section]);
}

// A reset invalidates the view's indexes, so the selection is lost and the caller has to select a
// row again, as FillTable does.
void SearchModel::SetRows(std::vector<SearchRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void SearchModel::SortBy(int column) {
  // Must come before the rows move: on this signal views save their positions as persistent
  // indexes, which are collected just below.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Every row keeps its key (the filling index) while it moves; the
  // selection and the current row move with their rows.
  const QModelIndexList before = persistentIndexList();
  std::vector<int> keys;
  keys.reserve(static_cast<std::size_t>(before.size()));
  for (const QModelIndex& index : before) keys.push_back(rows_[static_cast<std::size_t>(index.row())].key);
  SortSearchRows(rows_, column, CatalogueInEnglish());
  // Maps a key to its row after the sort. If the selected row 5 has key 7 and the sort brings key
  // 7 to row 0, rowOfKey[7] is 0 and the selection's index moves from row 5 to row 0.
  std::vector<int> rowOfKey(rows_.size(), -1);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const auto key = static_cast<std::size_t>(rows_[r].key);
    // A negative key becomes a huge number in the cast, so this one comparison keeps out both ends
    // of the range.
    if (key < rowOfKey.size()) rowOfKey[key] = static_cast<int>(r);
  }
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype i = 0; i < before.size(); ++i) {
    const auto key = static_cast<std::size_t>(keys[static_cast<std::size_t>(i)]);
    const int row = key < rowOfKey.size() ? rowOfKey[key] : -1;
    // An invalid index tells Qt that the old one has no successor. The column is kept, since
    // sorting moves rows only.
    after.push_back(row < 0 ? QModelIndex() : index(row, before[i].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

CLoadingDlg::CLoadingDlg(QWidget* parent, int maximum, int showDelayMs)
    : parent_(parent), maximum_(maximum), showDelayMs_(showDelayMs) {
  // The delay counts from construction, so the object has to be created before the work it reports
  // on.
  timer_.start();
}

// Defined here because the header only forward-declares Ui::LoadingDlg, and unique_ptr needs the
// complete type to delete it.
CLoadingDlg::~CLoadingDlg() = default;

void CLoadingDlg::Step(const QString& what, int position) {
  if (!dialog_) {
    // Steps before the delay are dropped, not queued: the window first appears at the first step
    // after it, with that step's text and position.
    if (timer_.elapsed() < showDelayMs_) return;
    dialog_ = std::make_unique<QDialog>(parent_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui_ = std::make_unique<Ui::LoadingDlg>();
    ui_->setupUi(dialog_.get());
    // The bar's upper bound is a 16-bit number.
    ui_->IDC_LOADING_PROGRESS->setRange(0, std::min(maximum_, 65535));
    dialog_->show();
  }
  ui_->IDC_LOADING_LABEL->setText(
      QCoreApplication::translate("LoadingDlg", "Подождите, идет загрузка базы данных:"));
  ui_->IDC_LOADING_STEP->setText(what);
  ui_->IDC_LOADING_PROGRESS->setValue(std::min(position, 65535));
  // FillTable does not return to the event loop while it works, so the window is painted at once
  // instead of waiting for a paint event.
  dialog_->repaint();
}

CSearchDlg::CSearchDlg(const Catalogue& catalogue, Settings& settings, SearchMode mode, ui::Prompts& prompts,
                       QWidget* parent)
    : QDialog(parent),
      catalogue_(catalogue),
      settings_(settings),
      mode_(std::move(mode)),
      prompts_(prompts),
      ui_(std::make_unique<Ui::SearchDlg>()) {
  ui_->setupUi(this);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  ui_->IDC_SEARCH_INFO->setEnabled(false);

  QTableView* table = ui_->IDC_SEARCH_TABLE;
  // The model goes in first: the header has sections to size only with a model, and setModel
  // replaces the selection model that is connected to further down.
  table->setModel(&model_);
  QHeaderView* header = table->horizontalHeader();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(false);
  header->setStretchLastSection(false);
  // Narrow columns show the start of their titles.
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
  for (int c = 0; c < kSearchColumnCount - 1; ++c)
    table->setColumnWidth(c, settings_.searchColumnWidth[static_cast<std::size_t>(c)]);
  // In one-quantity mode the last column would repeat the same name in each row. Its stored width
  // is left alone for the next unrestricted search.
  if (mode_.restrictToQuantity) {
    table->setColumnHidden(kSearchColumnCount - 1, true);
  } else {
    table->setColumnWidth(kSearchColumnCount - 1, settings_.searchColumnWidth[kSearchColumnCount - 1]);
  }

  connect(header, &QHeaderView::sectionClicked, this, &CSearchDlg::OnHeaderClicked);
  connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    UpdateResult();
    // FillTable selects a row itself and rebuilds the details once at its end, so a row change
    // during a fill must not do it as well.
    if (!loading_) RebuildDetails();
  });
  connect(table, &QTableView::clicked, this, [this] { UpdateResult(); });
  connect(table, &QTableView::doubleClicked, this, [this] {
    UpdateResult();
    accept();
  });
  connect(ui_->IDC_SEARCH_FILTER, &QLineEdit::textChanged, this, [this] { FillTable(); });
  connect(ui_->IDC_SEARCH_SYSTEMS, &QListWidget::itemSelectionChanged, this,
          &CSearchDlg::OnMembershipSelection);
  connect(ui_->IDC_SEARCH_SYSTEMS, &QListWidget::itemDoubleClicked, this, [this] {
    // A double click follows the button's state, so it does nothing for a system without a
    // description.
    if (ui_->IDC_SEARCH_INFO->isEnabled()) OpenSystemInfo();
  });
  connect(ui_->IDC_SEARCH_INFO, &QPushButton::clicked, this, &CSearchDlg::OpenSystemInfo);
  // accept and reject are virtual, so these connections reach the overrides below, which save the
  // widths and the geometry.
  connect(ui_->IDOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->IDCANCEL, &QPushButton::clicked, this, &QDialog::reject);

  FillTable();
  ui_->IDC_SEARCH_FILTER->setFocus();
  if (mode_.restrictToQuantity) {
    // The names are compared by caseless key, so a difference in case does not matter. If no row
    // matches, the first row stays selected from FillTable.
    const std::u32string wanted = CaselessSortKey(mode_.currentMeasure);
    const auto& rows = model_.Rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (CaselessSortKey(rows[r].measure->name) == wanted) {
        SelectRow(static_cast<int>(r));
        break;
      }
    }
    const QuantityEntry* shown = catalogue_.FindQuantity(mode_.quantityName);
    setWindowTitle(shown != nullptr ? ShownQuantityName(*shown) : Q(mode_.quantityName));
    // Takes the focus back from the filter, so that the arrow keys start from the preselected
    // measure.
    table->setFocus();
  }
  // NoUpdate makes the first system current for the keyboard without selecting it, so the
  // information button stays disabled until the user picks one.
  if (ui_->IDC_SEARCH_SYSTEMS->count() > 0)
    ui_->IDC_SEARCH_SYSTEMS->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  RestoreGeometry();
}

void CSearchDlg::WidenColumnsToTheirTitles(int room) {
  // The stored widths are the starting point; a column narrower than its
  // title is widened while the table has room, and beyond that its title is
  // cut (whole in its tooltip), so that the window never has to outgrow the
  // screen for its titles.
  QTableView* table = ui_->IDC_SEARCH_TABLE;
  QHeaderView* header = table->horizontalHeader();
  int spare = room;
  for (int c = 0; c < kSearchColumnCount; ++c) {
    if (!table->isColumnHidden(c)) spare -= table->columnWidth(c);
  }
  // spare is the room minus the visible widths, so room - spare gives back their sum. With room
  // 400 and widths of 600 in all, spare is -200 and total 600.
  if (spare < 0) {
    // Not even the stored widths fit (a small screen, a large scale): all
    // shrink alike, to a few characters at least.
    const int total = room - spare;
    const int least = 4 * table->fontMetrics().averageCharWidth();
    spare = room;
    for (int c = 0; c < kSearchColumnCount; ++c) {
      if (table->isColumnHidden(c)) continue;
      const int width =
          std::max(least, static_cast<int>(static_cast<long long>(table->columnWidth(c)) * room / total));
      table->setColumnWidth(c, width);
      spare -= width;
    }
  }
  for (int c = 0; c < kSearchColumnCount; ++c) {
    if (table->isColumnHidden(c)) continue;
    const int missing = header->sectionSizeHint(c) - table->columnWidth(c);
    if (missing <= 0) continue;
    // Columns are served from left to right: with 50 to spare and titles missing 30 and 40, the
    // first gets 30 and the second 20. A negative spare, possible when the least width was
    // applied, adds 0.
    const int added = std::clamp(spare, 0, missing);
    table->setColumnWidth(c, table->columnWidth(c) + added);
    spare -= added;
  }
}

int CSearchDlg::ColumnsWidth(bool wholeTitles) const {
  const QTableView* table = ui_->IDC_SEARCH_TABLE;
  int sum = 0;
  for (int c = 0; c < kSearchColumnCount; ++c) {
    if (table->isColumnHidden(c)) continue;
    const int title = wholeTitles ? table->horizontalHeader()->sectionSizeHint(c) : 0;
    sum += std::max(table->columnWidth(c), title);
  }
  return sum;
}

// Before the table is visible its viewport has no dependable width, so the room is worked out from
// the table's own width less the row header, the frame and a scroll bar.
int CSearchDlg::TableRoom() const {
  const QTableView* table = ui_->IDC_SEARCH_TABLE;
  return table->viewport()->width() > 0 && table->isVisible()
             ? table->viewport()->width()
             : table->width() - table->verticalHeader()->width() - 2 * table->frameWidth() -
                   table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void CSearchDlg::FitWidthToColumns(const QSize& most) {
  // Opened for the first time, the window is wide enough to show every
  // column with its whole title, as far as the screen lets it.
  QTableView* table = ui_->IDC_SEARCH_TABLE;
  // Without this the table's width could still be the one from before the layout ran, and the
  // difference below would be wrong.
  layout()->activate();
  const int columns = ColumnsWidth(true) + table->verticalHeader()->width() + 2 * table->frameWidth() +
                      table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The window grows by what the table lacks. With a window of 600, a table of 560 and columns
  // needing 700, it becomes 600 + 140 = 740. It never shrinks here for narrow columns, only to fit
  // the screen.
  int wanted = width() + std::max(0, columns - table->width());
  int high = height();
  if (most.isValid()) {
    wanted = std::min(wanted, most.width());
    high = std::min(high, most.height());
  }
  if (wanted != width() || high != height()) resize(wanted, high);
}

CSearchDlg::~CSearchDlg() = default;

void CSearchDlg::SetFilter(const std::string& text) {
  // setText emits textChanged when the text differs, and that runs FillTable. Setting the same
  // text again does not refill.
  ui_->IDC_SEARCH_FILTER->setText(QString::fromStdString(text));
}

void CSearchDlg::FillTable() {
  loading_ = true;
  CLoadingDlg loading(this, catalogue_.TotalMeasures());
  const std::string filter = ui_->IDC_SEARCH_FILTER->text().toStdString();
  SearchScope scope{mode_.restrictToQuantity, mode_.quantityName, CatalogueInEnglish()};
  // The filter is applied while the rows are built, so the table holds only matches and the count
  // shown is simply its row count.
  std::vector<SearchRow> rows = BuildSearchRows(catalogue_, scope, filter);
  loading.Step(QCoreApplication::translate("LoadingDlg", "Сортировка данных"), static_cast<int>(rows.size()));
  SortSearchRows(rows, 0, CatalogueInEnglish());
  model_.SetRows(std::move(rows));
  // SetRows has dropped the old selection. An empty table gets -1, which clears the current index,
  // so that UpdateResult sees no row.
  SelectRow(model_.rowCount() > 0 ? 0 : -1);
  ui_->IDC_SEARCH_COUNT->setText(QString::number(model_.rowCount()));
  loading_ = false;
  // Called after loading_ is cleared, because row changes during the fill did not rebuild the
  // details.
  UpdateResult();
  RebuildDetails();
}

void CSearchDlg::SelectRow(int row) {
  QTableView* table = ui_->IDC_SEARCH_TABLE;
  if (row < 0) {
    table->selectionModel()->clear();
    return;
  }
  const QModelIndex index = model_.index(row, 0);
  // Setting the current index and selecting the whole row in one call keeps the highlight and
  // SelectedRow in agreement.
  table->selectionModel()->setCurrentIndex(index,
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  table->scrollTo(index);
}

int CSearchDlg::SelectedRow() const {
  const QModelIndex current = ui_->IDC_SEARCH_TABLE->selectionModel()->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void CSearchDlg::UpdateResult() {
  const int row = SelectedRow();
  if (model_.rowCount() == 0 || row < 0) {
    // An empty name is the mark for "nothing chosen", which RebuildDetails tests. The other fields
    // are not cleared, so they mean something only beside a name.
    result_.name.clear();
    return;
  }
  const SearchRow& r = model_.Rows()[static_cast<std::size_t>(row)];
  result_.name = TruncateCharacters(r.measure->name, kSearchResultLimit);
  result_.abbreviation = TruncateCharacters(r.measure->abbreviation, kSearchResultLimit);
  result_.quantityName = TruncateCharacters(r.quantity->name, kSearchResultLimit);
}

void CSearchDlg::RebuildDetails() {
  UpdateResult();
  if (result_.name.empty()) return;
  // The details are found from result_, not from the row, so they belong to the very measure that
  // Result() hands out.
  const FoundMeasure found = FindByResult(catalogue_, result_);
  if (!found.measure) return;
  ui_->IDC_SEARCH_SUMMARY->setText(ShownSummary(*found.quantity, *found.measure));
  ui_->IDC_SEARCH_DESCRIPTION->setPlainText(ShownMeasureDescription(*found.quantity, *found.measure));
  QListWidget* list = ui_->IDC_SEARCH_SYSTEMS;
  list->clear();
  std::vector<std::string> names = MembershipNames(catalogue_, *found.measure);
  // Sorted by the catalogue's own names, before the names to show are looked up, so the order does
  // not depend on the session's language.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return SortKey(a) < SortKey(b); });
  for (const std::string& n : names) {
    // The system's name is the item's key; its text is the name shown.
    auto* item = new QListWidgetItem(Q(n), list);
    for (const SystemEntry& s : catalogue_.systems) {
      if (s.name == n) item->setText(ShownSystemName(s));
    }
    item->setData(Qt::UserRole, Q(n));
  }
  if (list->count() > 0) list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void CSearchDlg::OnHeaderClicked(int column) {
  model_.SortBy(column);
  // The highlighted row has moved with its measure; keep it in sight.
  const QModelIndex current = ui_->IDC_SEARCH_TABLE->selectionModel()->currentIndex();
  if (current.isValid()) ui_->IDC_SEARCH_TABLE->scrollTo(current);
  StoreColumnWidths();
}

void CSearchDlg::StoreColumnWidths() {
  QHeaderView* header = ui_->IDC_SEARCH_TABLE->horizontalHeader();
  for (int c = 0; c < kSearchColumnCount - 1; ++c)
    settings_.searchColumnWidth[static_cast<std::size_t>(c)] = header->sectionSize(c);
  // A hidden section has no width of its own to store. Skipping it keeps the width from the last
  // unrestricted search.
  const int last =
      header->isSectionHidden(kSearchColumnCount - 1) ? 0 : header->sectionSize(kSearchColumnCount - 1);
  if (last != 0) settings_.searchColumnWidth[kSearchColumnCount - 1] = last;
}

void CSearchDlg::OnMembershipSelection() {
  // Switched off first, so that each way out without a described system leaves the button
  // disabled. infoSystem_ may then hold an older index, but neither the button nor a double click
  // can use it.
  ui_->IDC_SEARCH_INFO->setEnabled(false);
  const QList<QListWidgetItem*> selected = ui_->IDC_SEARCH_SYSTEMS->selectedItems();
  if (selected.isEmpty()) return;
  const std::string text = selected.front()->data(Qt::UserRole).toString().toStdString();
  for (std::size_t i = 0; i < catalogue_.systems.size(); ++i) {
    const SystemEntry& s = catalogue_.systems[i];
    if (text.find(s.name) != std::string::npos && !s.description.empty()) {
      infoSystem_ = static_cast<int>(i);
      ui_->IDC_SEARCH_INFO->setEnabled(true);
      return;
    }
  }
}

void CSearchDlg::OpenSystemInfo() {
  // Still -1 until a system with a description has been selected. CSystemInfoDlg needs a valid
  // index into systems.
  if (infoSystem_ < 0) return;
  CSystemInfoDlg info(catalogue_, infoSystem_, this);
  prompts_.Run(info);
}

void CSearchDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only now is the room of the table's view known for sure.
  if (!columnsFitted_) {
    // Fitted once only: later shows must not undo widths the user has dragged. The constructor's
    // fitting worked with an estimated room, and this one uses the real viewport.
    columnsFitted_ = true;
    layout()->activate();
    WidenColumnsToTheirTitles(ui_->IDC_SEARCH_TABLE->viewport()->width());
  }
}

void CSearchDlg::keyPressEvent(QKeyEvent* event) {
  // Done before the base class sees the key, since Enter or Escape can close the dialog there.
  UpdateResult();
  QDialog::keyPressEvent(event);
}

void CSearchDlg::keyReleaseEvent(QKeyEvent* event) {
  UpdateResult();
  QDialog::keyReleaseEvent(event);
}

void CSearchDlg::accept() {
  // Saved before the base class hides the dialog and ends it, while the widgets still show what
  // the user left.
  RememberGeometry();
  UpdateResult();
  StoreColumnWidths();
  QDialog::accept();
}

void CSearchDlg::reject() {
  // A cancelled search keeps its geometry and widths as well. It also fills the result, so
  // Result() alone does not tell Cancel from OK.
  RememberGeometry();
  UpdateResult();
  StoreColumnWidths();
  QDialog::reject();
}

void CSearchDlg::RememberGeometry() {
  // The zeros mark that no position is remembered, so after a maximised session the normal size
  // underneath is worked out afresh at the next opening.
  if (isMaximized()) {
    settings_.windowX[2] = settings_.windowY[2] = 0;
    settings_.windowX[3] = settings_.windowY[3] = kMaximised;
    return;
  }
  const QRect g = geometry();
  // On Wayland the compositor places the dialog and tells us no position:
  // the size is kept at the place an X11 session stored, and with none
  // stored (0, 0 means none) nothing is remembered rather than a made-up corner.
  if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
    const int left = settings_.windowX[2], top = settings_.windowY[2];
    if (left == 0 && top == 0) return;
    settings_.windowX[3] = left + g.width();
    settings_.windowY[3] = top + g.height();
    return;
  }
  // Index 2 holds left and top, index 3 right and bottom. The right edge is x + width, one past
  // QRect::right(), so x 100 and width 800 are stored as 100 and 900, and 900 - 100 gives the
  // width back.
  settings_.windowX[2] = g.x();
  settings_.windowY[2] = g.y();
  settings_.windowX[3] = g.x() + g.width();
  settings_.windowY[3] = g.y() + g.height();
}

void CSearchDlg::RestoreGeometry() {
  const int left = settings_.windowX[2], top = settings_.windowY[2];
  const int right = settings_.windowX[3], bottom = settings_.windowY[3];
  // The whole window, frame included, stays within the available part of
  // its screen: a rectangle remembered on a larger screen or at a smaller
  // scale is made to fit. Rectangles here are the window's inside, as stored.
  const QSize frameRoom = FrameRoom(*this);
  const int border = frameRoom.width() / 2;
  QRect allowed = AvailableArea(*this);
  if (allowed.isValid()) allowed.adjust(border, frameRoom.height() - border, -border, -border);
  // On a very small screen the limit is raised to the least size the layout accepts, so the window
  // may then be larger than the allowed area.
  const QSize most = allowed.isValid() ? allowed.size().expandedTo(minimumSizeHint()) : QSize();
  QRect inside;
  // Left = top = 0 means that no position is remembered.
  if ((left != 0 || top != 0) && right > left && bottom > top) {
    inside = QRect(left, top, right - left, bottom - top);
    if (most.isValid()) inside.setSize(inside.size().boundedTo(most));
  } else {
    FitWidthToColumns(most);
    inside = QRect(QPoint(0, 0), size());
    // No position remembered: centred on the window that opened it.
    if (QWidget* owner = parentWidget()) inside.moveCenter(owner->window()->frameGeometry().center());
  }
  if (allowed.isValid()) {
    // right() is left + width - 1, hence the + 1. With an allowed area from 4 to 1915 and a width
    // of 800, left may run from 4 to 1116. The inner max keeps the upper bound from falling below
    // the lower, which std::clamp requires.
    inside.moveLeft(std::clamp(inside.left(), allowed.left(),
                               std::max(allowed.left(), allowed.right() + 1 - inside.width())));
    inside.moveTop(std::clamp(inside.top(), allowed.top(),
                              std::max(allowed.top(), allowed.bottom() + 1 - inside.height())));
  }
  setGeometry(inside);
  layout()->activate();
  WidenColumnsToTheirTitles(TableRoom());
  // Set after the normal geometry, so that restoring the window down from maximised has a sensible
  // rectangle to return to.
  if (right == kMaximised || bottom == kMaximised) setWindowState(windowState() | Qt::WindowMaximized);
}

}  // namespace measure
