// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/measure_app.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocalSocket>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>

#include "settings/settings_store.h"

namespace measure {

QString SingleCopy::ServerName() {
  const QString over = qEnvironmentVariable("MEASURE_INSTANCE_NAME");
  if (!over.isEmpty()) return over;
  return QStringLiteral("dorvat-%1").arg(static_cast<qulonglong>(::getuid()));
}

bool SingleCopy::SignalRunningCopy(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name, QIODevice::WriteOnly);
  if (!socket.waitForConnected(1000)) return false;
  socket.write("show\n");
  socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
  return true;
}

bool SingleCopy::Listen(const QString& name, std::function<void()> onShow) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  lock_ = std::make_unique<QLockFile>(folder + QStringLiteral("/") + name + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(200)) {
    lock_.reset();
    return false;
  }
  // We hold the lock, so a socket file left now belongs to a copy that died.
  QLocalServer::removeServer(name);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    server_.reset();
    return false;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, onShow] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onShow] {
        if (socket->readAll().contains("show") && onShow) onShow();
      });
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  return true;
}

CMeasureApp::CMeasureApp(Hooks hooks) : hooks_(std::move(hooks)), catalogue_(Catalogue::BuiltIn()) {
  if (!hooks_.message) {
    hooks_.message = [](const std::string& caption, const std::string& text) {
      QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                      QMessageBox::Ok);
      box.exec();
    };
  }
  if (!hooks_.runWindow) {
    // Not exec(): a dialog's own loop ends when the dialog is hidden, and
    // hiding into the tray must not end the program.
    hooks_.runWindow = [](CMeasureDlg& window) {
      QEventLoop loop;
      QObject::connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
      window.show();
      loop.exec();
    };
  }
}

void CMeasureApp::InstallTranslation() {
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

int CMeasureApp::Run(const QStringList& arguments) {
  const QString line = arguments.join(QLatin1Char(' '));
  const bool noLoad = line.contains(QStringLiteral("/noreg"));
  const bool noSave = line == QStringLiteral("/noreg");

  settings_.windowX.fill(0);
  settings_.windowY.fill(0);
  settings_.prefix1 = kNoPrefix;
  settings_.prefix2 = kNoPrefix;
  catalogue_.AppendPrefixList();

  const SettingsStore store = SettingsStore::ForUser();
  if (line.contains(QStringLiteral("/rc"))) {
    const DeleteSettingsResult result = DeleteAllSettings(store);
    hooks_.message("Дорват", std::string(DeleteSettingsMessage(result)));
    return 0;
  }
  if (!noLoad) {
    switch (SyncSettings(true, settings_, catalogue_, store)) {
      case SettingsResult::NewerVersion:
        hooks_.message("Дорват", "Обнаружена более поздняя версия программы\nЕё и пользуйте...");
        return 0;
      case SettingsResult::NoVersionMark:
        hooks_.message(
            "Дорват",
            "В реестре нет отметки о номере версии \n Возможно программа неправильно завершила работу...");
        break;
      default:
        break;
    }
  }

  const QString name = SingleCopy::ServerName();
  if (settings_.oneCopy && SingleCopy::SignalRunningCopy(name)) return 0;

  {
    CMeasureDlg window(catalogue_, settings_, hooks_.services ? hooks_.services() : CMeasureDlg::Services{});
    single_.Listen(name, [&window] { window.ShowAndRestore(); });
    hooks_.runWindow(window);
  }

  if (!noSave) SyncSettings(false, settings_, catalogue_, store);
  return 0;
}

}  // namespace measure
