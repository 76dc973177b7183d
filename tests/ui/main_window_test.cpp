// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: conversion as the user types, restored texts, automatic
// prefix, direction, remembered positions, SI buttons, reference levels and
// the typing limits.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QTest>

#include "fakes.h"
#include "main_window_controls.h"
#include "res/resource.h"

namespace measure::test {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { catalogue = Catalogue::BuiltIn(); }

  // "Длина", metre over foot, both without prefix.
  void MetreOverFoot(Window& w) {
    ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
    ASSERT_TRUE(Choose(MeasureList(*w, 0), "метр"));
    ASSERT_TRUE(Choose(MeasureList(*w, 1), "фут"));
  }

  Catalogue catalogue;
  Settings settings;
};

TEST_F(MainWindowTest, TypingOneMetreWritesFeetInTheLowerField) {
  Window w(catalogue, settings);
  MetreOverFoot(w);
  QTest::keyClicks(ValueField(*w, 0), "1");
  EXPECT_EQ(Text(ValueField(*w, 1)), "3.280839895");
  EXPECT_EQ(w->direction(), ConvertDirection::Down);
  // Typing on converts each keystroke.
  QTest::keyClicks(ValueField(*w, 0), "0");
  EXPECT_EQ(Text(ValueField(*w, 1)), "32.80839895");
}

// The source text comes back as it was; the result is computed again from
// it, so that the two fields agree whatever the file held beside it.
TEST_F(MainWindowTest, RestoredSourceIsConvertedAgain) {
  settings.value1Text = "12345678901234567";  // a full field
  settings.value2Text = "not a result";
  {
    Window w(catalogue, settings);
    EXPECT_EQ(Text(ValueField(*w, 0)), "12345678901234567");
    ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
    ASSERT_TRUE(Choose(MeasureList(*w, 0), "фут"));
    ASSERT_TRUE(Choose(MeasureList(*w, 1), "дюйм "));
    EXPECT_EQ(Text(ValueField(*w, 1)), "1.481481468e+017");
    EXPECT_EQ(w->direction(), ConvertDirection::Down);
    EXPECT_EQ(w->warningCode(), WarningCode::None);
    settings.quantityIndex = QuantityList(*w)->currentIndex();
  }
  settings.value2Text = "1.";  // written beside another source
  Window again(catalogue, settings);
  EXPECT_EQ(Text(ValueField(*again, 0)), "12345678901234567");
  EXPECT_EQ(Text(ValueField(*again, 1)), "1.481481468e+017");
  // An overflow restored is an overflow again, with its warning.
  settings.value1Text = "1e308";
  settings.value2Text = "5";
  Window overflow(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*overflow), "Длина"));
  EXPECT_EQ(Text(ValueField(*overflow, 1)), "∞");
  EXPECT_EQ(overflow->warningCode(), WarningCode::Overflow);
}

TEST_F(MainWindowTest, AutomaticPrefixIsShownInTheTargetListOnly) {
  Window w(catalogue, settings);
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "метр"));
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "метр"));
  ASSERT_FALSE(PrefixList(*w, 1)->isHidden());
  QTest::keyClicks(ValueField(*w, 0), "1500");
  EXPECT_EQ(Text(ValueField(*w, 1)), "1.5");
  EXPECT_EQ(PrefixList(*w, 1)->currentIndex(), 5);           // кило
  EXPECT_EQ(w->converter().row(1).chosenPrefix, kNoPrefix);  // the user's own choice is kept

  // With the option off the lower prefix stays where it is.
  w->ToggleOption(res::ID_AUTOPREFIX);
  EXPECT_FALSE(settings.autoPrefix);
  EXPECT_EQ(Text(ValueField(*w, 1)), "1.5");
  ASSERT_TRUE(Choose(PrefixList(*w, 1), ""));
  EXPECT_EQ(w->converter().row(1).chosenPrefix, kNoPrefix);
  EXPECT_EQ(Text(ValueField(*w, 1)), "1500.");
}

TEST_F(MainWindowTest, DirectionButtonAndAutomaticDirection) {
  Window w(catalogue, settings);
  MetreOverFoot(w);
  QPushButton* arrow = w->findChild<QPushButton*>("IDC_DIRECTION");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->text(), QStringLiteral("↓"));

  // The button reverses the direction and converts the lower field upward.
  ValueField(*w, 1)->setText("1");  // direction 0: overwritten by the upper field's result
  QTest::keyClicks(ValueField(*w, 0), "3");
  EXPECT_EQ(Text(ValueField(*w, 1)), "9.842519685");
  QTest::mouseClick(arrow, Qt::LeftButton);
  EXPECT_EQ(w->direction(), ConvertDirection::Up);
  EXPECT_EQ(arrow->text(), QStringLiteral("↑"));
  EXPECT_EQ(Text(ValueField(*w, 0)), "3.");  // 9.842519685 ft back in metres, 10 digits

  // A key in the lower field turns the arrow upward before the field sees it.
  QTest::mouseClick(arrow, Qt::LeftButton);
  ASSERT_EQ(w->direction(), ConvertDirection::Down);
  QTest::keyClick(ValueField(*w, 1), Qt::Key_Home);  // any key, arrows included
  EXPECT_EQ(w->direction(), ConvertDirection::Up);
  EXPECT_EQ(arrow->text(), QStringLiteral("↑"));
  ValueField(*w, 1)->selectAll();
  QTest::keyClicks(ValueField(*w, 1), "1");
  EXPECT_EQ(Text(ValueField(*w, 0)), "3.048");
  EXPECT_EQ(PrefixList(*w, 0)->currentText(), QStringLiteral("деци"));

  // Without automatic direction, typing into the target is overwritten at once.
  w->ToggleOption(res::ID_AUTODIR);
  QTest::mouseClick(arrow, Qt::LeftButton);
  ASSERT_EQ(w->direction(), ConvertDirection::Down);
  QTest::keyClicks(ValueField(*w, 1), "7");
  EXPECT_EQ(w->direction(), ConvertDirection::Down);
  EXPECT_EQ(Text(ValueField(*w, 1)), "1.");
}

TEST_F(MainWindowTest, EnterOnTheArrowReversesAndEscNeverCloses) {
  Window w(catalogue, settings);
  w->show();
  QPushButton* arrow = w->findChild<QPushButton*>("IDC_DIRECTION");
  QTest::keyClick(arrow, Qt::Key_Return);
  EXPECT_EQ(w->direction(), ConvertDirection::Up);
  QTest::keyClick(ValueField(*w, 0), Qt::Key_Return);
  QTest::keyClick(ValueField(*w, 0), Qt::Key_Escape);
  // No tray here: minimising never hides the window, and nothing closed it.
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->result(), 0);
}

// A key sent to a value field before it is pressed, to learn whether a
// shortcut may take it: the window answers for the field as the field would,
// Enter and Esc aside, writable or not.
TEST_F(MainWindowTest, ValueFieldsKeepTheKeysALineEditKeeps) {
  Window w(catalogue, settings);
  w->show();
  QLineEdit* field = ValueField(*w, 0);
  QLineEdit plain;
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {
      {Qt::Key_2, Qt::NoModifier},         {Qt::Key_A, Qt::ShiftModifier},
      {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Period, Qt::KeypadModifier},
      {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
      {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Home, Qt::NoModifier},
      {Qt::Key_End, Qt::KeypadModifier},   {Qt::Key_Up, Qt::NoModifier},
      {Qt::Key_PageUp, Qt::NoModifier},    {Qt::Key_F1, Qt::NoModifier},
      {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_C, Qt::ControlModifier},
      {Qt::Key_Z, Qt::ControlModifier},    {Qt::Key_Q, Qt::ControlModifier},
      {Qt::Key_A, Qt::AltModifier},        {Qt::Key_Left, Qt::ControlModifier},
  };
  for (const bool readOnly : {false, true}) {
    field->setReadOnly(readOnly);
    plain.setReadOnly(readOnly);
    for (const auto& k : keys) {
      const QString text = k.key < Qt::Key_Escape && !(k.modifiers & (Qt::ControlModifier | Qt::AltModifier))
                               ? QString(QChar(k.key)).toLower()
                               : QString();
      QKeyEvent toField(QEvent::ShortcutOverride, k.key, k.modifiers, text);
      QKeyEvent toPlain(QEvent::ShortcutOverride, k.key, k.modifiers, text);
      toField.ignore();
      toPlain.ignore();
      QApplication::sendEvent(field, &toField);
      QApplication::sendEvent(&plain, &toPlain);
      EXPECT_EQ(toField.isAccepted(), toPlain.isAccepted())
          << QKeySequence(k.key | k.modifiers).toString().toStdString() << (readOnly ? ", read-only" : "");
    }
  }
}

TEST_F(MainWindowTest, EscHidesIntoTheTrayOnlyWhenThereIsOne) {
  Window w(catalogue, settings, /*trayAvailable=*/true);
  w->show();
  QTest::keyClick(ValueField(*w, 0), Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  w.tray->Click(ui::TrayButton::Left);  // brings it back
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isMinimized());

  settings.minimizeOnEsc = false;
  QTest::keyClick(ValueField(*w, 0), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(MainWindowTest, RememberedPositionsSurviveQuantitySwitches) {
  Window w(catalogue, settings);
  MetreOverFoot(w);
  ASSERT_TRUE(Choose(QuantityList(*w), "Вес"));
  EXPECT_NE(MeasureList(*w, 0)->currentText(), QStringLiteral("метр"));
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  EXPECT_EQ(MeasureList(*w, 0)->currentText(), QStringLiteral("метр"));
  EXPECT_EQ(MeasureList(*w, 1)->currentText(), QStringLiteral("фут"));
  EXPECT_EQ(w->Snapshot().quantityIndex, QuantityList(*w)->currentIndex());

  // A position beyond the usable measures selects the last one.
  QuantityEntry* length = catalogue.FindQuantity("Длина");
  catalogue.Of(*length).sel1 = 10000;
  ASSERT_TRUE(Choose(QuantityList(*w), "Вес"));
  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  EXPECT_EQ(MeasureList(*w, 0)->currentIndex(), MeasureList(*w, 0)->count() - 1);
}

TEST_F(MainWindowTest, SiButtonsAndReferenceLevelFields) {
  Window w(catalogue, settings);
  auto* si1 = w->findChild<QPushButton*>("IDC_SI1");
  auto* si2 = w->findChild<QPushButton*>("IDC_SI2");
  auto* levelLabel = w->findChild<QLabel*>("IDC_NULLLEVEL_LABEL");
  ASSERT_TRUE(si1 && si2 && levelLabel);

  ASSERT_TRUE(Choose(QuantityList(*w), "Длина"));
  EXPECT_TRUE(si1->isEnabled());
  EXPECT_TRUE(si2->isEnabled());
  EXPECT_FALSE(LevelField(*w, 0)->isEnabled());
  EXPECT_FALSE(levelLabel->isEnabled());
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "фут"));
  QTest::mouseClick(si1, Qt::LeftButton);
  EXPECT_EQ(MeasureList(*w, 0)->currentText(), QStringLiteral("метр"));

  // The level quantity has no SI measure; each row's field follows its measure.
  ASSERT_TRUE(Choose(QuantityList(*w), "Уровень"));
  EXPECT_FALSE(si1->isEnabled());
  EXPECT_TRUE(levelLabel->isEnabled());
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "децибелл"));
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "мощность (раз, мВт)"));
  EXPECT_TRUE(LevelField(*w, 0)->isEnabled());
  EXPECT_FALSE(LevelField(*w, 1)->isEnabled());
  ASSERT_TRUE(Choose(MeasureList(*w, 1), "непер"));
  EXPECT_TRUE(LevelField(*w, 1)->isEnabled());

  // A reference level typed in is taken at once.
  LevelField(*w, 0)->clear();
  QTest::keyClicks(LevelField(*w, 0), "0.5");
  EXPECT_DOUBLE_EQ(w->converter().level(0), 0.5);

  // System "S" switched off: no SI buttons anywhere.
  catalogue.Of(*catalogue.FindSystem('S')).enabled = false;
  ASSERT_TRUE(Choose(QuantityList(*w), "Вес"));
  EXPECT_FALSE(si1->isEnabled());
  EXPECT_FALSE(si2->isEnabled());
}

TEST_F(MainWindowTest, TypingLimits) {
  Window w(catalogue, settings);
  MetreOverFoot(w);
  QTest::keyClicks(ValueField(*w, 0), "123456789012345678901");
  EXPECT_EQ(ValueField(*w, 0)->text().size(), 17);

  // The degrees, minutes and seconds form takes 11 characters.
  ASSERT_TRUE(Choose(QuantityList(*w), "Угол"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "градус, минута, секунда. (шкала)"));
  ValueField(*w, 0)->clear();
  QTest::keyClicks(ValueField(*w, 0), "1234567890123");
  EXPECT_EQ(Text(ValueField(*w, 0)), "12345678901");
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "радиан"));
  QTest::keyClicks(ValueField(*w, 0), "2345678");
  EXPECT_EQ(ValueField(*w, 0)->text().size(), 17);

  ASSERT_TRUE(Choose(QuantityList(*w), "Уровень"));
  ASSERT_TRUE(Choose(MeasureList(*w, 0), "децибелл"));
  ASSERT_TRUE(LevelField(*w, 0)->isEnabled());
  LevelField(*w, 0)->clear();
  QTest::keyClicks(LevelField(*w, 0), "12345678901234567890");
  EXPECT_EQ(LevelField(*w, 0)->text().size(), 15);
}

TEST_F(MainWindowTest, StoredTextsAreNotCutByTheTypingLimit) {
  // The upper row starts on the degrees form, which takes 11 characters typed.
  {
    Window probe(catalogue, settings);
    settings.quantityIndex = QuantityList(*probe)->findText(QStringLiteral("Угол"));
  }
  ASSERT_GE(settings.quantityIndex, 0);
  QuantityEntry* angle = catalogue.FindQuantity("Угол");
  const std::vector<UsableMeasure> usable = catalogue.UsableMeasures(*angle);
  for (size_t i = 0; i < usable.size(); ++i) {
    if (usable[i].name == "градус, минута, секунда. (шкала)") catalogue.Of(*angle).sel1 = static_cast<int>(i);
  }
  settings.value1Text = "1.2345678901234";
  Window w(catalogue, settings);
  ASSERT_EQ(MeasureList(*w, 0)->currentText(), QStringLiteral("градус, минута, секунда. (шкала)"));
  EXPECT_EQ(Text(ValueField(*w, 0)), "1.2345678901234");
  // It can still be shortened, but not lengthened.
  QTest::keyClick(ValueField(*w, 0), Qt::Key_End);
  QTest::keyClick(ValueField(*w, 0), Qt::Key_Backspace);
  EXPECT_EQ(Text(ValueField(*w, 0)), "1.234567890123");
  QTest::keyClicks(ValueField(*w, 0), "9");
  EXPECT_EQ(Text(ValueField(*w, 0)), "1.234567890123");
}

TEST_F(MainWindowTest, PrecisionSliderSetsDigitsAndItsLabel) {
  Window w(catalogue, settings);
  MetreOverFoot(w);
  QTest::keyClicks(ValueField(*w, 0), "1");
  PrecisionSlider(*w)->setValue(3);
  EXPECT_EQ(w->converter().digits(), 3);
  EXPECT_EQ(w->findChild<QLabel*>("IDC_PRECISION_VALUE")->text(), QStringLiteral("3"));
  EXPECT_EQ(Text(ValueField(*w, 1)), "3.28");
}

TEST_F(MainWindowTest, QuantitiesWithoutUsableMeasuresAreNotOffered) {
  for (const SystemEntry& s : catalogue.systems) catalogue.Of(s).enabled = s.letter == 'S';
  Window w(catalogue, settings);
  EXPECT_EQ(QuantityList(*w)->findText(QStringLiteral("Уровень")), -1);  // only "O" measures
  EXPECT_NE(QuantityList(*w)->findText(QStringLiteral("Длина")), -1);
  // The list is alphabetical.
  for (int i = 1; i < QuantityList(*w)->count(); ++i) {
    EXPECT_LT(QuantityList(*w)->itemText(i - 1).toLower(), QuantityList(*w)->itemText(i).toLower());
  }
}

}  // namespace
}  // namespace measure::test
