// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt implementations of the tray icon, the clipboard, process starts and
// the prompts.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QUrl>

#include "ui/platform.h"
#include "ui/wayland_clipboard.h"

namespace measure::ui {

namespace {

// The window's own clipboard copies carry this private format, so that the
// change they cause (which X11 reports once or twice) is told from a copy
// made by another program.
constexpr const char* kOwnCopyFormat = "application/x-dorvat-own-copy";

class QtTrayIcon : public TrayIcon {
 public:
  QtTrayIcon() {
    icon_.setToolTip(QCoreApplication::translate("measure", "Дорват"));
    QObject::connect(&icon_, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
      if (!onClick) return;
      if (reason == QSystemTrayIcon::Trigger)
        onClick(TrayButton::Left);
      else if (reason == QSystemTrayIcon::Context)
        onClick(TrayButton::Right);
    });
  }
  bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
  void Show(bool clipboardOn) override {
    icon_.setIcon(QIcon(clipboardOn ? QStringLiteral(":/icons/162.svg") : QStringLiteral(":/icons/164.svg")));
    icon_.show();
  }
  void Remove() override { icon_.hide(); }
  bool Shown() const override { return icon_.isVisible(); }

 private:
  QSystemTrayIcon icon_;
};

class QtClipboard : public Clipboard {
 public:
  explicit QtClipboard(bool background) : background_(background) {
    connection_ = QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, [this] {
      if (onChanged) onChanged();
    });
  }
  // The clipboard outlives us; it must not call into a destroyed object.
  ~QtClipboard() override { QObject::disconnect(connection_); }
  QtClipboard(const QtClipboard&) = delete;
  QtClipboard& operator=(const QtClipboard&) = delete;
  std::string Text() const override { return QApplication::clipboard()->text().toStdString(); }
  void SetText(const std::string& text) override {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(QString::fromLatin1(kOwnCopyFormat), QByteArray("1"));
    QApplication::clipboard()->setMimeData(data);
  }
  bool IsOwnCopy() const override {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr && data->hasFormat(QString::fromLatin1(kOwnCopyFormat));
  }
  bool WatchesInBackground() const override { return background_; }

 private:
  QMetaObject::Connection connection_;
  bool background_;
};

class QtProcessStarter : public launch::ProcessStarter {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
  }
  bool OpenUrl(const std::string& url) override {
    // xdg-open or the desktop portal: they read the handler's desktop file
    // and expand its Exec line (env, flatpak run, extra options) as the
    // desktop does.
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address);
  }
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

class QtPrompts : public Prompts {
 public:
  int Run(QDialog& dialog) override { return dialog.exec(); }
  void Message(QWidget* owner, const std::string& caption, const std::string& text) override {
    QMessageBox box(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::Ok, owner);
    box.exec();
  }
  std::string OpenFileName(QWidget* owner, const FileQuestion& question) override {
    return QFileDialog::getOpenFileName(owner, Q(question.caption), Q(question.folder), Q(question.filter))
        .toStdString();
  }
  std::string SaveFileName(QWidget* owner, const FileQuestion& question) override {
    QFileDialog dialog(owner, Q(question.caption), Q(question.folder), Q(question.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!question.name.empty()) dialog.selectFile(Q(question.name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
  }
};

}  // namespace

void UseActivationToken(const std::string& token) {
  // Qt's Wayland plugin activates with $XDG_ACTIVATION_TOKEN when it is set,
  // and clears it once used.
  if (token.empty() || !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return;
  qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
}

std::unique_ptr<TrayIcon> MakeQtTrayIcon() { return std::make_unique<QtTrayIcon>(); }
std::unique_ptr<Clipboard> MakeQtClipboard() {
  if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
    return std::make_unique<QtClipboard>(true);
  if (std::unique_ptr<Clipboard> dataControl = MakeDataControlClipboard()) return dataControl;
  return std::make_unique<QtClipboard>(false);
}
std::unique_ptr<launch::ProcessStarter> MakeQtProcessStarter() {
  return std::make_unique<QtProcessStarter>();
}
std::unique_ptr<Prompts> MakeQtPrompts() { return std::make_unique<QtPrompts>(); }

}  // namespace measure::ui
