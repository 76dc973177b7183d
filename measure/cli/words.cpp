// SPDX-License-Identifier: GPL-3.0-or-later
// Word splitting of batch lines, as a POSIX shell splits a command line.
#include "cli/cli.h"

namespace measure::cli {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool SplitWords(std::string_view line, std::vector<std::string>& words, SplitError& error) {
  words.clear();
  error = SplitError::None;
  std::string word;
  bool inWord = false;  // '' makes an empty word
  std::size_t i = 0;
  auto endWord = [&] {
    if (inWord) words.push_back(std::move(word));
    word.clear();
    inWord = false;
  };
  while (i < line.size()) {
    const char c = line[i];
    if (IsBlank(c)) {
      endWord();
      ++i;
    } else if (c == '#' && !inWord) {
      break;  // a comment to the end of the line
    } else if (c == '\\') {
      if (i + 1 >= line.size()) {
        error = SplitError::TrailingBackslash;
        return false;
      }
      word += line[i + 1];
      inWord = true;
      i += 2;
    } else if (c == '\'') {
      const std::size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) {
        error = SplitError::UnclosedSingleQuote;
        return false;
      }
      word.append(line.substr(i + 1, close - i - 1));
      inWord = true;
      i = close + 1;
    } else if (c == '"') {
      inWord = true;
      ++i;
      for (;;) {
        if (i >= line.size()) {
          error = SplitError::UnclosedDoubleQuote;
          return false;
        }
        const char d = line[i];
        if (d == '"') {
          ++i;
          break;
        }
        if (d == '\\' && i + 1 < line.size() &&
            (line[i + 1] == '$' || line[i + 1] == '`' || line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[i + 1];
          i += 2;
        } else {
          word += d;
          ++i;
        }
      }
    } else {
      word += c;
      inWord = true;
      ++i;
    }
  }
  endWord();
  return true;
}

}  // namespace measure::cli
