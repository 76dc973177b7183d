// SPDX-License-Identifier: GPL-3.0-or-later
#include "bearing_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyleOptionComplex>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "bearing_math.h"

namespace bearing {

namespace {

// The arithmetic's fault texts, which the form translates as it shows them.
[[maybe_unused]] constexpr const char* kFaultTexts[] = {
    QT_TRANSLATE_NOOP("bearing::Faults", "Недопустимая операция с плавающей точкой"),
    QT_TRANSLATE_NOOP("bearing::Faults", "Переполнение при вычислении"),
    QT_TRANSLATE_NOOP("bearing::Faults", "Оба смещения равны нулю: направление не определено"),
};

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

// The rows of the grid under the mode panel: the four fields, one a row,
// with what names them on the left. The labels and the button change rows
// with the mode; the fields stay put.
constexpr int kFirstFieldRow = 1;

// Results are shown whole: a result field holds this text at any scale, and
// an input field this number beside its letter box.
constexpr char kWidestResult[] = "000000000.00 W";
constexpr char kWidestInput[] = "000000000.00";

// The width a line edit needs to show a text whole, frame and margins included.
int WidthForText(const QLineEdit* edit, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QMargins margins = edit->textMargins();
  const int inner = edit->fontMetrics().horizontalAdvance(text) + 4 + margins.left() + margins.right() + 2;
  return edit->style()
      ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, edit->sizeHint().height()), edit)
      .width();
}

// The letter boxes are narrow; the usual drop-down arrow would leave no
// room for a "W". This keeps the arrow narrow.
class NarrowArrowStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox) return rect;
    constexpr int kArrowWidth = 12;
    const QRect frame = option->rect;
    if (part == SC_ComboBoxArrow)
      return QRect(frame.right() - kArrowWidth, frame.top(), kArrowWidth, frame.height());
    if (part == SC_ComboBoxEditField) rect.setRight(frame.right() - kArrowWidth - 1);
    return rect;
  }
};

QString Text(const QLineEdit* edit) { return edit->text(); }
double Read(const QLineEdit* edit) { return ReadNumber(Text(edit).toStdString()); }
QString Qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

namespace {

// The window is a frame to a screen reader, as a main window is; a plain
// widget would be a "filler".
QAccessibleInterface* FormAccessible(const QString& key, QObject* object) {
  if (key == QLatin1String(TForm1::staticMetaObject.className()) && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      reportError_(ShowErrorBox) {
  static const bool accessible = [] {
    QAccessible::installFactory(FormAccessible);
    return true;
  }();
  (void)accessible;
  // A normal window in the desktop's own font (in points, so that it grows
  // with the screen's resolution), laid out so that it fits any scale.
  setObjectName("TForm1");
  setWindowTitle(tr(kFormCaption));

  panel_ = new QFrame(this);
  panel_->setObjectName("Panel1");
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Raised);
  auto* panelLayout = new QVBoxLayout(panel_);
  toCoordinates_ = new QRadioButton(tr("Азимут в координаты"), panel_);
  toCoordinates_->setObjectName("RadioButton1");
  toCoordinates_->setChecked(true);
  toAzimuth_ = new QRadioButton(tr("Координаты в азимут"), panel_);
  toAzimuth_->setObjectName("RadioButton2");
  panelLayout->addWidget(toCoordinates_);
  panelLayout->addWidget(toAzimuth_);

  const auto field = [this](const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    return edit;
  };
  edit1_ = field("Edit1");
  edit2_ = field("Edit2");
  edit3_ = field("Edit3");
  edit4_ = field("Edit4");
  for (QLineEdit* result : {edit3_, edit4_}) {
    result->setReadOnly(true);
    // Reached by Tab after the inputs, so that a screen reader reads it.
    result->setFocusPolicy(Qt::StrongFocus);
    QPalette grey = result->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    result->setPalette(grey);
  }
  edit1_->installEventFilter(this);
  edit2_->installEventFilter(this);

  arrowStyle_ = new NarrowArrowStyle;
  arrowStyle_->setParent(this);
  const auto letters = [this](const char* name, const QStringList& items, const char* spoken) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setStyle(arrowStyle_);
    combo->setEditable(true);
    combo->addItems(items);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The letters are matched exactly: a typed "n" must stay "n".
    combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    combo->setAccessibleName(tr(spoken));
    combo->lineEdit()->setAccessibleName(tr(spoken));
    // Room for one wide letter and the arrow, at any scale.
    combo->setMinimumContentsLength(2);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->hide();
    return combo;
  };
  northSouth_ = letters("ComboBox1", {"N", "S"}, QT_TR_NOOP("Север или юг (N, S)"));
  eastWest_ = letters("ComboBox2", {"E", "W"}, QT_TR_NOOP("Восток или запад (E, W)"));

  // One width for the four fields, the same in both modes.
  const int width =
      std::max(WidthForText(edit3_, QString::fromLatin1(kWidestResult)),
               WidthForText(edit1_, QString::fromLatin1(kWidestInput)) + northSouth_->sizeHint().width());
  for (QLineEdit* edit : {edit1_, edit2_, edit3_, edit4_}) edit->setFixedWidth(width);

  const auto label = [this](const char* name, const char* text) {
    auto* l = new QLabel(tr(text), this);
    l->setObjectName(name);
    return l;
  };
  azimuthLabel_ = label("Label1", QT_TR_NOOP("Азимут, °"));
  distanceLabel_ = label("Label2", QT_TR_NOOP("Отход, м."));
  coordinatesLabel_ = label("Label3", QT_TR_NOOP("Координаты:"));
  // "Координаты:" stands beside the first of the two coordinate fields; the
  // second, beside the button, is labelled for a screen reader by this one,
  // never shown.
  secondCoordinateLabel_ = label("Label4", QT_TR_NOOP("Координаты:"));
  secondCoordinateLabel_->hide();
  calculate_ = new QPushButton(tr("Считать"), this);
  calculate_->setObjectName("Button1");
  calculate_->setAutoDefault(false);

  grid_ = new QGridLayout(this);
  grid_->setSizeConstraint(QLayout::SetFixedSize);
  grid_->addWidget(panel_, 0, 0, 1, 2);
  const std::array<QLineEdit*, 4> fields{edit1_, edit2_, edit3_, edit4_};
  for (int i = 0; i < 4; ++i) grid_->addWidget(fields[static_cast<std::size_t>(i)], kFirstFieldRow + i, 1);
  // The letters lie over the right end of their fields, as a unit suffix;
  // the fields never move or change size.
  for (QComboBox* combo : {northSouth_, eastWest_}) {
    combo->setMaximumHeight(edit1_->sizeHint().height());
    grid_->addWidget(combo, kFirstFieldRow + (combo == northSouth_ ? 0 : 1), 1,
                     Qt::AlignRight | Qt::AlignVCenter);
    combo->raise();
  }

  // Keyboard: focus starts in the first field; Tab goes through the inputs,
  // the results and the button; Enter anywhere calculates.
  setTabOrder(toCoordinates_, toAzimuth_);
  setTabOrder(toAzimuth_, edit1_);
  setTabOrder(edit1_, northSouth_);
  setTabOrder(northSouth_, edit2_);
  setTabOrder(edit2_, eastWest_);
  setTabOrder(eastWest_, edit3_);
  setTabOrder(edit3_, edit4_);
  setTabOrder(edit4_, calculate_);
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), this);
    connect(enter, &QShortcut::activated, calculate_, &QPushButton::click);
  }

  ApplyMode(1);
  edit1_->setFocus();

  connect(toCoordinates_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ApplyMode(1);
  });
  connect(toAzimuth_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ApplyMode(0);
  });
  connect(calculate_, &QPushButton::clicked, this, &TForm1::OnCalculate);
}

void TForm1::ApplyMode(int mode) {
  // Left of the fields, top to bottom.
  const std::array<QWidget*, 4> left =
      mode == 1 ? std::array<QWidget*, 4>{azimuthLabel_, distanceLabel_, coordinatesLabel_, calculate_}
                : std::array<QWidget*, 4>{coordinatesLabel_, calculate_, azimuthLabel_, distanceLabel_};
  for (QWidget* w : left) grid_->removeWidget(w);
  for (int i = 0; i < 4; ++i) grid_->addWidget(left[static_cast<std::size_t>(i)], kFirstFieldRow + i, 0);
  // Typed text never runs under the letters.
  const int under = mode == 0 ? northSouth_->sizeHint().width() : 0;
  for (QLineEdit* input : {edit1_, edit2_}) input->setTextMargins(0, 0, under, 0);
  // What a screen reader says for each field, and the labels that name them.
  const char* const names[2][4] = {
      {QT_TR_NOOP("Координаты: север или юг"), QT_TR_NOOP("Координаты: восток или запад"),
       QT_TR_NOOP("Азимут, °"), QT_TR_NOOP("Отход, м.")},
      {QT_TR_NOOP("Азимут, °"), QT_TR_NOOP("Отход, м."), QT_TR_NOOP("Координаты: восток или запад"),
       QT_TR_NOOP("Координаты: север или юг")}};
  const std::array<QLineEdit*, 4> fields{edit1_, edit2_, edit3_, edit4_};
  for (int i = 0; i < 4; ++i) fields[static_cast<std::size_t>(i)]->setAccessibleName(tr(names[mode][i]));
  azimuthLabel_->setBuddy(mode == 1 ? edit1_ : edit3_);
  distanceLabel_->setBuddy(mode == 1 ? edit2_ : edit4_);
  coordinatesLabel_->setBuddy(mode == 1 ? edit3_ : edit1_);
  secondCoordinateLabel_->setBuddy(mode == 1 ? edit4_ : edit2_);
  for (QLineEdit* edit : fields) edit->clear();
  northSouth_->setVisible(mode == 0);
  eastWest_->setVisible(mode == 0);
  grid_->activate();  // the new places at once, not at the next event
  mode_ = mode;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == edit1_ || watched == edit2_) && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Focus moves, shortcuts (copy, paste, undo) and keys without a
    // character (Delete, arrows, Home) are not typing; Delete carries a
    // control character on X11 all the same.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
      return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QList<uint> typed = key->text().toUcs4();
    for (uint c : typed) {
      if (!IsAcceptedCharacter(static_cast<char32_t>(c))) return true;  // discarded, Backspace included
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::OnCalculate() {
  QString first;
  QString second;
  Fault fault = Fault::none;
  if (mode_ == 1) {
    const Offsets o = ToOffsets(Read(edit1_), Read(edit2_));
    fault = o.fault;
    first = Qs(EastWestText(o.eastWest));
    second = Qs(NorthSouthText(o.northSouth));
  } else {
    const Polar p = ToAzimuth(Read(edit1_), northSouth_->currentText().toStdString(), Read(edit2_),
                              eastWest_->currentText().toStdString());
    fault = p.fault;
    first = Qs(FormatResult(p.azimuth));
    second = Qs(FormatResult(p.distance));
  }
  if (fault != Fault::none) {
    // Every field keeps what it had.
    if (reportError_)
      reportError_(this, tr(kFormCaption),
                   QCoreApplication::translate("bearing::Faults", FaultMessage(fault).c_str()));
    return;
  }
  edit3_->setText(first);
  edit4_->setText(second);
  // The start of a result is never scrolled away.
  edit3_->setCursorPosition(0);
  edit4_->setCursorPosition(0);
}

}  // namespace bearing
