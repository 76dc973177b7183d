// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/small_dialogs.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "res/resource.h"
#include "settings/settings_values.h"
#include "text/utf8.h"
#include "ui/ui_text.h"
#include "ui_about.h"
#include "ui_calculator.h"
#include "ui_message.h"

namespace measure {

QIcon ProgramIcon(int number) { return QIcon(QStringLiteral(":/icons/%1.svg").arg(number)); }

namespace {

// The message box is an alert to a screen reader, which reads an alert out
// by itself when it opens; a plain dialog it leaves to be explored.
QAccessibleInterface* MessageBoxAccessible(const QString& key, QObject* object) {
  if (key == QLatin1String(CMessageDlg::staticMetaObject.className()) && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
  return nullptr;
}

}  // namespace

CMessageDlg::CMessageDlg(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::CMessageDlg>()) {
  static const bool installed = [] {
    QAccessible::installFactory(MessageBoxAccessible);
    return true;
  }();
  (void)installed;
  ui_->setupUi(this);
  connect(ui_->IDOK, &QPushButton::clicked, this, &QDialog::accept);
}

CMessageDlg::~CMessageDlg() = default;

void CMessageDlg::Set(const std::string& caption, int icon, const std::string& message) {
  setWindowTitle(QString::fromStdString(caption));
  ui_->IDC_MESSAGE_ICON->setPixmap(ProgramIcon(icon).pixmap(32, 32));
  ui_->IDC_MESSAGE_TEXT->setText(QString::fromStdString(message));
  // What the alert says, besides its caption.
  setAccessibleDescription(QString::fromStdString(message));
  adjustSize();
  setFixedSize(sizeHint());
}

std::string CAboutDlg::CountText(int measureCount) {
  return "[" + std::to_string(measureCount) + measure::ui::UiText("measure", " мер]");
}

bool OpenAddress(launch::ProcessStarter& starter, ui::Prompts& prompts, QWidget* owner,
                 const std::string& url) {
  if (starter.OpenUrl(url)) return true;
  prompts.Message(owner, measure::ui::UiText("measure", "Дорват"),
                  measure::ui::UiText("measure", "Не удаётся открыть ") + url);
  return false;
}

CAboutDlg::CAboutDlg(const std::string& version, int measureCount, launch::ProcessStarter& starter,
                     ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CAboutDlg>()), starter_(starter), prompts_(prompts) {
  ui_->setupUi(this);
  connect(ui_->IDOK, &QPushButton::clicked, this, &QDialog::accept);
  ui_->aboutIcon->setPixmap(ProgramIcon(res::IDI_APP).pixmap(48, 48));
  ui_->IDC_ABOUT_VERSION->setText(QString::fromStdString(version));
  ui_->IDC_ABOUT_COUNT->setText(QString::fromStdString(CountText(measureCount)));
  ui_->aboutCredits->setText(QCoreApplication::translate("measure", kAboutCredits));

  // The links: underlined, in the palette's link colour (readable on a dark
  // theme too), with the hand pointer over them.
  const QCursor hand(ProgramIcon(res::IDC_HAND).pixmap(32, 32), 11, 3);
  const std::pair<QLabel*, const char*> links[] = {{ui_->IDC_ABOUT_MAIL, MEASURE_MAIL_ADDRESS},
                                                   {ui_->IDC_ABOUT_WEB, MEASURE_HOME_PAGE}};
  for (const auto& [label, address] : links) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setForegroundRole(QPalette::Link);
    label->setText(QString::fromUtf8(address));
    label->setTextFormat(Qt::PlainText);
    label->setCursor(hand);
    label->installEventFilter(this);
  }
  setFixedSize(sizeHint());
}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* label = static_cast<QLabel*>(watched);
    if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
      if (watched == ui_->IDC_ABOUT_MAIL)
        OpenAddress(starter_, prompts_, this, launch::MailUrl(MEASURE_MAIL_ADDRESS));
      if (watched == ui_->IDC_ABOUT_WEB) OpenAddress(starter_, prompts_, this, MEASURE_HOME_PAGE);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

CCalculatorDlg::CCalculatorDlg(Settings& settings, ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CCalculatorDlg>()), settings_(settings), prompts_(prompts) {
  ui_->setupUi(this);
  connect(ui_->IDOK, &QPushButton::clicked, this, &CCalculatorDlg::accept);
  connect(ui_->IDCANCEL, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->IDC_CALC_STANDARD, &QPushButton::clicked, this, &CCalculatorDlg::OnStandard);
  connect(ui_->IDC_CALC_BROWSE, &QPushButton::clicked, this, &CCalculatorDlg::OnBrowse);
  connect(ui_->IDC_CALC_PATH, &QLineEdit::textChanged, this,
          [this](const QString& text) { working_ = text.toStdString(); });
  ui_->IDC_CALC_PATH->setText(QString::fromStdString(settings_.calcPath));
  working_ = ui_->IDC_CALC_PATH->text().toStdString();
  setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
}

CCalculatorDlg::~CCalculatorDlg() = default;

void CCalculatorDlg::OnStandard() {
  settings_.calcPath = launch::LocateStandardCalculator(kLongPathLimit);
  ui_->IDC_CALC_PATH->setText(QString::fromStdString(settings_.calcPath));
}

void CCalculatorDlg::OnBrowse() {
  const std::string chosen =
      prompts_.OpenFileName(this, {"", "", measure::ui::UiText("measure", "Все файлы (*)"), ""});
  if (!chosen.empty()) ui_->IDC_CALC_PATH->setText(QString::fromStdString(chosen));
}

void CCalculatorDlg::accept() {
  // A path the store could not keep would be lost at the next start: it is
  // refused here, and the dialog stays open to mend it.
  if (CountCharacters(working_) > kLongPathLimit) {
    prompts_.Message(
        this, windowTitle().toStdString(),
        measure::ui::UiText("measure", "Путь к калькулятору длиннее ") + std::to_string(kLongPathLimit) +
            measure::ui::UiText("measure", " знаков. Сохранить его нельзя; выберите более короткий путь."));
    ui_->IDC_CALC_PATH->setFocus();
    return;
  }
  settings_.calcPath = working_;
  QDialog::accept();
}

}  // namespace measure
