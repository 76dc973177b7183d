// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>

namespace measure::cli {

namespace {
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

LineReader::LineReader(std::istream& in, std::size_t limit, std::ostream* answers)
    : source_(in.rdbuf()), limit_(limit), answers_(answers), buffer_(limit + 1 + kChunk) {}

LineReader::Filled LineReader::Fill() {
  if (source_ == nullptr) return Filled::End;
  if (begin_ > 0) {
    // Keep the unfinished line at the front; the buffer never grows.
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    scanned_ -= begin_;
    begin_ = 0;
  }
  const std::size_t room = buffer_.size() - end_;
  using Traits = std::streambuf::traits_type;
  try {
    // What the stream holds now: its buffer, or when that is empty, what
    // the file or pipe has ready. A file is read in large pieces, not a
    // buffer of a few kilobytes at a time. When nothing is ready, the
    // answers so far go out, sgetc waits for the first byte, and in_avail
    // then tells what came with it.
    std::streamsize ready = source_->in_avail();
    if (ready <= 0) {
      if (answers_ != nullptr) answers_->flush();
      if (Traits::eq_int_type(source_->sgetc(), Traits::eof())) return Filled::End;
      ready = std::max<std::streamsize>(source_->in_avail(), 1);
    }
    const auto want = static_cast<std::streamsize>(std::min(room, static_cast<std::size_t>(ready)));
    const std::streamsize got = source_->sgetn(buffer_.data() + end_, want);
    if (got <= 0) return Filled::End;
    end_ += static_cast<std::size_t>(got);
    return Filled::More;
  } catch (...) {
    // A file stream's buffer throws on a failed read, as istream would have
    // caught and turned into badbit.
    return Filled::Failed;
  }
}

LineReader::Result LineReader::Next(std::string_view& line) {
  if (done_) return Result::End;
  for (;;) {
    if (first_ && end_ - begin_ >= kByteOrderMark.size()) {
      if (std::string_view(buffer_.data() + begin_, kByteOrderMark.size()) == kByteOrderMark) {
        begin_ += kByteOrderMark.size();
        scanned_ = std::max(scanned_, begin_);
      }
      first_ = false;
    }
    const char* start = buffer_.data() + scanned_;
    const void* newline = std::memchr(start, '\n', end_ - scanned_);
    if (newline != nullptr) {
      const auto at = static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data());
      if (at - begin_ > limit_) break;
      line = std::string_view(buffer_.data() + begin_, at - begin_);
      begin_ = scanned_ = at + 1;
      first_ = false;
      return Result::Line;
    }
    scanned_ = end_;
    if (end_ - begin_ > limit_) break;
    const Filled filled = Fill();
    if (filled != Filled::More) {
      done_ = true;
      if (filled == Filled::Failed) return Result::ReadError;
      if (end_ == begin_) return Result::End;
      line = std::string_view(buffer_.data() + begin_, end_ - begin_);
      begin_ = scanned_ = end_;
      return Result::Line;
    }
  }
  done_ = true;
  return Result::TooLong;
}

}  // namespace measure::cli
