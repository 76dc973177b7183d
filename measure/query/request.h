// SPDX-License-Identifier: GPL-3.0-or-later
// A conversion to show in the converter's window, and the messages a second
// start of the converter sends to the running copy. Both are plain texts so
// that the desktop search (result ids), the command line and the single-copy
// channel carry the same thing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "language.h"

namespace measure::query {

struct ConversionRequest {
  std::string value;     // the upper field's text, "." as the decimal separator
  std::string quantity;  // exact catalogue names
  std::string from;
  int fromPrefix = kNoPrefix;
  std::string to;
  int toPrefix = kNoPrefix;

  bool operator==(const ConversionRequest&) const = default;
};

// Longest field of a request and longest search text.
inline constexpr std::size_t kMaxFieldBytes = 256;
inline constexpr std::size_t kMaxSearchBytes = 1024;
// Longest activation token handed on (the compositors' tokens are far shorter).
inline constexpr std::size_t kMaxTokenBytes = 255;
// Longest encoded conversion (six fields and their tabs): no longer text is
// a result id or a conversion message.
inline constexpr std::size_t kMaxConversionBytes = 6 * kMaxFieldBytes + 16;

// "VALUE\tQUANTITY\tFROM\tFROMPREFIX\tTO\tTOPREFIX", prefixes as rows of
// Prefixes(). Used as the search result's id.
std::string EncodeConversion(const ConversionRequest& request);
// Nothing unless the text is exactly that: six fields of valid UTF-8 without
// control characters, none longer than kMaxFieldBytes, prefixes 0..16 and a
// value that reads as a whole number.
std::optional<ConversionRequest> DecodeConversion(std::string_view text);

// What a later start asks of the running copy.
struct CopyMessage {
  enum class Kind { Show, Convert, Search };
  Kind kind = Kind::Show;
  ConversionRequest conversion;  // Kind::Convert
  std::string searchText;        // Kind::Search
  // The token the later start was given to bring a window forward
  // (XDG_ACTIVATION_TOKEN, or DESKTOP_STARTUP_ID on X11); empty for none.
  // A compositor lets the running copy raise its window only with it.
  std::string activationToken;

  bool operator==(const CopyMessage&) const = default;
};

// "dorvat 1 KIND LENGTH\n" and LENGTH bytes of payload: nothing for show, the
// encoded conversion for convert, the text for search. With an activation
// token, "dorvat 2 KIND LENGTH TOKENLENGTH\n", the payload, then the token;
// without one the message stays version 1, which earlier copies read.
std::string EncodeMessage(const CopyMessage& message);

// Whether a text can travel as an activation token: 1 to kMaxTokenBytes
// printable ASCII characters without blanks.
bool IsActivationToken(std::string_view text);

// Reads one message from the bytes of a connection as they arrive. The bare
// "show" of earlier versions is still understood.
class MessageReader {
 public:
  enum class State { NeedMore, Done, Malformed };

  // `lang`: the language of error().
  explicit MessageReader(language::Language lang = language::Language::Russian) : lang_(lang) {}

  // Adds bytes; once Done or Malformed, further bytes are refused.
  State Feed(std::string_view bytes);
  // The connection closed: a message still incomplete is malformed.
  State Finish();

  State state() const { return state_; }
  const CopyMessage& message() const { return message_; }
  const std::string& error() const { return error_; }  // why it is malformed

 private:
  State Fail(std::string russian, std::string english);
  State Parse(bool closed);

  language::Language lang_;
  State state_ = State::NeedMore;
  std::string buffer_;
  CopyMessage message_;
  std::string error_;
};

}  // namespace measure::query
