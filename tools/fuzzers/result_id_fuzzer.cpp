// SPDX-License-Identifier: GPL-3.0-or-later
// The search provider's result ids, as the desktop hands them back: any text
// is either refused or read as a conversion whose own id reads back the
// same, and whose result and texts are computed without fault.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "catalogue/catalogue.h"
#include "query/query.h"
#include "query/request.h"
#include "text/utf8.h"

namespace {

using namespace measure;

const Catalogue* g_catalogue = nullptr;
const query::QueryReader* g_reader = nullptr;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_catalogue = new Catalogue(Catalogue::BuiltIn());
  g_reader = new query::QueryReader(*g_catalogue);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view id(reinterpret_cast<const char*>(data), size);
  const std::optional<query::ConversionRequest> request = query::DecodeConversion(id);
  if (!request) return 0;
  Check(IsValidUtf8(id));
  Check(query::DecodeConversion(query::EncodeConversion(*request)) == request);

  const std::optional<query::Candidate> c = g_reader->Evaluate(*request);
  if (!c) return 0;
  Check(c->quantity != nullptr && c->from != nullptr && c->to != nullptr);
  Check(IsValidUtf8(query::ResultTitle(*c)) && IsValidUtf8(query::ResultDescription(*c)));
  Check(IsValidUtf8(c->resultText));
  return 0;
}
