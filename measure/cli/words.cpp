// SPDX-License-Identifier: GPL-3.0-or-later
// Word splitting of batch lines, as a POSIX shell splits a command line.
#include <cstring>

#include "cli/cli.h"

namespace measure::cli {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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
        const char* rest = line.data() + i;
        const void* quote = std::memchr(rest, '"', line.size() - i);
        std::size_t stop = quote == nullptr
                               ? line.size()
                               : static_cast<std::size_t>(static_cast<const char*>(quote) - line.data());
        if (const void* slash = std::memchr(rest, '\\', stop - i); slash != nullptr)
          stop = static_cast<std::size_t>(static_cast<const char*>(slash) - line.data());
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
