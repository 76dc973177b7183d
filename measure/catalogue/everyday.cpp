// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/everyday.h"

#include <array>
#include <iterator>

namespace measure {

namespace {

// Rows of Prefixes() the tables name.
constexpr int kKilo = 5;
// These indexes must follow the row order of Prefixes(). EnglishPrefixHint lists its texts in the
// same order and shows the numbering: index 5 is "symbol: k, factor: 10^3", index 8 is the row
// without a factor, and the fractions start at 9 with "symbol: d, factor: 10^-1". A row inserted
// or moved there would silently make "kph" or "дм" mean another multiple, because nothing here
// checks the numbers.
constexpr int kDeci = 9;
// Used only by the everyday table, where it puts the centimetre directly after the plain metre.
constexpr int kCenti = 10;
// Needed where a measure is in everyday use only as a multiple: pressure is catalogued as "метр.
// рт. ст.", so both "мм рт.ст." and its everyday row have to name this prefix to mean millimetres
// of mercury.
constexpr int kMilli = 11;

// The four names an extra name stands beside.
constexpr int kName = 0;
// The kind says which of the measure's names the word stands beside, not which alphabet it is
// written in. Most rows pair Cyrillic words with kName or kAbbreviation, yet the Latin "g" of
// "грамм" stands beside the abbreviation.
constexpr int kAbbreviation = 1;
// Abbreviation rows carry no declension, so each spelling needs a row of its own: "лс" and "л. с."
// are two rows for one measure.
constexpr int kIntlName = 2;
// English plurals and spelling variants are written out one by one, as with "meter", "meters" and
// "metres", since the ending lists below hold Russian endings only. Some short forms are of this
// kind too, such as "ly" and "gal".
constexpr int kIntlAbbreviation = 3;

// For words that end in a hard consonant and keep their stem, such as "метр" or "градус". The
// declension is the last value of a row, after the prefix, so a row that declines has to write
// kNoPrefix explicitly. In the table it goes with kName rows only. Words whose stem changes, such
// as "узел" with "узла" or "вершок" with "вершка", list their forms as separate rows instead.
constexpr Declension kHard = Declension::Hard;
// For words that end in "ь", such as "паскаль" or "джоуль". The endings are those of masculine
// nouns, so the feminine "сажень" also has rows that spell out its own forms: "саженью" could not
// come from the soft list.
constexpr Declension kSoft = Declension::Soft;

// Grouped by quantity, in catalogue order. A word given to several measures
// ("pint", "ton") is ranked by the everyday table below.
constexpr ExtraName kExtraNames[] = {
    // Угол
    {"Угол", "градус", "°", kIntlAbbreviation},
    {"Угол", "градус", "deg", kIntlAbbreviation},
    {"Угол", "градус", "degrees", kIntlName},
    {"Угол", "градус", "градус", kName, kNoPrefix, kHard},
    {"Угол", "радиан", "radians", kIntlName},
    {"Угол", "радиан", "rad", kIntlAbbreviation},
    {"Угол", "радиан", "радиан", kName, kNoPrefix, kHard},
    {"Угол", "минута угл.", "′", kIntlAbbreviation},
    {"Угол", "минута угл.", "arcmin", kIntlAbbreviation},
    {"Угол", "секунда угл.", "″", kIntlAbbreviation},
    {"Угол", "секунда угл.", "arcsec", kIntlAbbreviation},

    // Длина
    {"Длина", "метр", "meter", kIntlName},
    {"Длина", "метр", "meters", kIntlName},
    {"Длина", "метр", "metres", kIntlName},
    {"Длина", "метр", "метр", kName, kNoPrefix, kHard},
    {"Длина", "метр", "дм", kAbbreviation, kDeci},
    {"Длина", "фут", "feet", kIntlName},
    {"Длина", "фут", "′", kIntlAbbreviation},
    {"Длина", "фут", "'", kIntlAbbreviation},
    {"Длина", "фут", "фут", kName, kNoPrefix, kHard},
    {"Длина", "дюйм ", "inches", kIntlName},
    {"Длина", "дюйм ", "″", kIntlAbbreviation},
    {"Длина", "дюйм ", "\"", kIntlAbbreviation},
    {"Длина", "дюйм ", "дюйм", kName, kNoPrefix, kHard},
    {"Длина", "ярд", "yards", kIntlName},
    {"Длина", "ярд", "ярд", kName, kNoPrefix, kHard},
    {"Длина", "миля уставная ", "mile", kIntlName},
    {"Длина", "миля уставная ", "miles", kIntlName},
    {"Длина", "миля уставная ", "statute miles", kIntlName},
    {"Длина", "миля уставная ", "мили", kName},
    {"Длина", "миля уставная ", "милю", kName},
    {"Длина", "миля уставная ", "милей", kName},
    {"Длина", "миля уставная ", "миль", kName},
    {"Длина", "миля уставная ", "милям", kName},
    {"Длина", "миля уставная ", "милями", kName},
    {"Длина", "миля уставная ", "милях", kName},
    {"Длина", "миля морская международная", "nautical miles", kIntlName},
    {"Длина", "миля морская международная", "морская миля", kName},
    {"Длина", "миля морская международная", "морские мили", kName},
    {"Длина", "миля морская международная", "морской мили", kName},
    {"Длина", "миля морская международная", "морскую милю", kName},
    {"Длина", "миля морская международная", "морских миль", kName},
    {"Длина", "миля морская международная", "морских милях", kName},
    {"Длина", "аршин русск.", "аршин", kName, kNoPrefix, kHard},
    {"Длина", "аршин русск.", "arshins", kIntlName},
    {"Длина", "сажень (казенная, орленая, печатная)", "сажень", kName, kNoPrefix, kSoft},
    {"Длина", "сажень (казенная, орленая, печатная)", "сажени", kName},
    {"Длина", "сажень (казенная, орленая, печатная)", "саженью", kName},
    {"Длина", "сажень (казенная, орленая, печатная)", "саженей", kName},
    {"Длина", "сажень (казенная, орленая, печатная)", "саженям", kName},
    {"Длина", "сажень (казенная, орленая, печатная)", "саженями", kName},
    {"Длина", "сажень (казенная, орленая, печатная)", "саженях", kName},
    {"Длина", "верста русск.", "версты", kName},
    {"Длина", "верста русск.", "версте", kName},
    {"Длина", "верста русск.", "версту", kName},
    {"Длина", "верста русск.", "верстой", kName},
    {"Длина", "верста русск.", "верст", kName},
    {"Длина", "верста русск.", "вёрст", kName},
    {"Длина", "верста русск.", "верстам", kName},
    {"Длина", "верста русск.", "верстами", kName},
    {"Длина", "верста русск.", "верстах", kName},
    {"Длина", "верста русск.", "versts", kIntlName},
    {"Длина", "вершок", "вершка", kName},
    {"Длина", "вершок", "вершку", kName},
    {"Длина", "вершок", "вершком", kName},
    {"Длина", "вершок", "вершке", kName},
    {"Длина", "вершок", "вершки", kName},
    {"Длина", "вершок", "вершков", kName},
    {"Длина", "вершок", "вершкам", kName},
    {"Длина", "вершок", "вершками", kName},
    {"Длина", "вершок", "вершках", kName},
    {"Длина", "пункт", "points", kIntlName},
    {"Длина", "световой год", "light-year", kIntlName},
    {"Длина", "световой год", "light years", kIntlName},
    {"Длина", "световой год", "light-years", kIntlName},
    {"Длина", "световой год", "ly", kIntlName},
    {"Длина", "световой год", "светового года", kName},
    {"Длина", "световой год", "световых года", kName},
    {"Длина", "световой год", "световых лет", kName},
    {"Длина", "световой год", "световых годах", kName},
    {"Длина", "парсек", "parsecs", kIntlName},
    {"Длина", "парсек", "парсек", kName, kNoPrefix, kHard},

    // Скорость
    {"Скорость", "метр/с", "meters per second", kIntlName},
    {"Скорость", "метр/с", "mps", kIntlAbbreviation},
    {"Скорость", "метр/час", "kph", kIntlAbbreviation, kKilo},
    {"Скорость", "метр/час", "km/hr", kIntlAbbreviation, kKilo},
    {"Скорость", "метр/час", "кмч", kAbbreviation, kKilo},
    {"Скорость", "метр/час", "km per hour", kIntlName, kKilo},
    {"Скорость", "метр/час", "kilometers per hour", kIntlName, kKilo},
    {"Скорость", "метр/час", "километров в час", kName, kKilo},
    {"Скорость", "метр/час", "километра в час", kName, kKilo},
    {"Скорость", "миль уставных/час ", "mi/h", kIntlAbbreviation},
    {"Скорость", "миль уставных/час ", "miles per hour", kIntlName},
    {"Скорость", "миль уставных/час ", "миль в час", kName},
    {"Скорость", "миль уставных/час ", "миль/ч", kAbbreviation},
    {"Скорость", "узел", "knots", kIntlName},
    {"Скорость", "узел", "kt", kIntlAbbreviation},
    {"Скорость", "узел", "узла", kName},
    {"Скорость", "узел", "узлов", kName},
    {"Скорость", "узел", "узлах", kName},

    // Мощность
    {"Мощность", "Ватт", "watts", kIntlName},
    {"Мощность", "Ватт", "ватт", kName, kNoPrefix, kHard},
    {"Мощность", "лошадиная сила международная", "лошадиных сил", kName},
    {"Мощность", "лошадиная сила международная", "лошадиные силы", kName},
    {"Мощность", "лошадиная сила международная", "лошадиной силы", kName},
    {"Мощность", "лошадиная сила международная", "лс", kAbbreviation},
    {"Мощность", "лошадиная сила международная", "л. с.", kAbbreviation},

    // Давление
    {"Давление", "паскаль", "pascals", kIntlName},
    {"Давление", "паскаль", "паскаль", kName, kNoPrefix, kSoft},
    {"Давление", "бар", "bars", kIntlName},
    {"Давление", "атмосфера", "atmospheres", kIntlName},
    {"Давление", "атмосфера", "атмосферы", kName},
    {"Давление", "атмосфера", "атмосфер", kName},
    {"Давление", "атмосфера", "атмосферах", kName},
    {"Давление", "килограмм-сила на кв. см.", "кгс/см²", kAbbreviation},
    {"Давление", "килограмм-сила на кв. см.", "кгс/см2", kAbbreviation},
    {"Давление", "килограмм-сила на кв. см.", "кгс/см^2", kAbbreviation},
    {"Давление", "килограмм-сила на кв. см.", "kgf/cm²", kIntlAbbreviation},
    {"Давление", "килограмм-сила на кв. см.", "kgf/cm2", kIntlAbbreviation},
    {"Давление", "фунт-сила на кв. дюйм", "lbf/in²", kIntlAbbreviation},
    {"Давление", "фунт-сила на кв. дюйм", "lbf/in2", kIntlAbbreviation},
    {"Давление", "метр. рт. ст.", "мм рт.ст.", kAbbreviation, kMilli},
    {"Давление", "метр. рт. ст.", "ммрт.ст.", kAbbreviation, kMilli},

    // Вес
    {"Вес", "грамм", "g", kAbbreviation},
    {"Вес", "грамм", "grams", kIntlName},
    {"Вес", "грамм", "grammes", kIntlName},
    {"Вес", "грамм", "грамм", kName, kNoPrefix, kHard},
    {"Вес", "грамм", "гр", kAbbreviation},
    {"Вес", "карат  метрический", "карат", kName, kNoPrefix, kHard},
    {"Вес", "карат  метрический", "carat", kIntlName},
    {"Вес", "карат  метрический", "carats", kIntlName},
    {"Вес", "карат  англ.", "карат", kName, kNoPrefix, kHard},
    {"Вес", "карат  англ.", "carat", kIntlName},
    {"Вес", "карат  англ.", "carats", kIntlName},
    {"Вес", "килограмм", "kilograms", kIntlName},
    {"Вес", "килограмм", "kilos", kIntlName},
    {"Вес", "килограмм", "kilo", kIntlName},
    {"Вес", "килограмм", "килограмм", kName, kNoPrefix, kHard},
    {"Вес", "пуд ", "пуда", kName},
    {"Вес", "пуд ", "пудов", kName},
    {"Вес", "пуд ", "пудах", kName},
    {"Вес", "тонна", "ton", kIntlName},
    {"Вес", "тонна", "tons", kIntlName},
    {"Вес", "тонна", "tonnes", kIntlName},
    {"Вес", "тонна", "metric ton", kIntlName},
    {"Вес", "тонна", "тонны", kName},
    {"Вес", "тонна", "тонн", kName},
    {"Вес", "тонна", "тонну", kName},
    {"Вес", "тонна", "тоннах", kName},
    {"Вес", "тонна амер.", "ton", kIntlName},
    {"Вес", "тонна амер.", "tons", kIntlName},
    {"Вес", "тонна англ.", "ton", kIntlName},
    {"Вес", "тонна англ.", "tons", kIntlName},
    {"Вес", "унция", "ounces", kIntlName},
    {"Вес", "унция", "унции", kName},
    {"Вес", "унция", "унций", kName},
    {"Вес", "унция", "унцию", kName},
    {"Вес", "унция", "унциях", kName},
    {"Вес", "фунт", "pounds", kIntlName},
    {"Вес", "фунт", "lbs", kIntlAbbreviation},
    {"Вес", "фунт", "фунт", kName, kNoPrefix, kHard},

    // Объем
    {"Объем", "баррель амер. для нефти и пр. жидкостей", "barrel", kIntlName},
    {"Объем", "баррель амер. для нефти и пр. жидкостей", "barrels", kIntlName},
    {"Объем", "баррель амер. для нефти и пр. жидкостей", "баррель", kName, kNoPrefix, kSoft},
    {"Объем", "бушель англ.", "bushel", kIntlName},
    {"Объем", "бушель англ.", "bushels", kIntlName},
    {"Объем", "бушель англ.", "бушель", kName, kNoPrefix, kSoft},
    {"Объем", "бушель амер.", "bushel", kIntlName},
    {"Объем", "бушель амер.", "bushels", kIntlName},
    {"Объем", "бушель амер.", "бушель", kName, kNoPrefix, kSoft},
    {"Объем", "ведро", "ведра", kName},
    {"Объем", "ведро", "вёдра", kName},
    {"Объем", "ведро", "вёдер", kName},
    {"Объем", "ведро", "ведер", kName},
    {"Объем", "галлон амер. для жидкостей", "gallon", kIntlName},
    {"Объем", "галлон амер. для жидкостей", "gallons", kIntlName},
    {"Объем", "галлон амер. для жидкостей", "gal", kIntlName},
    {"Объем", "галлон амер. для жидкостей", "US gallon", kIntlName},
    {"Объем", "галлон амер. для жидкостей", "US gallons", kIntlName},
    {"Объем", "галлон амер. для жидкостей", "галлон", kName, kNoPrefix, kHard},
    {"Объем", "галлон англ. имперский", "gallon", kIntlName},
    {"Объем", "галлон англ. имперский", "gallons", kIntlName},
    {"Объем", "галлон англ. имперский", "gal", kIntlName},
    {"Объем", "галлон англ. имперский", "imperial gallon", kIntlName},
    {"Объем", "галлон англ. имперский", "imperial gallons", kIntlName},
    {"Объем", "галлон англ. имперский", "галлон", kName, kNoPrefix, kHard},
    {"Объем", "дюйм куб.", "in³", kIntlAbbreviation},
    {"Объем", "дюйм куб.", "in3", kIntlAbbreviation},
    {"Объем", "дюйм куб.", "cubic inches", kIntlName},
    {"Объем", "кварта амер. (жидкости)", "quart", kIntlName},
    {"Объем", "кварта амер. (жидкости)", "quarts", kIntlName},
    {"Объем", "кварта амер. (жидкости)", "кварта", kName},
    {"Объем", "кварта англ. имперская", "quart", kIntlName},
    {"Объем", "кварта англ. имперская", "quarts", kIntlName},
    {"Объем", "кварта англ. имперская", "кварта", kName},
    {"Объем", "литр", "liter", kIntlName},
    {"Объем", "литр", "liters", kIntlName},
    {"Объем", "литр", "litres", kIntlName},
    {"Объем", "литр", "L", kIntlAbbreviation},
    {"Объем", "литр", "литр", kName, kNoPrefix, kHard},
    {"Объем", "ложка столовая", "tablespoons", kIntlName},
    {"Объем", "ложка столовая", "столовая ложка", kName},
    {"Объем", "ложка столовая", "столовых ложки", kName},
    {"Объем", "ложка столовая", "столовых ложек", kName},
    {"Объем", "ложка чайная", "teaspoons", kIntlName},
    {"Объем", "ложка чайная", "чайная ложка", kName},
    {"Объем", "ложка чайная", "чайных ложки", kName},
    {"Объем", "ложка чайная", "чайных ложек", kName},
    {"Объем", "метр куб.", "m³", kIntlAbbreviation},
    {"Объем", "метр куб.", "m^3", kIntlAbbreviation},
    {"Объем", "метр куб.", "м³", kAbbreviation},
    {"Объем", "метр куб.", "cubic meter", kIntlName},
    {"Объем", "метр куб.", "cubic meters", kIntlName},
    {"Объем", "метр куб.", "cubic metres", kIntlName},
    {"Объем", "метр куб.", "кубометр", kName, kNoPrefix, kHard},
    {"Объем", "метр куб.", "куб. м", kAbbreviation},
    {"Объем", "миллилитр", "milliliters", kIntlName},
    {"Объем", "миллилитр", "millilitres", kIntlName},
    {"Объем", "миллилитр", "mL", kIntlAbbreviation},
    {"Объем", "миллилитр", "cc", kIntlAbbreviation},
    {"Объем", "миллилитр", "миллилитр", kName, kNoPrefix, kHard},
    {"Объем", "пинта амер. (для жидкостей)", "pint", kIntlName},
    {"Объем", "пинта амер. (для жидкостей)", "pints", kIntlName},
    {"Объем", "пинта амер. (для жидкостей)", "пинта", kName},
    {"Объем", "пинта англ. имперская", "pint", kIntlName},
    {"Объем", "пинта англ. имперская", "pints", kIntlName},
    {"Объем", "пинта англ. имперская", "пинта", kName},
    {"Объем", "унция жидкая амер.", "fluid ounces", kIntlName},
    {"Объем", "фут куб.", "ft³", kIntlAbbreviation},
    {"Объем", "фут куб.", "ft3", kIntlAbbreviation},
    {"Объем", "фут куб.", "cubic feet", kIntlName},
    {"Объем", "чашка", "cups", kIntlName},
    {"Объем", "чашка", "чашки", kName},
    {"Объем", "чашка", "чашку", kName},
    {"Объем", "ярд куб.", "yd³", kIntlAbbreviation},
    {"Объем", "ярд куб.", "yd3", kIntlAbbreviation},

    // Площадь
    {"Площадь", "акр", "acres", kIntlName},
    {"Площадь", "акр", "акр", kName, kNoPrefix, kHard},
    {"Площадь", "гектар", "hectares", kIntlName},
    {"Площадь", "гектар", "гектар", kName, kNoPrefix, kHard},
    {"Площадь", "десятина казенная ", "десятина", kName},
    {"Площадь", "десятина казенная ", "десятины", kName},
    {"Площадь", "десятина казенная ", "десятин", kName},
    {"Площадь", "десятина казенная ", "десятину", kName},
    {"Площадь", "десятина казенная ", "десятинах", kName},
    {"Площадь", "дюйм кв.", "in²", kIntlAbbreviation},
    {"Площадь", "дюйм кв.", "in2", kIntlAbbreviation},
    {"Площадь", "дюйм кв.", "square inches", kIntlName},
    {"Площадь", "метр кв.", "m²", kIntlAbbreviation},
    {"Площадь", "метр кв.", "m^2", kIntlAbbreviation},
    {"Площадь", "метр кв.", "sq m", kIntlAbbreviation},
    {"Площадь", "метр кв.", "м²", kAbbreviation},
    {"Площадь", "метр кв.", "кв. м", kAbbreviation},
    {"Площадь", "метр кв.", "кв.м", kAbbreviation},
    {"Площадь", "метр кв.", "square meter", kIntlName},
    {"Площадь", "метр кв.", "square meters", kIntlName},
    {"Площадь", "метр кв.", "square metres", kIntlName},
    {"Площадь", "миля кв.", "mi²", kIntlAbbreviation},
    {"Площадь", "миля кв.", "mi2", kIntlAbbreviation},
    {"Площадь", "миля кв.", "square miles", kIntlName},
    {"Площадь", "сотка", "сотки", kName},
    {"Площадь", "сотка", "соток", kName},
    {"Площадь", "фут кв.", "ft²", kIntlAbbreviation},
    {"Площадь", "фут кв.", "ft2", kIntlAbbreviation},
    {"Площадь", "фут кв.", "square feet", kIntlName},
    {"Площадь", "ярд кв.", "yd²", kIntlAbbreviation},
    {"Площадь", "ярд кв.", "yd2", kIntlAbbreviation},
    {"Площадь", "ярд кв.", "square yards", kIntlName},

    // Энергия
    {"Энергия", "Британская Тепловая Единица международная", "Btu", kIntlAbbreviation},
    {"Энергия", "Ватт-час", "Wh", kIntlAbbreviation},
    {"Энергия", "Ватт-час", "W·h", kIntlAbbreviation},
    {"Энергия", "Ватт-час", "Вт·ч", kAbbreviation},
    {"Энергия", "Ватт-час", "Втч", kAbbreviation},
    {"Энергия", "Джоуль", "joules", kIntlName},
    {"Энергия", "Джоуль", "джоуль", kName, kNoPrefix, kSoft},
    {"Энергия", "калория  международная", "calorie", kIntlName},
    {"Энергия", "калория  международная", "calories", kIntlName},
    {"Энергия", "калория  международная", "калория", kName},
    {"Энергия", "калория  международная", "калории", kName},
    {"Энергия", "калория  международная", "калорий", kName},
    {"Энергия", "калория  большая", "kilocalories", kIntlName},
    {"Энергия", "калория  большая", "килокалория", kName},
    {"Энергия", "калория  большая", "килокалории", kName},
    {"Энергия", "калория  большая", "килокалорий", kName},

    // Время
    {"Время", "секунда", "seconds", kIntlName},
    {"Время", "секунда", "sec", kIntlAbbreviation},
    {"Время", "секунда", "secs", kIntlAbbreviation},
    {"Время", "секунда", "с", kAbbreviation},
    {"Время", "секунда", "сек", kAbbreviation},
    {"Время", "секунда", "секунды", kName},
    {"Время", "секунда", "секунд", kName},
    {"Время", "секунда", "секунду", kName},
    {"Время", "секунда", "секундах", kName},
    {"Время", "минута", "minutes", kIntlName},
    {"Время", "минута", "mins", kIntlAbbreviation},
    {"Время", "минута", "минуты", kName},
    {"Время", "минута", "минут", kName},
    {"Время", "минута", "минуту", kName},
    {"Время", "минута", "минутах", kName},
    {"Время", "час", "hours", kIntlName},
    {"Время", "час", "hr", kIntlAbbreviation},
    {"Время", "час", "hrs", kIntlAbbreviation},
    {"Время", "час", "час", kName, kNoPrefix, kHard},
    {"Время", "сутки", "days", kIntlName},
    {"Время", "сутки", "суток", kName},
    {"Время", "сутки", "день", kName},
    {"Время", "сутки", "дня", kName},
    {"Время", "сутки", "дней", kName},
    {"Время", "неделя", "weeks", kIntlName},
    {"Время", "неделя", "недели", kName},
    {"Время", "неделя", "недель", kName},
    {"Время", "неделя", "неделю", kName},
    {"Время", "год", "years", kIntlName},
    {"Время", "год", "yr", kIntlAbbreviation},
    {"Время", "год", "года", kName},
    {"Время", "год", "лет", kName},

    // Температура
    {"Температура", "Кельвин", "kelvins", kIntlName},
    {"Температура", "Кельвин", "кельвин", kName, kNoPrefix, kHard},
    {"Температура", "Фаренгейт", "°F", kIntlAbbreviation},
    {"Температура", "Фаренгейт", "℉", kIntlAbbreviation},
    {"Температура", "Фаренгейт", "degF", kIntlAbbreviation},
    {"Температура", "Фаренгейт", "°Ф", kAbbreviation},
    {"Температура", "Фаренгейт", "degrees Fahrenheit", kIntlName},
    {"Температура", "Фаренгейт", "градус Фаренгейта", kName},
    {"Температура", "Фаренгейт", "градуса Фаренгейта", kName},
    {"Температура", "Фаренгейт", "градусов Фаренгейта", kName},
    {"Температура", "Фаренгейт", "Фаренгейта", kName},
    {"Температура", "Цельсий", "°C", kIntlAbbreviation},
    {"Температура", "Цельсий", "℃", kIntlAbbreviation},
    {"Температура", "Цельсий", "degC", kIntlAbbreviation},
    {"Температура", "Цельсий", "°С", kAbbreviation},
    {"Температура", "Цельсий", "degrees Celsius", kIntlName},
    {"Температура", "Цельсий", "градус Цельсия", kName},
    {"Температура", "Цельсий", "градуса Цельсия", kName},
    {"Температура", "Цельсий", "градусов Цельсия", kName},
    {"Температура", "Цельсий", "Цельсия", kName},

    // Информация
    {"Информация", "байт", "bytes", kIntlName},
    {"Информация", "байт", "байт", kName, kNoPrefix, kHard},
    {"Информация", "бит", "bits", kIntlName},
    {"Информация", "бит", "бит", kName, kNoPrefix, kHard},

    // Ускорение
    {"Ускорение", "метр/сек^2", "m/s²", kIntlAbbreviation},
    {"Ускорение", "метр/сек^2", "m/s2", kIntlAbbreviation},
    {"Ускорение", "метр/сек^2", "м/с²", kAbbreviation},
    {"Ускорение", "метр/сек^2", "м/с2", kAbbreviation},
};

// Per quantity, most usual first.
constexpr EverydayMeasure kEveryday[] = {
    {"Угол", "градус", kNoPrefix, true},
    {"Угол", "радиан", kNoPrefix, true},
    {"Угол", "минута угл."},
    {"Угол", "секунда угл."},

    {"Длина", "метр", kNoPrefix, true},
    {"Длина", "метр", kCenti, true},
    {"Длина", "метр", kMilli},
    {"Длина", "метр", kKilo},
    {"Длина", "дюйм ", kNoPrefix, true},
    {"Длина", "фут", kNoPrefix, true},
    {"Длина", "ярд", kNoPrefix, true},
    {"Длина", "миля уставная "},
    {"Длина", "миля морская международная"},
    {"Длина", "световой год"},
    {"Длина", "парсек"},
    {"Длина", "пункт"},
    {"Длина", "верста русск."},
    {"Длина", "аршин русск."},
    {"Длина", "сажень (казенная, орленая, печатная)"},

    {"Сила", "Ньютон", kNoPrefix, true},
    {"Сила", "килограмм-сила", kNoPrefix, true},
    {"Сила", "фунт-сила", kNoPrefix, true},

    {"Скорость", "метр/с", kNoPrefix, true},
    {"Скорость", "метр/час", kKilo, true},
    {"Скорость", "миль уставных/час ", kNoPrefix, true},
    {"Скорость", "узел", kNoPrefix, true},

    {"Мощность", "Ватт", kNoPrefix, true},
    {"Мощность", "Ватт", kKilo},
    {"Мощность", "лошадиная сила международная", kNoPrefix, true},
    {"Мощность", "лошадиная сила англ.", kNoPrefix, true},
    {"Мощность", "БТЕ/час (средняя)"},

    {"Давление", "паскаль", kNoPrefix, true},
    {"Давление", "бар", kNoPrefix, true},
    {"Давление", "атмосфера", kNoPrefix, true},
    {"Давление", "фунт-сила на кв. дюйм", kNoPrefix, true},
    {"Давление", "килограмм-сила на кв. см."},
    {"Давление", "метр. рт. ст.", kMilli},

    {"Вес", "килограмм", kNoPrefix, true},
    {"Вес", "грамм", kNoPrefix, true},
    {"Вес", "фунт", kNoPrefix, true},
    {"Вес", "унция", kNoPrefix, true},
    {"Вес", "тонна", kNoPrefix, true},
    {"Вес", "тонна амер."},
    {"Вес", "тонна англ."},
    {"Вес", "карат  метрический"},
    {"Вес", "пуд "},

    {"Объем", "литр", kNoPrefix, true},
    {"Объем", "миллилитр", kNoPrefix, true},
    {"Объем", "метр куб.", kNoPrefix, true},
    {"Объем", "галлон амер. для жидкостей", kNoPrefix, true},
    {"Объем", "галлон англ. имперский", kNoPrefix, true},
    {"Объем", "пинта амер. (для жидкостей)"},
    {"Объем", "пинта англ. имперская"},
    {"Объем", "кварта амер. (жидкости)"},
    {"Объем", "кварта англ. имперская"},
    {"Объем", "унция жидкая амер."},
    {"Объем", "унция жидкая англ."},
    {"Объем", "чашка"},
    {"Объем", "ложка столовая"},
    {"Объем", "ложка столовая (амер.)"},
    {"Объем", "ложка чайная"},
    {"Объем", "ложка чайная (амер.)"},
    {"Объем", "баррель амер. для нефти и пр. жидкостей"},
    {"Объем", "бушель амер."},
    {"Объем", "бушель англ."},
    {"Объем", "фут куб."},
    {"Объем", "дюйм куб."},
    {"Объем", "ведро"},

    {"Площадь", "метр кв.", kNoPrefix, true},
    {"Площадь", "гектар", kNoPrefix, true},
    {"Площадь", "сотка", kNoPrefix, true},
    {"Площадь", "акр", kNoPrefix, true},
    {"Площадь", "фут кв.", kNoPrefix, true},
    {"Площадь", "ар"},
    {"Площадь", "дюйм кв."},
    {"Площадь", "ярд кв."},
    {"Площадь", "миля кв."},
    {"Площадь", "десятина казенная "},

    {"Энергия", "Джоуль", kNoPrefix, true},
    {"Энергия", "калория  международная", kNoPrefix, true},
    {"Энергия", "калория  большая", kNoPrefix, true},
    {"Энергия", "Ватт-час", kKilo, true},
    {"Энергия", "Ватт-час"},
    {"Энергия", "Британская Тепловая Единица международная"},
    {"Энергия", "электрон-вольт"},

    {"Время", "секунда", kNoPrefix, true},
    {"Время", "минута", kNoPrefix, true},
    {"Время", "час", kNoPrefix, true},
    {"Время", "сутки", kNoPrefix, true},
    {"Время", "неделя"},
    {"Время", "год"},

    {"Температура", "Цельсий", kNoPrefix, true},
    {"Температура", "Кельвин", kNoPrefix, true},
    {"Температура", "Фаренгейт", kNoPrefix, true},

    {"Количество", "штука", kNoPrefix, true},
    {"Количество", "дюжина", kNoPrefix, true},

    {"Информация", "байт", kNoPrefix, true},
    {"Информация", "бит", kNoPrefix, true},
    {"Информация", "килобайт", kNoPrefix, true},
    {"Информация", "Мегабайт", kNoPrefix, true},
    {"Информация", "Гигабайт"},

    {"Ускорение", "метр/сек^2", kNoPrefix, true},
};

// The endings of the oblique cases and the plural, for a stem that stays as it is: "метр" gives
// "метра", "метру", "метром" and so on to "метрах". The bare word is not among them because the
// table row itself supplies it. The size is written out, so an ending added without raising 9 does
// not compile, while one removed without lowering it leaves an empty view at the end of the list,
// which would read as one more ending.
constexpr std::array<std::string_view, 9> kHardEndings = {"а", "у", "ом", "е", "ы", "ов", "ам", "ами", "ах"};
// These take the place of the final "ь" and do not follow it: "паскаль" becomes "паскаля",
// "паскалю", "паскалем", and in the plural "паскалей". Appending them to the whole word would give
// forms that do not exist. The size is fixed in the same way as for the hard list.
constexpr std::array<std::string_view, 9> kSoftEndings = {"я", "ю", "ем", "е", "и", "ей", "ям", "ями", "ях"};

}  // namespace

// The span views a constant table with static storage, so it and the texts in it stay valid for
// the whole run and nothing is copied. A word is not unique in it: "ton" occurs for "тонна",
// "тонна амер." and "тонна англ.". A search that stops at the first hit therefore sees only one of
// the candidates; EverydayRank gives those three the ranks 4, 5 and 6, which puts them in order.
std::span<const ExtraName> ExtraNames() { return kExtraNames; }

// Turns a row's declension into the list of endings its word can take, so that the table needs one
// row for "литр" and not ten. The result views one of the two constant arrays above and may be
// kept. It holds endings only: joining them to the stem, and dropping the "ь" of a soft word
// first, is left to the caller.
std::span<const std::string_view> CaseEndings(Declension declension) {
  // The switch names each case and has no default, so a compiler that warns about unhandled
  // enumerators points here when a declension is added.
  switch (declension) {
    case Declension::Hard:
      return kHardEndings;
    case Declension::Soft:
      return kSoftEndings;
    // A word that does not decline leaves the switch and gets the empty span below, as would a
    // value outside the enumerators. A loop over the endings then simply runs zero times, with no
    // special case for the caller.
    case Declension::None:
      break;
  }
  return {};
}

// The order of the rows is itself data: a row's place within its quantity is the rank that
// EverydayRank returns, so moving a row changes which measure wins for an ambiguous word. One
// measure may have several rows that differ in prefix, as "метр" has four. The last field of a row
// is passed on through this span and plays no part in the ranking.
std::span<const EverydayMeasure> EverydayMeasures() { return kEveryday; }

namespace {

// The everyday rows in runs of one quantity, so that a ranking reads only its
// quantity's rows: a name's candidates are ranked on every lookup.
struct Run {
  // Views the literal in the run's first row, so it owns nothing and stays valid as long as the
  // program runs.
  std::string_view quantity;
  // Index into kEveryday of the run's first row. Together with the end it forms a half-open range:
  // the four angle rows are 0 to 4, and the fifteen length rows that follow are 4 to 19.
  std::size_t begin;
  std::size_t end;
  // Lets the ranks go on counting if a quantity's rows are split into separate runs. With each
  // quantity in one block, as the table has it now, this is 0 in every run. Were more length rows
  // added at the end of the table, their run would start at 15, after the fifteen rows of the
  // first one.
  int firstRank;  // the rows of the quantity before the run
};

// Counts the blocks of neighbouring rows that share a quantity, which is 15 for the present table.
// It is a separate constexpr function because the size of the kRuns array is part of its type and
// has to be known before the array can be filled.
constexpr std::size_t CountRuns() {
  std::size_t n = 0;
  for (std::size_t i = 0; i < std::size(kEveryday); ++i) {
    // A run starts at the first row and wherever the quantity differs from the row before. The
    // test for 0 has to come first, since there is no row before it and i - 1 would wrap round. A
    // quantity that comes back later in the table counts again. The condition must stay the same
    // as the one that fills kRuns: counting too few would make the filling write past the array,
    // which a constant evaluation rejects at compile time, and counting too many would leave blank
    // runs at the end.
    if (i == 0 || kEveryday[i].quantity != kEveryday[i - 1].quantity) ++n;
  }
  return n;
}

// Built by a lambda called on the spot and evaluated at compile time, so the runs follow from
// kEveryday without being maintained by hand, and a lookup never pays for building them or depends
// on initialisation order.
constexpr std::array<Run, CountRuns()> kRuns = [] {
  std::array<Run, CountRuns()> runs{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < std::size(kEveryday); ++i) {
    if (i == 0 || kEveryday[i].quantity != kEveryday[i - 1].quantity) {
      int before = 0;
      // Counts the rows of this quantity anywhere earlier in the table, not only in the
      // neighbouring run, so a quantity split into three or more blocks still gets continuous
      // ranks. The nested scan costs nothing at run time.
      for (std::size_t k = 0; k < i; ++k) before += kEveryday[k].quantity == kEveryday[i].quantity ? 1 : 0;
      // The run is opened empty, with its end equal to its beginning; the increment below then
      // takes in this first row just like the later ones.
      runs[n++] = {kEveryday[i].quantity, i, i, before};
    }
    // Extends the run opened last by the current row. Index n - 1 is valid from the first pass on,
    // because row 0 always opens a run.
    ++runs[n - 1].end;
  }
  return runs;
}();

}  // namespace

// Gives the place of a measure with a prefix among the everyday rows of its quantity: 0 is the
// most usual, larger is less usual, and -1 means not listed. A row with the same prefix wins;
// otherwise the measure's row without a prefix answers. For "метр", kCenti gives 1 and kKilo gives
// 3, while kDeci has no row and falls back to 0. Ranks compare only within one quantity, and a
// caller must set -1 apart before comparing, since it is smaller than the best rank.
int EverydayRank(const QuantityEntry& quantity, const MeasureEntry& measure, int prefix) {
  int unprefixed = -1;
  for (const Run& run : kRuns) {
    // Skips a foreign quantity with one comparison instead of one for each of its rows. The loop
    // does not stop after a matching run, so a later run of the same quantity would be searched
    // too.
    if (run.quantity != quantity.name) continue;
    for (std::size_t i = run.begin; i < run.end; ++i) {
      const EverydayMeasure& e = kEveryday[i];
      // The names are compared exactly, so a row has to repeat the catalogue's spelling down to
      // its blanks: "дюйм " ends with one, and "карат  метрический" has two in the middle. A row
      // that differs never matches, and the measure just counts as unlisted.
      if (e.measure != measure.name) continue;
      // The place inside the run plus the rows of the quantity before it. For "метр" with kCenti
      // the row index is 5 and the run begins at 4, so the rank is 0 + 5 - 4 = 1.
      const int rank = run.firstRank + static_cast<int>(i - run.begin);
      // An exact prefix ends the search at once, even when a row without a prefix was met earlier:
      // "Ватт" with kKilo passes the plain row of rank 0 and still returns 1.
      if (e.prefix == prefix) return rank;
      // Only remembered, because a row with the exact prefix may still follow. The test for a
      // negative value keeps the first such row, which has the best rank, if the table lists one
      // twice.
      if (e.prefix == kNoPrefix && unprefixed < 0) unprefixed = rank;
    }
  }
  // Reached when no row has the exact prefix. The fallback works in one direction only: "метр/час"
  // is listed just with kKilo, so without a prefix, or with another one, it yields -1 and not the
  // rank of the kilometre row.
  return unprefixed;
}

}  // namespace measure
