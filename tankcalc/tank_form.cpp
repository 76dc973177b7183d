// SPDX-License-Identifier: GPL-3.0-or-later
#include "tank_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

#include "about_form.h"

namespace tank {

namespace {

constexpr char kDiameter[] = QT_TRANSLATE_NOOP("tank::TForm1", "Диаметр цистерны, м");
constexpr char kLength[] = QT_TRANSLATE_NOOP("tank::TForm1", "Длина цистерны, м");
constexpr char kTankVolume[] = QT_TRANSLATE_NOOP("tank::TForm1", "Объем цистерны, м<sup>3</sup>");
constexpr char kLevel[] = QT_TRANSLATE_NOOP("tank::TForm1", "Уровень жидкости в цистерне, м");
constexpr char kLiquidVolume[] =
    QT_TRANSLATE_NOOP("tank::TForm1", "Объем жидкости в цистерне, м<sup>3</sup>");

// The arithmetic's fault texts, which the form translates as it shows them.
[[maybe_unused]] constexpr const char* kFaultTexts[] = {
    QT_TRANSLATE_NOOP("tank::Faults", "Недопустимая операция с плавающей точкой"),
    QT_TRANSLATE_NOOP("tank::Faults", "Деление на ноль"),
    QT_TRANSLATE_NOOP("tank::Faults", "Переполнение при вычислении"),
    QT_TRANSLATE_NOOP("tank::Faults", "Объем жидкости больше объема цистерны"),
    QT_TRANSLATE_NOOP("tank::Faults", "Объем жидкости не может быть меньше нуля"),
};

// Makes an error box at least as wide as its caption needs.
void WidenToCaption(QMessageBox& box) {
  // A message box sizes itself to its text alone; a short text would cut
  // the caption. A spacer across its grid keeps the caption whole.
  // Room the window frame takes beside the caption: the icon and the
  // buttons of the title bar.
  constexpr int kTitleBarExtra = 120;
  const int caption = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtra;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(caption, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                  0, 1, grid->columnCount());
}

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
  WidenToCaption(box);
  box.exec();
}

QLabel* NewLabel(const char* text, QWidget* field, QWidget* parent) {
  const QString caption = TForm1::tr(text);
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::RichText);
  label->setBuddy(field);
  // What a screen reader speaks: the caption without its markup.
  const QString spoken = QString(caption).replace(QStringLiteral("<sup>3</sup>"), QStringLiteral("³"));
  label->setAccessibleName(spoken);
  field->setAccessibleName(spoken);
  return label;
}

// The main form is a frame to a screen reader, as a main window is; a plain
// widget would be a "filler".
QAccessibleInterface* FormAccessible(const QString& key, QObject* object) {
  if (key == QLatin1String(TForm1::staticMetaObject.className()) && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      reportError_(ShowErrorBox) {
  static const bool accessible = [] {
    QAccessible::installFactory(FormAccessible);
    return true;
  }();
  (void)accessible;
  setObjectName("TForm1");
  setWindowTitle(tr(kFormCaption));
  setWindowIcon(QIcon(":/tankcalc/tankcalc.svg"));

  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  pages_->setAccessibleName(tr("Вид расчета"));
  pages_->addTab(BuildPage({"TabSheet1",
                            1,
                            {kDiameter, kLength, kTankVolume, kLevel, kLiquidVolume},
                            {"Button1", "Button2", "Button3", "Button4"},
                            &TForm1::OnVolumeCalculate}),
                 tr("Расчет объема"));
  pages_->addTab(BuildPage({"TabSheet2",
                            6,
                            {kDiameter, kLength, kTankVolume, kLiquidVolume, kLevel},
                            {"Button8", "Button7", "Button6", "Button5"},
                            &TForm1::OnLevelCalculate}),
                 tr("Расчет уровня"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(pages_);
  // Fixed size: the form neither maximises nor stretches.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  about_ = new TForm2(this);
  // Typing starts in the diameter, not on the page tabs, on either page.
  edit_[1]->setFocus();
  // The diameter's text stays as it is: typing goes on at its end and never
  // replaces it.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    QLineEdit* diameter = edit_[page == 0 ? 1 : 6];
    diameter->setFocus();
    diameter->deselect();
    diameter->end(false);
  });

  // Enter anywhere computes the page shown.
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), this);
    connect(enter, &QShortcut::activated, this, [this] {
      if (pages_->currentIndex() == 0)
        OnVolumeCalculate();
      else
        OnLevelCalculate();
    });
  }

  for (auto [d, l, v] : {std::array{1, 2, 3}, std::array{6, 7, 8}}) {
    const auto recompute = [this, d = d, l = l, v = v] { OnTankSizeChanged(d, l, v); };
    connect(edit_[d], &QLineEdit::textChanged, this, recompute);
    connect(edit_[l], &QLineEdit::textChanged, this, recompute);
  }
}

QLineEdit* TForm1::NewInput(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  edit->setMinimumWidth(110);
  return edit;
}

QLineEdit* TForm1::NewOutput(const char* name) {
  QLineEdit* edit = NewInput(name);
  edit->setReadOnly(true);
  // Reached by Tab after the inputs, so that a screen reader reads it.
  edit->setFocusPolicy(Qt::StrongFocus);
  QPalette grey = edit->palette();
  grey.setColor(QPalette::Base, grey.color(QPalette::Button));
  edit->setPalette(grey);
  return edit;
}

QPushButton* TForm1::NewButton(const char* name, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QWidget* TForm1::BuildPage(const PageLayout& p) {
  auto* page = new QWidget;
  page->setObjectName(p.name);
  // Both pages: diameter, length and typed value are inputs; the tank volume
  // and the result are computed.
  const int first = p.firstEdit;
  const int inputs[] = {first, first + 1, first + 3};
  const int outputs[] = {first + 2, first + 4};
  for (int e : inputs) edit_[e] = NewInput(("Edit" + std::to_string(e)).c_str());
  for (int e : outputs) edit_[e] = NewOutput(("Edit" + std::to_string(e)).c_str());

  auto* grid = new QGridLayout;
  for (int row = 0; row < 5; ++row) {
    const int e = first + row;
    grid->addWidget(NewLabel(p.labels[static_cast<size_t>(row)], edit_[e], page), row, 0);
    grid->addWidget(edit_[e], row, 1);
  }

  auto* calculate = NewButton(p.buttons[0], tr("Вычислить"));
  auto* clear = NewButton(p.buttons[1], tr("Очистить"));
  auto* about = NewButton(p.buttons[2], tr("О программе"));
  auto* quit = NewButton(p.buttons[3], tr("Выход"));
  connect(calculate, &QPushButton::clicked, this, p.calculate);
  connect(clear, &QPushButton::clicked, this, [this, first] { OnClear(first, first + 4); });
  connect(about, &QPushButton::clicked, this, &TForm1::OnAbout);
  connect(quit, &QPushButton::clicked, this, &QWidget::close);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {calculate, clear, about, quit}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);

  QWidget::setTabOrder(edit_[inputs[0]], edit_[inputs[1]]);
  QWidget::setTabOrder(edit_[inputs[1]], edit_[inputs[2]]);
  QWidget::setTabOrder(edit_[inputs[2]], edit_[outputs[0]]);
  QWidget::setTabOrder(edit_[outputs[0]], edit_[outputs[1]]);
  QWidget::setTabOrder(edit_[outputs[1]], calculate);
  return page;
}

double TForm1::Read(int edit) const { return ReadNumber(edit_[edit]->text().toStdString()); }

void TForm1::Write(int edit, double value) {
  edit_[edit]->setText(QString::fromStdString(FormatResult(value)));
}

bool TForm1::Failed(const Result& result) {
  if (result.ok()) return false;
  if (reportError_)
    reportError_(this, tr(kApplicationTitle),
                 QCoreApplication::translate("tank::Faults", FaultMessage(result.fault).c_str()));
  return true;
}

void TForm1::OnTankSizeChanged(int diameterEdit, int lengthEdit, int volumeEdit) {
  const Result volume = TankVolume(Read(diameterEdit), Read(lengthEdit));
  if (!Failed(volume)) Write(volumeEdit, volume.value);
}

void TForm1::OnVolumeCalculate() {
  const Result volume = LiquidVolume(Read(1), Read(2), Read(4));
  if (!Failed(volume)) Write(5, volume.value);
}

void TForm1::OnLevelCalculate() {
  const Result level = LiquidLevel(Read(6), Read(7), Read(9));
  if (!Failed(level)) Write(10, level.value);
}

void TForm1::OnClear(int firstEdit, int lastEdit) {
  // In field order: emptying a size field recomputes the tank volume, which
  // is emptied after it.
  for (int e = firstEdit; e <= lastEdit; ++e) edit_[e]->clear();
}

void TForm1::OnAbout() { about_->ShowCentred(); }

void TForm1::closeEvent(QCloseEvent* event) {
  // The about box is a window of its own; leaving it open would keep the
  // application running after "Выход".
  about_->hide();
  QWidget::closeEvent(event);
}

}  // namespace tank
