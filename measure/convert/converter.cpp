// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/converter.h"

#include <cmath>

#include "catalogue/name_lookup.h"
#include "convert/strict_number.h"
#include "text/utf8.h"

namespace measure {

std::string_view CompoundFormHint(CompoundForm form) {
  switch (form) {
    case CompoundForm::DegreesMinutes:
      return "Формат: (градусы).(минуты)(секунды)(доли секунд)";
    case CompoundForm::HoursMinutes:
      return "Формат: (часы).(минуты)(секунды)(доли секунд)";
    case CompoundForm::FeetInches:
      return "Формат: (футы).(дюймы)";
    case CompoundForm::PoundsOunces:
      return "Формат: (фунты).(унции)";
    case CompoundForm::None:
      break;
  }
  return {};
}

std::size_t InputLimit(CompoundForm form) {
  return form == CompoundForm::DegreesMinutes || form == CompoundForm::HoursMinutes ? kCompoundInputLimit
                                                                                    : kValueInputLimit;
}

bool LooksLikeNumber(std::string_view text) {
  if (text.empty()) return false;
  // Only the first four characters are read, however long the copied text.
  const std::u32string_view allowed = U"0123456789+-.eE";
  std::size_t i = 0;
  for (int n = 0; n < 4 && i < text.size(); ++n) {
    if (allowed.find(NextUtf8(text, i)) == std::u32string_view::npos) return false;
  }
  return true;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// The length of the number at the start of a text as ParseNumber reads it
// (leading blanks included); 0 when it reads none.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return 0;
  if (i < text.size() && IsExponentLetter(text[i])) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t start = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j > start) i = j;
  }
  return i;
}

// A decimal number as its significant digits and the power of ten of the
// first of them; zero has no digits. Unknown when the exponent is beyond
// any double's.
struct Decimal {
  bool negative = false;
  std::string digits;
  long long exponent = 0;
  bool operator==(const Decimal&) const = default;
};

std::optional<Decimal> ReadDecimal(std::string_view number) {
  Decimal d;
  std::size_t i = 0;
  while (i < number.size() && !IsDigit(number[i]) && number[i] != '.') {
    if (number[i] == '-') d.negative = true;
    ++i;
  }
  long long pointAt = -1;  // digits before the point
  long long count = 0;
  long long firstSignificant = -1;
  for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
    if (number[i] == '.') {
      pointAt = count;
      continue;
    }
    if (firstSignificant < 0 && number[i] != '0') firstSignificant = count;
    if (firstSignificant >= 0) d.digits += number[i];
    ++count;
  }
  if (pointAt < 0) pointAt = count;
  long long exponent = 0;
  if (i < number.size() && IsExponentLetter(number[i])) {
    ++i;
    bool minus = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) minus = number[i++] == '-';
    for (; i < number.size(); ++i) {
      exponent = exponent * 10 + (number[i] - '0');
      if (exponent > 100000) {
        if (firstSignificant < 0) break;  // zero whatever the exponent
        return std::nullopt;
      }
    }
    if (minus) exponent = -exponent;
  }
  if (firstSignificant < 0) return Decimal{};
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = pointAt - firstSignificant - 1 + exponent;
  return d;
}

}  // namespace

std::optional<std::string> FitCopiedNumber(std::string_view line, std::size_t limit) {
  const std::size_t length = NumberLength(line);
  // Not a number here: the number test decides, as for a short text.
  if (CountCharacters(line) <= limit || length <= limit || !LooksLikeNumber(line)) return std::string(line);
  const std::string fitted = FormatSignificant(ParseNumber(line), 10);
  const std::optional<Decimal> copied = ReadDecimal(line.substr(0, length));
  if (fitted.size() > limit || !copied || ReadDecimal(fitted) != copied) return std::nullopt;
  // Rounded to 10 digits, a number just below the largest double can pass
  // it: that form would be an infinity, not the number copied.
  if (!CopiesBack(fitted)) return std::nullopt;
  return fitted;
}

bool CopiesBack(std::string_view resultText) {
  const StrictNumber n = ReadStrictNumber(resultText);
  return n.Ok() && std::isfinite(n.value);
}

void Converter::Reverse() {
  direction_ = direction_ == ConvertDirection::Down ? ConvertDirection::Up : ConvertDirection::Down;
}

void Converter::SetQuantity(Catalogue& catalogue, const QuantityEntry* quantity) {
  catalogue_ = &catalogue;
  quantity_ = quantity;
  offered_.clear();
  if (quantity_ == nullptr) return;
  for (const MeasureEntry& m : quantity_->measures) {
    if (catalogue.IsUsable(m)) offered_.push_back(Offer{m.name, m.prefixable != 0, &m, catalogue.IdOf(m)});
  }
  catalogue.ClampSelections(*quantity_);
}

int Converter::OfferedItem(MeasureId id) const {
  if (!id.Valid()) return -1;
  for (std::size_t i = 0; i < offered_.size(); ++i) {
    if (offered_[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

int Converter::OfferedItem(std::string_view name) const {
  for (std::size_t i = 0; i < offered_.size(); ++i) {
    if (offered_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool Converter::Prefixable(int item) const {
  return item >= 0 && item < static_cast<int>(offered_.size()) &&
         offered_[static_cast<std::size_t>(item)].prefixable;
}

const MeasureEntry* Converter::Offered(int item) const {
  return item >= 0 && item < static_cast<int>(offered_.size())
             ? offered_[static_cast<std::size_t>(item)].entry
             : nullptr;
}

void Converter::RememberChoice(int row, int item) {
  if (quantity_ == nullptr || item < 0) return;
  QuantitySwitches& on = catalogue_->Of(*quantity_);
  (row == 0 ? on.sel1 : on.sel2) = item;
}

int Converter::RememberedChoice(int row) const {
  if (quantity_ == nullptr) return -1;
  const QuantitySwitches& on = catalogue_->Of(*quantity_);
  return row == 0 ? on.sel1 : on.sel2;
}

bool Converter::TakesReferenceLevel(int i) const {
  const MeasureEntry* m = row(i).entry;
  return quantity_ != nullptr && quantity_->kind == ConversionKind::Level && m != nullptr &&
         m->form == MeasureForm::Level && measure::TakesReferenceLevel(m->levelType);
}

bool Converter::MakeSource(int i) {
  const ConvertDirection wanted = i == 0 ? ConvertDirection::Down : ConvertDirection::Up;
  if (direction_ == wanted) return false;
  direction_ = wanted;
  return true;
}

void Converter::SetMeasure(int i, const QuantityEntry* quantity, const MeasureEntry* measure,
                           bool prefixable) {
  Row& r = row(i);
  r.entry = measure;
  r.measure = measure == nullptr ? std::string_view() : std::string_view(measure->name);
  r.prefixable = measure != nullptr && prefixable;
  r.form = quantity != nullptr && measure != nullptr ? CompoundFormOf(*measure) : CompoundForm::None;
  r.inputLimit = InputLimit(r.form);
}

ConversionContext Converter::Context(const QuantityEntry& quantity, double nullLevel1, double nullLevel2,
                                     int digits, bool autoPrefix) const {
  ConversionContext c =
      MakeContext(quantity, rows_[0].entry, rows_[0].prefix < 0 ? kNoPrefix : rows_[0].prefix, rows_[1].entry,
                  rows_[1].prefix < 0 ? kNoPrefix : rows_[1].prefix,
                  {digits, autoPrefix, nullLevel1, nullLevel2, direction_});
  // A row takes prefixes as its list offers them.
  c.upperPrefixable = rows_[0].prefixable;
  c.lowerPrefixable = rows_[1].prefixable;
  return c;
}

ConversionContext Converter::Context(bool autoPrefix) const {
  return Context(*quantity_, levels_[0], levels_[1], digits_, autoPrefix);
}

void Converter::ShowItem(int i, int item) {
  SetMeasure(i, quantity_, Offered(item), Prefixable(item));
  row(i).item = Offered(item) != nullptr ? item : -1;
}

void Converter::SelectItem(int i, int item) {
  ShowItem(i, item);
  // Only an item the lists offer is remembered.
  RememberChoice(i, row(i).item);
}

void Converter::Select(Catalogue& catalogue, const QuantityEntry* quantity,
                       std::array<std::optional<int>, 2> items, std::optional<std::array<int, 2>> prefixes) {
  SetQuantity(catalogue, quantity);
  for (int i : {0, 1}) {
    const std::optional<int>& item = items[static_cast<std::size_t>(i)];
    SelectItem(i, item ? *item : RememberedChoice(i));
    if (prefixes) ChoosePrefix(i, (*prefixes)[static_cast<std::size_t>(i)]);
  }
}

void Converter::ChoosePrefix(int i, int prefix) {
  // A stored choice beyond the list is kept as the choice; the list shows none.
  row(i).prefix = prefix >= 0 && prefix < kPrefixCount ? prefix : -1;
  row(i).chosenPrefix = prefix;
}

ConversionOutcome Converter::Convert(bool autoPrefix) {
  if (quantity_ == nullptr) return {};
  const ConversionOutcome outcome = measure::Convert(Context(autoPrefix), row(SourceRow()).text);
  if (outcome.produced) {
    Row& target = row(TargetRow());
    target.text = outcome.text;
    if (autoPrefix) target.prefix = outcome.targetPrefix;
  }
  return outcome;
}

std::string Converter::ClipboardText(std::string_view targetText, bool autoPrefix,
                                     bool internationalSymbol) const {
  std::string text(targetText);
  const Row& target = row(TargetRow());
  if (autoPrefix && target.prefixable && target.prefix >= 0 && target.prefix < kPrefixCount &&
      target.prefix != kNoPrefix) {
    text +=
        " " + std::string(internationalSymbol ? InternationalPrefixSymbol(target.prefix)
                                              : Prefixes()[static_cast<std::size_t>(target.prefix)].symbol);
  }
  return text;
}

}  // namespace measure
