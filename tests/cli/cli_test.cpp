// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string_view>

#include "catalogue/catalogue.h"
#include "cli/line_reader.h"
#include "cli/messages.h"
#include "cyrillic.h"

namespace measure::cli {
namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result RunArgs(std::vector<std::string> args, Language language = Language::Russian,
               const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = Run(args, in, out, err, language);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Case {
  std::vector<std::string> args;
  const char* line;
  int status = kOk;
};
// A case is named by its command line.
void PrintArgs(const std::vector<std::string>& args, std::ostream* os) {
  for (std::size_t i = 0; i < args.size(); ++i) *os << (i == 0 ? "" : " ") << args[i];
}
void PrintTo(const Case& c, std::ostream* os) { PrintArgs(c.args, os); }

class CliConversionTest : public ::testing::TestWithParam<Case> {};

TEST_P(CliConversionTest, PrintsTheTargetFieldText) {
  const Result r = RunArgs(GetParam().args);
  EXPECT_EQ(r.status, GetParam().status) << r.err;
  EXPECT_EQ(r.out, std::string(GetParam().line) + "\n");
  if (GetParam().status == kOk) {
    EXPECT_EQ(r.err, "");
  }
}

// The results of the issues users meet first: halfway values away from zero,
// zero without a sign, exact angles, no prefix where none fits.
INSTANTIATE_TEST_SUITE_P(
    SoundResults, CliConversionTest,
    ::testing::Values(
        Case{{"--digits", "4", "1234.5", "метр", "метр"}, "1235"},
        Case{{"--digits", "4", "--auto-prefix", "1234.5", "метр", "метр"}, "1.235 к"},
        Case{{"--digits", "1", "2.5", "метр", "метр"}, "3"},
        Case{{"--digits", "2", "0.125", "метр", "метр"}, "0.13"},
        Case{{"--digits", "1", "25", "метр", "метр"}, "3e+01"},
        Case{{"--digits", "3", "100.5", "метр", "метр"}, "101"},
        Case{{"--digits", "3", "2.675", "метр", "метр"}, "2.68"}, Case{{"--", "-0", "метр", "метр"}, "0"},
        Case{{"--auto-prefix", "1e291", "метр", "метр"}, "1e+291"},
        Case{{"30", "градус", "градус, минута, секунда. (шкала)"}, "30"},
        Case{{"45.5", "градус", "градус, минута, секунда. (шкала)"}, "45.3"},
        Case{{"90", "градус, минута, секунда. (шкала)", "градус"}, "90"},
        Case{{"200", "град", "градус"}, "180"},
        Case{{"1", "радиан", "градус, минута, секунда. (шкала)"}, "57.17448062"},
        Case{{"--", "-10", "мощность (раз, мВт)", "Вольт (R=600 ом)"}, "2.449489743", kWarning}));

INSTANTIATE_TEST_SUITE_P(
    PlainNumbers, CliConversionTest,
    ::testing::Values(Case{{"1", "метр", "фут"}, "3.280839895"},
                      // a plain number by default: no prefix letter
                      Case{{"1000", "фут", "метр"}, "304.8"}, Case{{"1234.5", "метр", "метр"}, "1234.5"},
                      Case{{"0.002", "метр", "метр"}, "0.002"},
                      // the automatic prefix on request, its symbol after a blank
                      Case{{"--auto-prefix", "1234.5", "метр", "метр"}, "1.2345 к"},
                      Case{{"--auto-prefix", "0.002", "метр", "метр"}, "2 м"},
                      Case{{"--auto-prefix", "1", "метр", "метр"}, "1"},
                      Case{{"--auto-prefix", "--no-auto-prefix", "1234.5", "метр", "метр"}, "1234.5"},
                      Case{{"--no-auto-prefix", "1234.5", "метр", "метр"}, "1234.5"},
                      // a target prefix given by hand: the number in that measure, no symbol
                      Case{{"--to-prefix", "санти", "2", "метр", "метр"}, "200"},
                      Case{{"--auto-prefix", "--to-prefix", "санти", "2", "метр", "метр"}, "200"},
                      Case{{"--from-prefix", "к", "1", "метр", "фут"}, "3280.839895"},
                      Case{{"--digits", "3", "1234.5", "метр", "фут"}, "4.05e+03"},
                      // --opt=value as well as --opt value
                      Case{{"--to-prefix=санти", "2", "метр", "метр"}, "200"},
                      Case{{"--from-prefix=kilo", "1", "метр", "фут"}, "3280.839895"},
                      Case{{"--digits=3", "1234.5", "метр", "фут"}, "4.05e+03"},
                      Case{{"--null-levels", "1", "10", "20", "децибелл", "децибелл"}, "10"},
                      Case{{"--null-levels=1 10", "20", "децибелл", "децибелл"}, "10"},
                      Case{{"--quantity=площадь", "1", "сотка", "метр кв."}, "100"},
                      // a negative value is not an option
                      Case{{"-1.5", "час", "час, минута, секунда. (шкала)"}, "1.3"},
                      Case{{"--", "-1", "метр", "фут"}, "-3.280839895"},
                      Case{{"-1,5", "метр", "метр"}, "-1.5"}));

INSTANTIATE_TEST_SUITE_P(
    StrictValues, CliConversionTest,
    ::testing::Values(Case{{"1,5", "км", "м"}, "1500"}, Case{{"1.5", "км", "м"}, "1500"},
                      Case{{" 1.5\t", "км", "м"}, "1500"}, Case{{"2,5e3", "м", "км"}, "2.5"},
                      Case{{"2.5E3", "м", "км"}, "2.5"}, Case{{"1d3", "м", "м"}, "1000"},
                      Case{{" -2,5E-1 ", "м", "мм"}, "-250"}, Case{{",5", "м", "мм"}, "500"},
                      Case{{"1,e3", "м", "мм"}, "1000000"}, Case{{"-.5", "м", "мм"}, "-500"},
                      Case{{"1D-3", "м", "мм"}, "1"}, Case{{"+7", "м", "м"}, "7"},
                      // compound forms read with either separator
                      Case{{"1,3", "час, минута, секунда. (шкала)", "секунда"}, "5400"},
                      Case{{"1.011", "фут, дюйм. (шкала)", "дюйм"}, "13.1"}));

INSTANTIATE_TEST_SUITE_P(Names, CliConversionTest,
                         ::testing::Values(Case{{"1", "m", "ft"}, "3.280839895"},
                                           Case{{"1", "МЕТР", "ФУТ"}, "3.280839895"},
                                           Case{{"1", "  метр  ", "Foot"}, "3.280839895"},
                                           Case{{"1", "калория   международная", "Джоуль"}, "4.1868"},
                                           // Ё is Е for matching, in either case
                                           Case{{"1", "вёрста русск.", "метр"}, "1066.8"},
                                           Case{{"1", " ВЁРСТА  РУССК. ", "м"}, "1066.8"},
                                           // a name without its trailing blank still finds the measure
                                           Case{{"12", "дюйм", "фут"}, "1"},
                                           // prefixes glued to a name or an abbreviation
                                           Case{{"1000", "фут", "км"}, "0.3048"},
                                           Case{{"--auto-prefix", "1000", "фут", "км"}, "0.3048"},
                                           Case{{"1", "кПа", "Па"}, "1000"}, Case{{"1", "km", "m"}, "1000"},
                                           Case{{"1", "километр", "метр"}, "1000"},
                                           Case{{"1", "килограмм", "грамм"}, "1000"},
                                           Case{{"1", "мм", "мкм"}, "1000"}, Case{{"1", "Мм", "км"}, "1000"},
                                           Case{{"1", "км2", "метр кв."}, "1000000"},
                                           // names of measures that convert alike: the first stands for all
                                           Case{{"1", "yd", "ft"}, "3"}, Case{{"1", "in", "cm"}, "2.54"},
                                           Case{{"1", "mi", "km"}, "1.609344"}));

// The names and values people type: plurals, case forms, the other side's
// quantity, fractions, blanks between thousands, a value glued to its measure
// or given in parts as one argument. "," stays the decimal separator.
INSTANTIATE_TEST_SUITE_P(
    TypedForms, CliConversionTest,
    ::testing::Values(Case{{"5", "miles", "km"}, "8.04672"}, Case{{"6", "feet", "meters"}, "1.8288"},
                      Case{{"1", "meter", "feet"}, "3.280839895"}, Case{{"72", "дюйма", "см"}, "182.88"},
                      Case{{"1", "фут", "метрах"}, "0.3048"}, Case{{"3", "метра", "футах"}, "9.842519685"},
                      Case{{"1", "kg", "g"}, "1000"}, Case{{"16", "oz", "g"}, "453.59237"},
                      Case{{"1", "kWh", "J"}, "3600000"}, Case{{"1", "кгс/см2", "бар"}, "0.980665"},
                      Case{{"100", "°C", "°F"}, "212"}, Case{{"1", "ft3", "m³"}, "0.02831684659"},
                      Case{{"1", "аршин", "см"}, "71.12"}, Case{{"1", "десятина", "га"}, "1.09253975"},
                      Case{{"1", "морская миля", "м"}, "1852"}, Case{{"1", "BTU/h", "W"}, "0.2932964664"},
                      Case{{"1 000", "метр", "метр"}, "1000"}, Case{{"1,000", "ft", "m"}, "0.3048"},
                      Case{{"1/2", "mile", "m"}, "804.672"}, Case{{"½", "cup", "ml"}, "118.2941183"},
                      Case{{"1 1/2", "cup", "ml"}, "354.8823548"}, Case{{"5km", "mi"}, "3.106855961"},
                      Case{{"10кг", "фунт"}, "22.04622622"}, Case{{"5'11\"", "cm"}, "180.34"},
                      Case{{"5 ft 11 in", "cm"}, "180.34"}, Case{{"1 h 30 min", "min"}, "90"},
                      Case{{"2 lb 3 oz", "г"}, "992.2333094"}, Case{{"1 м 20 см", "дюйм"}, "47.24409449"},
                      Case{{"--from-prefix", "u", "1", "метр", "метр"}, "1e-06"},
                      Case{{"--from-prefix", "μ", "1", "метр", "метр"}, "1e-06"}));

INSTANTIATE_TEST_SUITE_P(
    Warnings, CliConversionTest,
    // the line all the same, exit 3
    ::testing::Values(Case{{"-273.15", "Цельсий", "Кельвин"}, "0", kWarning},
                      Case{{"1.6", "час, минута, секунда. (шкала)", "секунда"}, "", kWarning}));

TEST(CliTest, WarningTextGoesToStandardError) {
  const Result r = RunArgs({"1", "скорость света", "метр/с"});
  EXPECT_EQ(r.status, kWarning);
  EXPECT_NE(r.err.find("299792458 м/с"), std::string::npos);
  EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;  // one line, as in a batch
  const Result english = RunArgs({"1", "скорость света", "метр/с"}, Language::English);
  EXPECT_NE(english.err.find("faster than light: 299792458 m/s"), std::string::npos) << english.err;
}

struct ErrorCase {
  std::vector<std::string> args;
  const char* russian;
  const char* english;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { PrintArgs(c.args, os); }

class CliErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrorTest, ExplainsAndPrintsNothing) {
  const std::vector<std::string>& args = GetParam().args;
  const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
  for (const Language language : {Language::Russian, Language::English}) {
    const Result r = RunArgs(args, language);
    EXPECT_EQ(r.status, kUsageError);
    const char* mentions = language == Language::Russian ? GetParam().russian : GetParam().english;
    EXPECT_NE(r.err.find(mentions), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("measure-cli: error: ", 0), 0u) << r.err;
    if (json) {
      // no result, but one error object for a script
      ASSERT_EQ(Lines(r.out).size(), 1u) << r.out;
      const nlohmann::json object = nlohmann::json::parse(r.out);
      EXPECT_EQ(object.size(), 1u) << r.out;
      EXPECT_NE(object.at("error").get<std::string>().find(mentions), std::string::npos) << r.out;
    } else {
      EXPECT_TRUE(r.out.empty()) << r.out;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, CliErrorTest,
    ::testing::Values(
        ErrorCase{{"abc", "метр", "фут"}, "значение «abc» - не число", "the value \"abc\" is not a number"},
        ErrorCase{{"1abc", "метр", "фут"}, "«1abc»", "\"1abc\""},
        ErrorCase{{"nan", "метр", "фут"}, "«nan»", "\"nan\""},
        ErrorCase{{"inf", "метр", "фут"}, "«inf»", "\"inf\""},
        ErrorCase{{"1.5,2", "метр", "фут"}, "«1.5,2»", "\"1.5,2\""},
        ErrorCase{{"1,2,3", "метр", "фут"}, "«1,2,3» - не число", "\"1,2,3\" is not a number"},
        ErrorCase{{"1,5abc", "метр", "фут"}, "«1,5abc»", "\"1,5abc\""},
        ErrorCase{{"1,5e+", "метр", "фут"}, "«1,5e+»", "\"1,5e+\""},
        ErrorCase{{",", "метр", "фут"}, "«,»", "\",\""},
        ErrorCase{{"+-1", "метр", "фут"}, "«+-1»", "\"+-1\""},
        ErrorCase{{"0x10", "метр", "фут"}, "«0x10»", "\"0x10\""},
        ErrorCase{{"", "метр", "фут"}, "пустое значение", "the value is empty"},
        ErrorCase{{"1e999", "метр", "фут"}, "«1e999» вне диапазона", "\"1e999\" is out of range"},
        ErrorCase{{"-1e999", "метр", "фут"}, "вне диапазона", "out of range"},
        ErrorCase{{"1e-999", "метр", "фут"}, "вне диапазона", "out of range"},
        // a value that fits whose result does not: no text of infinity for a script to read
        ErrorCase{{"1e308", "км", "мм"},
                  "значение «1e308» в мере «мм» вне диапазона чисел",
                  "the value \"1e308\" in \"мм\" is out of range"},
        ErrorCase{{"--auto-prefix", "1e300", "м", "ангстрем"}, "в мере «ангстрем»", "in \"ангстрем\""},
        ErrorCase{{"--null-levels", "1", "x", "1", "дБ", "дБ"}, "единичный уровень", "reference level"},
        ErrorCase{{"--json", "abc", "метр", "фут"}, "значение «abc» - не число", "\"abc\" is not a number"}));

INSTANTIATE_TEST_SUITE_P(
    Names, CliErrorTest,
    ::testing::Values(
        ErrorCase{
            {"1", "метр", "попугай"}, "мера «попугай» не найдена (список", "no measure \"попугай\" (all"},
        // the nearest names are suggested
        ErrorCase{{"1", "фунтт", "кг"}, "«фунтт» не найдена; возможно: «фунт»", "did you mean \"фунт\""},
        ErrorCase{{"1", "kilogramm", "lb"}, "возможно: «kilogram»", "did you mean \"kilogram\""},
        ErrorCase{{"--quantity", "Длина", "1", "метор", "фут"},
                  "не найдена в величине «Длина»; возможно: «метр»",
                  "in quantity \"Length\"; did you mean \"метр\""},
        ErrorCase{{"1", "метр", "секунда"},
                  "разным величинам («Длина» и «Время»)",
                  "different quantities (\"Length\" and \"Time\")"},
        // "line" names two lines and the everyday table names neither; English
        // messages name the measures and quantities as an English session shows them
        ErrorCase{{"1", "line", "мм"},
                  "«line» неоднозначно, подходят: «линия большая» (Длина), «линия малая» (Длина)",
                  "\"line\" is ambiguous: \"large line\" (Length), \"small line\" (Length)"},
        ErrorCase{{"1", "qr", "kg"}, "«qr» неоднозначно", "\"qr\" is ambiguous"},
        // "сотка" is both an area and a volume
        ErrorCase{{"1", "сотка", "сотка"},
                  "нескольких величинах, уточните --quantity: «Объем» «Площадь»",
                  "several quantities, give --quantity: \"Volume\" \"Area\""},
        ErrorCase{{"--from-prefix", "к", "1", "км", "м"},
                  "префикс меры «км» задан дважды",
                  "prefix of \"км\" is given twice"},
        ErrorCase{{"--from-prefix", "к", "1", "фут", "метр"},
                  "«фут» не допускает префиксов",
                  "\"foot\" takes no prefix"},
        ErrorCase{{"--quantity", "Длинна", "1", "метр", "фут"},
                  "нет величины «Длинна»",
                  "no quantity \"Длинна\""}));

INSTANTIATE_TEST_SUITE_P(
    Options, CliErrorTest,
    ::testing::Values(
        ErrorCase{{"1", "метр"}, "три аргумента", "three arguments"},
        ErrorCase{{"--digits", "11", "1", "метр", "фут"}, "от 1 до 10", "from 1 to 10"},
        ErrorCase{{"--digits=x", "1", "метр", "фут"}, "от 1 до 10, а не «x»", "not \"x\""},
        ErrorCase{{"--digits"}, "--digits не хватает значения", "--digits needs a value"},
        ErrorCase{{"--null-levels", "1"}, "не хватает значения", "needs a value"},
        ErrorCase{{"--null-levels=1", "1", "дБ", "дБ"}, "не хватает значения", "needs a value"},
        ErrorCase{
            {"--json=yes", "1", "метр", "фут"}, "--json не принимает значения", "--json takes no value"},
        ErrorCase{{"--to-prefix", "йотта", "1", "метр", "метр"}, "неизвестный префикс", "unknown prefix"},
        ErrorCase{{"--frobnicate", "1", "метр", "фут"},
                  "неизвестный параметр «--frobnicate»",
                  "unknown option \"--frobnicate\""},
        ErrorCase{{"--all", "1", "метр", "фут"}, "два аргумента", "two arguments"},
        ErrorCase{{"--all", "--to-prefix", "к", "1", "метр"}, "--to-prefix", "--to-prefix"},
        ErrorCase{{"--all", "1", "мин"}, "неоднозначно", "ambiguous"},
        ErrorCase{{"--batch", "--all"}, "--all не допускается", "--all is not allowed"},
        ErrorCase{{"--batch", "a", "b"}, "в строках", "on the lines"},
        ErrorCase{{"--batch", "/nonexistent/batch.txt"},
                  "не удается открыть «/nonexistent/batch.txt»",
                  "cannot open \"/nonexistent/batch.txt\""},
        // a usage error is an error object too when JSON is asked for
        ErrorCase{{"--json", "--digits=0", "1", "m", "ft"}, "а не «0»", "not \"0\""},
        ErrorCase{{"--json", "1", "m"}, "три аргумента", "three arguments"},
        ErrorCase{{"--json", "--batch", "/nonexistent/batch.txt"}, "не удается открыть", "cannot open"}));

TEST(CliTest, EchoedInputIsEscapedAndCut) {
  // A typed name comes back with its control characters escaped: no terminal
  // sequence reaches standard error, and every line stays one line.
  const Result ansi = RunArgs({"1", "\x1b[2J\x1b]0;title\x07m", "ft"}, Language::English);
  EXPECT_EQ(ansi.status, kUsageError);
  EXPECT_NE(ansi.err.find("no measure \"\\x1b[2J\\x1b]0;title\\x07m\""), std::string::npos) << ansi.err;
  EXPECT_EQ(ansi.err.find('\x1b'), std::string::npos);
  const Result batch = RunArgs({"--batch"}, Language::English, "1 'me\rtre' ft\n\"a\tb\" m ft\n");
  EXPECT_EQ(Lines(batch.err).size(), 2u) << batch.err;
  EXPECT_EQ(batch.err.rfind("1: error: no measure \"me\\rtre\"", 0), 0u) << batch.err;
  EXPECT_NE(batch.err.find("\n2: error: the value \"a\\tb\" is not a number\n"), std::string::npos)
      << batch.err;
  // A long name is cut between characters, to one readable line.
  std::string longName;
  for (int i = 0; i < 300; ++i) longName += "ы";
  const Result cut = RunArgs({"1", longName, "ft"}, Language::English);
  std::string shown;
  for (std::size_t i = 0; i + 1 < kQuotedCharacters; ++i) shown += "ы";
  EXPECT_NE(cut.err.find("no measure \"" + shown + "…\""), std::string::npos) << cut.err;
  EXPECT_LT(cut.err.size(), 400u) << cut.err;
  // In JSON the same text, which the JSON writer escapes once more.
  const Result json = RunArgs({"--json", "1", "\x01", "ft"}, Language::English);
  EXPECT_NE(nlohmann::json::parse(json.out).at("error").get<std::string>().find("\"\\x01\""),
            std::string::npos)
      << json.out;
}

struct NoteCase {
  std::vector<std::string> args;
  const char* line;
  const char* russian;  // the note on standard error
  const char* english;
};
void PrintTo(const NoteCase& c, std::ostream* os) { PrintArgs(c.args, os); }

class CliNoteTest : public ::testing::TestWithParam<NoteCase> {};

// Where the everyday table names the measure people mean, it is taken, and
// standard error says so with the other readings; the exit status stays 0.
TEST_P(CliNoteTest, TakesTheEverydayReadingAndSaysSo) {
  for (const Language language : {Language::Russian, Language::English}) {
    const Result r = RunArgs(GetParam().args, language);
    EXPECT_EQ(r.status, kOk) << r.err;
    EXPECT_EQ(r.out, std::string(GetParam().line) + "\n");
    const std::string note = std::string("measure-cli: note: ") +
                             (language == Language::Russian ? GetParam().russian : GetParam().english);
    EXPECT_EQ(r.err.substr(0, note.size()), note) << r.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EverydayReadings, CliNoteTest,
    ::testing::Values(
        NoteCase{{"1", "pint", "l"},
                 "0.473176473",
                 "«pint» прочитано как «пинта амер. (для жидкостей)»; также: «пинта англ. имперская», "
                 "«пинта голландск.»",
                 "\"pint\" read as \"пинта амер. (для жидкостей)\" (pint (US liquid)); also: \"пинта англ. "
                 "имперская\" "
                 "(pint (imperial))"},
        NoteCase{{"1", "л", "мл"},
                 "1000",
                 "«л» прочитано как «литр»; также: «литр (до 1964 г.)»",
                 "\"л\" read as \"литр\" (litre); also: \"литр (до 1964 г.)\""},
        NoteCase{{"1", "m3", "l"}, "1000", "«l» прочитано как «литр»", "\"l\" read as"},
        NoteCase{{"1,5", "ч", "мин"},
                 "90",
                 "«мин» прочитано как «минута»; также: «минута звездная»",
                 "\"мин\" read as \"минута\" (minute); also: \"минута звездная\""},
        NoteCase{{"1", "час", "мин"}, "60", "«мин» прочитано как «минута»", "\"мин\""},
        NoteCase{{"1", "миля", "км"},
                 "1.609344",
                 "«миля» прочитано как «миля уставная »; также: «миля морская международная»",
                 "\"миля\" read as \"миля уставная \" (statute mile); also: \"миля морская международная\""},
        NoteCase{{"1", "gal", "l"},
                 "3.785411784",
                 "«gal» прочитано как «галлон амер. для жидкостей»; также: «галлон англ. имперский»",
                 "\"gal\" read as \"галлон амер. для жидкостей\""},
        NoteCase{{"1", "cal", "J"},
                 "4.1868",
                 "«cal» прочитано как «калория  международная»",
                 "\"cal\" read as \"калория  международная\""},
        NoteCase{{"1", "tbsp", "ml"}, "15", "«tbsp» прочитано как «ложка столовая»", "\"tbsp\""},
        NoteCase{{"1", "BTU", "J"},
                 "1055.055853",
                 "«BTU» прочитано как «Британская Тепловая Единица международная»",
                 "\"BTU\" read as \"Британская Тепловая Единица международная\""},
        NoteCase{{"10", "дм", "м"},
                 "1",
                 "«дм» прочитано как «метр» с префиксом деци; также: «дюйм »",
                 "\"дм\" read as \"метр\" (metre) with the prefix deci; also: \"дюйм \""},
        // a glued prefix is named with each reading
        NoteCase{{"1", "мккал", "Дж"},
                 "4.1868e-06",
                 "«мккал» прочитано как «калория  международная» с префиксом микро; также: «калория  "
                 "15-градусная» с префиксом микро",
                 "\"мккал\" read as \"калория  международная\" (calorie (IT)) with the prefix micro"}));

struct LanguageCase {
  std::vector<std::string> args;
  std::string input;
  const char* russianErr;  // standard error of a Russian session, whole
};
void PrintTo(const LanguageCase& c, std::ostream* os) { PrintArgs(c.args, os); }

class CliLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

// Typed in English, everything an English session writes is English (the
// JSON keys, which are the catalogue's Russian names, aside); a Russian
// session writes its texts as they always were.
TEST_P(CliLanguageTest, EnglishSessionsWriteNoRussianAndRussianOnesAreUnchanged) {
  const LanguageCase& c = GetParam();
  const Result en = RunArgs(c.args, Language::English, c.input);
  EXPECT_FALSE(test_support::HasCyrillicUtf8(en.err)) << en.err;
  for (const std::string& line : Lines(en.out)) {
    if (line.empty() || line.front() != '{') {
      EXPECT_FALSE(test_support::HasCyrillicUtf8(line)) << line;
      continue;
    }
    nlohmann::json object = nlohmann::json::parse(line);
    for (const char* key : {"measure", "quantity", "prefix"}) object.erase(key);
    EXPECT_FALSE(test_support::HasCyrillicUtf8(object.dump())) << line;
  }
  const Result ru = RunArgs(c.args, Language::Russian, c.input);
  EXPECT_EQ(ru.status, en.status);
  EXPECT_EQ(ru.err, c.russianErr);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CliLanguageTest,
    ::testing::Values(
        LanguageCase{{"--help"}, "", ""},
        LanguageCase{
            {"--to-prefix", "yotta", "1", "m", "m"},
            "",
            "measure-cli: error: неизвестный префикс «yotta»; допустимы Экса, Пета, Тера, Гига, Мега, "
            "кило, гекто, дека, деци, санти, милли, микро, нано, пико, фемто, атто или их обозначения "
            "(к, м, мк ...)\n"},
        LanguageCase{{"--from-prefix", "k", "1", "ft", "m"},
                     "",
                     "measure-cli: error: мера «фут» не допускает префиксов\n"},
        LanguageCase{{"--json", "--from-prefix", "k", "1", "ft", "m"},
                     "",
                     "measure-cli: error: мера «фут» не допускает префиксов\n"},
        LanguageCase{{"-300", "C", "K"},
                     "",
                     "measure-cli: warning: Предупреждение! Абсолютный нуль температуры - 0 K −273.15 °C "
                     "−459.67 °F\n"},
        LanguageCase{{"--json", "-300", "C", "K"},
                     "",
                     "measure-cli: warning: Предупреждение! Абсолютный нуль температуры - 0 K −273.15 °C "
                     "−459.67 °F\n"},
        LanguageCase{{"1", "line", "mm"},
                     "",
                     "measure-cli: error: имя «line» неоднозначно, подходят: «линия большая» (Длина), «линия "
                     "малая» (Длина)\n"},
        LanguageCase{
            {"--quantity", "Lenght", "1", "m", "ft"},
            "",
            "measure-cli: error: нет величины «Lenght»; есть: «Угол» «Длина» «Сила» «Скорость» "
            "«Мощность» «Давление» «Вес» «Объем» «Площадь» «Энергия» «Время» «Температура» «Уровень» "
            "«Количество» «Информация» «Ускорение» «Освещенность» «Яркость» «Радиоактивность» «Доза "
            "излучения» «Вязкоcть динам.» «Вязкоcть кинем.»\n"},
        // the nearest names of a name typed in Latin letters are Latin ones
        LanguageCase{{"--quantity", "Area", "1", "m", "ft"},
                     "",
                     "measure-cli: error: мера «m» не найдена в величине «Площадь»; возможно: «а», «б», «m2» "
                     "(список мер: measure-cli --list)\n"},
        LanguageCase{{"--auto-prefix", "1234.5", "m", "m"}, "", ""},
        LanguageCase{{"1", "m", "s"},
                     "",
                     "measure-cli: error: меры «m» и «s» относятся к разным величинам («Длина» и «Время»)\n"},
        LanguageCase{
            {"--batch", "--json"},
            "1 m parrot\n-300 C K\n1 'm\n--to-prefix=yotta 1 m m\n",
            "1: error: мера «parrot» не найдена; возможно: «periot» (список мер: measure-cli --list)\n"
            "2: warning: Предупреждение! Абсолютный нуль температуры - 0 K −273.15 °C −459.67 °F\n"
            "3: error: не закрыта одинарная кавычка\n"
            "4: error: неизвестный префикс «yotta»; допустимы Экса, Пета, Тера, Гига, Мега, кило, "
            "гекто, дека, деци, санти, милли, микро, нано, пико, фемто, атто или их обозначения (к, м, "
            "мк ...)\n"}));

TEST(CliTest, QuantitySettlesASharedName) {
  const Result r = RunArgs({"--quantity", "Площадь", "1", "сотка", "метр кв."});
  EXPECT_EQ(r.status, kOk) << r.err;
  EXPECT_EQ(r.out, "100\n");
}

TEST(CliTest, JsonIsParsedBack) {
  struct JsonCase {
    std::vector<std::string> args;
    const char* text;
    double number;  // NaN: null
    const char* measure;
    const char* prefix;
    int warning;
  };
  const JsonCase cases[] = {
      {{"--json", "1", "метр", "фут"}, "3.280839895", 3.280839895013123, "фут", "", 0},
      {{"--json", "--auto-prefix", "1234.5", "метр", "метр"}, "1.2345", 1.2345, "метр", "к", 0},
      {{"--json", "1", "м", "см"}, "100.", 100.0, "метр", "с", 0},
      // "mi" is "верста англ." and "миля уставная ", which convert alike: the everyday one stands for both
      {{"--json", "1", "km", "mi"}, "0.6213711922", 0.621371192237334, "миля уставная ", "", 0},
      {{"--json", "-300", "Цельсий", "Кельвин"}, "-26.85", -26.85, "Кельвин", "", 2},
      {{"--json", "1.6", "час, минута, секунда. (шкала)", "секунда"}, "", std::nan(""), "секунда", "", 4},
  };
  for (const JsonCase& c : cases) {
    const Result r = RunArgs(c.args);
    ASSERT_EQ(Lines(r.out).size(), 1u) << r.out;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j.at("text"), c.text) << r.out;
    if (std::isnan(c.number)) {
      EXPECT_TRUE(j.at("number").is_null()) << r.out;
    } else {
      EXPECT_NEAR(j.at("number").get<double>(), c.number, 1e-9 * std::fabs(c.number)) << r.out;
    }
    EXPECT_EQ(j.at("measure"), c.measure);
    EXPECT_EQ(j.at("quantity").get<std::string>().empty(), false);
    EXPECT_EQ(j.at("prefix"), c.prefix);
    EXPECT_EQ(j.at("warning"), c.warning);
    EXPECT_EQ(j.at("warningText").get<std::string>().empty(), c.warning == 0) << r.out;
    EXPECT_EQ(r.status, c.warning == 0 ? kOk : kWarning);
  }
}

// --json still writes the line of an overflow, with no number and the
// overflow's own warning, alone and in a batch; the exit status stays an error.
TEST(CliTest, JsonReportsAnOverflowWithItsWarning) {
  const Result once = RunArgs({"--json", "-1e308", "km", "mm"});
  const Result batch = RunArgs({"--batch", "--json"}, Language::Russian, "1 m ft\n-1e308 km mm\n");
  ASSERT_EQ(Lines(once.out).size(), 1u) << once.out;
  ASSERT_EQ(Lines(batch.out).size(), 2u) << batch.out;
  for (const std::string& line : {Lines(once.out)[0], Lines(batch.out)[1]}) {
    const nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_EQ(j.at("text"), "-∞") << line;
    EXPECT_TRUE(j.at("number").is_null()) << line;
    EXPECT_EQ(j.at("warning"), 7) << line;  // the overflow
    EXPECT_EQ(j.at("warningText"), "Ошибка! Результат слишком велик для числа") << line;
  }
  EXPECT_EQ(once.status, kUsageError);
  EXPECT_EQ(batch.status, kUsageError);
  EXPECT_NE(once.err.find("«-1e308» в мере «mm»"), std::string::npos) << once.err;
  EXPECT_NE(batch.err.find("2: "), std::string::npos) << batch.err;
}

TEST(CliTest, AllPrintsEveryMeasureOfTheQuantity) {
  const Result r = RunArgs({"--all", "1", "м"});
  ASSERT_EQ(r.status, kOk) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  const Result list = RunArgs({"--list"});
  std::size_t lengths = 0;
  for (const std::string& line : Lines(list.out)) lengths += line.rfind("Длина\t", 0) == 0 ? 1 : 0;
  EXPECT_EQ(lines.size(), lengths);
  bool foot = false;
  bool metre = false;
  for (const std::string& line : lines) {
    ASSERT_NE(line.find('\t'), std::string::npos) << line;
    foot = foot || line == "фут\t3.280839895";
    metre = metre || line == "метр\t1";
  }
  EXPECT_TRUE(foot && metre);
  // --auto-prefix as for one conversion; the JSON form one object a line
  EXPECT_NE(RunArgs({"--all", "--auto-prefix", "1234.5", "м"}).out.find("\nметр\t1.2345 к\n"),
            std::string::npos);
  const Result json = RunArgs({"--all", "--json", "1", "км"});
  for (const std::string& line : Lines(json.out))
    EXPECT_EQ(nlohmann::json::parse(line).at("quantity"), "Длина");
  EXPECT_EQ(Lines(json.out).size(), lengths);
  // a warning is said once, however many targets raise it
  const Result cold = RunArgs({"--all", "-300", "Цельсий"});
  EXPECT_EQ(cold.status, kWarning);
  EXPECT_EQ(Lines(cold.err).size(), 1u) << cold.err;
  // --quantity settles a name shared by two quantities, as for one conversion
  EXPECT_EQ(RunArgs({"--all", "1", "сотка"}).status, kUsageError);
  const Result area = RunArgs({"--all", "--quantity=Площадь", "1", "сотка"});
  EXPECT_EQ(area.status, kOk) << area.err;
  EXPECT_NE(area.out.find("метр кв.\t100\n"), std::string::npos) << area.out;
  // a measure the result overflows keeps its line with an empty value; the others are printed,
  // by their names in the session's language
  const Result huge = RunArgs({"--all", "1e300", "м"}, Language::English);
  EXPECT_EQ(huge.status, kUsageError);
  EXPECT_EQ(Lines(huge.out).size(), lengths);
  EXPECT_NE(huge.out.find("\nångström\t\n"), std::string::npos) << huge.out;
  EXPECT_NE(huge.out.find("\nmetre\t1e+300\n"), std::string::npos) << huge.out;
  EXPECT_NE(huge.err.find("measure-cli: error: the value \"1e300\" in \"ångström\" is out of range\n"),
            std::string::npos)
      << huge.err;
  const Result russianHuge = RunArgs({"--all", "1e300", "м"}, Language::Russian);
  EXPECT_NE(russianHuge.out.find("\nангстрем\t\n"), std::string::npos) << russianHuge.out;
  EXPECT_NE(russianHuge.out.find("\nметр\t1e+300\n"), std::string::npos) << russianHuge.out;
  // in JSON such a measure is an error object naming it, so every line still parses
  const Result hugeJson = RunArgs({"--all", "--json", "1e300", "м"}, Language::English);
  EXPECT_EQ(hugeJson.status, kUsageError);
  ASSERT_EQ(Lines(hugeJson.out).size(), lengths);
  int errors = 0;
  for (const std::string& line : Lines(hugeJson.out)) {
    const nlohmann::json object = nlohmann::json::parse(line);
    if (object.contains("error")) {
      ++errors;
      EXPECT_TRUE(object.at("measure").is_string()) << line;
    }
  }
  EXPECT_GT(errors, 0);
  const nlohmann::json angstrom = nlohmann::json::parse(Lines(hugeJson.out)[2]);
  // the key stays the catalogue's name; the name shown is the session's
  EXPECT_EQ(angstrom.at("measure"), "ангстрем");
  EXPECT_EQ(angstrom.at("measureName"), "ångström");
  EXPECT_EQ(angstrom.at("error"), "the value \"1e300\" in \"ångström\" is out of range");
}

TEST(CliTest, ListLeavesBlankFieldsEmpty) {
  const Result r = RunArgs({"--list"});
  ASSERT_EQ(r.status, kOk);
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 801u);
  EXPECT_EQ(lines[0],
            "quantity\tposition\tname\tabbreviation\tintlName\tintlAbbreviation\tsystems\tfactor\toffset\tpre"
            "fixable\tenglishQuantity\tenglishName");
  bool foot = false;
  bool agate = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("\t \t"), std::string::npos) << line;
    foot = foot || line.rfind("Длина\t157\tфут\t", 0) == 0;
    agate = agate || line.rfind("Длина\t0\tагат\t\tagate\t\tT\t", 0) == 0;
    // Every built-in measure has its English quantity and name at the end.
    EXPECT_EQ(line.find("\t\n"), std::string::npos) << line;
    EXPECT_NE(line.back(), '\t') << line;
    if (line.rfind("Длина\t71\tметр\t", 0) == 0) {
      EXPECT_NE(line.find("\tS\t1\t0\t1"), std::string::npos) << line;
    }
  }
  EXPECT_TRUE(foot);
  EXPECT_TRUE(agate);
}

TEST(CliTest, SystemsHeadTheirCountColumn) {
  const Result r = RunArgs({"--systems"});
  ASSERT_EQ(r.status, kOk);
  EXPECT_EQ(r.out.rfind("row\tletter\tname\tdescriptionLength\tenglishName\n0\tA\tСША\t", 0), 0u);
  EXPECT_NE(r.out.find("\n18\tS\tСИ\t"), std::string::npos);
  EXPECT_NE(r.out.find("\n25\tZ\tБразилия\t0\t"), std::string::npos);
}

TEST(CliTest, HelpAndVersionInEitherLanguage) {
  for (const char* option : {"--help", "-h"}) {
    const Result ru = RunArgs({option}, Language::Russian);
    EXPECT_EQ(ru.status, kOk);
    EXPECT_EQ(ru.out.rfind("Использование:", 0), 0u);
    const Result en = RunArgs({option}, Language::English);
    EXPECT_EQ(en.out.rfind("Usage:", 0), 0u);
    for (const char* named : {"--auto-prefix", "--batch", "--json", "--all", "--version", "--null-levels"}) {
      EXPECT_NE(ru.out.find(named), std::string::npos) << named;
      EXPECT_NE(en.out.find(named), std::string::npos) << named;
    }
  }
  EXPECT_EQ(RunArgs({"--version"}).out, std::string("measure-cli ") + EA_PROJECT_VERSION + "\n");
}

TEST(CliTest, LanguageFollowsTheUsersLanguages) {
  struct LocaleCase {
    const char* languageList;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language language;
  };
  const LocaleCase cases[] = {
      {nullptr, nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, nullptr, "C", Language::English},
      {nullptr, nullptr, nullptr, "en_US.UTF-8", Language::English},
      {nullptr, nullptr, nullptr, "ru_RU.UTF-8", Language::Russian},
      {nullptr, "", "", "ru_RU.UTF-8", Language::Russian},
      {nullptr, nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", Language::Russian},
      {nullptr, "C", "ru_RU.UTF-8", "ru_RU.UTF-8", Language::English},
      {nullptr, "ru_UA.UTF-8", nullptr, "C", Language::Russian},
      {nullptr, "POSIX", nullptr, nullptr, Language::English},
      // LANGUAGE comes first, as Qt reads it: the first language we have.
      {"uk:ru", nullptr, nullptr, "en_US.UTF-8", Language::Russian},
      {"ru", nullptr, nullptr, "en_US.UTF-8", Language::Russian},
      {"de:fr", nullptr, nullptr, "ru_RU.UTF-8", Language::English},
      {"en_GB:ru", "ru_RU.UTF-8", nullptr, nullptr, Language::English},
      {"", nullptr, nullptr, "ru_RU.UTF-8", Language::Russian},
      {":", nullptr, nullptr, "ru_RU.UTF-8", Language::Russian},
      {"RU-ru", nullptr, nullptr, nullptr, Language::Russian},
      {"rus", nullptr, nullptr, nullptr, Language::English},
  };
  for (const LocaleCase& c : cases) {
    EXPECT_EQ(language::Choose(language::UserLanguages(c.languageList, c.lcAll, c.lcMessages, c.lang)),
              c.language)
        << (c.languageList ? c.languageList : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
        << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(CliTest, SplitsBatchLinesAsAShellDoes) {
  struct SplitCase {
    const char* line;
    std::vector<std::string> words;
    SplitError error = SplitError::None;
  };
  const SplitCase cases[] = {
      {"1 метр фут", {"1", "метр", "фут"}},
      {"  1\t\tметр   фут  ", {"1", "метр", "фут"}},
      {"1 'метр кв.' \"дюйм кв.\"", {"1", "метр кв.", "дюйм кв."}},
      {"1 час,\\ минута,\\ секунда.\\ \\(шкала\\) с", {"1", "час, минута, секунда. (шкала)", "с"}},
      {"'' \"\"", {"", ""}},
      {"a'b'\"c\"d", {"abcd"}},
      {"\"a\\\"b\\\\c\\$d\\x\"", {"a\"b\\c$d\\x"}},
      {"'a\\b'", {"a\\b"}},
      {"$HOME ~ * `x`", {"$HOME", "~", "*", "`x`"}},
      {"1 m ft # a comment", {"1", "m", "ft"}},
      {"1 m#ft", {"1", "m#ft"}},
      {"# all of it", {}},
      {"", {}},
      {"1 'm", {}, SplitError::UnclosedSingleQuote},
      {"1 \"m", {}, SplitError::UnclosedDoubleQuote},
      {"1 m\\", {}, SplitError::TrailingBackslash},
  };
  for (const SplitCase& c : cases) {
    std::vector<std::string> words{"stale"};
    SplitError error = SplitError::None;
    EXPECT_EQ(SplitWords(c.line, words, error), c.error == SplitError::None) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
    if (c.error == SplitError::None) {
      EXPECT_EQ(words, c.words) << c.line;
    }
  }
}

// Inside double quotes the closing quote and a backslash are found wherever
// they fall in the line: at every place before, at and after the edges of
// the blocks of bytes a search may read at once.
TEST(CliTest, ADoubleQuotedWordEndsWhereverItsQuoteFalls) {
  for (std::size_t before = 0; before <= 40; ++before) {
    for (std::size_t after = 0; after <= 40; after += 13) {
      const std::string inside(before, 'x');
      const std::string tail(after, 'w');
      std::vector<std::string> expected{"1", inside + "\"z"};
      if (after > 0) expected.push_back(tail);
      const std::string line = "1 \"" + inside + "\\\"z\" " + tail;
      std::vector<std::string> words;
      SplitError error = SplitError::None;
      EXPECT_TRUE(SplitWords(line, words, error)) << line;
      EXPECT_EQ(words, expected) << line;
      const std::string plain = "1 \"" + inside + "\"" + tail;
      EXPECT_TRUE(SplitWords(plain, words, error)) << plain;
      EXPECT_EQ(words, (std::vector<std::string>{"1", inside + tail})) << plain;
      const std::string open = "1 \"" + inside + tail;
      EXPECT_FALSE(SplitWords(open, words, error)) << open;
      EXPECT_EQ(error, SplitError::UnclosedDoubleQuote) << open;
    }
  }
}

// A batch remembers the pairs it read last and forgets the one used longest
// ago: over more distinct pairs than it keeps, each line, whether its pair is
// remembered, forgotten or new, reads as the pair's first line did.
TEST(CliTest, ABatchOfManyPairsReadsEachPairAlike) {
  const Catalogue catalogue = Catalogue::BuiltIn();
  const MeasureList& length = catalogue.FindQuantity("Длина")->measures;
  const std::size_t n = length.size();
  ASSERT_GT(n * n, 6000u);
  auto pair = [&](std::size_t k) { return std::make_pair(length[k % n].name, length[(k / n + k) % n].name); };
  std::string input;
  std::vector<std::size_t> order;  // the pair of each line
  auto add = [&](std::size_t k) {
    const auto [from, to] = pair(k);
    input += "1 '" + std::string(from) + "' '" + std::string(to) + "'\n";
    order.push_back(k);
  };
  for (std::size_t k = 0; k < 6000; ++k) {
    add(k);
    if (k % 4 == 0 && k >= 50) add(k - 50);      // still remembered
    if (k % 7 == 0 && k >= 4500) add(k - 4500);  // forgotten by now
  }
  const Result r = RunArgs({"--batch", "--json"}, Language::Russian, input);
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), order.size());
  std::map<std::size_t, nlohmann::json> first;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    nlohmann::json line = nlohmann::json::parse(lines[i]);
    line.erase("line");
    if (line.contains("measure")) {
      EXPECT_EQ(line["measure"].get<std::string>(), pair(order[i]).second) << lines[i];
    }
    const auto [seen, isFirst] = first.emplace(order[i], line);
    if (!isFirst) {
      EXPECT_EQ(line, seen->second) << "line " << i + 1;
    }
  }
}

struct BatchCase {
  const char* name;
  std::vector<std::string> args;
  const char* input;
  const char* out;
  const char* err;
  int status;
};
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class CliBatchTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(CliBatchTest, OneLineOutPerLineIn) {
  const BatchCase& c = GetParam();
  const Result r = RunArgs(c.args, Language::English, c.input);
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
  EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CliBatchTest,
    ::testing::Values(
        BatchCase{"AllGood",
                  {"--batch"},
                  "1 m ft\n2,5 км м\n\n# skipped\n  # skipped too\n1 'метр кв.' \"м2\"\n",
                  "3.280839895\n2500\n1\n",
                  "",
                  kOk},
        BatchCase{"FromStandardInputByDash", {"--batch", "-"}, "1 m ft\n", "3.280839895\n", "", kOk},
        BatchCase{"WarningOnly",
                  {"--batch"},
                  "1 m ft\n-300 Цельсий Кельвин\n",
                  "3.280839895\n-26.85\n",
                  "2: warning: Warning! Absolute zero of temperature is 0 K, −273.15 °C, −459.67 °F\n",
                  kWarning},
        BatchCase{"FailureAndWarning",
                  {"--batch"},
                  "abc m ft\n-300 Цельсий Кельвин\n1 m попугай\n1 m 'ft\n1 m\n1 m ft\n",
                  "\n-26.85\n\n\n\n3.280839895\n",
                  "1: error: the value \"abc\" is not a number\n"
                  "2: warning: Warning! Absolute zero of temperature is 0 K, −273.15 °C, −459.67 °F\n"
                  "3: error: no measure \"попугай\" (all measures: measure-cli --list)\n"
                  "4: error: unclosed single quote\n"
                  "5: error: three arguments are needed: VALUE FROM TO (see measure-cli --help)\n",
                  kUsageError},
        // the command line's options are every line's defaults; a line's own options win
        BatchCase{"OptionsPerLine",
                  {"--digits=3", "--batch"},
                  "1 m ft\n--digits 5 1 m ft\n--auto-prefix 1234.5 m m\n--to-prefix=к 1234.5 m m\n--list\n",
                  "3.28\n3.2808\n1.23 k\n1.23\n\n",
                  "5: error: option --list is not allowed on a batch line\n",
                  kUsageError},
        BatchCase{"ResultOutOfRange",
                  {"--batch"},
                  "1e308 km mm\n1 m ft\n",
                  "\n3.280839895\n",
                  "1: error: the value \"1e308\" in \"mm\" is out of range\n",
                  kUsageError},
        BatchCase{
            "CarriageReturns", {"--batch"}, "1 m ft\r\n2 m ft\r\n", "3.280839895\n6.56167979\n", "", kOk},
        BatchCase{"CachedNamesKeepTheirPrefixRules",
                  {"--batch"},
                  "1 km m\n--from-prefix к 1 km m\n1 km m\n",
                  "1000\n\n1000\n",
                  "2: error: the prefix of \"km\" is given twice\n",
                  kUsageError}),
    [](const ::testing::TestParamInfo<BatchCase>& p) { return p.param.name; });

TEST(CliTest, BatchReadsAFileNamedEitherWay) {
  const std::string path = ::testing::TempDir() + "measure-cli-batch-test.txt";
  {
    std::ofstream file(path, std::ios::binary);
    file << "1 m ft\n# a comment\n2,5 km m\n";
  }
  struct FileCase {
    std::vector<std::string> args;
    const char* out;
  };
  const FileCase cases[] = {
      {{"--batch", path}, "3.280839895\n2500\n"},
      {{"--batch=" + path}, "3.280839895\n2500\n"},
      {{"--digits=3", "--batch=" + path}, "3.28\n2.5e+03\n"},
  };
  for (const FileCase& c : cases) {
    const Result r = RunArgs(c.args, Language::English, "9 m ft\n");
    EXPECT_EQ(r.status, kOk) << c.args.back() << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args.back();
  }
  // "-" is standard input however it is given
  EXPECT_EQ(RunArgs({"--batch=-"}, Language::English, "9 m ft\n").out, "29.52755906\n");
  EXPECT_EQ(RunArgs({"--batch=" + path, "x"}, Language::English).status, kUsageError);
  std::remove(path.c_str());
}

TEST(CliTest, BatchJsonIsOneObjectPerLine) {
  // Blank lines and comments print nothing; every other line one object that
  // names its line, a failed one {"line": N, "error": ...}.
  const Result r = RunArgs({"--batch", "--json"}, Language::Russian,
                           "1 m ft\nabc m ft\n\n# comment\n--auto-prefix 2000 m m\n1 m 'ft\n-300 C K\n");
  EXPECT_EQ(r.status, kUsageError);
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 5u) << r.out;
  std::vector<nlohmann::json> objects;
  for (const std::string& line : lines) objects.push_back(nlohmann::json::parse(line));
  EXPECT_EQ(objects[0].at("line"), 1);
  EXPECT_EQ(objects[0].at("text"), "3.280839895");
  EXPECT_EQ(lines[1], "{\"line\":2,\"error\":\"значение «abc» - не число\"}");
  EXPECT_EQ(objects[2].at("line"), 5);
  EXPECT_EQ(objects[2].at("prefix"), "к");
  EXPECT_EQ(objects[3], nlohmann::json::parse(R"({"line": 6, "error": "не закрыта одинарная кавычка"})"));
  EXPECT_EQ(objects[4].at("line"), 7);
  EXPECT_EQ(objects[4].at("warning"), 2);
  EXPECT_EQ(r.err,
            "2: error: значение «abc» - не число\n"
            "6: error: не закрыта одинарная кавычка\n"
            "7: warning: " +
                objects[4].at("warningText").get<std::string>() + "\n");
  // --json on a line of its own: that line's failure is an object too
  const Result own = RunArgs({"--batch"}, Language::English, "--json 1 m parrot\n1 m parrot\n");
  ASSERT_EQ(Lines(own.out).size(), 2u) << own.out;
  EXPECT_EQ(nlohmann::json::parse(Lines(own.out)[0]).at("line"), 1);
  EXPECT_EQ(Lines(own.out)[1], "");
}

TEST(CliTest, BatchSkipsAByteOrderMarkAtItsStart) {
  const char* bom = "\xEF\xBB\xBF";
  EXPECT_EQ(RunArgs({"--batch"}, Language::English, std::string(bom) + "1 m ft\n2 m ft\n").out,
            "3.280839895\n6.56167979\n");
  EXPECT_EQ(RunArgs({"--batch"}, Language::English, std::string(bom) + "# a comment first\n1 m ft").out,
            "3.280839895\n");
  // only at the start: elsewhere it is part of the line's first word, no number
  const Result later = RunArgs({"--batch"}, Language::English, std::string("1 m ft\n") + bom + "1 m ft\n");
  EXPECT_EQ(later.status, kUsageError);
  EXPECT_EQ(later.out, "3.280839895\n\n");
  const std::string path = ::testing::TempDir() + "measure-cli-bom-test.txt";
  std::ofstream(path, std::ios::binary) << bom << "1 km m\r\n";
  EXPECT_EQ(RunArgs({"--batch", path}, Language::English).out, "1000\n");
  std::remove(path.c_str());
}

TEST(CliTest, AnOverlongBatchLineFailsAndEndsTheBatch) {
  const std::string longLine(kMaxBatchLine + 1, '1');
  const std::string longest(kMaxBatchLine, '1');
  // at the limit a line is still read (and fails as any other bad value)
  const Result limit = RunArgs({"--batch"}, Language::English, "1 m ft\n" + longest + "\n1 m ft\n");
  EXPECT_EQ(limit.out, "3.280839895\n\n3.280839895\n");
  EXPECT_EQ(Lines(limit.err).size(), 1u);
  // over it, the line fails and nothing after it is read
  const Result over = RunArgs({"--batch"}, Language::English, "1 m ft\n" + longLine + "\n1 m ft\n");
  EXPECT_EQ(over.status, kUsageError);
  EXPECT_EQ(over.out, "3.280839895\n\n");
  EXPECT_EQ(over.err, "2: error: the line is longer than 64 KiB; the rest of the input is not read\n");
  const Result json = RunArgs({"--batch", "--json"}, Language::English, longLine);
  EXPECT_EQ(json.out,
            "{\"line\":1,\"error\":\"the line is longer than 64 KiB; the rest of the input is not read\"}\n");
}

TEST(CliTest, ListAndSystemsAsJsonLines) {
  const Result list = RunArgs({"--list", "--json"});
  ASSERT_EQ(list.status, kOk);
  const std::vector<std::string> lines = Lines(list.out);
  ASSERT_EQ(lines.size(), 800u);
  nlohmann::json agate;
  bool inch = false;
  for (const std::string& line : lines) {
    const nlohmann::json m = nlohmann::json::parse(line);
    if (m.at("name") == "агат") agate = m;
    // names are keys: the trailing blank of "дюйм " stays
    if (m.at("name") == "дюйм ") {
      inch = true;
      EXPECT_EQ(m.at("factor"), 0.0254);
      EXPECT_EQ(m.at("abbreviation"), "дм");
    }
  }
  ASSERT_TRUE(agate.is_object());
  EXPECT_EQ(agate.at("quantity"), "Длина");
  EXPECT_EQ(agate.at("position"), 0);
  EXPECT_EQ(agate.at("abbreviation"), "");  // the catalogue's " " is no text
  EXPECT_EQ(agate.at("intlName"), "agate");
  EXPECT_EQ(agate.at("systems"), "T");
  EXPECT_EQ(agate.at("factor"), 0.0019330289);
  EXPECT_EQ(agate.at("prefixable"), false);
  EXPECT_TRUE(inch);
  EXPECT_EQ(RunArgs({"--json", "--list"}).out, list.out);
  const Result systems = RunArgs({"--systems", "--json"});
  ASSERT_EQ(systems.status, kOk);
  const std::vector<std::string> rows = Lines(systems.out);
  ASSERT_EQ(rows.size(), 26u);
  const nlohmann::json si = nlohmann::json::parse(rows[18]);
  EXPECT_EQ(si.at("row"), 18);
  EXPECT_EQ(si.at("letter"), "S");
  EXPECT_EQ(si.at("name"), "СИ");
  EXPECT_NE(si.at("description").get<std::string>().find("Атто (atto)"), std::string::npos);
}

// A stream buffer that refuses every write, as /dev/full does.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CliTest, AWriteErrorIsExitStatusOne) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"1", "m", "ft"}, {"--list"}, {"--help"}, {"--all", "1", "m"}, {"--batch"}}) {
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    std::istringstream in("1 m ft\n2 m ft\n");
    EXPECT_EQ(measure::cli::Run(args, in, out, err, Language::English), kWriteError) << args[0];
    EXPECT_NE(err.str().find("cannot write to standard output"), std::string::npos) << err.str();
  }
}

// A stream buffer that keeps each write it is given apart, as the
// unbuffered standard error passes each on to the terminal.
class WritesBuffer : public std::streambuf {
 public:
  std::vector<std::string> writes;

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      writes.emplace_back(1, traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    writes.emplace_back(s, static_cast<std::size_t>(n));
    return n;
  }
};

// What a line of a batch says reaches the standard error whole, in one
// write: parallel batches sharing a terminal or a log do not cut into each
// other's lines.
TEST(CliTest, EachLinesMessagesAreWrittenAtOnce) {
  WritesBuffer writes;
  std::ostream err(&writes);
  std::ostringstream out;
  std::istringstream in("1 'скорость света' метр/с\n1 pint l\n1 нечто метр\n");
  measure::cli::Run({"--batch"}, in, out, err, Language::English);
  ASSERT_EQ(writes.writes.size(), 3u);
  EXPECT_EQ(writes.writes[0].rfind("1: warning: ", 0), 0u) << writes.writes[0];
  EXPECT_EQ(writes.writes[2].rfind("3: error: ", 0), 0u) << writes.writes[2];
  // Two names read the everyday way: both notes in the one write.
  const std::vector<std::string> notes = Lines(writes.writes[1]);
  ASSERT_EQ(notes.size(), 2u) << writes.writes[1];
  for (const std::string& note : notes) EXPECT_EQ(note.rfind("2: note: ", 0), 0u) << note;
}

}  // namespace
}  // namespace measure::cli
