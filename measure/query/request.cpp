// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/request.h"

#include <charconv>
#include <vector>

#include "convert/strict_number.h"
#include "text/utf8.h"

namespace measure::query {

namespace {

constexpr std::string_view kMagic = "dorvat";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kTokenVersion = "2";  // the same with an activation token
// The header line's longest form, "dorvat 2 convert 1234 255\n", with room to spare.
constexpr std::size_t kMaxHeaderBytes = 64;
constexpr std::size_t kMaxPayloadBytes = kMaxConversionBytes;

bool HasControl(std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return true;
  }
  return false;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t at = text.find(separator);
    out.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return out;
    text.remove_prefix(at + 1);
  }
}

std::optional<int> ReadPrefix(std::string_view text) {
  int v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < 0 || v >= kPrefixCount)
    return std::nullopt;
  return v;
}

std::optional<std::size_t> ReadLength(std::string_view text) {
  std::size_t v = 0;
  if (text.empty() || text.size() > 6) return std::nullopt;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

bool IsActivationToken(std::string_view text) {
  if (text.empty() || text.size() > kMaxTokenBytes) return false;
  for (char c : text) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

std::string EncodeConversion(const ConversionRequest& r) {
  std::string out;
  out.reserve(r.value.size() + r.quantity.size() + r.from.size() + r.to.size() + 12);
  out.append(r.value).append(1, '\t');
  out.append(r.quantity).append(1, '\t');
  out.append(r.from).append(1, '\t');
  out.append(std::to_string(r.fromPrefix)).append(1, '\t');
  out.append(r.to).append(1, '\t');
  out.append(std::to_string(r.toPrefix));
  return out;
}

std::optional<ConversionRequest> DecodeConversion(std::string_view text) {
  if (text.size() > kMaxPayloadBytes || !IsValidUtf8(text)) return std::nullopt;
  const std::vector<std::string_view> f = Split(text, '\t');
  if (f.size() != 6) return std::nullopt;
  for (std::string_view field : f) {
    if (field.size() > kMaxFieldBytes || HasControl(field)) return std::nullopt;
  }
  if (f[1].empty() || f[2].empty() || f[4].empty() || !ReadStrictNumber(f[0]).Ok()) return std::nullopt;
  const std::optional<int> fromPrefix = ReadPrefix(f[3]);
  const std::optional<int> toPrefix = ReadPrefix(f[5]);
  if (!fromPrefix || !toPrefix) return std::nullopt;
  return ConversionRequest{std::string(f[0]), std::string(f[1]), std::string(f[2]),
                           *fromPrefix,       std::string(f[4]), *toPrefix};
}

std::string EncodeMessage(const CopyMessage& message) {
  std::string_view kind = "show";
  std::string payload;
  if (message.kind == CopyMessage::Kind::Convert) {
    kind = "convert";
    payload = EncodeConversion(message.conversion);
  } else if (message.kind == CopyMessage::Kind::Search) {
    kind = "search";
    payload = message.searchText;
  }
  const bool token = !message.activationToken.empty();
  std::string out;
  out.append(kMagic).append(1, ' ').append(token ? kTokenVersion : kVersion).append(1, ' ').append(kind);
  out.append(1, ' ').append(std::to_string(payload.size()));
  if (token) out.append(1, ' ').append(std::to_string(message.activationToken.size()));
  out.append(1, '\n').append(payload);
  if (token) out.append(message.activationToken);
  return out;
}

MessageReader::State MessageReader::Fail(std::string russian, std::string english) {
  state_ = State::Malformed;
  error_ = std::move(lang_ == language::Language::English ? english : russian);
  buffer_.clear();
  return state_;
}

MessageReader::State MessageReader::Feed(std::string_view bytes) {
  if (state_ != State::NeedMore) {
    if (!bytes.empty()) return Fail("байты после конца сообщения", "bytes after the end of the message");
    return state_;
  }
  buffer_.append(bytes);
  return Parse(false);
}

MessageReader::State MessageReader::Finish() {
  if (state_ != State::NeedMore) return state_;
  return Parse(true);
}

MessageReader::State MessageReader::Parse(bool closed) {
  // Earlier versions sent "show\n" and closed.
  if (buffer_ == "show\n" || (closed && buffer_ == "show")) {
    message_ = CopyMessage{};
    state_ = State::Done;
    return state_;
  }
  const std::size_t end = buffer_.find('\n');
  if (end == std::string::npos) {
    if (buffer_.size() > kMaxHeaderBytes)
      return Fail("слишком длинная строка заголовка", "the header line is too long");
    if (closed)
      return Fail("соединение закрыто посреди заголовка",
                  "the connection closed in the middle of the header");
    return State::NeedMore;
  }
  if (end > kMaxHeaderBytes) return Fail("слишком длинная строка заголовка", "the header line is too long");
  const std::vector<std::string_view> h = Split(std::string_view(buffer_).substr(0, end), ' ');
  if (h.size() < 2 || h[0] != kMagic)
    return Fail("не сообщение этой программы", "not a message of this program");
  const bool withToken = h[1] == kTokenVersion;
  if (h[1] != kVersion && !withToken)
    return Fail("неизвестная версия сообщения " + std::string(h[1].substr(0, 8)),
                "an unknown version of the message " + std::string(h[1].substr(0, 8)));
  if (h.size() != (withToken ? 5u : 4u)) return Fail("неверная строка заголовка", "a wrong header line");
  const std::optional<std::size_t> length = ReadLength(h[3]);
  if (!length || *length > kMaxPayloadBytes + kMaxSearchBytes)
    return Fail("неверная длина содержимого", "a wrong length of the contents");
  std::size_t tokenLength = 0;
  if (withToken) {
    const std::optional<std::size_t> read = ReadLength(h[4]);
    if (!read || *read == 0 || *read > kMaxTokenBytes)
      return Fail("неверная длина ключа активации", "a wrong length of the activation token");
    tokenLength = *read;
  }
  const std::size_t have = buffer_.size() - end - 1;
  if (have > *length + tokenLength)
    return Fail("байтов больше, чем объявлено в заголовке", "more bytes than the header declares");
  if (have < *length + tokenLength) {
    if (closed)
      return Fail("соединение закрыто до конца содержимого",
                  "the connection closed before the end of the contents");
    return State::NeedMore;
  }
  const std::string_view payload = std::string_view(buffer_).substr(end + 1, *length);
  CopyMessage m;
  if (withToken) {
    const std::string_view token = std::string_view(buffer_).substr(end + 1 + *length);
    if (!IsActivationToken(token)) return Fail("неверный ключ активации", "a wrong activation token");
    m.activationToken = std::string(token);
  }
  if (h[2] == "show") {
    if (!payload.empty()) return Fail("у show не бывает содержимого", "show has no contents");
    m.kind = CopyMessage::Kind::Show;
  } else if (h[2] == "convert") {
    std::optional<ConversionRequest> r = DecodeConversion(payload);
    if (!r) return Fail("неверное преобразование", "a wrong conversion");
    m.kind = CopyMessage::Kind::Convert;
    m.conversion = std::move(*r);
  } else if (h[2] == "search") {
    if (payload.size() > kMaxSearchBytes || !IsValidUtf8(payload) || HasControl(payload)) {
      return Fail("неверный текст поиска", "a wrong search text");
    }
    m.kind = CopyMessage::Kind::Search;
    m.searchText = std::string(payload);
  } else {
    return Fail("неизвестный вид сообщения", "an unknown kind of message");
  }
  message_ = std::move(m);
  buffer_.clear();
  state_ = State::Done;
  return state_;
}

}  // namespace measure::query
