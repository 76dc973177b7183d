// SPDX-License-Identifier: GPL-3.0-or-later
// Word splitting of batch lines, as a POSIX shell splits a command line.
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cli/cli.h"

namespace measure::cli {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where a double-quoted text stops: the first '"' or '\\' at or after
// `from`, or the line's end. One pass over the bytes, sixteen at a time
// where the processor compares them so, where a search for each (memchr)
// read the text twice.
std::size_t QuotedStop(std::string_view line, std::size_t from) {
  std::size_t i = from;
#if defined(__SSE2__)
  if (line.size() >= 16) {
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i slash = _mm_set1_epi8('\\');
    auto stops = [&](std::size_t at) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
      return static_cast<unsigned>(
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, slash))));
    };
    for (; i + 16 <= line.size(); i += 16) {
      if (const unsigned mask = stops(i); mask != 0)
        return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    if (i == line.size()) return i;
    // The last sixteen bytes, less those before `i`.
    const std::size_t last = line.size() - 16;
    const unsigned mask = stops(last) >> (i - last);
    return mask != 0 ? i + static_cast<std::size_t>(std::countr_zero(mask)) : line.size();
  }
#endif
  while (i < line.size() && line[i] != '"' && line[i] != '\\') ++i;
  return i;
}

}  // namespace

bool SplitWords(std::string_view line, std::vector<std::string>& words, SplitError& error) {
  // The words of the last line keep their strings, which a batch fills again
  // without allocating.
  std::size_t count = 0;
  error = SplitError::None;
  std::string* word = nullptr;  // the word being read; '' makes an empty word
  auto inWord = [&]() -> std::string& {
    if (word == nullptr) {
      if (count == words.size()) words.emplace_back();
      word = &words[count++];
      word->clear();
    }
    return *word;
  };
  // Bytes that end a run of plain ones outside quotes, and inside double quotes.
  auto plain = [](char c) { return !IsBlank(c) && c != '\\' && c != '\'' && c != '"'; };
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (IsBlank(c)) {
      word = nullptr;
      ++i;
    } else if (c == '#' && word == nullptr) {
      break;  // a comment to the end of the line
    } else if (c == '\\') {
      if (i + 1 >= line.size()) {
        error = SplitError::TrailingBackslash;
        words.resize(count);
        return false;
      }
      inWord() += line[i + 1];
      i += 2;
    } else if (c == '\'') {
      const std::size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) {
        error = SplitError::UnclosedSingleQuote;
        words.resize(count);
        return false;
      }
      inWord().append(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else if (c == '"') {
      std::string& w = inWord();
      ++i;
      for (;;) {
        // The closing quote, or a backslash before it.
        const std::size_t stop = QuotedStop(line, i);
        if (stop == line.size()) {
          error = SplitError::UnclosedDoubleQuote;
          words.resize(count);
          return false;
        }
        w.append(line.substr(i, stop - i));
        i = stop;
        if (line[i] == '"') {
          ++i;
          break;
        }
        if (i + 1 < line.size() &&
            (line[i + 1] == '$' || line[i + 1] == '`' || line[i + 1] == '"' || line[i + 1] == '\\')) {
          w += line[i + 1];
          i += 2;
        } else {
          w += '\\';
          ++i;
        }
      }
    } else {
      std::size_t end = i + 1;
      while (end < line.size() && plain(line[end])) ++end;
      inWord().append(line.substr(i, end - i));
      i = end;
    }
  }
  words.resize(count);
  return true;
}

}  // namespace measure::cli
