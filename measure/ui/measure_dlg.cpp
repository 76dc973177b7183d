// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: construction, initialisation, quantity and measure
// selection, the direction, the precision slider and the conversion itself.
#include "ui/measure_dlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "res/resource.h"
#include "text/fold.h"
#include "ui/converter_view.h"
#include "ui/dialogs/shown_names.h"
#include "ui/text_limit.h"
#include "ui/window_controls.h"
#include "ui/window_place.h"
#include "ui_measure.h"

namespace measure {

namespace {

// Builds the string from pointer and length, since a string_view need not end in a zero byte; the
// bytes are read as UTF-8.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CMeasureDlg::CMeasureDlg(Catalogue& catalogue, Settings& settings, Services services, QWidget* parent)
    : QDialog(parent),
      catalogue_(catalogue),
      settings_(settings),
      services_(std::move(services)),
      ui_(std::make_unique<Ui::CMeasureDlg>()),
      configurations_(std::make_unique<ConfigurationCommands>(*this)),
      catalogueCommands_(std::make_unique<CatalogueCommands>(*this)) {
  if (!services_.tray) services_.tray = ui::MakeQtTrayIcon();
  if (!services_.clipboard) services_.clipboard = ui::MakeQtClipboard();
  if (!services_.starter) services_.starter = ui::MakeQtProcessStarter();
  if (!services_.prompts) services_.prompts = ui::MakeQtPrompts();
  if (!services_.beep) services_.beep = [] { QApplication::beep(); };
  if (!services_.manualCandidates)
    services_.manualCandidates = [](launch::ManualLanguage language) {
      return launch::ManualCandidates(language);
    };
  programs_ = std::make_unique<ProgramCommands>(*this, catalogue_, settings_, *services_.starter,
                                                *services_.prompts, services_.manualCandidates);
  ui_->setupUi(this);
  view_ = std::make_unique<ui::ConverterView>(*ui_, catalogue_, converter_);
  SetupMenu();
  SetupControls();
  OnInitDialog();
}

CMeasureDlg::~CMeasureDlg() {
  // The key and tooltip filter reads the form, which is gone by the time
  // QDialog's destructor hides the window and sends it the hide's events.
  delete input_;
}

QMenu* CMeasureDlg::configurationMenu() const { return ui_->menuConfiguration; }
void CMeasureDlg::RebuildQuantityList() { view_->FillQuantities(); }
std::vector<std::string_view> CMeasureDlg::QuantityKeys() const { return view_->QuantityKeys(); }

void CMeasureDlg::ShowQuantityAt(int position) {
  ui_->IDC_QUANTITY->setCurrentIndex(position);
  OnSelchangeQuantity();
}

void CMeasureDlg::TypeValue(int row, const std::string& text) { view_->row(row).value->setText(Q(text)); }

void CMeasureDlg::TypeLevel(int row, const std::string& text) { view_->row(row).level->setText(Q(text)); }

void CMeasureDlg::SetDigits(int digits) {
  converter_.SetDigits(digits);
  ui_->IDC_PRECISION->setValue(digits);
  ui_->IDC_PRECISION->update();
}

void CMeasureDlg::SetupControls() {
  // A fixed frame with a minimise button and no maximise button.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(QIcon(QStringLiteral(":/icons/128.svg")));
  layout()->setMenuBar(ui_->menuBar);

  // The lists' items and widths, the fields' limits.
  ui::ShapeControls(*ui_, fontMetrics());

  connect(ui_->IDC_QUANTITY, &QComboBox::activated, this, [this] { OnSelchangeQuantity(); });
  connect(ui_->IDC_MEASURE1, &QComboBox::activated, this, [this] { OnSelchangeUpperMeasure(); });
  connect(ui_->IDC_MEASURE2, &QComboBox::activated, this, [this] { OnSelchangeLowerMeasure(); });
  connect(ui_->IDC_PREFIX1, &QComboBox::activated, this, [this] { OnSelchangeUpperPrefix(); });
  connect(ui_->IDC_PREFIX2, &QComboBox::activated, this, [this] { OnSelchangeLowerPrefix(); });
  for (int row : {0, 1}) {
    connect(view_->row(row).value, &QLineEdit::textChanged, this, [this, row](const QString& text) {
      converter_.Type(row, text.toStdString());
      Recalculate();
    });
  }
  connect(ui_->IDC_NULLLEVEL1, &QLineEdit::textChanged, this, [this] { OnChangeLevel(0); });
  connect(ui_->IDC_NULLLEVEL2, &QLineEdit::textChanged, this, [this] { OnChangeLevel(1); });
  connect(ui_->IDC_DIRECTION, &QPushButton::clicked, this, [this] { OnDirection(); });
  connect(ui_->IDC_PRECISION, &QSlider::valueChanged, this, [this](int v) { OnPrecisionDraw(v); });
  connect(ui_->IDC_PRECISION, &QSlider::sliderReleased, this, [this] { Recalculate(); });
  connect(ui_->IDC_SI1, &QPushButton::clicked, this, [this] { OnSi(0); });
  connect(ui_->IDC_SI2, &QPushButton::clicked, this, [this] { OnSi(1); });
  connect(ui_->IDC_MORE1, &QPushButton::clicked, this, [this] { OnMoreUpper(); });
  connect(ui_->IDC_MORE2, &QPushButton::clicked, this, [this] { OnMoreLower(); });
  connect(ui_->IDC_CONVERT_CLIPBOARD, &QPushButton::clicked, this, [this] { OnClipboardButton(); });

  services_.tray->onClick = [this](ui::TrayButton button) { OnTrayClick(button); };
  clipboardConversion_ = std::make_unique<ClipboardConversion>(
      settings_, converter_, *services_.clipboard,
      ClipboardConversion::Window{
          .value = [this](int row) { return view_->row(row).value; },
          .write =
              [this](int row, const std::string& text) {
                ui::ConverterView::SetFieldText(view_->row(row).value, text);
                converter_.Type(row, text);
              },
          .recalculate = [this] { Recalculate(); },
          .carrier = ui_->IDC_CLIPBOARD_CARRIER,
      });
  services_.clipboard->onChanged = [this] {
    if (watchingClipboard_) clipboardConversion_->OnChanged();
  };

  // Keys and tooltip requests are seen before the control gets them.
  input_ = new WindowInput(
      *this, *ui_, settings_,
      WindowInput::Actions{
          .formHint = [this](int row) { return view_->FormHint(row); },
          .makeSource =
              [this](int row) {
                if (converter_.MakeSource(row)) ShowDirection();
              },
          .reverse = [this] { OnDirection(); },
          .more = [this](int row) { catalogueCommands_->More(row); },
          .minimize = [this] { MinimizeWindow(); },
          .clipboardInBackground = [this] { return services_.clipboard->WatchesInBackground(); },
      });
  input_->Watch();
  // A screen reader hears the note the tooltip shows.
  if (!services_.clipboard->WatchesInBackground()) {
    ui_->IDC_CONVERT_CLIPBOARD->setAccessibleDescription(
        QString::fromStdString(input_->ToolTipText(ui_->IDC_CONVERT_CLIPBOARD)));
  }
}

void CMeasureDlg::OnInitDialog() {
  // The stored texts are shown as they were stored: nothing here converts.
  converter_.SetDirection(ConvertDirection::Up);

  converter_.ChoosePrefix(0, settings_.prefix1);
  converter_.ChoosePrefix(1, settings_.prefix2);
  for (int row : {0, 1}) {
    const ui::ConverterView::Row& r = view_->row(row);
    r.prefixes->setCurrentIndex(converter_.row(row).prefix);
    // The levels are taken back as the fields show them, as typing them does.
    ui::ConverterView::SetFieldText(
        r.level, FormatSignificant(row == 0 ? settings_.nullLevel1 : settings_.nullLevel2, 8));
    converter_.SetLevel(row, ParseNumber(r.level->text().toStdString()));
  }

  RebuildQuantityList();
  const int count = ui_->IDC_QUANTITY->count();
  if (count > 0) {
    // A stored position beyond the list falls back to its first quantity.
    const int stored = settings_.quantityIndex;
    ui_->IDC_QUANTITY->setCurrentIndex(stored < 0 || stored >= count ? 0 : stored);
  }
  view_->ShowQuantity();
  if (converter_.quantity() != nullptr) {
    view_->ShowMeasure(0);
    view_->ShowMeasure(1);
  }

  menu_->UpdateCalculatorItem();
  UpdateOptionMarks();

  QSlider* slider = ui_->IDC_PRECISION;
  {
    const QSignalBlocker blocker(slider);
    slider->setRange(1, 10);
    slider->setValue(settings_.signDigits);
  }
  ShowPrecision(slider->value());

  QFont arrowFont = ui_->IDC_DIRECTION->font();
  arrowFont.setPixelSize(18);
  arrowFont.setBold(false);
  ui_->IDC_DIRECTION->setFont(arrowFont);

  ui_->IDC_VALUE1->setFocus();
  ui::ConverterView::SetFieldText(ui_->IDC_VALUE1, settings_.value1Text);
  ui::ConverterView::SetFieldText(ui_->IDC_VALUE2, settings_.value2Text);
  // Taken back as the fields show them, as typing them does.
  for (int row : {0, 1}) converter_.Type(row, view_->row(row).value->text().toStdString());

  // Reverse the direction as the button does, converting nothing.
  converter_.Reverse();
  ShowDirection();
  // The result is computed again from the restored source text: the stored
  // one may belong to another source or to another digits setting (a file
  // edited by hand or written by another copy), and both fields must agree.
  if (!settings_.value1Text.empty() || !settings_.value2Text.empty()) Recalculate();

  if (settings_.toTray) services_.tray->Show(settings_.convertClipboard);
  ui_->IDC_CONVERT_CLIPBOARD->setChecked(settings_.convertClipboard);

  BuildConfigurationMenu();
  ui_->menuConfiguration->insertSeparator(action(res::ID_CONFIG_SAVE));

  setWindowTitle(QCoreApplication::translate("measure", "Дорват"));
  setFixedSize(sizeHint());

  // A message shown while the window was built (a damaged configurations
  // file) made its native window early, at its first size. Shown with
  // another size, Qt places it anew and takes the stored place for the
  // inside's, so the frame would come up a title bar higher at every start.
  // Give the native window its size and the frame its place now.
  if (ui::PlacesWindowsItself() && (settings_.windowX[1] != 0 || settings_.windowY[1] != 0)) {
    // Its frame is not known before it is shown: placed by its inside's size
    // now, and by its frame's at the first paint.
    const QPoint place = ui::PlaceOnScreens(QPoint(settings_.windowX[1], settings_.windowY[1]), size(),
                                            ui::AvailableScreenAreas());
    placeByFrame_ = true;
    move(place);
    raise();
    if (testAttribute(Qt::WA_WState_Created) && windowHandle() != nullptr) {
      windowHandle()->resize(size());
      windowHandle()->setFramePosition(place);
    }
  }
}

bool CMeasureDlg::SelectQuantityByName(const std::string& name) {
  const int i = ui_->IDC_QUANTITY->findData(Q(name), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) return false;
  ui_->IDC_QUANTITY->setCurrentIndex(i);
  return true;
}

bool CMeasureDlg::SelectMeasureByName(int row, const std::string& name) {
  QComboBox* list = view_->row(row).measures;
  const int i = list->findData(Q(name), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) return false;
  list->setCurrentIndex(i);
  return true;
}

void CMeasureDlg::OnSelchangeQuantity() {
  view_->ShowQuantity();
  if (converter_.quantity() == nullptr) return;
  // Each row's measure selection also shows or hides its prefix list.
  OnSelchangeUpperMeasure();
  OnSelchangeLowerMeasure();
}

bool CMeasureDlg::ShowSelection(const Selection& selection) {
  RebuildQuantityList();
  const bool found = SelectQuantityByName(selection.quantity);
  // Shown first as choosing it does: its remembered measures, each converted.
  OnSelchangeQuantity();
  std::array<std::optional<int>, 2> items;
  for (std::size_t row : {0u, 1u}) {
    const std::optional<MeasureId>& id = selection.measures[row];
    if (!id) continue;
    // A measure the lists do not offer keeps the row's remembered one; an
    // invalid place shows none.
    const int item = converter_.OfferedItem(*id);
    if (item >= 0 || !id->Valid()) items[row] = item;
  }
  converter_.Select(catalogue_, converter_.quantity(), items, selection.prefixes);
  view_->ShowRows();
  // Then each row's measure as its selection shows it, converted again.
  ShowRowMeasure(0);
  ShowRowMeasure(1);
  return found;
}

void CMeasureDlg::OnSelchangeUpperMeasure() { OnSelchangeMeasure(0); }
void CMeasureDlg::OnSelchangeLowerMeasure() { OnSelchangeMeasure(1); }

void CMeasureDlg::OnSelchangeMeasure(int row) {
  converter_.SelectItem(row, view_->row(row).measures->currentIndex());
  ShowRowMeasure(row);
}

void CMeasureDlg::ShowRowMeasure(int row) {
  Recalculate();
  view_->ShowMeasure(row);
}

void CMeasureDlg::OnSelchangeUpperPrefix() {
  converter_.ChoosePrefix(0, ui_->IDC_PREFIX1->currentIndex());
  Recalculate();
}

void CMeasureDlg::OnSelchangeLowerPrefix() {
  converter_.ChoosePrefix(1, ui_->IDC_PREFIX2->currentIndex());
  Recalculate();
}

void CMeasureDlg::OnChangeLevel(int row) {
  QLineEdit* field = view_->row(row).level;
  converter_.SetLevel(row, ParseNumber(field->text().toStdString()));
  Recalculate();
}

void CMeasureDlg::OnPrecisionDraw(int position) {
  ShowPrecision(position);
  Recalculate();
}

void CMeasureDlg::ShowPrecision(int position) {
  ui_->IDC_PRECISION_VALUE->setText(QString::number(position));
  converter_.SetDigits(position);
}

void CMeasureDlg::ShowDirection() {
  ui_->IDC_DIRECTION->setText(converter_.direction() == ConvertDirection::Down ? QStringLiteral("↓")
                                                                               : QStringLiteral("↑"));
}

// The texts are not swapped. The former result becomes the input as it stands, with the digits
// shown, and the other field is rewritten from it.
void CMeasureDlg::OnDirection() {
  converter_.Reverse();
  ShowDirection();
  Recalculate();
}

void CMeasureDlg::OnSi(int row) {
  if (converter_.quantity() == nullptr || catalogue_.Of(*converter_.quantity()).siIndex < 0) return;
  converter_.SelectItem(row, catalogue_.Of(*converter_.quantity()).siIndex);
  view_->ShowRows();
  ShowRowMeasure(row);
}

void CMeasureDlg::Recalculate() {
  warning_->Clear();
  if (converter_.quantity() == nullptr) return;
  const ConversionOutcome outcome = converter_.Convert(settings_.autoPrefix);
  // The automatic choice moves the target list only; the row keeps the
  // user's own choice (chosenPrefix) apart.
  if (outcome.produced) view_->ShowTarget(settings_.autoPrefix);
  if (outcome.warning != WarningCode::None) warning_->Raise(outcome.warning);
}

Settings CMeasureDlg::Snapshot() const {
  Settings s = settings_;
  s.quantityIndex = view_->shownQuantity();
  s.prefix1 = converter_.row(0).prefix;
  s.prefix2 = converter_.row(1).prefix;
  s.value1Text = converter_.row(0).text;
  s.value2Text = converter_.row(1).text;
  s.nullLevel1 = converter_.level(0);
  s.nullLevel2 = converter_.level(1);
  s.signDigits = converter_.digits();
  return s;
}

void CMeasureDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (!isMinimized()) {
    // An etched line under the menu bar.
    QPainter painter(this);
    // QRect's bottom() is the last row inside the rectangle. A bar 24 pixels high at the top ends
    // at 23, so the dark line is drawn at 24 and the light one at 25.
    const int y = ui_->menuBar->isVisible() ? ui_->menuBar->geometry().bottom() + 1 : 0;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, y, width(), y);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, y + 1, width(), y + 1);
  }
  // With this window as the timer's context, the call is dropped if the window is destroyed first.
  if (firstPaint_) {
    // Hiding or minimising from inside a paint is not safe; do it next.
    QTimer::singleShot(0, this, [this] { OnFirstPaint(); });
  }
}

}  // namespace measure
