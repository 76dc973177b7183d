// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of a batch, read in bounded memory.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

namespace measure::cli {

// The longest batch line, in bytes without its line break. No conversion comes
// near it; a longer line means the input is no batch (a binary file,
// /dev/zero), and reading on would hold all of it.
inline constexpr std::size_t kMaxBatchLine = 64 * 1024;

class LineReader {
 public:
  enum class Result { Line, TooLong, End, ReadError };

  // `answers`, when given, is flushed whenever the reader is about to wait
  // for input, so that a batch fed a line at a time is answered line by
  // line, while a file is read and answered at full speed.
  explicit LineReader(std::istream& in, std::size_t limit = kMaxBatchLine, std::ostream* answers = nullptr);

  // The next line without its "\n" (and without a UTF-8 byte-order mark at
  // the start of the input), valid until the next call. TooLong: the line
  // has more than `limit` bytes; nothing after it is read. A last line
  // without "\n" is a line. ReadError: the stream failed (a folder given as
  // the file); the lines before it were all returned.
  Result Next(std::string_view& line);

 private:
  // Appends what the stream holds now (at least one byte unless it ended),
  // without waiting for more: a batch on a pipe is answered line by line.
  enum class Filled { More, End, Failed };
  Filled Fill();

  std::streambuf* source_;
  std::size_t limit_;
  std::ostream* answers_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;    // start of the unread part
  std::size_t end_ = 0;      // end of the bytes read
  std::size_t scanned_ = 0;  // [begin_, scanned_) holds no "\n"
  bool first_ = true;
  bool done_ = false;
};

}  // namespace measure::cli
