// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of conversions typed into the desktop's search, on any text: a
// bounded list of candidates, each with an id the provider reads back to the
// same conversion and result, a number for its text, and texts without fault.
//
// Input: byte 0 picks a remembered lower measure or none, the rest is the
// typed text.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "query/query.h"
#include "query/request.h"
#include "reader/reader.h"
#include "text/utf8.h"

namespace {

using namespace measure;

const Catalogue* g_catalogue = nullptr;
const query::QueryReader* g_reader = nullptr;
query::Preferences* g_preferences = nullptr;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_catalogue = new Catalogue(Catalogue::BuiltIn());
  g_reader = new query::QueryReader(*g_catalogue);
  g_preferences = new query::Preferences;
  // A user who last chose these: one name that exists, one that no longer does.
  g_preferences->lastLowerMeasure = {{"Длина", "фут"}, {"Вес", "нет такой"}};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const query::Preferences none;
  const query::Preferences& preferences = data[0] % 2 == 0 ? none : *g_preferences;

  const std::vector<query::Candidate> found = g_reader->Read(text, preferences);
  // One per quantity sharing the names, or the few offered without a target.
  Check(found.size() <= g_catalogue->quantities.size() + query::kMaxCandidates);
  for (const query::Candidate& c : found) {
    Check(c.quantity != nullptr && c.from != nullptr && c.to != nullptr);
    Check(IsValidUtf8(c.resultText) && IsValidUtf8(query::ResultTitle(c)) &&
          IsValidUtf8(query::ResultDescription(c)));
    const std::optional<query::ConversionRequest> back =
        query::DecodeConversion(query::EncodeConversion(c.conversion));
    Check(back == c.conversion);
    // The request gives the same result again, and it is a number.
    const std::optional<query::Candidate> again = g_reader->Evaluate(*back);
    Check(again.has_value() && again->resultText == c.resultText);
    Check(query::ResultText(c).find_first_of("0123456789") != std::string::npos);
  }
  if (IsValidUtf8(text)) Check(IsValidUtf8(query::SearchWords(text)));
  // The value reader on its own, as measure-cli and `measure --convert` use it.
  for (const reader::ValueReading& v : reader::ReadValue(text, reader::CommaRule::DecimalOrThousands)) {
    Check(!v.text.empty());
  }
  return 0;
}
