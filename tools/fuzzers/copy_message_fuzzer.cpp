// SPDX-License-Identifier: GPL-3.0-or-later
// The single-copy message reader on any bytes, read whole and in pieces as a
// connection may deliver them: both readings end in the same state with the
// same message, and a message read is read again the same from its encoding.
//
// Input: byte 0 seeds the piece sizes, the rest are the connection's bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "query/request.h"
#include "text/utf8.h"

namespace {

using namespace measure::query;

void Check(bool condition) {
  if (!condition) std::abort();
}

MessageReader::State ReadWhole(std::string_view bytes, MessageReader& reader) {
  reader.Feed(bytes);
  return reader.Finish();
}

MessageReader::State ReadInPieces(std::string_view bytes, std::uint32_t seed, MessageReader& reader) {
  while (!bytes.empty()) {
    seed = seed * 1103515245u + 12345u;
    // Mostly short pieces, now and then an empty one.
    const std::size_t piece = std::min<std::size_t>(bytes.size(), (seed >> 16) % 9);
    reader.Feed(bytes.substr(0, piece));
    bytes.remove_prefix(piece);
  }
  return reader.Finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  MessageReader whole;
  MessageReader pieces;
  const MessageReader::State a = ReadWhole(bytes, whole);
  const MessageReader::State b = ReadInPieces(bytes, data[0], pieces);
  Check(a != MessageReader::State::NeedMore && a == b);
  if (a != MessageReader::State::Done) {
    Check(!whole.error().empty() && !pieces.error().empty());
    return 0;
  }
  Check(whole.message() == pieces.message());

  const CopyMessage& m = whole.message();
  if (m.kind == CopyMessage::Kind::Search) Check(measure::IsValidUtf8(m.searchText));
  MessageReader again;
  Check(ReadWhole(EncodeMessage(m), again) == MessageReader::State::Done && again.message() == m);
  return 0;
}
