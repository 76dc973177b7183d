// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "catalogue/catalogue.h"
#include "convert/convert.h"
#include "text/utf8.h"

namespace measure::cli {

namespace {

constexpr std::string_view kHelp =
    "Использование:\n"
    "  measure-cli [ПАРАМЕТРЫ] [--] ЗНАЧЕНИЕ ИЗ В\n"
    "  measure-cli --list | --systems | --help\n"
    "\n"
    "Переводит ЗНАЧЕНИЕ из меры ИЗ в меру В одной величины и печатает результат так,\n"
    "как его показало бы нижнее поле окна конвертера. ЗНАЧЕНИЕ читается как в поле ввода:\n"
    "точка - десятичный разделитель, порядок можно писать через e или d, составные формы\n"
    "(градусы.минутысекунды, часы.минутысекунды, футы.дюймы, фунты.унции) допускаются.\n"
    "Меру можно назвать полным именем, а также однозначным сокращением, международным\n"
    "именем или международным сокращением (\"кг\", \"kg\", \"kilogram\").\n"
    "\n"
    "Параметры:\n"
    "  --digits N          число значащих цифр результата, от 1 до 10 (по умолчанию 10)\n"
    "  --no-auto-prefix    не подбирать префикс (множитель) результата автоматически\n"
    "  --from-prefix P     префикс исходной меры: название (\"кило\") или обозначение (\"к\")\n"
    "  --to-prefix P       префикс результата; отключает автоподбор множителя\n"
    "  --null-levels A B   единичные уровни верхней и нижней строки (по умолчанию 1 и 1)\n"
    "  --quantity Q        величина, если имя меры встречается в нескольких величинах\n"
    "  --list              весь каталог мер, столбцы через табуляцию\n"
    "  --systems           системы мер (категории)\n"
    "  --help              эта справка\n"
    "\n"
    "При автоподборе множителя и мере, допускающей префиксы, за результатом через пробел\n"
    "печатается обозначение выбранного префикса, как при преобразовании буфера обмена.\n"
    "\n"
    "Коды завершения: 0 - успешно; 2 - ошибка в параметрах или неизвестная мера;\n"
    "3 - предупреждение (текст - в стандартном потоке ошибок, результат всё равно напечатан).\n"
    "\n"
    "Примеры:\n"
    "  measure-cli 1 метр фут                    -> 3.280839895\n"
    "  measure-cli 1234.5 метр метр              -> 1.2345 к\n"
    "  measure-cli --digits 3 100 Цельсий Фаренгейт\n"
    "  measure-cli 1.3 \"час, минута, секунда. (шкала)\" секунда\n"
    "  measure-cli --from-prefix к 5 грамм фунт\n";

std::string Shortest(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A measure named on the command line, looked up inside one quantity: the exact
// name first, then (only if that fails) abbreviations and international names,
// then names without their trailing blanks.
struct Lookup {
  std::vector<const MeasureEntry*> found;  // one: resolved; several: ambiguous
};

Lookup FindInQuantity(const QuantityEntry& q, std::string_view name) {
  Lookup out;
  if (const MeasureEntry* m = Catalogue::FindMeasure(q, name)) {
    out.found.push_back(m);
    return out;
  }
  for (const MeasureEntry& m : q.measures) {
    const bool blank = name == " ";
    if (!blank && (m.abbreviation == name || m.intlName == name || m.intlAbbreviation == name)) {
      out.found.push_back(&m);
    }
  }
  if (!out.found.empty()) return out;
  for (const MeasureEntry& m : q.measures) {
    if (!TrimRight(name).empty() && TrimRight(m.name) == TrimRight(name)) out.found.push_back(&m);
  }
  return out;
}

std::optional<int> FindPrefix(std::string_view text) {
  const auto& table = Prefixes();
  for (int i = 0; i < kPrefixCount; ++i) {
    const PrefixEntry& p = table[static_cast<size_t>(i)];
    if (i == kNoPrefix) continue;
    if (p.label == text || p.symbol == text) return i;
  }
  if (text.empty() || text == "-" || text == "нет") return kNoPrefix;
  return std::nullopt;
}

std::string Quoted(std::string_view s) { return "«" + std::string(s) + "»"; }

int List(const Catalogue& catalogue, std::ostream& out) {
  out << "quantity\tposition\tname\tabbreviation\tintlName\tintlAbbreviation\tsystems\tfactor\toffset\tprefix"
         "able\n";
  for (const QuantityEntry& q : catalogue.quantities) {
    int position = 0;
    for (const MeasureEntry& m : q.measures) {
      out << q.name << '\t' << position++ << '\t' << m.name << '\t' << m.abbreviation << '\t' << m.intlName
          << '\t' << m.intlAbbreviation << '\t' << m.systems << '\t' << Shortest(m.factor) << '\t'
          << Shortest(m.offset) << '\t' << m.prefixable << '\n';
    }
  }
  return kOk;
}

int Systems(const Catalogue& catalogue, std::ostream& out) {
  out << "row\tletter\tname\tdescription\n";
  int row = 0;
  for (const SystemEntry& s : catalogue.systems) {
    out << row++ << '\t' << s.letter << '\t' << s.name << '\t' << CountCharacters(s.description) << '\n';
  }
  return kOk;
}

struct Options {
  int digits = 10;
  bool autoPrefix = true;
  int fromPrefix = kNoPrefix;
  int toPrefix = kNoPrefix;
  bool fromPrefixGiven = false;
  bool toPrefixGiven = false;
  double nullLevel1 = 1.0;
  double nullLevel2 = 1.0;
  std::string quantity;
  bool quantityGiven = false;
  std::vector<std::string> positional;
};

bool LooksLikeNegativeNumber(std::string_view s) {
  return s.size() >= 2 && s[0] == '-' && ((s[1] >= '0' && s[1] <= '9') || s[1] == '.');
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options o;
  bool onlyPositional = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto needValue = [&](size_t count) -> bool {
      if (i + count < args.size()) return true;
      err << "measure-cli: параметру " << a << " не хватает значения\n";
      return false;
    };
    if (onlyPositional || a.empty() || a[0] != '-' || LooksLikeNegativeNumber(a)) {
      o.positional.push_back(a);
    } else if (a == "--") {
      onlyPositional = true;
    } else if (a == "--help" || a == "-h") {
      out << kHelp;
      return kOk;
    } else if (a == "--list" || a == "--systems") {
      Catalogue catalogue = Catalogue::BuiltIn();
      catalogue.AppendPrefixList();
      return a == "--list" ? List(catalogue, out) : Systems(catalogue, out);
    } else if (a == "--digits") {
      if (!needValue(1)) return kUsageError;
      const std::string& v = args[++i];
      int n = 0;
      const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1 || n > 10) {
        err << "measure-cli: число значащих цифр должно быть целым от 1 до 10, а не " << Quoted(v) << "\n";
        return kUsageError;
      }
      o.digits = n;
    } else if (a == "--no-auto-prefix") {
      o.autoPrefix = false;
    } else if (a == "--from-prefix" || a == "--to-prefix") {
      if (!needValue(1)) return kUsageError;
      const std::string& v = args[++i];
      const std::optional<int> p = FindPrefix(v);
      if (!p) {
        err << "measure-cli: неизвестный префикс " << Quoted(v)
            << "; допустимы Экса, Пета, Тера, Гига, Мега, кило, гекто, дека, деци, санти, милли, микро, "
               "нано, "
               "пико, фемто, атто или их обозначения (к, м, мк ...)\n";
        return kUsageError;
      }
      if (a == "--from-prefix") {
        o.fromPrefix = *p;
        o.fromPrefixGiven = true;
      } else {
        o.toPrefix = *p;
        o.toPrefixGiven = true;
        o.autoPrefix = false;
      }
    } else if (a == "--null-levels") {
      if (!needValue(2)) return kUsageError;
      o.nullLevel1 = ParseNumber(args[++i]);
      o.nullLevel2 = ParseNumber(args[++i]);
    } else if (a == "--quantity") {
      if (!needValue(1)) return kUsageError;
      o.quantity = args[++i];
      o.quantityGiven = true;
    } else {
      err << "measure-cli: неизвестный параметр " << Quoted(a) << " (см. measure-cli --help)\n";
      return kUsageError;
    }
  }
  if (o.positional.size() != 3) {
    err << "measure-cli: нужны три аргумента: ЗНАЧЕНИЕ ИЗ В (см. measure-cli --help)\n";
    return kUsageError;
  }
  const std::string& value = o.positional[0];
  const std::string& fromName = o.positional[1];
  const std::string& toName = o.positional[2];

  Catalogue catalogue = Catalogue::BuiltIn();
  if (o.quantityGiven && catalogue.FindQuantity(o.quantity) == nullptr) {
    err << "measure-cli: нет величины " << Quoted(o.quantity) << "; есть:";
    for (const QuantityEntry& q : catalogue.quantities) err << ' ' << Quoted(q.name);
    err << "\n";
    return kUsageError;
  }

  struct Pair {
    const QuantityEntry* quantity;
    Lookup from;
    Lookup to;
  };
  std::vector<Pair> both;
  std::vector<const QuantityEntry*> fromQuantities;
  std::vector<const QuantityEntry*> toQuantities;
  for (const QuantityEntry& q : catalogue.quantities) {
    if (o.quantityGiven && q.name != o.quantity) continue;
    Lookup f = FindInQuantity(q, fromName);
    Lookup t = FindInQuantity(q, toName);
    if (!f.found.empty()) fromQuantities.push_back(&q);
    if (!t.found.empty()) toQuantities.push_back(&q);
    if (!f.found.empty() && !t.found.empty()) both.push_back({&q, std::move(f), std::move(t)});
  }
  auto unknown = [&](const std::string& name) {
    err << "measure-cli: мера " << Quoted(name) << " не найдена"
        << (o.quantityGiven ? " в величине " + Quoted(o.quantity) : std::string())
        << " (список мер: measure-cli --list)\n";
    return kUsageError;
  };
  if (fromQuantities.empty()) return unknown(fromName);
  if (toQuantities.empty()) return unknown(toName);
  if (both.empty()) {
    err << "measure-cli: меры " << Quoted(fromName) << " и " << Quoted(toName)
        << " относятся к разным величинам (";
    err << Quoted(fromQuantities.front()->name) << " и " << Quoted(toQuantities.front()->name) << ")\n";
    return kUsageError;
  }
  if (both.size() > 1) {
    err << "measure-cli: меры " << Quoted(fromName) << " и " << Quoted(toName)
        << " есть в нескольких величинах, уточните --quantity:";
    for (const Pair& p : both) err << ' ' << Quoted(p.quantity->name);
    err << "\n";
    return kUsageError;
  }
  const Pair& pair = both.front();
  for (const auto& [lookup, name] : {std::pair{&pair.from, &fromName}, std::pair{&pair.to, &toName}}) {
    if (lookup->found.size() > 1) {
      err << "measure-cli: обозначение " << Quoted(*name) << " неоднозначно в величине "
          << Quoted(pair.quantity->name) << ", подходят:";
      for (const MeasureEntry* m : lookup->found) err << ' ' << Quoted(m->name);
      err << "\n";
      return kUsageError;
    }
  }
  const MeasureEntry& from = *pair.from.found.front();
  const MeasureEntry& to = *pair.to.found.front();
  for (const auto& [given, measure] :
       {std::pair{o.fromPrefixGiven, &from}, std::pair{o.toPrefixGiven, &to}}) {
    if (given && measure->prefixable == 0) {
      err << "measure-cli: мера " << Quoted(measure->name) << " не допускает префиксов\n";
      return kUsageError;
    }
  }

  ConversionContext context;
  context.quantity = pair.quantity;
  context.upperMeasure = from.name;
  context.lowerMeasure = to.name;
  context.upperPrefix = o.fromPrefix;
  context.lowerPrefix = o.toPrefix;
  context.upperPrefixable = from.prefixable != 0;
  context.lowerPrefixable = to.prefixable != 0;
  context.nullLevel1 = o.nullLevel1;
  context.nullLevel2 = o.nullLevel2;
  context.digits = o.digits;
  context.autoPrefix = o.autoPrefix;
  const ConversionOutcome result = Convert(context, value);

  std::string line = result.text;
  if (o.autoPrefix && to.prefixable != 0) {
    const std::string_view symbol = Prefixes()[static_cast<size_t>(result.targetPrefix)].symbol;
    if (!symbol.empty()) {
      line += ' ';
      line += symbol;
    }
  }
  out << line << '\n';
  if (result.warning != WarningCode::None) {
    const WarningInfo& info = DescribeWarning(result.warning);
    err << info.caption << ' ' << info.text << '\n';
    return kWarning;
  }
  return kOk;
}

}  // namespace measure::cli
