// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in tables: counts, invariants, and every name at its position.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "catalogue/catalogue.h"

namespace measure {
namespace {

// Counts UTF-8 characters, not bytes: a continuation byte has the bit pattern 10xxxxxx, so masking
// with 0xC0 gives 0x80 and the byte adds nothing. The speed unit "м/c" takes four bytes, two of
// them for the Cyrillic letter, and counts as 3. The length limits below are in characters, and
// Cyrillic text would fail them much too early if size() were used.
int Characters(const std::string& s) {
  int n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// GoogleTest constructs a new fixture object for each test, so BuiltIn() runs anew each time.
// Tests that switch systems off or append the prefix list work on their own member.
class BuiltInTest : public ::testing::Test {
 protected:
  Catalogue catalogue = Catalogue::BuiltIn();
};

// Expected values for one quantity. sel1 and sel2 are positions in its measures, and each is
// paired with the name that must stand there; prefixable is the number of measures that carry the
// flag.
struct QuantityRowCheck {
  const char* name;
  const char* kind;
  const char* siUnit;
  int measures;
  const char* siMeasure;  // nullptr: none
  int prefixable;
  int sel1;
  const char* sel1Name;
  int sel2;
  const char* sel2Name;
};

// Row order matters: row i is compared with catalogue.quantities[i]. The measures column adds up
// to the 800 expected of TotalMeasures(), so a measure added to a quantity changes both its row
// and that total.
const QuantityRowCheck kQuantityTable[] = {
    {"Угол", "angle", "радиан", 9, "радиан", 0, 1, "градус", 2, "градус, минута, секунда. (шкала)"},
    {"Длина", "simple", "м", 181, "метр", 1, 0, "агат", 56, "линия польск."},
    {"Сила", "simple", "н", 14, "Ньютон", 5, 0, "грамм-сила", 4, "килограмм-сила"},
    {"Скорость", "speed", "м/c", 17, "метр/с", 3, 11, "фут/сек", 0, "верста/час"},
    {"Мощность", "simple", "Вт", 15, "Ватт", 4, 5, "калория в сек.", 2, "БТЕ/час (средняя)"},
    {"Давление", "simple", "Па", 25, "паскаль", 10, 0, "атмосфера", 8, "кип на кв. дюйм"},
    {"Вес", "simple", "кг", 208, "килограмм", 6, 0, "атомная единица массы", 16, "баррель англ. (масло)"},
    {"Объем", "volume", "куб. м", 140, "метр куб.", 1, 6, "баррель аргентинский", 52,
     "корд (мягкая древесина)"},
    {"Площадь", "area", "кв. м", 65, "метр кв.", 1, 0, "акр", 17, "дюйм круговой."},
    {"Энергия", "simple", "Дж", 25, "Джоуль", 11, 0, "Британская Тепловая Единица (39F)", 5, "Ватт-сек."},
    {"Время", "time", "с", 14, "секунда", 0, 2, "минута звездная", 3, "неделя"},
    {"Температура", "temperature", " ", 5, "Кельвин", 0, 1, "Ранкин", 2, "Реомюр"},
    {"Уровень", "level", " ", 7, nullptr, 0, 0, "Вольт (R=600 ом)", 1, "Вольт (R=135 ом)"},
    {"Количество", "simple", "шт", 5, nullptr, 0, 0, "гросс", 3, "стопа"},
    {"Информация", "simple", "бит", 6, nullptr, 0, 0, "байт", 3, "килобайт"},
    {"Ускорение", "simple", "м/с^2", 8, "метр/сек^2", 3, 4, "миль уставных/час-сек.", 1, "гал"},
    {"Освещенность", "simple", "лк", 5, "люкс", 2, 3, "фот", 0, "люкс"},
    {"Яркость", "simple", "кд/м^2", 7, "кандела/м^2", 2, 0, "апостильб", 1, "кандела/м^2"},
    {"Радиоактивность", "simple", "кюри", 5, "беккерель", 2, 0, "беккерель", 1, "единица Махе (на литр)"},
    {"Доза излучения", "simple", "Гр", 11, "грэй", 6, 0, "биологический эквивалент рентгена", 1, "грэй"},
    {"Вязкоcть динам.", "simple", "Па*с", 16, "Паскаль-секунда", 1, 0, "дина-секунда на кв. см", 1,
     "килограмм-сила*сек. на кв. метр"},
    {"Вязкоcть кинем.", "area", "м^2/с", 12, "кв. метр на секунду", 3, 0, "кв. дюйм на минуту", 1,
     "кв. дюйм на секунду"},
};

TEST_F(BuiltInTest, QuantityTableMatchesItsDefinition) {
  // Sizes are compared first because the loop indexes the catalogue by the table's length.
  ASSERT_EQ(catalogue.quantities.size(), std::size(kQuantityTable));
  for (size_t i = 0; i < std::size(kQuantityTable); ++i) {
    const QuantityRowCheck& want = kQuantityTable[i];
    const QuantityEntry& q = catalogue.quantities[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(q.name, want.name);
    EXPECT_EQ(q.kindText, want.kind);
    EXPECT_NE(q.kind, ConversionKind::Other);
    EXPECT_EQ(q.siUnit, want.siUnit);
    EXPECT_TRUE(catalogue.Of(q).useable);
    // ASSERT leaves the whole test on a wrong count, before the fixed positions sel1 and sel2 are
    // used as indexes below.
    ASSERT_EQ(Catalogue::CountMeasures(q), want.measures);
    std::vector<std::string> si;
    int prefixable = 0;
    for (const MeasureEntry& m : q.measures) {
      // Only a measure whose systems text is exactly "S" is collected; one listed under S and
      // another letter would be missed here.
      if (m.systems == "S") si.emplace_back(m.name);
      // The flag is added as a number, so the sum is a count only while each value is 0 or 1,
      // which the next check enforces.
      prefixable += m.prefixable;
      EXPECT_TRUE(m.prefixable == 0 || m.prefixable == 1) << m.name;
    }
    if (want.siMeasure == nullptr) {
      EXPECT_TRUE(si.empty());
      EXPECT_EQ(catalogue.Of(q).siIndex, -1);
    } else {
      // Comparing the whole list checks the name and its uniqueness together: a second measure
      // marked "S" would make a list of two and fail.
      EXPECT_EQ(si, std::vector<std::string>{want.siMeasure});
    }
    EXPECT_EQ(prefixable, want.prefixable);
    EXPECT_EQ(catalogue.Of(q).sel1, want.sel1);
    EXPECT_EQ(catalogue.Of(q).sel2, want.sel2);
    // The name pins what the number alone cannot: if a measure were inserted ahead of the selected
    // one, sel1 could stay the same and yet point at a different measure.
    EXPECT_EQ(q.measures[static_cast<size_t>(want.sel1)].name, want.sel1Name);
    EXPECT_EQ(q.measures[static_cast<size_t>(want.sel2)].name, want.sel2Name);
  }
  EXPECT_EQ(catalogue.TotalMeasures(), 800);
}

TEST_F(BuiltInTest, EveryNameStandsAtItsPosition) {
  std::ifstream in(EA_SOURCE_DIR "/tests/catalogue/measure_names.tsv");
  ASSERT_TRUE(in) << "fixture missing";
  std::string line;
  int rows = 0;
  // Each data row holds quantity, position and name, separated by tabs; empty lines and lines
  // starting with '#' are skipped.
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string quantity, position, name;
    std::getline(fields, quantity, '\t');
    std::getline(fields, position, '\t');
    // Read without a tab delimiter, so the name is the whole rest of the line, including a
    // trailing blank such as the one in "дюйм ".
    std::getline(fields, name);
    const QuantityEntry* q = catalogue.FindQuantity(quantity);
    ASSERT_NE(q, nullptr) << quantity;
    const size_t p = std::stoul(position);
    // The position comes from the fixture, so it is checked against the size before it is used as
    // an index.
    ASSERT_LT(p, q->measures.size()) << quantity << " " << p;
    EXPECT_EQ(q->measures[p].name, name) << quantity << " position " << p;
    ++rows;
  }
  // The loop checks only the rows it finds; without this count a shortened or empty fixture would
  // pass.
  EXPECT_EQ(rows, 800);
}

TEST_F(BuiltInTest, SystemsTableAndItsCounts) {
  struct Row {
    char letter;
    const char* name;
    int measures;
    bool described;
  };
  // Rows follow the catalogue's order, which is not strictly alphabetical: E stands between L and
  // M. The counts add up to 1002, more than the 800 measures, because one measure may belong to
  // several systems.
  const Row table[] = {
      {'A', "США", 181, true},
      {'B', "Куба", 7, false},
      {'C', "Китай", 14, false},
      {'D', "Япония", 5, false},
      {'F', "Франция", 18, true},
      {'G', "Аргентина", 8, false},
      {'H', "Египет", 12, false},
      {'I', "Бельгия", 7, false},
      {'J', "Германия", 23, false},
      {'K', "Константы", 2, false},
      {'L', "Индия", 14, false},
      {'E', "Тройская система", 3, false},
      {'M', "Аптекарская система", 28, true},
      {'N', "Прочие", 102, false},
      {'O', "Общепринятые", 141, false},
      {'P', "Гонконг", 4, false},
      {'Q', "Голландия", 13, false},
      {'R', "Россия", 68, true},
      {'S', "СИ", 19, true},
      {'T', "Типография", 17, false},
      {'U', "Великобритания", 245, true},
      {'V', "Древние", 39, false},
      {'W', "Дания", 9, false},
      {'X', "Норвегия", 3, false},
      {'Y', "Испания", 9, false},
      {'Z', "Бразилия", 11, false},
  };
  ASSERT_EQ(catalogue.systems.size(), std::size(table));
  std::map<char, int> counts;
  for (const QuantityEntry& q : catalogue.quantities) {
    for (const MeasureEntry& m : q.measures) {
      // The set makes a letter repeated within one measure count once. A measure with systems
      // "UAN" adds one to each of U, A and N.
      for (char c : std::set<char>(m.systems.begin(), m.systems.end())) ++counts[c];
    }
  }
  for (size_t i = 0; i < std::size(table); ++i) {
    const SystemEntry& s = catalogue.systems[i];
    SCOPED_TRACE(table[i].name);
    EXPECT_EQ(s.letter, table[i].letter);
    EXPECT_EQ(s.name, table[i].name);
    EXPECT_TRUE(catalogue.Of(s).enabled);
    EXPECT_EQ(counts[s.letter], table[i].measures);
    EXPECT_EQ(!s.description.empty(), table[i].described);
  }
}

TEST_F(BuiltInTest, TablesKeepTheirInvariants) {
  for (const QuantityEntry& q : catalogue.quantities) {
    SCOPED_TRACE(q.name);
    EXPECT_LE(Characters(q.name), 59);
    EXPECT_GE(q.measures.size(), 1u);
    EXPECT_LE(q.measures.size(), static_cast<size_t>(kMaxMeasuresPerQuantity));
    std::set<std::string> names;
    for (const MeasureEntry& m : q.measures) {
      SCOPED_TRACE(m.name);
      // emplace reports false in second when the name is already in the set. Names need to be
      // unique only within their quantity, since the set starts empty for each one.
      EXPECT_TRUE(names.emplace(m.name).second) << "duplicate name";
      EXPECT_LE(Characters(std::string(m.name)), 49);
      EXPECT_FALSE(m.systems.empty());
      EXPECT_TRUE(UnknownSystemLetters(catalogue, m).empty()) << m.systems;
      for (const RowText* text : {&m.abbreviation, &m.intlName, &m.intlAbbreviation, &m.description}) {
        EXPECT_FALSE(text->empty()) << "an empty text is a single blank";
      }
      if (q.kind != ConversionKind::Level) {
        // A zero factor is allowed only for compound scales, marked by "(шкала)" in the name, such
        // as "фут, дюйм. (шкала)"; a negative factor or NaN fails both halves. Level quantities
        // are exempt from this rule.
        EXPECT_TRUE(m.factor > 0 || (m.factor == 0 && m.name.find("(шкала)") != std::string::npos))
            << m.factor;
      }
    }
  }
  const MeasureEntry end = MeasureEntry::End();
  EXPECT_TRUE(end.IsEnd());
  EXPECT_FALSE(catalogue.IsUsable(end));
}

TEST_F(BuiltInTest, CompoundFormsAndKeyBytes) {
  const QuantityEntry& length = *catalogue.FindQuantity("Длина");
  const QuantityEntry& weight = *catalogue.FindQuantity("Вес");
  // Positions are fixed numbers, so inserting a measure earlier in the list shifts them; the name
  // checks below then show which entry was really reached.
  const MeasureEntry& feet = length.measures[170];
  const MeasureEntry& pounds = weight.measures[173];
  EXPECT_EQ(feet.name, "фут, дюйм. (шкала)");
  EXPECT_EQ(feet.systems, "AU");
  EXPECT_EQ(feet.factor, 0);
  EXPECT_EQ(feet.offset, -1);
  EXPECT_EQ(pounds.name, "фунт, унция. (шкала)");
  EXPECT_EQ(pounds.systems, "UAN");
  EXPECT_EQ(pounds.offset, -2);
  EXPECT_NE(feet.description.find("1.011"), std::string::npos);
  // Latin letters inside Russian keys: "Вязкоcть" has a Latin c, so has the speed unit.
  EXPECT_NE(catalogue.FindQuantity("Вязкоcть динам."), nullptr);
  // The same word spelled wholly in Cyrillic must not be found: the two letters look alike but
  // differ in bytes, and lookup does not fold them together.
  EXPECT_EQ(catalogue.FindQuantity("Вязкость динам."), nullptr);
  EXPECT_EQ(catalogue.FindQuantity("Скорость")->siUnit, "м/c");
  // A trailing blank is part of a name.
  EXPECT_EQ(Catalogue::FindMeasure(length, "дюйм"), nullptr);
  // ASSERT here, because the next check dereferences the result of the same lookup.
  ASSERT_NE(Catalogue::FindMeasure(length, "дюйм "), nullptr);
  EXPECT_EQ(Catalogue::FindMeasure(length, "дюйм ")->factor,
            Catalogue::FindMeasure(length, "дюйм русск.")->factor);
}

TEST_F(BuiltInTest, ConstantsOnlyLeaveTheirTwoMeasures) {
  // Leaves K as the only enabled system. The flag is reached through Of(s), so the SystemEntry
  // itself stays const.
  for (const SystemEntry& s : catalogue.systems) catalogue.Of(s).enabled = s.letter == 'K';
  const auto speed = catalogue.UsableMeasures(*catalogue.FindQuantity("Скорость"));
  ASSERT_EQ(speed.size(), 1u);
  EXPECT_EQ(speed[0].name, "скорость света");
  const auto weight = catalogue.UsableMeasures(*catalogue.FindQuantity("Вес"));
  ASSERT_EQ(weight.size(), 1u);
  EXPECT_EQ(weight[0].name, "атомная единица массы");
  // Quantities left without a usable measure are not offered, so the 22 shrink to the two checked
  // above.
  EXPECT_EQ(catalogue.OfferedQuantities().size(), 2u);
}

TEST_F(BuiltInTest, SystemDescriptions) {
  const SystemEntry& france = *catalogue.FindSystem('F');
  EXPECT_EQ(
      france.description,
      "Во Франции метрическая система была введена в 1799 г. За единицу длины была принята 1/40000000 часть "
      "парижского меридиана, рассчитанная по данным точных измерений дуги меридиана между Дюнкерком и "
      "Барселоной.\nТочное измерение указанного расстояния потребовала нескольких лет интенсивной работы.");
  const SystemEntry& apothecary = *catalogue.FindSystem('M');
  // rfind with position 0 can match only at the very start, so this is a prefix test. The leading
  // blank belongs to the stored text.
  EXPECT_EQ(apothecary.description.rfind(" Аптекарская весовая система, употреблявшаяся", 0), 0u);
  EXPECT_NE(apothecary.description.find("12 х 8 х 3 х 20 гранов (granum)."), std::string::npos);
  const struct {
    char letter;
    const char* begins;
  } beginnings[] = {
      {'A',
       "Американская система мер была практически идентична английской, но в 1836 были приняты некоторые "
       "меры "
       "стандартизации."},
      {'R', " Применялась в России до введения метрической системы мер."},
      {'S',
       "Система была введена в октябре 1960 г. и в настоящее время принята в качестве официальной почти во "
       "всем мире."},
      {'U',
       "Старая Имперская система мер базировалась на трех стандартных мерах: ярде, фунте и галлоне, эталоны "
       "которых хранились в Лондоне."},
  };
  for (const auto& b : beginnings) {
    EXPECT_EQ(catalogue.FindSystem(b.letter)->description.rfind(b.begins, 0), 0u) << b.letter;
  }
  EXPECT_NE(catalogue.FindSystem('A')->description.find("1 миля =\n8 фурлонгов =\n8 х 220 ярдов ="),
            std::string::npos);
  const std::string& si = catalogue.FindSystem('S')->description;
  const std::string tail =
      "Отличительной особенностью системы СИ является использование префиксов (множителей). "
      "Полный список префиксов:\n\n";
  // Guards the subtraction below: with a shorter text the unsigned difference would wrap to a huge
  // position and substr would throw.
  ASSERT_GE(si.size(), tail.size());
  EXPECT_EQ(si.substr(si.size() - tail.size()), tail);
}

TEST_F(BuiltInTest, PrefixListIsAppendedToTheSiDescription) {
  // A copy, not a reference: AppendPrefixList() changes the stored description, and a reference
  // would show the new text on both sides of the comparison.
  const std::string before = catalogue.FindSystem('S')->description;
  EXPECT_EQ(Characters(std::string(PrefixListText())), 466);
  catalogue.AppendPrefixList();
  const std::string& after = catalogue.FindSystem('S')->description;
  EXPECT_EQ(after, before + std::string(PrefixListText()));
  const std::string last = "Атто (atto)  [а, a] = 10^-18\n";
  // The list must end with this line and its line break, with nothing after it.
  EXPECT_EQ(after.substr(after.size() - last.size()), last);
  EXPECT_NE(after.find("Кило (kilo)  [к, k] =1000 \n"), std::string::npos);
}

}  // namespace
}  // namespace measure
