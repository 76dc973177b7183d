// SPDX-License-Identifier: GPL-3.0-or-later
// Result ids and the single-copy messages: what goes out comes back whole, and
// anything malformed is refused with a reason.
#include "query/request.h"

#include <gtest/gtest.h>

#include <string>

#include "cyrillic.h"

namespace measure::query {
namespace {

const ConversionRequest kVerst{"1", "Длина", "верста русск.", kNoPrefix, "метр", kNoPrefix};

TEST(RequestTest, ConversionTextIsReadable) {
  EXPECT_EQ(EncodeConversion(kVerst), "1\tДлина\tверста русск.\t8\tметр\t8");
  EXPECT_EQ(DecodeConversion("1\tДлина\tверста русск.\t8\tметр\t8"), kVerst);
  EXPECT_EQ(DecodeConversion("1.5e3\tВес\tпуд \t0\tкилограмм\t16")->toPrefix, 16);
}

TEST(RequestTest, MalformedConversionsAreRefused) {
  const std::string cases[] = {
      "",
      "1\tДлина\tверста\t8\tметр",         // five fields
      "1\tДлина\tверста\t8\tметр\t8\t",    // seven
      "x\tДлина\tверста\t8\tметр\t8",      // not a number
      "1e999\tДлина\tверста\t8\tметр\t8",  // overflows
      "1\t\tверста\t8\tметр\t8",           // no quantity
      "1\tДлина\tверста\t17\tметр\t8",     // no such prefix
      "1\tДлина\tверста\t-1\tметр\t8",
      "1\tДлина\tверста\t8\tметр\t8 ",
      "1\tДлина\tвер\nста\t8\tметр\t8",      // a control character
      "1\tДл\xffина\tверста\t8\tметр\t8",    // invalid UTF-8
      "1\tДлина\t\xed\xa0\x80\t8\tметр\t8",  // a surrogate
      "1\tДлина\t\xc0\xaf\t8\tметр\t8",      // an overlong form
      "1\tДлина\t" + std::string(300, 'a') + "\t8\tметр\t8",
  };
  for (const std::string& text : cases) EXPECT_FALSE(DecodeConversion(text)) << text;
}

MessageReader::State ReadAll(MessageReader& reader, const std::string& bytes, std::size_t chunk) {
  for (std::size_t i = 0; i < bytes.size(); i += chunk) reader.Feed(std::string_view(bytes).substr(i, chunk));
  return reader.Finish();
}

TEST(RequestTest, MessagesComeBackWholeHoweverTheyArrive) {
  const CopyMessage messages[] = {
      {CopyMessage::Kind::Show, {}, {}, {}},
      {CopyMessage::Kind::Convert, kVerst, {}, {}},
      {CopyMessage::Kind::Search, {}, "верста", {}},
      {CopyMessage::Kind::Search, {}, "", {}},
      {CopyMessage::Kind::Show, {}, {}, "3f9c2a7b0e1d4c5a8b6f7e9d0c1b2a3f"},
      {CopyMessage::Kind::Convert, kVerst, {}, "xterm-1234-host-_TIME5678"},
      {CopyMessage::Kind::Search, {}, "верста", std::string(kMaxTokenBytes, 't')},
  };
  for (const CopyMessage& m : messages) {
    const std::string bytes = EncodeMessage(m);
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, bytes.size()}) {
      MessageReader reader;
      ASSERT_EQ(ReadAll(reader, bytes, chunk), MessageReader::State::Done) << bytes << ": " << reader.error();
      EXPECT_EQ(reader.message(), m);
    }
  }
  EXPECT_EQ(EncodeMessage({CopyMessage::Kind::Search, {}, "верста", {}}), "dorvat 1 search 12\nверста");
  // Without a token the message is the one earlier copies read.
  EXPECT_EQ(EncodeMessage({CopyMessage::Kind::Search, {}, "верста", "ab"}), "dorvat 2 search 12 2\nверстаab");
  // What earlier versions send.
  for (const std::string old : {"show\n", "show"}) {
    MessageReader reader;
    EXPECT_EQ(ReadAll(reader, old, old.size()), MessageReader::State::Done);
    EXPECT_EQ(reader.message().kind, CopyMessage::Kind::Show);
  }
}

TEST(RequestTest, MalformedMessagesAreRefusedWithAReason) {
  const std::string cases[] = {
      "",
      "hello\n",
      "shows\n",
      "dorvat 2 show 0\n",
      "dorvat 1 show 1\nx",
      "dorvat 1 show 0\nx",
      "dorvat 1 convert 5\n1\t2\t3",  // announced more than sent
      "dorvat 1 convert 3\n1\t2\t3",  // not a conversion
      "dorvat 1 explode 0\n",
      "dorvat 1 search -1\n",
      "dorvat 1 search 99999999\n",
      "dorvat 1 search 4\n\xff\xff\xff\xff",
      "dorvat 1 search 2\na\n",
      "dorvat 1 search",
      "dorvat  1 show 0\n",
      // activation tokens: length-checked, printable, never empty
      "dorvat 2 show 0 0\n",
      "dorvat 2 show 0 3\nab",
      "dorvat 2 show 0 2\nabc",
      "dorvat 2 show 0 256\n" + std::string(256, 't'),
      "dorvat 2 show 0 2\na b",
      "dorvat 2 show 0 2\na\n",
      "dorvat 2 show 0 2\n\xd0\xb0",
      "dorvat 2 show 0 x\nab",
      "dorvat 2 search 1 2\n\x01"
      "ab",
      "dorvat 1 show 0 2\nab",  // a token needs version 2
      std::string(100, 'd'),
      std::string(100000, 'x') + "\n",
  };
  for (const std::string& bytes : cases) {
    MessageReader reader;
    EXPECT_EQ(ReadAll(reader, bytes, 7), MessageReader::State::Malformed) << bytes.substr(0, 40);
    EXPECT_TRUE(test_support::HasCyrillicUtf8(reader.error())) << reader.error();
    // The reason in the language of the copy that says it.
    MessageReader english(language::Language::English);
    EXPECT_EQ(ReadAll(english, bytes, 7), MessageReader::State::Malformed);
    EXPECT_FALSE(english.error().empty());
    EXPECT_FALSE(test_support::HasCyrillicUtf8(english.error())) << english.error();
  }
  MessageReader reader;
  EXPECT_EQ(reader.Feed("dorvat 1 show 0\n"), MessageReader::State::Done);
  EXPECT_EQ(reader.Feed("show\n"), MessageReader::State::Malformed) << "one message per connection";
}

}  // namespace
}  // namespace measure::query
