// SPDX-License-Identifier: GPL-3.0-or-later
// A benchmark main for code that needs a QApplication: the offscreen
// platform, and private HOME and XDG folders so that nothing touches the
// user's settings or configurations.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <clocale>

// Private folders, a QApplication, then the benchmarks named on the command line.
inline int RunQtBenchmarks(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  const QByteArray root = home.path().toUtf8();
  for (const char* sub : {"config", "data", "runtime"}) QDir(home.path()).mkpath(QString::fromLatin1(sub));
  QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("HOME", root);
  qputenv("XDG_CONFIG_HOME", root + "/config");
  qputenv("XDG_DATA_HOME", root + "/data");
  qputenv("XDG_RUNTIME_DIR", root + "/runtime");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#define EA_QT_BENCHMARK_MAIN() \
  int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
