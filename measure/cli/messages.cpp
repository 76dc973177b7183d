// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/messages.h"

#include <array>
#include <optional>

#include "text/utf8.h"

namespace measure::cli {

namespace {

// Holds the program's fixed texts in Russian and English and builds from them the strings that are
// shown. Say takes a pattern from kTexts by the number of its Text value and puts the arguments
// into it as they come, so a text that needs escaping has to pass through Quote, QuoteWhole or
// Printable beforehand. Both quoting functions leave the escaping and the cutting to Printable and
// add the marks of the language. WarningLine reads English from a table here and Russian from
// DescribeWarning. The tables are constants, so the functions share no changing state and may be
// called in any order.
struct Pair {
  // Both patterns of a pair use the same placeholder numbers, since one argument list serves
  // either language; the order within the sentence is free.
  std::string_view russian;
  std::string_view english;
};

// The position in this table is the link to the Text enum: Text::Digits has the value 2 and so
// takes the third pair. A new text goes in at the same place here and in the enum. Neighbouring
// string literals without a comma between them are one string, as in the list of prefixes.
constexpr std::array kTexts{
    Pair{"параметру {1} не хватает значения", "option {1} needs a value"},
    Pair{"параметр {1} не принимает значения", "option {1} takes no value"},
    Pair{"число значащих цифр должно быть целым от 1 до 10, а не {1}",
         "the number of significant digits must be a whole number from 1 to 10, not {1}"},
    Pair{"неизвестный префикс {1}; допустимы Экса, Пета, Тера, Гига, Мега, кило, гекто, дека, деци, санти, "
         "милли, "
         "микро, нано, пико, фемто, атто или их обозначения (к, м, мк ...)",
         "unknown prefix {1}; use exa, peta, tera, giga, mega, kilo, hecto, deca, deci, centi, milli, micro, "
         "nano, pico, femto, atto or their symbols (k, m, µ ...)"},
    Pair{"единичный уровень должен быть числом, а не {1}", "a reference level must be a number, not {1}"},
    Pair{"нет величины {1}; есть: {2}", "no quantity {1}; there are: {2}"},
    Pair{"неизвестный параметр {1} (см. measure-cli --help)", "unknown option {1} (see measure-cli --help)"},
    Pair{"нужны три аргумента: ЗНАЧЕНИЕ ИЗ В (см. measure-cli --help)",
         "three arguments are needed: VALUE FROM TO (see measure-cli --help)"},
    Pair{"с --all нужны два аргумента: ЗНАЧЕНИЕ ИЗ", "--all needs two arguments: VALUE FROM"},
    Pair{"с --batch ЗНАЧЕНИЕ ИЗ В пишутся в строках, а не в командной строке",
         "with --batch, VALUE FROM TO go on the lines, not on the command line"},
    Pair{"параметр {1} не допускается в строке пакета", "option {1} is not allowed on a batch line"},
    Pair{"--all не сочетается с --to-prefix", "--all does not go with --to-prefix"},
    Pair{"пустое значение", "the value is empty"},
    Pair{"значение {1} - не число", "the value {1} is not a number"},
    Pair{"значение {1} вне диапазона чисел", "the value {1} is out of range"},
    Pair{"значение {1} в мере {2} вне диапазона чисел", "the value {1} in {2} is out of range"},
    Pair{"мера {1} не найдена", "no measure {1}"},
    Pair{" в величине {1}", " in quantity {1}"},
    Pair{"; возможно: {1}", "; did you mean {1}?"},
    Pair{" (список мер: measure-cli --list)", " (all measures: measure-cli --list)"},
    Pair{"меры {1} и {2} относятся к разным величинам ({3} и {4})",
         "the measures {1} and {2} belong to different quantities ({3} and {4})"},
    Pair{"меры {1} и {2} есть в нескольких величинах, уточните --quantity: {3}",
         "the measures {1} and {2} are found in several quantities, give --quantity: {3}"},
    Pair{"имя {1} неоднозначно, подходят: {2}", "the name {1} is ambiguous: {2}"},
    Pair{" с префиксом {1}", " with the prefix {1}"},
    Pair{"мера {1} не допускает префиксов", "the measure {1} takes no prefix"},
    Pair{"префикс меры {1} задан дважды", "the prefix of {1} is given twice"},
    Pair{"не закрыта одинарная кавычка", "unclosed single quote"},
    Pair{"не закрыта двойная кавычка", "unclosed double quote"},
    Pair{"обратная косая черта в конце строки", "backslash at the end of the line"},
    Pair{"не удается открыть {1}: {2}", "cannot open {1}: {2}"},
    Pair{"ошибка чтения {1}", "cannot read {1}"},
    Pair{"строка длиннее {1} КиБ; дальше ввод не читается",
         "the line is longer than {1} KiB; the rest of the input is not read"},
    Pair{"ошибка записи в стандартный вывод", "cannot write to standard output"},
    Pair{"{1} прочитано как {2}; также: {3}", "{1} read as {2}; also: {3}"},
};
// Compares the count only, and relies on ReadAs being the last enumerator. Two pairs in swapped
// order still compile and give each other's text, and an enumerator added after ReadAs has to take
// its place in this line.
static_assert(kTexts.size() == static_cast<std::size_t>(Text::ReadAs) + 1);

// English warnings; the Russian ones are the window's own texts on one line.
constexpr std::array<std::string_view, 8> kEnglishWarnings{
    "",
    "Warning! Nothing moves faster than light: 299792458 m/s",
    "Warning! Absolute zero of temperature is 0 K, −273.15 °C, −459.67 °F",
    "Error! The logarithm of zero or of a negative number?!",
    "Error! Minutes and seconds are never 60 or more; form: xxx.(minutes)(seconds)(fractions of a second)",
    "Error! Wrong inches; form: (feet).(inches), e.g. 1.01 is 1 foot and 1 inch",
    "Error! Wrong ounces; form: (pounds).(ounces), e.g. 1.01 is 1 pound and 1 ounce",
    "Error! The result is too large for a number",
};

// One string made of neighbouring literals, each with its own line break, so the text already ends
// in one. The C++ escapes are undone once: \\\" is printed as a backslash and a quote, which is
// how the example is typed in a shell, and \\n in the printf example stays a visible \n.
constexpr std::string_view kRussianHelp =
    "Использование:\n"
    "  measure-cli [ПАРАМЕТРЫ] [--] ЗНАЧЕНИЕ ИЗ В\n"
    "  measure-cli [ПАРАМЕТРЫ] [--] ЗНАЧЕНИЕ_С_МЕРОЙ В\n"
    "  measure-cli [ПАРАМЕТРЫ] --all ЗНАЧЕНИЕ ИЗ\n"
    "  measure-cli [ПАРАМЕТРЫ] --batch [ФАЙЛ]\n"
    "  measure-cli --list | --systems | --help | --version\n"
    "\n"
    "Переводит ЗНАЧЕНИЕ из меры ИЗ в меру В одной величины и печатает число так, как его\n"
    "показало бы поле окна конвертера, без префикса и без точки в конце, с порядком как у\n"
    "%g (\"144\", \"0.001\", \"9.460730473e+12\"); --json дает и текст поля окна.\n"
    "\n"
    "ЗНАЧЕНИЕ - одно число целиком: знак, цифры с одним десятичным разделителем (\".\" или\n"
    "\",\"), порядок через e, E, d или D (\"-1,5\", \"2.5e3\"); пробелы вокруг допускаются;\n"
    "а также дробь и смешанное число (\"1/2\", \"1 1/2\", \"½\", \"1¼\") и тысячи через пробел\n"
    "(\"1 000\"). \",\" всегда десятичный разделитель: \"1,000\" - это 1. Составные формы\n"
    "(градусы.минутысекунды, часы.минутысекунды, футы.дюймы, фунты.унции) пишутся так же.\n"
    "Любой другой текст (\"abc\", \"nan\") и переполнение - ошибка, как и результат, который\n"
    "не умещается в число. ЗНАЧЕНИЕ_С_МЕРОЙ - значение с приклеенной мерой (\"5km\") или\n"
    "сумма частей одной величины одним аргументом (\"5'11\\\"\", \"5 ft 11 in\", \"1 ч 30 мин\").\n"
    "\n"
    "Меру можно назвать именем, сокращением, международным именем или сокращением, без\n"
    "учета регистра и лишних пробелов (Ё = Е), а также с приклеенным префиксом: \"км\", \"кПа\",\n"
    "\"km\", \"километр\"; а также множественным числом, падежной формой, обычным символом или\n"
    "бытовым именем (\"miles\", \"метров\", \"°C\", \"m²\", \"kWh\", \"аршин\", \"pint\"). Если имя\n"
    "означает несколько мер, берется та, что обычно имеют в виду сегодня (pint - американская\n"
    "пинта), и об этом говорит строка note: в потоке ошибок; вторая мера ищется среди мер\n"
    "величины первой (\"1 kg g\": грамм). Для неизвестного имени предлагаются ближайшие.\n"
    "\n"
    "Параметры (значение можно писать и через \"=\": --digits=3):\n"
    "  --digits N          число значащих цифр результата, от 1 до 10 (по умолчанию 10)\n"
    "  --auto-prefix       подбирать префикс результата и печатать его обозначение через пробел\n"
    "  --no-auto-prefix    не подбирать префикс (по умолчанию)\n"
    "  --from-prefix P     префикс исходной меры: название (\"кило\") или обозначение (\"к\")\n"
    "  --to-prefix P       префикс результата (число печатается в этой мере)\n"
    "  --null-levels A B   единичные уровни исходной и конечной меры (по умолчанию 1 и 1);\n"
    "                      через \"=\": --null-levels=\"A B\"\n"
    "  --quantity Q        величина, если имя меры встречается в нескольких величинах\n"
    "  --all               значение во всех мерах величины ИЗ: имя, табуляция, число\n"
    "  --batch [ФАЙЛ]      по одному преобразованию в строке ФАЙЛА (без ФАЙЛА или \"-\" -\n"
    "                      стандартный ввод), слова и кавычки как в командной строке,\n"
    "                      те же параметры; пустые строки и строки с # пропускаются;\n"
    "                      строка длиннее 64 КиБ - ошибка, дальше ввод не читается\n"
    "  --json              JSON Lines: по объекту JSON в строке на преобразование: text,\n"
    "                      number, measure, quantity, prefix, warning, warningText (в пакете\n"
    "                      и line - номер строки); ошибка - {\"line\": N, \"error\": \"...\"}\n"
    "  --list              весь каталог мер, столбцы через табуляцию (с --json - объекты)\n"
    "  --systems           системы мер (категории; с --json - объекты)\n"
    "  -h, --help          эта справка\n"
    "  --version           версия программы\n"
    "\n"
    "Коды завершения: 0 - успешно; 1 - ошибка записи результата; 2 - ошибка в параметрах,\n"
    "значении или имени меры (в пакете: хотя бы одна строка не выполнена); 3 - предупреждение\n"
    "(текст - в стандартном потоке ошибок, результат все равно напечатан). В пакете строка\n"
    "с ошибкой печатает пустую строку, а в поток ошибок - \"НОМЕР: error: сообщение\";\n"
    "предупреждение - \"НОМЕР: warning: текст\" (вне пакета - \"measure-cli: error: ...\").\n"
    "\n"
    "Примеры:\n"
    "  measure-cli 1 метр фут                    -> 3.280839895\n"
    "  measure-cli 1000 фут км                   -> 0.3048\n"
    "  measure-cli --auto-prefix 1234.5 м м      -> 1.2345 к\n"
    "  measure-cli --digits=3 100 Цельсий Фаренгейт\n"
    "  measure-cli 1,3 \"час, минута, секунда. (шкала)\" секунда\n"
    "  measure-cli 72 дюйма см                   -> 182.88\n"
    "  measure-cli \"5'11\\\"\" см                  -> 180.34\n"
    "  measure-cli 1 pint l                      -> 0.473176473 (note: ...)\n"
    "  printf '1 м фут\\n2 kg lb\\n' | measure-cli --batch\n";

// Matches the Russian help in its options and exit statuses, though some of the examples differ.
// Numbers such as the 10 digits and the 64 KiB are plain text in both, so a change of a limit in
// the code has to be carried into each by hand; the message for a line that is too long gets its
// limit as an argument instead.
constexpr std::string_view kEnglishHelp =
    "Usage:\n"
    "  measure-cli [OPTIONS] [--] VALUE FROM TO\n"
    "  measure-cli [OPTIONS] [--] VALUE_WITH_MEASURE TO\n"
    "  measure-cli [OPTIONS] --all VALUE FROM\n"
    "  measure-cli [OPTIONS] --batch [FILE]\n"
    "  measure-cli --list | --systems | --help | --version\n"
    "\n"
    "Converts VALUE from the measure FROM into the measure TO of the same quantity and\n"
    "prints the number as the converter's window field would show it, without a prefix or a\n"
    "trailing point, the exponent as %g writes it (\"144\", \"0.001\", \"9.460730473e+12\");\n"
    "--json gives the window field's text as well.\n"
    "\n"
    "VALUE is one whole number: a sign, digits with one decimal separator (\".\" or \",\"),\n"
    "an exponent after e, E, d or D (\"-1,5\", \"2.5e3\"); blanks around it are allowed. The\n"
    "compound forms (degrees.minutesseconds, hours.minutesseconds, feet.inches,\n"
    "pounds.ounces) are written the same way; so are fractions and mixed numbers (\"1/2\",\n"
    "\"1 1/2\", \"½\", \"1¼\") and thousands grouped by blanks (\"1 000\"). \",\" is always the\n"
    "decimal separator: \"1,000\" is 1. Any other text (\"abc\", \"nan\") and overflow are\n"
    "errors, and so is a result too large for a number. VALUE_WITH_MEASURE is a value with its\n"
    "measure glued on (\"5km\") or a sum of parts of one quantity as one argument (\"5'11\\\"\",\n"
    "\"5 ft 11 in\", \"1 h 30 min\").\n"
    "\n"
    "A measure is named by its English or Russian name, abbreviation, international name or\n"
    "abbreviation, in any case and with any blanks (in Russian names yo is read as ye), or\n"
    "with a prefix glued on: \"km\", \"kPa\", \"kilometre\"; also by a plural, a Russian case\n"
    "form, a usual symbol or an everyday name (\"miles\", \"°C\", \"m²\", \"kWh\", \"pint\").\n"
    "Where a name means several measures, the one people mean today is taken (pint: the US\n"
    "pint) and a note: line on standard error says so; TO is looked for among the measures of\n"
    "FROM's quantity (\"1 kg g\": the gram). An unknown name gets the nearest names suggested.\n"
    "\n"
    "Options (a value may also follow \"=\": --digits=3):\n"
    "  --digits N          significant digits of the result, 1 to 10 (default 10)\n"
    "  --auto-prefix       choose the result's prefix and print its symbol after a blank\n"
    "  --no-auto-prefix    do not choose a prefix (the default)\n"
    "  --from-prefix P     prefix of the source measure: label (\"kilo\") or symbol (\"k\")\n"
    "  --to-prefix P       prefix of the result (the number is in that measure)\n"
    "  --null-levels A B   reference levels of the source and target measure (default 1 1);\n"
    "                      with \"=\": --null-levels=\"A B\"\n"
    "  --quantity Q        the quantity, when a measure name is found in several\n"
    "  --all               the value in every measure of FROM's quantity: name, tab, number\n"
    "  --batch [FILE]      one conversion per line of FILE (standard input without FILE or\n"
    "                      with \"-\"), words and quotes as on a command line, the same\n"
    "                      options; blank lines and lines starting with # are skipped; a\n"
    "                      line over 64 KiB fails and the rest of the input is not read\n"
    "  --json              JSON Lines: one JSON object a line per conversion: text, number,\n"
    "                      measure, quantity, prefix, warning, warningText (and line, its\n"
    "                      line in a batch); a failure is {\"line\": N, \"error\": \"...\"}\n"
    "  --list              the whole catalogue, tab-separated (JSON objects with --json)\n"
    "  --systems           the systems of measures (categories; objects with --json)\n"
    "  -h, --help          this help\n"
    "  --version           the program's version\n"
    "\n"
    "Exit status: 0 success; 1 the result could not be written; 2 a bad option, value or\n"
    "measure name (in a batch: at least one line failed); 3 a warning (its text goes to\n"
    "standard error, the result is printed all the same). In a batch a failed line prints\n"
    "an empty line, and \"LINE: error: message\" on standard error; a warning reads\n"
    "\"LINE: warning: text\" (outside a batch \"measure-cli: error: ...\").\n"
    "\n"
    "Examples:\n"
    "  measure-cli 1 metre foot                  -> 3.280839895\n"
    "  measure-cli 1000 ft km                    -> 0.3048\n"
    "  measure-cli --auto-prefix 1234.5 m m      -> 1.2345 and the symbol of kilo\n"
    "  measure-cli --digits=3 100 Celsius Fahrenheit\n"
    "  measure-cli 1,3 \"hours, minutes, seconds (scale)\" second\n"
    "  measure-cli 5 miles km                    -> 8.04672\n"
    "  measure-cli \"5'11\\\"\" cm                  -> 180.34\n"
    "  measure-cli 1 pint l                      -> 0.473176473 (note: ...)\n"
    "  printf '1 m ft\\n2 kg lb\\n' | measure-cli --batch\n";

}  // namespace

// Goes through the pattern once, from left to right, and does not look at the inserted text again:
// an argument that itself contains "{2}" comes out as typed. The arguments are views, so what they
// point to has to live until the call returns.
std::string Say(Language language, Text text, std::initializer_list<std::string_view> args) {
  // The index is not checked, so `text` has to be one of the enumerators.
  const Pair& pair = kTexts[static_cast<std::size_t>(text)];
  // Each language other than Russian gets the English pattern.
  const std::string_view pattern = language == Language::Russian ? pair.russian : pair.english;
  std::string out;
  // The extra 32 bytes are only a first allowance for the arguments; longer ones make the string
  // grow.
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A placeholder is exactly three bytes: a brace, one digit from 1 to 9 and a brace. Anything
    // else, such as "{0}" or "{10}", is copied as it stands. The length is tested before the two
    // bytes ahead are read.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      // Placeholders count from 1 and arguments from 0: "{1}" gives 0, the first argument.
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A placeholder without an argument disappears: with "a" alone, "{1} read as {2}; also: {3}"
      // becomes "a read as ; also: ".
      if (n < args.size()) out += *(args.begin() + n);
      // Together with the loop's own step this passes the three bytes of the placeholder.
      i += 2;
    } else {
      // Copying byte by byte keeps Cyrillic letters whole, because the bytes of a longer UTF-8
      // character are never equal to an ASCII brace or digit.
      out += pattern[i];
    }
  }
  return out;
}

// The limit counts characters of the result, not bytes of the input, and includes the ellipsis.
// With a limit of 4, "abcd" stays whole, as its last character may use the fourth place, while
// "abcdef" becomes "abc…".
std::string Printable(std::string_view text, std::size_t limit) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Not even the ellipsis fits here, and `limit - 1` below would wrap round to a huge number.
  if (limit == 0) return {};
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t characters = 0;
  std::size_t pos = 0;
  // Each character of the text gives one piece; a piece goes in whole or not at all.
  while (pos < text.size()) {
    // Kept because decoding moves `pos`; the bytes from here up to the new `pos` are the
    // character.
    const std::size_t start = pos;
    // The rest of the loop counts on `pos` standing after the character on success, and still on
    // the offending byte when nothing is returned.
    const std::optional<char32_t> c = NextUtf8Strict(text, pos);
    std::string piece;
    if (!c) {
      // Only one byte is consumed, so decoding starts afresh at the next and a valid character
      // after a bad byte is kept. Without the cast to unsigned, a byte from 0x80 up could be
      // negative and give a negative index into kHex.
      const auto byte = static_cast<unsigned char>(text[pos++]);
      piece = {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else if (*c == '\n') {
      piece = "\\n";
    } else if (*c == '\t') {
      piece = "\\t";
    } else if (*c == '\r') {
      piece = "\\r";
    } else if (*c == '\\') {
      // Doubling keeps the escapes unambiguous: a typed backslash followed by n shows as \\n, a
      // real line break as \n.
      piece = "\\\\";
    } else if (*c < 0x20 || *c == 0x7f) {
      // The high half of the code comes first: for 0x1b the digits are 1 and 11, which gives \x1b.
      piece = {'\\', 'x', kHex[*c >> 4], kHex[*c & 15]};
    } else if (*c >= 0x80 && *c <= 0x9f) {
      piece = {'\\', 'u', '0', '0', kHex[*c >> 4], kHex[*c & 15]};
    } else {
      piece = std::string(text.substr(start, pos - start));
    }
    const std::size_t width = CountCharacters(piece);
    // The last character may take the place the ellipsis would need.
    const std::size_t room = pos < text.size() ? limit - 1 : limit;
    // A wide piece may be refused while places are still free, so the result can be shorter than
    // the limit: "a" and an escape character (0x1b) with a limit of 4 would need 5 places, and
    // give "a…".
    if (characters + width > room) {
      // There is a place left for this: the pieces before it were not the last of the text, so
      // they were held to `limit - 1`.
      out += "…";
      break;
    }
    out += piece;
    characters += width;
  }
  return out;
}

// The limit is chosen so that it cannot be reached. The widest escape has 6 characters, so 6 for
// each byte is more than enough, and the added 1 keeps the limit above zero for an empty text,
// which comes out as a bare pair of marks.
std::string QuoteWhole(Language language, std::string_view text) {
  const std::string inner = Printable(text, text.size() * 6 + 1);
  if (language == Language::Russian) return "«" + inner + "»";
  return "\"" + inner + "\"";
}

// The limit applies to the text between the marks, so the whole may be two characters longer than
// kQuotedCharacters.
std::string Quote(Language language, std::string_view text) {
  const std::string inner = Printable(text, kQuotedCharacters);
  if (language == Language::Russian) return "«" + inner + "»";
  return "\"" + inner + "\"";
}

// The value of the code is also its index in kEnglishWarnings, so that table has to keep the order
// of the WarningCode enum.
std::string WarningLine(Language language, WarningCode code) {
  const auto i = static_cast<std::size_t>(code);
  // Checked ahead of the language, so None and a code beyond the table give an empty string in
  // Russian too, without asking DescribeWarning.
  if (i >= kEnglishWarnings.size() || code == WarningCode::None) return {};
  // The test here is for English, where the other functions test for Russian: a further language
  // would get the Russian text from this one.
  if (language == Language::English) return std::string(kEnglishWarnings[i]);
  const WarningInfo& info = DescribeWarning(code);
  // The message dialog's caption and text, its line breaks and tabs as blanks.
  std::string line(info.caption);
  // Starts as true because the next statement ends the line with a blank; blanks at the beginning
  // of the text then add no second one.
  bool blank = true;
  line += ' ';
  for (char c : info.text) {
    const bool isBlank = c == ' ' || c == '\n' || c == '\t';
    // A run of blanks, line breaks and tabs shrinks to its first, written as a blank: "A\n\n\tb"
    // becomes "A b".
    if (isBlank && blank) continue;
    line += isBlank ? ' ' : c;
    blank = isBlank;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  // At most the caption is left when the text is empty or all blanks, since the loop above also
  // removes the separator.
  return line;
}

// The view points to a constant that lasts as long as the program, so the caller may keep it.
std::string_view HelpText(Language language) {
  return language == Language::Russian ? kRussianHelp : kEnglishHelp;
}

}  // namespace measure::cli
