// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace measure::cli {
namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result RunArgs(std::vector<std::string> args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = Run(args, out, err);
  return {status, out.str(), err.str()};
}

struct Case {
  std::vector<std::string> args;
  const char* line;
  int status = kOk;
};

class CliConversionTest : public ::testing::TestWithParam<Case> {};

TEST_P(CliConversionTest, PrintsTheTargetFieldText) {
  const Result r = RunArgs(GetParam().args);
  EXPECT_EQ(r.status, GetParam().status) << r.err;
  EXPECT_EQ(r.out, std::string(GetParam().line) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliConversionTest,
    ::testing::Values(Case{{"1", "метр", "фут"}, "3.280839895"},
                      // automatic prefix: the chosen prefix's symbol follows
                      Case{{"1234.5", "метр", "метр"}, "1.2345 к"}, Case{{"0.002", "метр", "метр"}, "2. м"},
                      Case{{"1", "метр", "метр"}, "1."},
                      Case{{"--no-auto-prefix", "1234.5", "метр", "метр"}, "1234.5"},
                      Case{{"--to-prefix", "санти", "2", "метр", "метр"}, "200."},
                      Case{{"--from-prefix", "к", "1", "метр", "фут"}, "3280.839895"},
                      Case{{"--digits", "3", "1234.5", "метр", "фут"}, "4.05e+003"},
                      // abbreviations and international names
                      Case{{"1", "m", "ft"}, "3.280839895"},
                      // a negative value is not an option
                      Case{{"-1.5", "час", "час, минута, секунда. (шкала)"}, "1.3"},
                      Case{{"--", "-1", "метр", "фут"}, "-3.280839895"},
                      // a name without its trailing blank still finds the measure
                      Case{{"12", "дюйм", "фут"}, "1."},
                      Case{{"--null-levels", "1", "10", "20", "децибелл", "децибелл"}, "10."},
                      // warnings: the line all the same, exit 3
                      Case{{"-273.15", "Цельсий", "Кельвин"}, "0.", kWarning},
                      Case{{"1.6", "час, минута, секунда. (шкала)", "секунда"}, "", kWarning}));

TEST(CliTest, WarningTextGoesToStandardError) {
  const Result r = RunArgs({"1", "скорость света", "метр/с"});
  EXPECT_EQ(r.status, kWarning);
  EXPECT_NE(r.err.find("299792458 м/с"), std::string::npos);
}

struct ErrorCase {
  std::vector<std::string> args;
  const char* mentions;
};

class CliErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrorTest, ExplainsAndPrintsNothing) {
  const Result r = RunArgs(GetParam().args);
  EXPECT_EQ(r.status, kUsageError);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_NE(r.err.find(GetParam().mentions), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CliErrorTest,
    ::testing::Values(ErrorCase{{"1", "метр", "попугай"}, "«попугай» не найдена"},
                      ErrorCase{{"1", "метр", "секунда"}, "разным величинам"},
                      ErrorCase{{"1", "метр"}, "три аргумента"},
                      ErrorCase{{"--digits", "11", "1", "метр", "фут"}, "от 1 до 10"},
                      ErrorCase{{"--digits", "x", "1", "метр", "фут"}, "от 1 до 10"},
                      ErrorCase{{"--digits"}, "не хватает значения"},
                      ErrorCase{{"--to-prefix", "йотта", "1", "метр", "метр"}, "неизвестный префикс"},
                      ErrorCase{{"--from-prefix", "к", "1", "фут", "метр"}, "не допускает префиксов"},
                      ErrorCase{{"--quantity", "Длина ", "1", "метр", "фут"}, "нет величины"},
                      ErrorCase{{"--frobnicate", "1", "метр", "фут"}, "неизвестный параметр"},
                      // "мин" is the symbol of two measures of time
                      ErrorCase{{"1", "час", "мин"}, "неоднозначно"},
                      // "сотка" is both an area and a volume
                      ErrorCase{{"1", "сотка", "сотка"}, "нескольких величинах"}));

TEST(CliTest, QuantitySettlesASharedName) {
  const Result r = RunArgs({"--quantity", "Площадь", "--no-auto-prefix", "1", "сотка", "метр кв."});
  EXPECT_EQ(r.status, kOk) << r.err;
  EXPECT_EQ(r.out, "100.\n");
}

TEST(CliTest, ListsTheWholeCatalogue) {
  const Result r = RunArgs({"--list"});
  ASSERT_EQ(r.status, kOk);
  std::istringstream lines(r.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line,
            "quantity\tposition\tname\tabbreviation\tintlName\tintlAbbreviation\tsystems\tfactor\toffset\tpre"
            "fixable");
  int rows = 0;
  bool foot = false;
  while (std::getline(lines, line)) {
    ++rows;
    foot = foot || line.rfind("Длина\t157\tфут\t", 0) == 0;
    if (line.rfind("Длина\t71\tметр\t", 0) == 0) {
      EXPECT_NE(line.find("\tS\t1\t0\t1"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(rows, 800);
  EXPECT_TRUE(foot);
}

TEST(CliTest, ListsTheSystemsWithTheirDescriptionLengths) {
  const Result r = RunArgs({"--systems"});
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.out.rfind("row\tletter\tname\tdescription\n0\tA\tСША\t", 0), 0u);
  EXPECT_NE(r.out.find("\n18\tS\tСИ\t"), std::string::npos);
  EXPECT_NE(r.out.find("\n25\tZ\tБразилия\t0\n"), std::string::npos);
}

TEST(CliTest, HelpIsInRussian) {
  const Result r = RunArgs({"--help"});
  EXPECT_EQ(r.status, kOk);
  EXPECT_NE(r.out.find("Использование"), std::string::npos);
}

}  // namespace
}  // namespace measure::cli
