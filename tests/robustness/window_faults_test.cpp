// SPDX-License-Identifier: GPL-3.0-or-later
// The window meets a configurations file that cannot be written or is
// damaged: it says so in its error box, changes nothing in the file, and
// carries on converting.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <fstream>
#include <iterator>

#include "main_window_controls.h"
#include "res/resource.h"
#include "settings/atomic_file.h"
#include "settings/configurations.h"
#include "ui/dialogs/config_dlgs.h"
#include "window_services.h"

namespace measure::robustness {
namespace {

using measure::test::QuantityList;
using measure::test::ValueField;

// Drives a real converter window while its configurations file fails under it, either through a
// hook that breaks one step of a write or through bytes cut from the file's end. The fixture
// answers the window's dialogs: a test queues a name, saves, and the name prompt takes it, while
// error boxes land in a list the tests compare. After each fault the tests look at three things:
// the message, the file's bytes and the menu. A new dialog in these paths fails the test until
// Answer knows it.
std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// TearDown destroys the window by hand because names and messages are declared after it and would
// otherwise go first, while the window still holds callbacks that use them.
class WindowFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    settings.savPath = (dir.path() + QStringLiteral("/Measure.csf")).toStdString();
    settings.toTray = false;
    settings.autoPrefix = false;
    window = std::make_unique<CMeasureDlg>(
        catalogue, settings,
        FakeServices(
            std::make_unique<QueuedClipboard>(), [this](QDialog& d) { return Answer(d); },
            [this](const std::string& caption, const std::string& text) {
              messages.push_back(caption + ": " + text);
            }));
    ASSERT_TRUE(window->SelectQuantityByName("Длина"));
    window->OnSelchangeQuantity();
    ASSERT_TRUE(window->SelectMeasureByName(0, "метр"));
    window->OnSelchangeUpperMeasure();
    ASSERT_TRUE(window->SelectMeasureByName(1, "метр"));
    window->OnSelchangeLowerMeasure();
  }
  void TearDown() override {
    // The hook is set through a free function and not held by the fixture, so it is emptied here
    // to keep a fault from reaching the next test.
    test::SetWriteFaultHook({});
    window.reset();
    EXPECT_TRUE(names.empty()) << names.size() << " name prompts expected but not shown";
  }

  // Message boxes are noted (above); name prompts get the next name.
  int Answer(QDialog& d) {
    // A prompt with no name queued falls through to the failure below, so a prompt shown once too
    // often is caught as surely as one that never appears.
    if (dynamic_cast<CConfigNameDlg*>(&d) != nullptr && !names.empty()) {
      d.findChild<QLineEdit*>("IDC_CONFIG_NAME")->setText(QString::fromUtf8(names.front()));
      names.pop_front();
      d.accept();
      return QDialog::Accepted;
    }
    ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
    return QDialog::Rejected;
  }
  void Save(const char* name) {
    // The name must be queued before the call, since the prompt is answered while
    // SaveConfiguration runs.
    names.push_back(name);
    window->SaveConfiguration();
  }
  QStringList ListedConfigurations() const {
    QStringList out;
    for (QAction* a : window->configurationMenu()->actions()) {
      // An action without data gives id 0, and the range check leaves out menu entries that are
      // not saved configurations.
      const int id = a->data().toInt();
      if (a->isEnabled() && id >= res::ID_CONFIG_FIRST && id <= res::ID_CONFIG_LAST_LISTED) out << a->text();
    }
    return out;
  }
  void ExpectStillConverting() {
    // SetUp chose метр in both rows, so 2.5 typed above must read 2.5 below; a test that changes
    // the measures cannot use this check.
    ValueField(*window, 0)->clear();
    QTest::keyClicks(ValueField(*window, 0), "2.5");
    EXPECT_EQ(Text(ValueField(*window, 1)), "2.5");
  }

  QTemporaryDir dir;
  Catalogue catalogue = Catalogue::BuiltIn();
  Settings settings;
  std::unique_ptr<CMeasureDlg> window;
  std::deque<const char*> names;
  std::vector<std::string> messages;
};

TEST_F(WindowFaultsTest, FailedSaveIsReportedAndTheFileAndWindowCarryOn) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  Save("Первая");
  ASSERT_TRUE(messages.empty());
  const std::string before = ReadBytes(settings.savPath);

  const test::WriteStep steps[] = {test::WriteStep::CreateTemp, test::WriteStep::Write, test::WriteStep::Sync,
                                   test::WriteStep::Rename};
  for (const test::WriteStep failing : steps) {
    messages.clear();
    test::SetWriteFaultHook([failing](test::WriteStep step, std::uint64_t written) {
      // The write step fails only when the hook is called with exactly 20, after earlier calls
      // have passed; the other steps fail at their first call.
      return step == failing && (step != test::WriteStep::Write || written == 20);
    });
    Save("Вторая");
    test::SetWriteFaultHook({});
    ASSERT_EQ(messages.size(), 1u) << static_cast<int>(failing);
    EXPECT_EQ(messages[0], "Ошибка: Не удаётся записать файл конфигураций\n" + settings.savPath +
                               "\nФайл оставлен без изменений.");
    EXPECT_EQ(ReadBytes(settings.savPath), before);
    EXPECT_EQ(ListedConfigurations(), QStringList{"1)   Первая"});
    ExpectStillConverting();
  }

  // The disk back, the same save goes through.
  messages.clear();
  Save("Вторая");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ListedConfigurations(), (QStringList{"1)   Первая", "2)   Вторая"}));
}

TEST_F(WindowFaultsTest, DamagedFileIsReportedAndLeftAsItIs) {
  ASSERT_TRUE(CreateEmptyConfigurations(settings.savPath).ok());
  Save("Первая");
  Save("Вторая");
  // The second record cut short, as by a disk that filled up under another program.
  std::string damaged = ReadBytes(settings.savPath);
  // Thirty bytes off the end damage the second record but must leave the first whole, as the menu
  // check below relies on it.
  damaged.resize(damaged.size() - 30);
  { std::ofstream(settings.savPath, std::ios::binary | std::ios::trunc) << damaged; }
  const std::string damagedMessage =
      "Ошибка: Файл конфигураций повреждён или не является файлом конфигураций\n" + settings.savPath;

  messages.clear();
  window->BuildConfigurationMenu();
  EXPECT_EQ(messages, std::vector<std::string>{damagedMessage});
  EXPECT_EQ(ListedConfigurations(), QStringList{"1)   Первая"});  // what comes before the damage

  // Restoring the damaged record says so; the first one still restores.
  messages.clear();
  // The second record's id is used although the menu no longer lists it.
  window->RestoreConfiguration(res::ID_CONFIG_FIRST + 1);
  EXPECT_EQ(messages, std::vector<std::string>{damagedMessage});
  messages.clear();
  window->RestoreConfiguration(res::ID_CONFIG_FIRST);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(QuantityList(*window)->currentText(), "Длина");

  // Saving into it is refused before anything is written.
  messages.clear();
  Save("Третья");
  EXPECT_FALSE(messages.empty());
  // The number of boxes is left open, but each must carry this text. The name prompt must still
  // appear, or TearDown finds "Третья" unused.
  for (const std::string& m : messages) EXPECT_EQ(m, damagedMessage);
  EXPECT_EQ(ReadBytes(settings.savPath), damaged);
  ExpectStillConverting();
}

}  // namespace
}  // namespace measure::robustness
