// SPDX-License-Identifier: GPL-3.0-or-later
// What measure-cli reads and echoes: batch lines in bounded memory, and typed
// texts in messages made harmless.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/line_reader.h"
#include "cli/messages.h"

namespace measure::cli {
namespace {

// A stream buffer that hands out its text a few bytes at a time, as a pipe
// does, and counts what was taken from it.
class TrickleBuffer : public std::streambuf {
 public:
  TrickleBuffer(std::string text, std::size_t step) : text_(std::move(text)), step_(step) {}
  std::size_t taken() const { return pos_; }

 protected:
  int_type underflow() override {
    if (gptr() != nullptr && gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (pos_ >= text_.size()) return traits_type::eof();
    const std::size_t n = std::min(step_, text_.size() - pos_);
    char* start = text_.data() + pos_;
    setg(start, start, start + n);
    pos_ += n;
    return traits_type::to_int_type(*start);
  }

 private:
  std::string text_;
  std::size_t step_;
  std::size_t pos_ = 0;
};

std::vector<std::string> ReadAll(LineReader& reader, std::string& ending) {
  std::vector<std::string> lines;
  std::string_view line;
  for (;;) {
    const LineReader::Result r = reader.Next(line);
    if (r == LineReader::Result::Line) {
      lines.emplace_back(line);
      continue;
    }
    ending = r == LineReader::Result::TooLong ? "too long" : r == LineReader::Result::End ? "end" : "error";
    return lines;
  }
}

struct LineCase {
  const char* name;
  std::string input;
  std::size_t limit;
  std::vector<std::string> lines;
  const char* ending;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineReaderTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineReaderTest, SplitsAtLineBreaksWithinItsLimit) {
  const LineCase& c = GetParam();
  // Whole, and a byte or three at a time: chunks must not change the lines.
  for (const std::size_t step : {c.input.size() + 1, std::size_t{1}, std::size_t{3}}) {
    TrickleBuffer buffer(c.input, step);
    std::istream in(&buffer);
    LineReader reader(in, c.limit);
    std::string ending;
    EXPECT_EQ(ReadAll(reader, ending), c.lines) << "step " << step;
    EXPECT_EQ(ending, c.ending) << "step " << step;
  }
}

const std::string kBom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Lines, LineReaderTest,
    ::testing::Values(
        LineCase{"Plain", "a\nbc\n\nd", 8, {"a", "bc", "", "d"}, "end"}, LineCase{"Empty", "", 8, {}, "end"},
        LineCase{"CarriageReturnsStay", "a\r\nb\r\n", 8, {"a\r", "b\r"}, "end"},
        LineCase{"NulInside", std::string("a\0b\n", 4), 8, {std::string("a\0b", 3)}, "end"},
        LineCase{"MarkAtTheStart", kBom + "1 m ft\n" + kBom + "x\n", 16, {"1 m ft", kBom + "x"}, "end"},
        LineCase{"MarkAlone", kBom, 8, {}, "end"}, LineCase{"MarkThenBreak", kBom + "\n", 8, {""}, "end"},
        LineCase{"HalfAMark", "\xEF\xBB", 8, {"\xEF\xBB"}, "end"},
        LineCase{"AtTheLimit", "12345678\nab\n", 8, {"12345678", "ab"}, "end"},
        LineCase{"LastLineAtTheLimit", "12345678", 8, {"12345678"}, "end"},
        LineCase{"OverTheLimit", "ab\n123456789\ncd\n", 8, {"ab"}, "too long"},
        LineCase{"OverTheLimitAtTheEnd", "123456789", 8, {}, "too long"}),
    [](const ::testing::TestParamInfo<LineCase>& p) { return p.param.name; });

TEST(LineReaderTest, AnEndlessLineIsNotReadToItsEnd) {
  // /dev/zero in small: a line with no break. The reader stops after the limit
  // and a chunk, however much more there is.
  TrickleBuffer buffer(std::string(8 * kMaxBatchLine, '\0'), 4096);
  std::istream in(&buffer);
  LineReader reader(in);
  std::string_view line;
  EXPECT_EQ(reader.Next(line), LineReader::Result::TooLong);
  EXPECT_LE(buffer.taken(), 2 * kMaxBatchLine + 4096);
  EXPECT_EQ(reader.Next(line), LineReader::Result::End);
}

TEST(LineReaderTest, AFailedReadIsSaid) {
  class Failing : public std::streambuf {
   protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }
  } failing;
  std::istream in(&failing);
  LineReader reader(in);
  std::string_view line;
  EXPECT_EQ(reader.Next(line), LineReader::Result::ReadError);
}

TEST(PrintableTest, EscapesControlsAndCutsBetweenCharacters) {
  struct Case {
    std::string text;
    std::size_t limit;
    const char* shown;
  };
  const Case cases[] = {
      {"метр", 64, "метр"},
      {"a\nb\tc\rd", 64, "a\\nb\\tc\\rd"},
      {"\x1b[31mred", 64, "\\x1b[31mred"},
      {std::string("nul\0", 4), 64, "nul\\x00"},
      {"del\x7f", 64, "del\\x7f"},
      {"back\\slash", 64, "back\\\\slash"},
      {"c1\xC2\x85", 64, "c1\\u0085"},       // NEL, a C1 control
      {"bad\xFF\xD0", 64, "bad\\xff\\xd0"},  // no UTF-8: each byte
      {"°C ½ ″", 64, "°C ½ ″"},              // printable stays
      {"abcdef", 6, "abcdef"},               // just fits
      {"abcdefg", 6, "abcde…"},              // cut, the ellipsis counted
      {"дюймдюйм", 5, "дюйм…"},              // between Cyrillic characters
      {"ab\x01", 4, "ab…"},                  // an escape goes in whole or not at all
      {"ab\x01", 6, "ab\\x01"},
      {"", 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Printable(c.text, c.limit), c.shown) << c.text;
  // Quote cuts at kQuotedCharacters; a file's name is never cut.
  const std::string longName(200, 'x');
  EXPECT_EQ(Quote(Language::English, longName), "\"" + std::string(kQuotedCharacters - 1, 'x') + "…\"");
  EXPECT_EQ(QuoteWhole(Language::Russian, longName + "\n"), "«" + longName + "\\n»");
}

}  // namespace
}  // namespace measure::cli
