// SPDX-License-Identifier: GPL-3.0-or-later
#include "bearing_form.h"

#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComplex>

#include "bearing_math.h"

namespace bearing {

namespace {

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

// Vertical positions of the controls that move with the mode; the fields
// themselves stay put.
struct Layout {
  int azimuthLabel;
  int distanceLabel;
  int coordinatesLabel;
  int button;
};
constexpr Layout kAzimuthToCoordinates{69, 93, 115, 136};
constexpr Layout kCoordinatesToAzimuth{117, 140, 68, 88};

constexpr int kFieldLeft = 118;
constexpr int kFieldWidth = 76;
constexpr int kFieldHeight = 21;
constexpr int kLabelLeft = 8;
constexpr int kLabelWidth = kFieldLeft - kLabelLeft - 2;
constexpr int kLabelHeight = 16;

// The letter boxes are 35 pixels wide; the usual drop-down arrow would
// leave no room for a "W". This keeps the arrow narrow.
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

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      reportError_(ShowErrorBox) {
  setObjectName("TForm1");
  setWindowTitle(kFormCaption);
  // A tool window would not end the application when closed otherwise.
  setAttribute(Qt::WA_QuitOnClose, true);
  QFont small = font();
  small.setPixelSize(12);
  setFont(small);
  setFixedSize(kClientWidth, kClientHeight);

  panel_ = new QFrame(this);
  panel_->setObjectName("Panel1");
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Raised);
  panel_->setGeometry(4, 4, kClientWidth - 8, 52);
  toCoordinates_ = new QRadioButton("Азимут в координаты", panel_);
  toCoordinates_->setObjectName("RadioButton1");
  toCoordinates_->setGeometry(8, 6, kClientWidth - 24, 18);
  toCoordinates_->setChecked(true);
  toAzimuth_ = new QRadioButton("Координаты в азимут", panel_);
  toAzimuth_->setObjectName("RadioButton2");
  toAzimuth_->setGeometry(8, 28, kClientWidth - 24, 18);

  const auto field = [this](const char* name, int top) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(kFieldLeft, top, kFieldWidth, kFieldHeight);
    return edit;
  };
  edit1_ = field("Edit1", 64);
  edit2_ = field("Edit2", 88);
  edit3_ = field("Edit3", 112);
  edit4_ = field("Edit4", 136);
  for (QLineEdit* result : {edit3_, edit4_}) {
    result->setReadOnly(true);
    QPalette grey = result->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    result->setPalette(grey);
  }
  edit1_->installEventFilter(this);
  edit2_->installEventFilter(this);

  arrowStyle_ = new NarrowArrowStyle;
  arrowStyle_->setParent(this);
  const auto letters = [this](const char* name, int top, const QStringList& items) {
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
    // Over the right end of its field, as a unit suffix.
    combo->setGeometry(160, top, 35, kFieldHeight);
    combo->raise();
    combo->hide();
    return combo;
  };
  northSouth_ = letters("ComboBox1", 64, {"N", "S"});
  eastWest_ = letters("ComboBox2", 88, {"E", "W"});

  const auto label = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setObjectName(name);
    return l;
  };
  azimuthLabel_ = label("Label1", "Азимут, °");
  distanceLabel_ = label("Label2", "Отход, м.");
  coordinatesLabel_ = label("Label3", "Координаты:");
  calculate_ = new QPushButton("Считать", this);
  calculate_->setObjectName("Button1");
  calculate_->setAutoDefault(false);

  ApplyMode(1);

  connect(toCoordinates_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ApplyMode(1);
  });
  connect(toAzimuth_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ApplyMode(0);
  });
  connect(calculate_, &QPushButton::clicked, this, &TForm1::OnCalculate);
}

void TForm1::ApplyMode(int mode) {
  const Layout& at = mode == 1 ? kAzimuthToCoordinates : kCoordinatesToAzimuth;
  azimuthLabel_->setGeometry(kLabelLeft, at.azimuthLabel, kLabelWidth, kLabelHeight);
  distanceLabel_->setGeometry(kLabelLeft, at.distanceLabel, kLabelWidth, kLabelHeight);
  coordinatesLabel_->setGeometry(kLabelLeft, at.coordinatesLabel, kLabelWidth, kLabelHeight);
  calculate_->setGeometry(kLabelLeft, at.button, 75, 25);
  for (QLineEdit* edit : {edit1_, edit2_, edit3_, edit4_}) edit->clear();
  northSouth_->setVisible(mode == 0);
  eastWest_->setVisible(mode == 0);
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
    if (reportError_) reportError_(this, kFormCaption, Qs(FaultMessage(fault)));
    return;
  }
  edit3_->setText(first);
  edit4_->setText(second);
}

}  // namespace bearing
