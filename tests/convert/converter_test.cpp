// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's rules without the window: the packed forms and their
// typing limits and hints, the clipboard's number rule and what it gets
// back, and the two rows handed to the engine by direction.
#include "convert/converter.h"

#include <gtest/gtest.h>

namespace measure {
namespace {

// Drives a Converter against the built-in catalogue and reads back what it would show, copy or
// convert. The fixture finds quantities and packed measures; a test then fills the two rows with
// SetMeasure, turns the direction or sets a prefix, and looks at the rows, Context or
// ClipboardText. Row 0 is the upper row and row 1 the lower. A new Converter converts upwards, so
// row 1 is the source until Reverse or MakeSource turns it. Rows are filled from pointers into the
// fixture's catalogue, which outlives the Converter local to each test.
TEST(LooksLikeNumber, LooksAtTheFirstFourCharactersOnly) {
  struct Case {
    const char* text;
    bool passes;
  };
  // Each character is judged by itself, not the grammar of the number: "+.E-" passes although it
  // has no digit. "12 34" fails on the space in third place, while "1234 метров" has its space in
  // fifth place, where it is no longer looked at. An empty text fails.
  const Case cases[] = {{"2", true},      {"e", true},     {"-1.5e+3", true}, {"1234 метров", true},
                        {"12 34", false}, {"", false},     {"слово", false},  {"1,5", false},
                        {"+.E-", true},   {"123x", false}, {"12\n3", false},  {"9999abc", true}};
  for (const Case& c : cases) EXPECT_EQ(LooksLikeNumber(c.text), c.passes) << c.text;
}

// A copied number longer than the field goes in whole or not at all: in its
// 10-digit form when that is the same decimal number, never cut.
TEST(FitCopiedNumber, WritesTheSameNumberOrNothing) {
  struct Case {
    const char* line;
    std::size_t limit;
    const char* written;  // null: not taken
  };
  const Case cases[] = {
      {"12345678901234567", 17, "12345678901234567"},         // fits as it is
      {"12345678901234567890123", 17, nullptr},               // cut, it would lose 10^6
      {"1234567890000000000000", 17, "1.23456789e+021"},      // the same value, shorter
      {"-1234567890000000000000", 17, "-1.23456789e+021"},    // with its sign
      {"0.00000000000000000012", 17, "1.2e-019"},             // small ones too
      {"0.000000000000000000000", 17, "0."},                  // zero is zero
      {"1.0000000000000000000000e5", 17, "100000."},          // trailing zeros and an exponent
      {"1e00000000000000000000003", 17, "1000."},             // a long exponent of a short number
      {"1e99999999999999999999999", 17, nullptr},             // beyond any double
      {"1.7976931350000000000e308", 17, nullptr},             // its short form is beyond
      {"1.7976931340000000000e308", 17, "1.797693134e+308"},  // the largest that is not
      {"3.14159265358979323846", 17, nullptr},                // more digits than 10
      {"1234 метров и ещё немного текста", 17, "1234 метров и ещё немного текста"},  // the number fits
      {"слово, длиннее поля, без числа", 17, "слово, длиннее поля, без числа"},      // the test decides
      {"30.000000000000", 11, "30."},  // the degrees form's field
      {"30.123456789012", 11, nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> fitted = FitCopiedNumber(c.line, c.limit);
    if (c.written == nullptr) {
      EXPECT_FALSE(fitted.has_value()) << c.line << " gave " << fitted.value_or("");
    } else {
      EXPECT_EQ(fitted.value_or("(nothing)"), c.written) << c.line;
    }
  }
}

TEST(CopiesBack, OnlyAFiniteNumber) {
  for (const char* text : {"1.", "-2.5e+003", "1.3045", "0."}) EXPECT_TRUE(CopiesBack(text)) << text;
  for (const char* text : {"∞", "-∞", "", "inf", "nan"}) EXPECT_FALSE(CopiesBack(text)) << text;
}

class ConverterTest : public ::testing::Test {
 protected:
  const QuantityEntry& Quantity(const char* name) {
    const QuantityEntry* q = catalogue.FindQuantity(name);
    if (q == nullptr) throw std::runtime_error(std::string("no quantity ") + name);
    return *q;
  }
  // The first measure of a quantity in the given packed form, or null.
  const MeasureEntry* InForm(const QuantityEntry& q, CompoundForm form) {
    for (const MeasureEntry& m : q.measures) {
      if (CompoundFormOf(m) == form) return &m;
    }
    return nullptr;
  }
  Catalogue catalogue = Catalogue::BuiltIn();
};

TEST_F(ConverterTest, EachPackedFormHasItsQuantityHintAndLimit) {
  struct Case {
    const char* quantity;
    CompoundForm form;
    const char* hint;
    std::size_t limit;
  };
  const Case cases[] = {
      {"Угол", CompoundForm::DegreesMinutes, "Формат: (градусы).(минуты)(секунды)(доли секунд)", 11},
      {"Время", CompoundForm::HoursMinutes, "Формат: (часы).(минуты)(секунды)(доли секунд)", 11},
      {"Длина", CompoundForm::FeetInches, "Формат: (футы).(дюймы)", 17},
      {"Вес", CompoundForm::PoundsOunces, "Формат: (фунты).(унции)", 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    const QuantityEntry& q = Quantity(c.quantity);
    const MeasureEntry* packed = InForm(q, c.form);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->factor, 0.0);
    EXPECT_EQ(CompoundFormHint(c.form), c.hint);
    EXPECT_EQ(InputLimit(c.form), c.limit);
    // Every other measure of the quantity is plain.
    for (const MeasureEntry& m : q.measures) {
      if (&m != packed) {
        EXPECT_NE(CompoundFormOf(m), c.form) << m.name;
      }
    }
  }
  // A quantity without packed measures: the factorless one of "Уровень"
  // (a level type, not a form) too.
  for (const char* plain : {"Давление", "Уровень"}) {
    const QuantityEntry& q = Quantity(plain);
    for (const MeasureEntry& m : q.measures) EXPECT_EQ(CompoundFormOf(m), CompoundForm::None) << m.name;
  }
  EXPECT_EQ(CompoundFormHint(CompoundForm::None), "");
  EXPECT_EQ(InputLimit(CompoundForm::None), kValueInputLimit);
}

TEST_F(ConverterTest, RowsFollowTheDirectionIntoTheEngine) {
  const QuantityEntry& length = Quantity("Длина");
  Converter c;
  EXPECT_EQ(c.direction(), ConvertDirection::Up);
  c.SetMeasure(0, &length, Catalogue::FindMeasure(length, "метр"), true);
  // The form is not passed in: SetMeasure has to work it out from the quantity and the measure, as
  // the check of row 1 below shows.
  c.SetMeasure(1, &length, InForm(length, CompoundForm::FeetInches), false);
  // A prefix is an index into Prefixes().
  c.row(0).prefix = 11;  // милли
  EXPECT_EQ(c.row(1).form, CompoundForm::FeetInches);
  EXPECT_EQ(c.row(0).inputLimit, kValueInputLimit);

  // From Up to Down: row 0 becomes the source, so the metres with their prefix are now converted
  // into the packed row.
  c.Reverse();
  ASSERT_EQ(c.direction(), ConvertDirection::Down);
  EXPECT_EQ(c.SourceRow(), 0);
  EXPECT_EQ(c.TargetRow(), 1);
  // The two reference levels differ, so a mix-up of them would show in nullLevel2.
  const ConversionContext context = c.Context(length, 1.0, 2.0, 6, true);
  EXPECT_EQ(context.upperMeasure, "метр");
  EXPECT_EQ(context.lowerMeasure, c.row(1).measure);
  EXPECT_EQ(context.upperPrefix, 11);
  EXPECT_TRUE(context.upperPrefixable);
  EXPECT_FALSE(context.lowerPrefixable);
  EXPECT_EQ(context.nullLevel2, 2.0);
  // 1000 mm are 3 feet 3.37 inches, whatever the source field holds beyond
  // what a conversion reads.
  const std::string typed = "1000" + std::string(kSourceReadLimit - 4, ' ') + "9";
  // 1 m / 0.3048 is 3.28084 feet; the fraction 0.28084 * 12 is 3.37 inches. The inches take two
  // digits before their own decimals, 03 and 37, which gives 3.0337.
  EXPECT_EQ(Convert(context, typed).text, "3.0337");

  c.Reverse();
  EXPECT_EQ(c.SourceRow(), 1);
  EXPECT_EQ(c.Context(length, 1.0, 1.0, 6, true).direction, ConvertDirection::Up);
}

TEST_F(ConverterTest, AQuantityOffersItsUsableMeasuresAndRemembersTheChoicesWithinThem) {
  QuantityEntry* length = catalogue.FindQuantity("Длина");
  ASSERT_NE(length, nullptr);
  const std::vector<UsableMeasure> usable = catalogue.UsableMeasures(*length);
  ASSERT_GT(usable.size(), 2u);
  catalogue.Of(*length).sel1 = 100000;  // beyond the list: kept within it
  catalogue.Of(*length).sel2 = 1;
  Converter c;
  c.SetQuantity(catalogue, length);
  EXPECT_EQ(c.quantity(), length);
  ASSERT_EQ(c.offered().size(), usable.size());
  for (std::size_t i = 0; i < usable.size(); ++i) {
    EXPECT_EQ(c.offered()[i].name, usable[i].name);
    EXPECT_EQ(c.Prefixable(static_cast<int>(i)), usable[i].prefixable) << usable[i].name;
  }
  EXPECT_FALSE(c.Prefixable(-1));
  EXPECT_FALSE(c.Prefixable(static_cast<int>(usable.size())));
  EXPECT_EQ(catalogue.Of(*length).sel1, static_cast<int>(usable.size()) - 1);
  EXPECT_EQ(catalogue.Of(*length).sel2, 1);

  c.RememberChoice(1, 2);
  c.RememberChoice(0, -1);  // no item chosen: the choice stays
  EXPECT_EQ(catalogue.Of(*length).sel2, 2);
  EXPECT_EQ(catalogue.Of(*length).sel1, static_cast<int>(usable.size()) - 1);

  c.SetQuantity(catalogue, nullptr);
  EXPECT_EQ(c.quantity(), nullptr);
  EXPECT_TRUE(c.offered().empty());
  EXPECT_FALSE(c.Prefixable(0));
  c.RememberChoice(0, 0);
  EXPECT_EQ(catalogue.Of(*length).sel1, static_cast<int>(usable.size()) - 1);
}

TEST_F(ConverterTest, OnlyALevelMeasureOfFactorZeroOrOneTakesAReferenceLevel) {
  QuantityEntry* level = nullptr;
  for (QuantityEntry& q : catalogue.quantities) {
    if (q.kind == ConversionKind::Level) level = &q;
  }
  ASSERT_NE(level, nullptr);
  const MeasureEntry* withLevel = nullptr;
  const MeasureEntry* without = nullptr;
  // The conditional picks which of the two pointers is assigned, so each ends at the last measure
  // of its sort, or stays null if there is none.
  for (const MeasureEntry& m : level->measures) {
    (m.factor == 0.0 || m.factor == 1.0 ? withLevel : without) = &m;
  }
  ASSERT_NE(withLevel, nullptr);
  ASSERT_NE(without, nullptr);
  Converter c;
  c.SetQuantity(catalogue, level);
  c.SetMeasure(0, level, withLevel, false);
  c.SetMeasure(1, level, without, false);
  EXPECT_TRUE(c.TakesReferenceLevel(0)) << withLevel->name;
  EXPECT_FALSE(c.TakesReferenceLevel(1)) << without->name;
  // A row without a measure takes no reference level, even though the quantity is still a level.
  c.SetMeasure(0, level, nullptr, false);
  EXPECT_FALSE(c.TakesReferenceLevel(0));

  // A measure of factor 1 of another kind of quantity takes none.
  QuantityEntry* length = catalogue.FindQuantity("Длина");
  ASSERT_NE(length, nullptr);
  const MeasureEntry* metre = Catalogue::FindMeasure(*length, "метр");
  ASSERT_NE(metre, nullptr);
  // Makes sure the refusal below comes from the kind of quantity and not from the factor.
  ASSERT_EQ(metre->factor, 1.0);
  c.SetQuantity(catalogue, length);
  c.SetMeasure(0, length, metre, true);
  EXPECT_FALSE(c.TakesReferenceLevel(0));
}

// The user's steps as intents: a selection by list positions, a prefix
// chosen, a text typed, digits and levels; the conversion writes the target
// row's text and, with the automatic choice, its prefix, never the user's own.
TEST_F(ConverterTest, IntentsSetTheStateThatTheConversionReadsAndWrites) {
  QuantityEntry* length = catalogue.FindQuantity("Длина");
  ASSERT_NE(length, nullptr);
  const std::vector<UsableMeasure> usable = catalogue.UsableMeasures(*length);
  int metre = -1;
  int foot = -1;
  for (std::size_t i = 0; i < usable.size(); ++i) {
    if (usable[i].name == "метр") metre = static_cast<int>(i);
    if (usable[i].name == "фут") foot = static_cast<int>(i);
  }
  ASSERT_GE(metre, 0);
  ASSERT_GE(foot, 0);
  Converter c;
  EXPECT_EQ(c.Convert(true).produced, false);  // no quantity: nothing converts
  c.Select(catalogue, length, {foot, metre}, std::array<int, 2>{40, 11});
  EXPECT_EQ(c.row(0).measure, "фут");
  EXPECT_EQ(c.row(1).item, metre);
  EXPECT_EQ(catalogue.Of(*length).sel1, foot);  // remembered
  EXPECT_EQ(c.row(1).prefix, 11);
  // A choice beyond the list is kept as the choice and shows no prefix.
  EXPECT_EQ(c.row(0).chosenPrefix, 40);
  EXPECT_EQ(c.row(0).prefix, -1);

  c.Reverse();  // downwards: the upper row is the source
  c.SetDigits(4);
  c.Type(0, "10");
  ASSERT_TRUE(c.Convert(false).produced);
  EXPECT_EQ(c.row(1).text, "3048");  // mm
  EXPECT_EQ(c.row(1).prefix, 11);
  c.ChoosePrefix(1, kNoPrefix);
  c.Type(0, "10000");
  const ConversionOutcome outcome = c.Convert(true);
  EXPECT_EQ(c.row(1).text, "3.048");
  EXPECT_EQ(c.row(1).prefix, 5);  // кило
  EXPECT_EQ(outcome.targetPrefix, 5);
  EXPECT_EQ(c.row(1).chosenPrefix, kNoPrefix);

  // The levels and digits go into the engine's context.
  c.SetLevel(1, 2.5);
  EXPECT_EQ(c.Context(false).nullLevel2, 2.5);
  EXPECT_EQ(c.Context(false).digits, 4);
  // nullopt: the remembered item.
  catalogue.Of(*length).sel2 = metre;
  c.Select(catalogue, length, {std::nullopt, std::nullopt});
  EXPECT_EQ(c.row(1).item, metre);
  EXPECT_EQ(c.row(1).chosenPrefix, kNoPrefix);  // no prefixes given: kept
  // A name picks its list position only as it is written.
  EXPECT_EQ(c.OfferedItem("фут"), foot);
  EXPECT_EQ(c.OfferedItem("фут "), -1);
  // A place picks the item that offers the measure there; a measure not
  // offered, or none, has no item.
  for (int i : {0, foot, metre}) {
    const MeasureId id = c.offered()[static_cast<std::size_t>(i)].id;
    EXPECT_EQ(catalogue.FindMeasure(id), c.offered()[static_cast<std::size_t>(i)].entry) << i;
    EXPECT_EQ(c.OfferedItem(id), i);
  }
  EXPECT_EQ(c.OfferedItem(catalogue.IdOf(*catalogue.FindMeasure(*length, "метр"))), c.row(1).item);
  EXPECT_EQ(c.OfferedItem(MeasureId{}), -1);
  const QuantityEntry& other = *catalogue.FindQuantity("Вес");
  EXPECT_EQ(c.OfferedItem(catalogue.IdOf(other.measures[0])), -1);  // a measure of another quantity
  // An item beyond the list shows none and is not remembered.
  c.SelectItem(0, static_cast<int>(usable.size()));
  EXPECT_EQ(c.row(0).item, -1);
  EXPECT_EQ(catalogue.Of(*length).sel1, foot);
}

// MakeSource returns true only when it had to turn the direction, so further keys in the same row
// report no change.
TEST(Converter, TheRowThatGetsAKeyBecomesTheSourceOnce) {
  Converter c;
  ASSERT_EQ(c.SourceRow(), 1);
  EXPECT_FALSE(c.MakeSource(1));
  EXPECT_EQ(c.direction(), ConvertDirection::Up);
  EXPECT_TRUE(c.MakeSource(0));
  EXPECT_EQ(c.direction(), ConvertDirection::Down);
  EXPECT_EQ(c.SourceRow(), 0);
  EXPECT_FALSE(c.MakeSource(0));
  EXPECT_TRUE(c.MakeSource(1));
  EXPECT_EQ(c.SourceRow(), 1);
}

TEST_F(ConverterTest, ClipboardGetsTheTargetPrefixSymbolOnlyWithTheAutomaticChoice) {
  const QuantityEntry& length = Quantity("Длина");
  Converter c;  // upwards: the upper row is the target
  c.SetMeasure(0, &length, Catalogue::FindMeasure(length, "метр"), true);
  c.row(0).prefix = 11;
  EXPECT_EQ(c.ClipboardText("2.5", true), "2.5 " + std::string(Prefixes()[11].symbol));
  EXPECT_EQ(c.ClipboardText("2.5", true, true), "2.5 m");
  EXPECT_EQ(c.ClipboardText("2.5", false), "2.5");
  EXPECT_EQ(c.ClipboardText("2.5", false, true), "2.5");
  c.row(0).prefix = kNoPrefix;
  EXPECT_EQ(c.ClipboardText("2.5", true), "2.5");
  c.SetMeasure(0, &length, Catalogue::FindMeasure(length, "метр"), false);
  c.row(0).prefix = 11;
  EXPECT_EQ(c.ClipboardText("2.5", true), "2.5");
}

}  // namespace
}  // namespace measure
