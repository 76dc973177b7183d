// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for the whole test program, with private HOME and XDG
// folders so that no window test reads or writes the user's files.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <clocale>
#include <memory>
#include <ostream>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class QtTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    home_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(home_->isValid());
    const QByteArray root = home_->path().toUtf8();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    // QTemporaryDir is created with mode 700, as Qt wants its runtime folder.
    runtime_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(runtime_->isValid());
    qputenv("XDG_RUNTIME_DIR", runtime_->path().toUtf8());
    // Test programs run side by side: each gets its own single-copy socket.
    qputenv("MEASURE_INSTANCE_NAME",
            "measure-test-" + QByteArray::number(QCoreApplication::applicationPid()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc_, argv_);
    std::setlocale(LC_ALL, "C");
  }
  void TearDown() override {
    app_.reset();
    runtime_.reset();
    home_.reset();
  }

 private:
  int argc_ = 1;
  char name_[16] = "window_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QTemporaryDir> home_;
  std::unique_ptr<QTemporaryDir> runtime_;
  std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);
