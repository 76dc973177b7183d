// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "convert/strict_number.h"
#include "reader/reader.h"
#include "text/matching.h"
#include "text/utf8.h"

namespace measure::reader {

namespace {

// Reads what a user types into values, tokens and possible cuts of a conversion, and writes
// results back as readable numbers. Tokenize splits the line, Shapes cuts its tokens into parts
// and a target, and ReadParts adds up a value given in several parts; ReadValue serves all three,
// so they agree on what counts as a number. ReadStrictNumber has the last word on plain decimals,
// while fractions and grouped thousands are taken apart here first. ReadableNumber stands apart
// from that path and works on a result's text. The functions share constant tables but no mutable
// state.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty text does not count as digits. Callers lean on this to refuse "1/", "/2" and "1,000."
// without a length check of their own.
bool AllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

// The text is UTF-8 and takes two or three bytes, so comparisons and cuts go by text.size() and
// not by one char.
struct Vulgar {
  std::string_view text;
  double value;
};

// The size must match the number of entries: a spare one would have an empty text, which ends
// every word, and EndingVulgar would then find it everywhere. Each value is below 1, so a whole
// number can stand in front of it.
constexpr std::array<Vulgar, 18> kVulgar{{
    {"½", 1.0 / 2},
    {"¼", 1.0 / 4},
    {"¾", 3.0 / 4},
    {"⅓", 1.0 / 3},
    {"⅔", 2.0 / 3},
    {"⅕", 1.0 / 5},
    {"⅖", 2.0 / 5},
    {"⅗", 3.0 / 5},
    {"⅘", 4.0 / 5},
    {"⅙", 1.0 / 6},
    {"⅚", 5.0 / 6},
    {"⅛", 1.0 / 8},
    {"⅜", 3.0 / 8},
    {"⅝", 5.0 / 8},
    {"⅞", 7.0 / 8},
    {"⅐", 1.0 / 7},
    {"⅑", 1.0 / 9},
    {"⅒", 1.0 / 10},
}};

// The vulgar fraction a text ends with, if any.
const Vulgar* EndingVulgar(std::string_view text) {
  for (const Vulgar& v : kVulgar) {
    // The length check comes first because the subtraction would wrap for a shorter text and
    // substr would throw. The pointer returned leads into the static table and stays valid.
    if (text.size() >= v.text.size() && text.substr(text.size() - v.text.size()) == v.text) return &v;
  }
  return nullptr;
}

// The text the window's field reads for a computed value: fifteen significant
// digits, so that a fraction's binary tail does not show.
std::string FieldText(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

// The value is read back from its own text, so that the two agree: 1/3 becomes "0.333333333333333"
// and the value is the double of those fifteen digits, not the quotient itself. An infinite or NaN
// value gives no reading.
std::optional<ValueReading> Computed(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  std::string text = FieldText(value);
  const StrictNumber back = ReadStrictNumber(text);
  if (!back.Ok()) return std::nullopt;
  return ValueReading{back.value, std::move(text)};
}

// The number is read from the text as typed; only the text shown gets a point for the comma, so
// "1,5" is shown as "1.5" and "1.50" keeps its zero.
std::optional<ValueReading> Plain(std::string_view text) {
  const StrictNumber n = ReadStrictNumber(text);
  if (!n.Ok()) return std::nullopt;
  std::string shown(text);
  std::replace(shown.begin(), shown.end(), ',', '.');
  return ValueReading{n.value, std::move(shown)};
}

// "a/b" with whole numbers and b not zero.
std::optional<double> Fraction(std::string_view text) {
  // Cuts at the first slash, so "1/2/3" leaves "2/3" as the denominator and fails the digit test.
  // A sign fails it too: callers strip the sign and apply it to the result.
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view a = text.substr(0, slash);
  const std::string_view b = text.substr(slash + 1);
  if (!AllDigits(a) || !AllDigits(b)) return std::nullopt;
  const StrictNumber x = ReadStrictNumber(a);
  const StrictNumber y = ReadStrictNumber(b);
  if (!x.Ok() || !y.Ok() || y.value == 0.0) return std::nullopt;
  // The quotient may be 1 or more ("7/2" gives 3.5); Spread sets its own limit for mixed numbers.
  return x.value / y.value;
}

// "1,000", "12,345,678.5": groups of three after one to three digits.
bool CommaGrouped(std::string_view text) {
  const std::size_t point = text.find('.');
  // Without a point, `point` is npos and substr takes the whole text.
  std::string_view whole = text.substr(0, point);
  if (point != std::string_view::npos && !AllDigits(text.substr(point + 1))) return false;
  const std::size_t first = whole.find(',');
  if (first == std::string_view::npos || first == 0 || first > 3 || !AllDigits(whole.substr(0, first)))
    return false;
  // Each step covers a comma and three digits. In "12,345,678" the commas are at 2 and 6 and the
  // loop ends at 10, the length. In "1,0000" the second step lands on a digit at 5 and the text is
  // refused.
  for (std::size_t at = first; at < whole.size(); at += 4) {
    if (whole[at] != ',' || at + 4 > whole.size() || !AllDigits(whole.substr(at + 1, 3))) return false;
  }
  return true;
}

// The readings of one word that is a value by itself.
std::vector<ValueReading> WordReadings(std::string_view word, CommaRule rule, bool decimalFirst) {
  // The forms are tried in order, and the first that fits decides: grouped thousands if the rule
  // allows them, a plain number, "a/b", then a text ending in a vulgar fraction. `body` is the
  // word without its sign, for the forms that accept digits alone.
  std::vector<ValueReading> out;
  bool negative = false;
  std::string_view body = word;
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  const double sign = negative ? -1.0 : 1.0;
  if (rule == CommaRule::DecimalOrThousands && CommaGrouped(body)) {
    std::string digits;
    for (char c : body) {
      if (c != ',') digits += c;
    }
    // The commas are gone and a minus is put back, so "-1,000" reads as -1000 here, while the
    // decimal reading below takes the word as typed and shows "-1.000". Either is left out if
    // ReadStrictNumber refuses it.
    std::optional<ValueReading> thousands = Plain((negative ? "-" : "") + digits);
    std::optional<ValueReading> decimal = Plain(word);
    // The order matters to callers that take the first reading as the best: `decimalFirst` moves
    // the decimal ahead of the thousand but drops neither.
    if (decimalFirst && decimal) out.push_back(*decimal);
    if (thousands) out.push_back(*thousands);
    if (!decimalFirst && decimal) out.push_back(*decimal);
    return out;
  }
  if (std::optional<ValueReading> plain = Plain(word)) {
    out.push_back(*plain);
  } else if (const std::optional<double> f = Fraction(body)) {
    if (std::optional<ValueReading> v = Computed(sign * *f)) out.push_back(*v);
  } else if (const Vulgar* v = EndingVulgar(body)) {
    const std::string_view whole = body.substr(0, body.size() - v->text.size());
    if (whole.empty() || AllDigits(whole)) {
      const double w = whole.empty() ? 0.0 : ReadStrictNumber(whole).value;
      // The sign applies to the whole sum: "-1½" is -(1 + 0.5) = -1.5, not -0.5. Anything but
      // digits before the fraction gives no reading.
      if (std::optional<ValueReading> r = Computed(sign * (w + v->value))) out.push_back(*r);
    }
  }
  return out;
}

// A value over several words: "1 000 000", "1 000,5", "1 1/2", "1 ½".
std::optional<ValueReading> Spread(const std::vector<std::string_view>& words) {
  if (words.size() < 2) return std::nullopt;
  std::string_view first = words[0];
  const bool negative = !first.empty() && first.front() == '-';
  if (!first.empty() && (first.front() == '-' || first.front() == '+')) first.remove_prefix(1);
  if (!AllDigits(first)) return std::nullopt;
  const double sign = negative ? -1.0 : 1.0;
  // Two words may be a mixed number, and this is tried before the grouping test below, whose limit
  // of three leading digits would turn away "1000 1/2".
  if (words.size() == 2) {
    std::optional<double> part = Fraction(words[1]);
    if (!part) {
      for (const Vulgar& v : kVulgar) {
        if (words[1] == v.text) part = v.value;
      }
    }
    // Only a proper fraction can follow a whole number. "1 3/2" falls through to the grouping test
    // and fails there, as "3/2" is no group of digits.
    if (part && *part < 1.0) return Computed(sign * (ReadStrictNumber(first).value + *part));
  }
  // The leading group has one to three digits, so "1234 567" is not one number.
  if (first.size() > 3) return std::nullopt;
  std::string digits(first);
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view w = words[i];
    const bool last = i + 1 == words.size();
    // Every further group is exactly three digits, and only the last may carry decimals: "1 000,5"
    // is joined to "1000,5", which Plain shows as "1000.5". w[3] is looked at only once the length
    // is known to be more than three.
    if (w.size() >= 3 && AllDigits(w.substr(0, 3)) &&
        (w.size() == 3 || (last && (w[3] == '.' || w[3] == ',') && AllDigits(w.substr(4))))) {
      digits += w;
    } else {
      return std::nullopt;
    }
  }
  return Plain((negative ? "-" : "") + digits);
}

// The words are views into `text`, which must outlive them; ReadValue and Tokenize keep the text
// in a local for that reason. Runs of blanks and blanks at either end yield no empty words.
std::vector<std::string_view> SplitBlanks(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// No-break and thin spaces become blanks: they group thousands as blanks do.
std::string PlainBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // compare stops at the end of the text, so a cut-off sequence there just does not match. The
    // first bytes tested are UTF-8 lead bytes and cannot match in the middle of another character.
    if (text.compare(i, 2, "\xc2\xa0") == 0) {  // U+00A0
      out += ' ';
      i += 2;
    } else if (text.compare(i, 3, "\xe2\x80\xaf") == 0 || text.compare(i, 3, "\xe2\x80\x89") == 0) {
      out += ' ';  // U+202F, U+2009
      i += 3;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Looks at the start alone, so "5km" passes as well as "5". A sign needs a digit, a point with a
// digit or a vulgar fraction after it, which keeps the connector "->" a word.
bool StartsNumber(std::string_view w) {
  std::size_t i = 0;
  if (i < w.size() && (w[i] == '-' || w[i] == '+')) ++i;
  if (i < w.size() && (IsDigit(w[i]) || (w[i] == '.' && i + 1 < w.size() && IsDigit(w[i + 1])))) return true;
  for (const Vulgar& v : kVulgar) {
    if (w.substr(i, v.text.size()) == v.text) return true;
  }
  return false;
}

// The length of the number at the start of a word: a sign, digits with "."
// or "," between them, an exponent, "/" and digits, a vulgar fraction.
std::size_t NumberLength(std::string_view w) {
  std::size_t i = 0;
  if (i < w.size() && (w[i] == '-' || w[i] == '+')) ++i;
  // A point or comma belongs to the number only when a digit follows: "5.km" gives the length 1.
  while (i < w.size() &&
         (IsDigit(w[i]) || ((w[i] == '.' || w[i] == ',') && i + 1 < w.size() && IsDigit(w[i + 1])))) {
    ++i;
  }
  // An "e" is an exponent only with digits after it, so "1e3m" splits after "1e3" but "5eV" splits
  // after "5" and keeps its unit whole.
  if (i + 1 < w.size() && (w[i] == 'e' || w[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < w.size() && (w[j] == '-' || w[j] == '+')) ++j;
    if (j < w.size() && IsDigit(w[j])) {
      while (j < w.size() && IsDigit(w[j])) ++j;
      i = j;
    }
  }
  if (i + 1 < w.size() && w[i] == '/' && IsDigit(w[i + 1])) {
    ++i;
    while (i < w.size() && IsDigit(w[i])) ++i;
  }
  // Runs after the digits, so that "1½in" comes apart as "1½" and "in"; the length grows by the
  // fraction's bytes, not by one.
  for (const Vulgar& v : kVulgar) {
    if (w.substr(i, v.text.size()) == v.text) {
      i += v.text.size();
      break;
    }
  }
  return i;
}

// Marks that may stand between the parts of a glued value: 5'11", 30°15′.
bool OnlyMarks(std::string_view s) {
  static constexpr std::string_view kMarks[] = {"'", "\"", "′", "″", "°"};
  while (!s.empty()) {
    bool found = false;
    for (std::string_view m : kMarks) {
      if (s.substr(0, m.size()) == m) {
        s.remove_prefix(m.size());
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

// Uses the default rule, under which a comma is the decimal separator; one reading of any form is
// enough.
bool IsNumberWord(std::string_view w) { return !ReadValue(w).empty(); }

// Joins the half-open range [begin, end) with single blanks, so that number tokens parted by
// Tokenize can go through ReadValue again as one value.
std::string Join(const std::vector<Token>& tokens, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) out += ' ';
    out += tokens[i].text;
  }
  return out;
}

// Lists the kinds whose parts ReadParts may add together. A kind not named here is skipped there,
// a newly added one included.
bool Summable(ConversionKind kind) {
  return kind == ConversionKind::Simple || kind == ConversionKind::Time || kind == ConversionKind::Angle ||
         kind == ConversionKind::Volume || kind == ConversionKind::Area;
}

}  // namespace

std::vector<ValueReading> ReadValue(std::string_view text, CommaRule rule, bool decimalFirst) {
  const std::string plain = PlainBlanks(text);
  const std::vector<std::string_view> words = SplitBlanks(plain);
  if (words.size() == 1) return WordReadings(words[0], rule, decimalFirst);
  if (std::optional<ValueReading> v = Spread(words)) return {*v};
  return {};
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> out;
  const std::string plain = PlainBlanks(text);
  std::vector<std::string_view> words = SplitBlanks(plain);
  if (!words.empty()) {
    // `last` refers to the word inside the vector, so shortening it changes the list. A "?" that
    // stood alone is left empty and removed, or it would become part of a name.
    std::string_view& last = words.back();
    while (!last.empty() && last.back() == '?') last.remove_suffix(1);
    if (last.empty()) words.pop_back();
  }
  if (!words.empty()) {
    const std::string verb = FoldForMatching(words.front());
    if (verb == "convert" || verb == "перевести" || verb == "переведи") words.erase(words.begin());
  }
  for (std::string_view w : words) {
    // A word that is a value as a whole ("1/2", "1½") stays one token, as does one that does not
    // start like a number ("m2"). Only the rest, such as "5km", is cut up below.
    if (!StartsNumber(w) || IsNumberWord(w)) {
      out.push_back({std::string(w), StartsNumber(w)});
      continue;
    }
    // A value glued to its measure: number, name, and after marks another number.
    while (!w.empty()) {
      const std::size_t n = NumberLength(w);
      if (n == 0) {
        out.push_back({std::string(w), false});
        break;
      }
      out.push_back({std::string(w.substr(0, n)), true});
      w.remove_prefix(n);
      std::size_t name = 0;
      while (name < w.size() && !IsDigit(w[name])) ++name;
      // Only marks let another number follow within the word. "5'11\"" goes on after the ' and
      // yields 5, ', 11, \"; in "5km2" the text before the next digit is "km", so "km2" stays one
      // name.
      if (name < w.size() && OnlyMarks(w.substr(0, name))) {
        out.push_back({std::string(w.substr(0, name)), false});
        w.remove_prefix(name);
      } else {
        if (!w.empty()) out.push_back({std::string(w), false});
        break;
      }
    }
  }
  return out;
}

bool IsConnector(std::string_view word) {
  static constexpr std::string_view kConnectors[] = {"в", "во", "in", "to", "->", "→", "=", "into", "as"};
  // The typed word is folded but the list is not, so a new connector must be written in the form
  // FoldForMatching gives.
  const std::string folded = FoldForMatching(word);
  return std::find(std::begin(kConnectors), std::end(kConnectors), folded) != std::end(kConnectors);
}

bool HasCyrillic(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // These are lead bytes, which do not occur inside another UTF-8 character, so a scan by bytes
    // needs no decoding.
    if (c == 0xd0 || c == 0xd1) return true;  // U+0400..U+047F
  }
  return false;
}

std::vector<Shape> Shapes(const std::vector<Token>& tokens) {
  std::vector<Shape> out;
  // A conversion has a handful of words; cutting a long paste every way
  // would cost its square.
  if (tokens.empty() || tokens.size() > kMaxShapeTokens || !tokens[0].number) return out;
  // The first value may take several words ("1 000", "1 1/2"): as many as read.
  std::size_t valueEnd = 1;
  // The longest run is tried first, so "1 000 000 m" gives one value of three tokens and not "1"
  // with stray numbers behind it. If no longer run reads, the value is the first token.
  for (std::size_t end = tokens.size(); end > 1; --end) {
    bool numbers = true;
    for (std::size_t i = 0; i < end; ++i) numbers = numbers && tokens[i].number;
    if (numbers && !ReadValue(Join(tokens, 0, end)).empty()) {
      valueEnd = end;
      break;
    }
  }
  // Later parts start at each further number.
  std::vector<Part> parts{{Join(tokens, 0, valueEnd), {}}};
  std::size_t nameBegin = valueEnd;
  for (std::size_t i = valueEnd; i < tokens.size(); ++i) {
    if (!tokens[i].number) continue;
    // A part without a name makes the whole text unreadable: "5 7 km" gives no shapes, since "5 7"
    // is no value and nothing names the 5.
    if (i == nameBegin) return out;  // two numbers in a row
    // The words since the last number name the part before this one. For "5 ft 11 in" the 11
    // closes the first part as "ft" and opens a second, whose name is left to the cuts below.
    parts.back().name = Join(tokens, nameBegin, i);
    parts.push_back({tokens[i].text, {}});
    nameBegin = i + 1;
  }
  const std::size_t end = tokens.size();
  if (nameBegin >= end) return out;
  // Each shape copies the parts and differs only in the last part's name and the target; a
  // `toBegin` at the end means no target.
  auto add = [&](std::size_t nameEnd, std::size_t toBegin) {
    Shape s{parts, toBegin < end ? Join(tokens, toBegin, end) : std::string()};
    s.parts.back().name = Join(tokens, nameBegin, nameEnd);
    out.push_back(std::move(s));
  };
  // Starts one past the name's first word and stops before the last token, so neither side of a
  // connector is empty. In "5 in in cm" the first "in" is thus the inch's name and the second the
  // connector.
  for (std::size_t i = nameBegin + 1; i + 1 < end; ++i) {
    if (IsConnector(tokens[i].text)) add(i, i + 1);
  }
  // Cuts at every place, connectors included, as a connector may also be a name. "5 km in m" gives
  // km → m first, then km → "in m", "km in" → m, and last "km in m" without a target.
  for (std::size_t i = nameBegin + 1; i < end; ++i) add(i, i);
  add(end, end);
  return out;
}

std::vector<PartsReading> ReadParts(const NameReader& names, const std::vector<Part>& parts, CommaRule rule,
                                    bool decimalFirst, const QuantityEntry* within) {
  std::vector<PartsReading> out;
  if (parts.size() < 2) return out;
  const std::vector<ValueReading> firstValues = ReadValue(parts[0].value, rule, decimalFirst);
  if (firstValues.empty()) return out;
  if (parts.size() < 2) return out;
  // The later numbers have one reading each, with the comma as decimal separator; only the first
  // part's number multiplies the results. later[i - 1] belongs to parts[i].
  std::vector<ValueReading> later;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::vector<ValueReading> v = ReadValue(parts[i].value, CommaRule::Decimal);
    if (v.empty()) return out;
    later.push_back(v.front());
  }
  std::vector<const QuantityEntry*> quantities;
  if (within != nullptr) {
    quantities.push_back(within);
  } else {
    // Collects each quantity that any part's name finds, once and in order of first appearance.
    // Whether all the parts read in it is settled below, where each name is narrowed to that
    // quantity.
    for (const Part& p : parts) {
      for (const NameCandidate& c : names.Index().Resolve(p.name).candidates) {
        if (std::find(quantities.begin(), quantities.end(), c.quantity) == quantities.end())
          quantities.push_back(c.quantity);
      }
    }
  }
  for (const QuantityEntry* q : quantities) {
    if (!Summable(q->kind)) continue;
    std::vector<NameCandidate> taken;
    for (const Part& p : parts) {
      const NameReading r = names.Read(p.name, q);
      if (r.Taken() == nullptr) break;
      // Copied, because Taken points into `r`, which ends with this round of the loop.
      taken.push_back(*r.Taken());
    }
    // The loop above stops at the first name without a measure to take, which leaves the list
    // short; the quantity is then dropped as a whole.
    if (taken.size() != parts.size()) continue;
    const NameCandidate& last = taken.back();
    for (const ValueReading& first : firstValues) {
      double total = 0.0;
      bool ok = true;
      for (std::size_t i = 0; i < taken.size() && ok; ++i) {
        // Each part is converted to the last part's measure and added: "5 ft 11 in" is 60 + 11 =
        // 71 in. A failed conversion, a non-finite result or any warning drops this reading of the
        // first number, and the next one is still tried.
        const double v = i == 0 ? first.value : later[i - 1].value;
        const ConversionContext context =
            MakeContext(*q, *taken[i].measure, taken[i].prefix, *last.measure, last.prefix);
        WarningState warning;
        const std::optional<double> in = ConvertValue(context, v, warning);
        ok = in.has_value() && std::isfinite(*in) && warning.code == WarningCode::None;
        if (ok) total += *in;
      }
      if (!ok) continue;
      if (std::optional<ValueReading> v = Computed(total)) out.push_back({q, last, *v});
    }
  }
  return out;
}

namespace {

// The readable text of a decimal ("-12.50", "0.0301", "9.4607e+012"), as
// reading it and writing it back with its significant digits gives it, when
// that is sure without the detour: at most 15 significant digits, which a
// double gives back as they were written, and an exponent of the normal
// range. "%.*g" then writes those digits, without the fraction's trailing
// zeros, in plain notation from 1e-4 up to the last digit's place, else with
// an exponent of at least two digits. Empty for any other text.
std::string ReadableDirectly(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  const std::size_t whole = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const std::size_t point = i;
  // Also turns away ".5", which ReadableNumber then reads through a double.
  if (point == whole) return {};  // no digit before the point
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  const std::size_t mantissaEnd = i;
  int exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t first = i;
    // Stops before a long exponent can overflow the int. Digits left over fail the end-of-text
    // test below, and an exponent that was read but is huge fails the range test on `place`.
    while (i < text.size() && IsDigit(text[i]) && exponent < 10000)
      exponent = exponent * 10 + (text[i++] - '0');
    if (i == first) return {};
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return {};
  // The significant digits, and the place of the first (10^place).
  char digits[16];
  int count = 0;
  int place = 0;
  // Leading zeros are skipped but still count towards the place. In "0.0301" the 3 is two places
  // after the point, so `place` is -2 and the digits are "301"; in "144" `place` is 2.
  for (std::size_t k = whole; k < mantissaEnd; ++k) {
    if (k == point) continue;
    if (count == 0 && text[k] == '0') continue;
    if (count == 0)
      place = (k < point ? static_cast<int>(point - k) - 1 : -static_cast<int>(k - point)) + exponent;
    // A sixteenth digit sends the text through a double instead, and keeps the writes inside
    // `digits`.
    if (count == 15) return {};
    digits[count++] = text[k];
  }
  if (count == 0) return "0";  // every zero, -0 too
  if (place < -300 || place > 300) return {};
  // `count` stays as it was, since it serves as the precision that picks the notation; `kept` only
  // decides which decimals are written.
  int kept = count;  // without the trailing zeros
  while (kept > 1 && digits[kept - 1] == '0') --kept;
  std::string out;
  if (negative) out += '-';
  // "1200" has four digits and place 3, so it stays plain; "1.2e3" has two digits and the same
  // place, so it becomes "1.2e+03".
  if (place >= -4 && place < count) {
    if (place >= 0) {
      // The whole part is taken from all the digits, dropped zeros included, or "1200" would lose
      // its last two. "12.50" gives "12" and then ".5".
      out.append(digits, static_cast<std::size_t>(place) + 1);
      if (kept > place + 1)
        out.append(".").append(digits + place + 1, static_cast<std::size_t>(kept - place - 1));
    } else {
      out.append("0.")
          .append(static_cast<std::size_t>(-place - 1), '0')
          .append(digits, static_cast<std::size_t>(kept));
    }
    return out;
  }
  out += digits[0];
  if (kept > 1) out.append(".").append(digits + 1, static_cast<std::size_t>(kept - 1));
  out += place < 0 ? "e-" : "e+";
  const int magnitude = place < 0 ? -place : place;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

}  // namespace

std::string ReadableNumber(std::string_view fieldText) {
  // An empty result means "not sure", not a blank number, and the text then goes through a double
  // below.
  if (std::string direct = ReadableDirectly(fieldText); !direct.empty()) return direct;
  std::string text(fieldText);
  if (text.empty()) return text;  // a blank result stays blank
  // The significant digits the field shows: its mantissa's digits from the
  // first that is not zero.
  // The exponent's letter, found by hand: find_first_of asks memchr about
  // every character of the text.
  std::size_t e = 0;
  while (e < text.size() && text[e] != 'e' && text[e] != 'E') ++e;
  int digits = 0;
  bool significant = false;
  bool plain = true;
  for (std::size_t i = 0; i < std::min(e, text.size()); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      // Zeros count once a nonzero digit has come, so "1.50" has three significant digits and
      // "0.05" has one.
      significant = significant || c != '0';
      if (significant) ++digits;
    } else if (!(c == '.' || ((c == '-' || c == '+') && i == 0))) {
      plain = false;
    }
  }
  // from_chars and to_chars read and write as strtod and "%.*g" do in the C
  // locale, at a fraction of their cost on a batch of a million lines.
  const char* first = text.data() + (text.front() == '+' ? 1 : 0);
  const char* last = text.data() + text.size();
  double value = 0.0;
  // from_chars accepts no leading "+", hence the skip above. It does accept words such as "inf",
  // which `plain` has already marked as not to be rewritten.
  const std::from_chars_result read = std::from_chars(first, last, value);
  if (!plain || read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) {
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
  }
  // Reached by zeros the direct path turns away, such as ".0"; a minus sign is dropped here as it
  // is there.
  if (value == 0.0) return "0";
  char buf[64];
  // The precision is the number of digits the field showed, so the detour through a double adds no
  // digits to the result.
  const std::to_chars_result written =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, std::max(digits, 1));
  return std::string(buf, written.ptr);
}

}  // namespace measure::reader
