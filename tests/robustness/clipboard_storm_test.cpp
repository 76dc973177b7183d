// SPDX-License-Identifier: GPL-3.0-or-later
// A storm of clipboard changes while clipboard conversion is on: every
// number another program copies is converted at most once, the window never
// converts its own copies, the notices never feed themselves, and the window
// still answers the keyboard afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <random>

#include "main_window_controls.h"
#include "window_services.h"

namespace measure::robustness {
namespace {

using measure::test::PrefixList;
using measure::test::ValueField;

class ClipboardStormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue = Catalogue::BuiltIn();
    settings.convertClipboard = true;
    settings.autoPrefix = false;
    settings.toTray = false;
  }
  void MetreOverCentimetre(CMeasureDlg& w) {
    ASSERT_TRUE(w.SelectQuantityByName("Длина"));
    w.OnSelchangeQuantity();
    ASSERT_TRUE(w.SelectMeasureByName(0, "метр"));
    w.OnSelchangeUpperMeasure();
    ASSERT_TRUE(w.SelectMeasureByName(1, "метр"));
    w.OnSelchangeLowerMeasure();
    PrefixList(w, 1)->setCurrentIndex(PrefixList(w, 1)->findText(QStringLiteral("санти")));
    w.OnSelchangeLowerPrefix();
  }
  // The window still converts what is typed.
  void ExpectTypingConverts(CMeasureDlg& w) {
    ValueField(w, 0)->clear();
    QTest::keyClicks(ValueField(w, 0), "3");
    EXPECT_EQ(Text(ValueField(w, 0)), "3");
    EXPECT_EQ(Text(ValueField(w, 1)), "300.");
  }
  std::unique_ptr<CMeasureDlg> Window(std::unique_ptr<ui::Clipboard> clipboard) {
    auto w =
        std::make_unique<CMeasureDlg>(catalogue, settings, FakeServices(std::move(clipboard), [](QDialog&) {
                                        ADD_FAILURE() << "no dialog expected";
                                        return 0;
                                      }));
    return w;
  }

  Catalogue catalogue;
  Settings settings;
};

TEST_F(ClipboardStormTest, BurstBeforeTheWindowLooksConvertsOnlyWhatIsThere) {
  auto owned = std::make_unique<QueuedClipboard>();
  QueuedClipboard& clipboard = *owned;
  auto w = Window(std::move(owned));
  MetreOverCentimetre(*w);
  w->OnFirstPaint();
  for (int i = 1; i <= 1000; ++i) clipboard.CopyFromElsewhere(std::to_string(i));
  int rounds = 0;
  while (clipboard.DeliverOne()) ASSERT_LT(++rounds, 5000) << "the notices feed themselves";
  // Only the last copy was on the clipboard when the window looked.
  ASSERT_EQ(clipboard.ownWrites, std::vector<std::string>{"100000."});
  EXPECT_EQ(Text(ValueField(*w, 0)), "1000");
  EXPECT_EQ(clipboard.delivered, 1002);  // the thousand notices and the two of its one copy
  ExpectTypingConverts(*w);
}

TEST_F(ClipboardStormTest, InterleavedCopiesAndLateNoticesConvertEachNumberOnce) {
  auto owned = std::make_unique<QueuedClipboard>();
  QueuedClipboard& clipboard = *owned;
  auto w = Window(std::move(owned));
  MetreOverCentimetre(*w);
  w->OnFirstPaint();
  std::mt19937 random(20261223);  // fixed: the same storm every run
  const char* const words[] = {"слово", "", "12 34", "x1"};
  std::string lastNumber;
  int copies = 0;
  for (int step = 0; step < 5000; ++step) {
    if (random() % 3 == 0) {
      // Another program copies, while earlier notices may still wait.
      if (random() % 4 == 0) {
        clipboard.CopyFromElsewhere(words[random() % std::size(words)]);
      } else {
        lastNumber = std::to_string(random() % 100000);
        clipboard.CopyFromElsewhere(lastNumber);
      }
      ++copies;
    } else {
      clipboard.DeliverOne();
    }
  }
  int rounds = 0;
  while (clipboard.DeliverOne()) ASSERT_LT(++rounds, 10000) << "the notices feed themselves";

  EXPECT_EQ(clipboard.writesOverOwnCopy, 0);
  for (std::size_t id = 0; id < clipboard.writesPerCopy.size(); ++id) {
    ASSERT_LE(clipboard.writesPerCopy[id], 1) << "copy " << id << " converted more than once";
  }
  EXPECT_GT(clipboard.ownWrites.size(), static_cast<std::size_t>(copies / 3))
      << "most numbers were converted";
  // The storm over, the window shows the last number it was given, converted.
  if (!clipboard.current.own) {
    EXPECT_FALSE(LooksLikeNumber(clipboard.current.text)) << "a number left unconverted";
  } else {
    EXPECT_EQ(clipboard.current.id, clipboard.lastId);
    EXPECT_EQ(Text(ValueField(*w, 0)), lastNumber);
    EXPECT_EQ(clipboard.current.text, Text(ValueField(*w, 1)));
  }
  ExpectTypingConverts(*w);
}

TEST_F(ClipboardStormTest, BurstThroughQtsClipboard) {
  QClipboard* clipboard = QApplication::clipboard();
  int ownCopies = 0;
  int changes = 0;
  // Connected before the window, so that this sees each change before the
  // window answers it (its copy back is reported inside that answer).
  const QMetaObject::Connection counting = QObject::connect(clipboard, &QClipboard::dataChanged, [&] {
    ++changes;
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr) return;
    // Our copies carry a private mark beside their text.
    for (const QString& format : data->formats()) {
      if (format.startsWith(QStringLiteral("application/x-"))) {
        ++ownCopies;
        break;
      }
    }
  });
  CMeasureDlg::Services services = FakeServices(nullptr, [](QDialog&) { return 0; });
  CMeasureDlg w(catalogue, settings, std::move(services));
  MetreOverCentimetre(w);
  w.OnFirstPaint();
  int numbers = 0;
  for (int i = 0; i < 300; ++i) {
    const bool number = i % 5 != 4;
    const QString text = number ? QString::number(i * 7) : QStringLiteral("слово %1").arg(i);
    clipboard->setText(text);
    if (number) {
      ++numbers;
      ASSERT_EQ(ValueField(w, 0)->text(), text);
      ASSERT_EQ(clipboard->text(), ValueField(w, 1)->text());
    } else {
      ASSERT_EQ(clipboard->text(), text);
    }
    if (i % 50 == 0) QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  QObject::disconnect(counting);
  EXPECT_EQ(ownCopies, numbers);  // one copy back per number, none for its own copies
  EXPECT_EQ(changes, 300 + numbers);
  ExpectTypingConverts(w);
}

}  // namespace
}  // namespace measure::robustness
