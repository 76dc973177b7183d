// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/configurations.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "settings/atomic_file.h"
#include "temp_folder.h"

namespace measure {
namespace {

namespace fs = std::filesystem;
using measure::test::CountEntries;
using measure::test::PrivateHome;
using measure::test::ReadBytes;
using measure::test::WriteBytes;

// Bytes spelled out one by one, independently of the code under test.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  // Taking ints lets values above 0x7F such as 0xFF be listed without a narrowing error, and
  // appending char by char keeps zero bytes, which would end a plain string literal.
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// The file starts with eight bytes, two little-endian 32-bit numbers: the record count, then
// format version 1. Only the low byte of the count is filled in, so this helper works for counts
// from 0 to 255.
std::string Header(int count) { return B({count, 0, 0, 0, 1, 0, 0, 0}); }

// The values are picked so that a swapped or misread field shows in the bytes: -1 is all ones, 258
// has two different nonzero bytes and so fixes the byte order, one text is empty and the two flag
// lists differ in length. A change here must be matched by hand in SmallRecordBytes, whose 92
// bytes several tests use for offsets.
ConfigurationRecord SmallRecord(std::string name) {
  ConfigurationRecord r;
  r.configName = std::move(name);
  r.quantityIndex = 3;
  r.measure1Index = -1;
  r.measure2Index = 258;
  r.prefix1 = 8;
  r.prefix2 = 5;
  r.autoDirection = 1;
  r.autoPrefix = 0;
  r.signDigits = 10;
  r.quantityText = "Длина";
  r.measure1Text = "";
  r.measure2Text = "фут";
  r.nullLevel1 = 1.0;
  r.nullLevel2 = 0.5;
  r.systemEnabled = {1, 0};
  r.quantityEnabled = {0, 1, 1};
  return r;
}

// SmallRecord("Вода"), byte by byte.
std::string SmallRecordBytes() {
  return B(
      {4,    0xC2, 0xEE, 0xE4, 0xE0,                                 // "Вода"
       3,    0,    0,    0,                                          // quantityIndex
       0xFF, 0xFF, 0xFF, 0xFF,                                       // measure1Index -1
       0x02, 0x01, 0,    0,                                          // measure2Index 258
       8,    0,    0,    0,    5,    0,    0,    0,                  // prefixes
       1,    0,    0,    0,    0,    0,    0,    0,    10, 0, 0, 0,  // autoDirection, autoPrefix, signDigits
       5,    0xC4, 0xEB, 0xE8, 0xED, 0xE0,                           // "Длина"
       0,                                                            // ""
       3,    0xF4, 0xF3, 0xF2,                                       // "фут"
       0,    0,    0,    0,    0,    0,    0xF0, 0x3F,               // 1.0
       0,    0,    0,    0,    0,    0,    0xE0, 0x3F,               // 0.5
       2,    0,    0,    0,    1,    0,    0,    0,    0,  0, 0, 0,  // systems
       3,    0,    0,    0,    0,    0,    0,    0,    1,  0, 0, 0, 1, 0, 0, 0});  // quantities
}

// A record whose name is 16-bit text "Ян" (marker FF FE FF, then 2 chars),
// as older writers produced; otherwise like SmallRecord with no flags.
std::string WideNameRecordBytes() {
  // Each character is a little-endian 16-bit unit, so 2F 04 is U+042F and 3D 04 is U+043D. The 2
  // counts characters, not bytes. The whole record comes to 8 + 32 + 6 + 16 + 8 = 70 bytes.
  std::string r = B({0xFF, 0xFE, 0xFF, 2, 0x2F, 0x04, 0x3D, 0x04});
  r += B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
  r += B({1, 'x', 1, 'y', 1, 'z'});
  r += B({0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
  r += B({0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});  // systemCount -2: none; quantityCount 0
  return r;
}

// Each test gets its own home with a csf folder but no Measure.csf in it, so a test must Put or
// create the file first. The folder holds nothing else, which is why CountEntries(Folder()) == 1
// proves that no lock or temporary file was left.
class ConfigurationsTest : public ::testing::Test {
 protected:
  // The fault hook is global and stays set until replaced. Clearing it here keeps it from leaking
  // into the next test when an ASSERT leaves a test early.
  void TearDown() override { test::SetWriteFaultHook({}); }
  fs::path Folder() const { return home_.root() / "csf"; }
  fs::path File() const { return Folder() / "Measure.csf"; }
  void SetUp() override { fs::create_directories(Folder()); }

  void Put(const std::string& bytes) { WriteBytes(File(), bytes); }
  // A listing failure is recorded but does not stop the test, and the names read so far are still
  // returned.
  std::vector<std::string> Names() {
    auto r = ListNames(File());
    EXPECT_TRUE(r.ok()) << r.status.message;
    return r.value;
  }

  PrivateHome home_;
};

TEST_F(ConfigurationsTest, RecordIsWrittenExactlyAsTheLayoutSaysAndReadsBackEqual) {
  Put(Header(0));
  ASSERT_TRUE(AppendRecord(File(), SmallRecord("Вода")));
  // The append has to do two things: add the record at the end and raise the count in the header
  // from 0 to 1.
  EXPECT_EQ(ReadBytes(File()), Header(1) + SmallRecordBytes());

  const auto back = ReadRecord(File(), 0);
  ASSERT_TRUE(back.ok()) << back.status.message;
  EXPECT_EQ(back.value, SmallRecord("Вода"));
}

// Each flag takes four bytes and each list has a four-byte count before it: 4 + 26 * 4 = 108 for
// systems and 4 + 22 * 4 = 92 for quantities, 200 together. The two size checks come first because
// both this sum and the indexes below depend on them.
TEST_F(ConfigurationsTest, BuiltInCatalogueFlagsTakeTwoHundredBytesAndRestore) {
  Catalogue catalogue = Catalogue::BuiltIn();
  ASSERT_EQ(catalogue.systems.size(), 26u);
  ASSERT_EQ(catalogue.quantities.size(), 22u);
  catalogue.switches.systems[3].enabled = false;
  // Index 21 is the last of the 22 quantities, so a list cut one short would be noticed.
  catalogue.switches.quantities[21].useable = false;
  ConfigurationRecord r = SmallRecord("A");
  CaptureCatalogueFlags(catalogue, r);
  const auto bytes = EncodeConfigurationRecord(r);
  ASSERT_TRUE(bytes);
  // With the numbers filled in this is 92 - 3 - 12 - 16 = 61, so the encoded record should be 261
  // bytes long.
  const std::size_t withoutFlags = SmallRecordBytes().size() - 3 /* name 4 vs 1 */ - (4 + 8) - (4 + 12);
  EXPECT_EQ(bytes->size(), withoutFlags + 200);

  // The flags travel from one catalogue through the record into another that never saw the change.
  // The neighbour at index 2 must stay enabled, which rules out a shift by one.
  Catalogue fresh = Catalogue::BuiltIn();
  ApplyCatalogueFlags(r, fresh);
  EXPECT_FALSE(fresh.switches.systems[3].enabled);
  EXPECT_TRUE(fresh.switches.systems[2].enabled);
  EXPECT_FALSE(fresh.switches.quantities[21].useable);
}

TEST_F(ConfigurationsTest, CatalogueNamesAreAllSavable) {
  // Every quantity and measure name can end up in a record's texts.
  const Catalogue catalogue = Catalogue::BuiltIn();
  for (const QuantityEntry& q : catalogue.quantities) {
    // One buffer collects the names of a quantity and its measures, but only the return value
    // matters: it is false when a name has a character that code page 1251 lacks, and such a name
    // could not be saved.
    std::string out;
    EXPECT_TRUE(AppendCountedString(out, q.name)) << q.name;
    for (const MeasureEntry& m : q.measures) EXPECT_TRUE(AppendCountedString(out, m.name)) << m.name;
  }
}

struct LengthCase {
  std::size_t length;
  std::string prefix;
};

// Lengths up to 254 take one byte, up to 65533 an FF and two bytes, and beyond that FF FF FF and
// four bytes. 65534 cannot use the middle form: it would be written FF FE FF, which is the marker
// for 16-bit text. The cases sit on both sides of each border; 70000 is 0x11170, hence 70 11 01
// 00.
TEST(CountedString, LengthPrefixForms) {
  const LengthCase cases[] = {
      {0, B({0})},
      {254, B({0xFE})},
      {255, B({0xFF, 0xFF, 0x00})},
      {65533, B({0xFF, 0xFD, 0xFF})},
      {65534, B({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {70000, B({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const LengthCase& c : cases) {
    const std::string text(c.length, '\xE6');  // "ж" in cp1251
    std::string out;
    AppendCountedBytes(out, text);
    // This must be an ASSERT, since the prefix is cut out of the buffer next and a wrong size
    // would make the later checks meaningless.
    ASSERT_EQ(out.size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(out.substr(0, c.prefix.size()), c.prefix) << c.length;

    // Reading back must use up the prefix and the text exactly. A reader that stopped early or
    // late would misplace every field that follows in a record.
    ByteReader reader(out);
    const auto back = reader.ReadCountedString();
    ASSERT_TRUE(back) << c.length;
    EXPECT_EQ(back->size(), 2 * c.length);  // "ж" is two bytes of UTF-8
    EXPECT_EQ(reader.remaining(), 0u);
  }
}

TEST(CountedString, ReadsSixteenBitText) {
  {
    // The 7 after the two characters belongs to whatever comes next. It has to be left over, which
    // shows that the count is taken as characters of two bytes each and no more is consumed.
    const std::string whole = B({0xFF, 0xFE, 0xFF, 2, 'a', 0, 0x16, 0x04, 7});
    ByteReader reader(whole);
    EXPECT_EQ(reader.ReadCountedString(), "aЖ");
    EXPECT_EQ(reader.remaining(), 1u);
  }
  // The 0xFF + 2-byte length inside the marker: 300 characters.
  std::string longWide = B({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01});
  // The length bytes 2C 01 are 0x012C = 300, so 600 bytes of text follow. Each character also
  // becomes two bytes of UTF-8, hence the 600 expected below.
  for (int i = 0; i < 300; ++i) longWide += B({0x16, 0x04});  // "Ж"
  ByteReader reader(longWide);
  const auto text = reader.ReadCountedString();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), 600u);
  EXPECT_EQ(text->substr(0, 2), "Ж");
  EXPECT_EQ(reader.remaining(), 0u);
}

TEST(CountedString, HugeOrOddLengthsFailWithoutReadingPastTheEnd) {
  const std::string cases[] = {
      B({5, 'a', 'b'}),                                                 // 5 announced, 2 there
      B({0xFF, 0x00, 0x01, 'a'}),                                       // 256 announced
      B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}),               // 4 GiB announced
      B({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),  // 4 G 16-bit characters
      B({0xFF, 0xFE, 0xFF, 1, 'a'}),                                    // odd: half a character
      B({0xFF, 0xFE}),                                                  // prefix cut short
      B({}),
  };
  for (const std::string& bytes : cases) {
    // The announced length has to be compared with the bytes that remain before anything is taken.
    // The empty input and the cut prefix check that the length bytes themselves are tested in the
    // same way.
    ByteReader reader(bytes);
    EXPECT_FALSE(reader.ReadCountedString());
  }
}

TEST_F(ConfigurationsTest, AppendingANewRecordRefusesATakenNameAndLeavesTheFile) {
  Put(Header(0));
  ASSERT_TRUE(AppendRecord(File(), SmallRecord("Вода")));
  const std::string before = ReadBytes(File());
  // It starts out false, so the true expected after the refused append can only have been set by
  // the call. The flag says that the names were compared, not that the name was free.
  bool nameChecked = false;
  EXPECT_EQ(AppendNewRecord(File(), SmallRecord("Вода"), nameChecked).fault, ConfigFault::NameTaken);
  EXPECT_TRUE(nameChecked);
  EXPECT_EQ(ReadBytes(File()), before);
  // Names are compared with case, so the same word with a small first letter counts as a new name.
  ASSERT_TRUE(AppendNewRecord(File(), SmallRecord("вода"), nameChecked));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Вода", "вода"}));
  EXPECT_EQ(CountEntries(Folder()), 1) << "no lock or temporary file left behind";
}

TEST_F(ConfigurationsTest, EmptyHeaderThenAppendAndRemoveKeepOrder) {
  Put(Header(0));
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(ReadHeader(File()).value.recordCount, 0);

  for (const char* name : {"A", "Б", "C"}) ASSERT_TRUE(AppendRecord(File(), SmallRecord(name)));
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Б", "C"}));
  EXPECT_EQ(ReadHeader(File()).value.recordCount, 3);
  EXPECT_TRUE(ContainsName(File(), "Б").value);
  EXPECT_FALSE(ContainsName(File(), "б").value);

  // Records are addressed by position, so after a removal each later one moves down by one: C,
  // appended at index 2, is read at index 1 below.
  ASSERT_TRUE(RemoveRecord(File(), 0));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Б", "C"}));
  EXPECT_EQ(ReadRecord(File(), 1).value, SmallRecord("C"));

  ASSERT_TRUE(AppendRecord(File(), SmallRecord("D")));
  // The list is Б, C, D at this point, so index 1 takes out C from the middle.
  ASSERT_TRUE(RemoveRecord(File(), 1));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Б", "D"}));
  ASSERT_TRUE(RemoveRecord(File(), 1));
  ASSERT_TRUE(RemoveRecord(File(), 0));
  // Removing the last record leaves the bare eight-byte header, the same bytes the test began
  // with, and not an empty file, which would count as damaged.
  EXPECT_EQ(ReadBytes(File()), Header(0));
  EXPECT_EQ(CountEntries(Folder()), 1) << "no temporary file left behind";
}

TEST_F(ConfigurationsTest, RemovalCopiesOtherRecordsByteForByte) {
  // The 16-bit name and the negative count would not survive a re-encoding.
  Put(Header(3) + WideNameRecordBytes() + SmallRecordBytes() + WideNameRecordBytes());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ян", "Вода", "Ян"}));
  // The middle record is the one removed, so records on both sides of the gap have to be copied,
  // one before it and one after.
  ASSERT_TRUE(RemoveRecord(File(), 1));
  EXPECT_EQ(ReadBytes(File()), Header(2) + WideNameRecordBytes() + WideNameRecordBytes());
}

TEST_F(ConfigurationsTest, RecordWithOtherCountsStillLeavesTheNextOneReadable) {
  ConfigurationRecord many = SmallRecord("many");
  // Forty systems take 4 + 40 * 4 = 164 bytes where SmallRecord has 12. The second record can be
  // found only if the reader skips by the count stored in the first one and not by a fixed size or
  // the catalogue's own count.
  many.systemEnabled.assign(40, 1);
  Put(Header(0));
  ASSERT_TRUE(AppendRecord(File(), many));
  ASSERT_TRUE(AppendRecord(File(), SmallRecord("next")));
  EXPECT_EQ(ReadRecord(File(), 0).value.systemEnabled.size(), 40u);
  EXPECT_EQ(ReadRecord(File(), 1).value, SmallRecord("next"));
}

TEST_F(ConfigurationsTest, ReadRecordIgnoresTheHeaderCount) {
  Put(B({1, 0, 0, 0, 1, 0, 0, 0}) + SmallRecordBytes() + WideNameRecordBytes());
  // Listing stops at the header's count of 1, while ReadRecord walks the bytes themselves and so
  // reaches the second record. Past the end of the bytes, or below zero, it answers NoSuchRecord.
  EXPECT_EQ(Names(), std::vector<std::string>{"Вода"});
  EXPECT_EQ(ReadRecord(File(), 1).value.configName, "Ян");
  EXPECT_EQ(ReadRecord(File(), 2).status.fault, ConfigFault::NoSuchRecord);
  EXPECT_EQ(ReadRecord(File(), -1).status.fault, ConfigFault::NoSuchRecord);
}

TEST_F(ConfigurationsTest, MissingAndEmptyFiles) {
  const auto missing = ListNames(File());
  EXPECT_EQ(missing.status.fault, ConfigFault::CannotOpen);
  // The message must name the file, as the fault alone does not tell the user which path failed.
  EXPECT_NE(missing.status.message.find(File().string()), std::string::npos);
  EXPECT_EQ(AppendRecord(File(), SmallRecord("A")).fault, ConfigFault::CannotOpen);
  EXPECT_FALSE(fs::exists(File())) << "no operation creates the file by itself";

  Put("");
  // A file of zero bytes is shorter than the header. It is reported as damaged, not taken for an
  // empty list, and an append does not fill in the missing header.
  EXPECT_EQ(ReadHeader(File()).status.fault, ConfigFault::Damaged);
  EXPECT_EQ(AppendRecord(File(), SmallRecord("A")).fault, ConfigFault::Damaged);
  EXPECT_EQ(ReadBytes(File()), "");

  EXPECT_EQ(ListNames(Folder()).status.fault, ConfigFault::CannotOpen) << "a folder is not a file";
}

TEST_F(ConfigurationsTest, FormatVersionOtherThanOne) {
  const std::string other = B({1, 0, 0, 0, 2, 0, 0, 0}) + SmallRecordBytes();
  Put(other);
  // Reading the header still succeeds for a version other than 1; it is the changes that are
  // refused, because records of another version may be laid out differently.
  EXPECT_EQ(ReadHeader(File()).value.formatVersion, 2);
  EXPECT_EQ(RemoveRecord(File(), 0).fault, ConfigFault::WrongFormatVersion);
  EXPECT_EQ(AppendRecord(File(), SmallRecord("A")).fault, ConfigFault::WrongFormatVersion);
  EXPECT_EQ(ReadBytes(File()), other);

  // Without records, an append makes it a file of ours.
  Put(B({0, 0, 0, 0, 7, 0, 0, 0}));
  // The old header says version 7 with no records. With nothing to misread, the append goes ahead
  // and writes the header anew with version 1.
  ASSERT_TRUE(AppendRecord(File(), SmallRecord("Вода")));
  EXPECT_EQ(ReadBytes(File()), Header(1) + SmallRecordBytes());
}

TEST_F(ConfigurationsTest, TextCodePageCannotHoldIsRefusedBeforeWriting) {
  Put(Header(0));
  // Both fields are plain strings, so a pointer to member lets one loop try the name, which is
  // written first, and a text from the middle of the record. Code page 1251 has no superscript
  // two.
  for (auto field : {&ConfigurationRecord::configName, &ConfigurationRecord::measure2Text}) {
    ConfigurationRecord r = SmallRecord("Вода");
    r.*field = "м²";
    const ConfigStatus s = AppendRecord(File(), r);
    EXPECT_EQ(s.fault, ConfigFault::TextNotEncodable);
    EXPECT_NE(s.message.find("1251"), std::string::npos);
  }
  EXPECT_EQ(ReadBytes(File()), Header(0));
}

// A file that is not whole, or not ours: every operation reports a file
// error and leaves the file as it was.
TEST_F(ConfigurationsTest, DamagedFilesAreReportedAndLeftUntouched) {
  // Cutting SmallRecordBytes at 64 removes the two flag lists (92 - 12 - 16), so the four bytes
  // added there are read as the count of systems, 2147483647. The text file starts with "%PDF",
  // which read as a record count gives 1178882085.
  const std::string cases[] = {
      B({0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}) + SmallRecordBytes(),                // recordCount -1
      B({0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}) + SmallRecordBytes(),                // recordCount huge
      Header(1) + SmallRecordBytes().substr(0, 64) + B({0xFF, 0xFF, 0xFF, 0x7F}),  // systemCount huge
      Header(1) + B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),                   // name 4 GiB long
      Header(2) + SmallRecordBytes(),                                              // record missing
      std::string("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n"),  // not ours
  };
  for (const std::string& bytes : cases) {
    Put(bytes);
    EXPECT_FALSE(ListNames(File()).ok());
    // A name that is in none of the files forces the search to go on to the damage; an early match
    // could end it with success.
    EXPECT_FALSE(ContainsName(File(), "zzz").ok());
    // Index 1 is used because some of these files do hold one whole record at index 0, and
    // ReadRecord does not look at the header's count.
    EXPECT_FALSE(ReadRecord(File(), 1).ok());
    const ConfigStatus appended = AppendRecord(File(), SmallRecord("A"));
    EXPECT_FALSE(appended.ok());
    EXPECT_FALSE(appended.message.empty());
    EXPECT_FALSE(RemoveRecord(File(), 0).ok());
    EXPECT_EQ(ReadBytes(File()), bytes);
    EXPECT_EQ(CountEntries(Folder()), 1);
  }
}

TEST_F(ConfigurationsTest, BytesAfterTheLastRecordAreReadPastButNeverRewritten) {
  // Reading stops after the counted records and never meets the tail. A change needs the last
  // record to end exactly at the end of the file, since otherwise the unknown bytes would have to
  // be dropped or end up in the middle of the records.
  const std::string bytes = Header(1) + SmallRecordBytes() + "tail";
  Put(bytes);
  EXPECT_EQ(Names(), std::vector<std::string>{"Вода"});
  EXPECT_EQ(AppendRecord(File(), SmallRecord("A")).fault, ConfigFault::Damaged);
  EXPECT_EQ(RemoveRecord(File(), 0).fault, ConfigFault::Damaged);
  EXPECT_EQ(ReadBytes(File()), bytes);
}

TEST_F(ConfigurationsTest, ListingKeepsTheNamesBeforeTheDamage) {
  Put(Header(3) + SmallRecordBytes() + WideNameRecordBytes());
  // The header promises three records and two are there. The result then carries both a fault and
  // the names found before it, so a caller must check the status and not just whether the list is
  // empty.
  const auto r = ListNames(File());
  EXPECT_EQ(r.status.fault, ConfigFault::Damaged);
  EXPECT_EQ(r.value, (std::vector<std::string>{"Вода", "Ян"}));
}

TEST_F(ConfigurationsTest, TruncatedAtEveryOffset) {
  // The parts are 8 + 92 + 70 + 92 = 262 bytes. The third record ends at the very last byte, so
  // every cut from 0 to 261 damages at least that one.
  const std::string whole = Header(3) + SmallRecordBytes() + WideNameRecordBytes() + SmallRecordBytes();
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const std::string bytes = whole.substr(0, cut);
    Put(bytes);
    // The header needs only its own eight bytes, so it is readable from cut 8 on even when no
    // record is.
    EXPECT_EQ(ReadHeader(File()).ok(), cut >= 8);
    EXPECT_FALSE(ListNames(File()).ok());
    EXPECT_FALSE(ContainsName(File(), "absent").ok());
    EXPECT_FALSE(ReadRecord(File(), 2).ok());
    EXPECT_FALSE(AppendRecord(File(), SmallRecord("A")).ok());
    // From cut 100 on the first record is whole, yet removing it must still fail: a change
    // rewrites the file and so has to check all the records, not just the one it is asked about.
    EXPECT_FALSE(RemoveRecord(File(), 0).ok());
    EXPECT_FALSE(RemoveRecord(File(), 2).ok());
    ASSERT_EQ(ReadBytes(File()), bytes);
    ASSERT_EQ(CountEntries(Folder()), 1);
  }
  // The uncut file must pass, or the failures above could have another cause than the cut.
  Put(whole);
  EXPECT_TRUE(ListNames(File()).ok());
  EXPECT_TRUE(ReadRecord(File(), 2).ok());
}

TEST_F(ConfigurationsTest, CorruptedBytesNeverCrashAndFailedChangesChangeNothing) {
  const std::string whole = Header(3) + SmallRecordBytes() + WideNameRecordBytes() + SmallRecordBytes();
  std::mt19937 random(12345);  // fixed seed: the same files every run
  for (int round = 0; round < 400; ++round) {
    std::string bytes = whole;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i) {
      // A new value may equal the old one, so a round can leave the file intact. That is why the
      // changes below may succeed and only a failed one is checked.
      bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
    }
    Put(bytes);
    (void)ListNames(File());
    (void)ContainsName(File(), "Вода");
    (void)ReadRecord(File(), static_cast<int>(random() % 4));
    if (!AppendRecord(File(), SmallRecord("A")).ok()) {
      ASSERT_EQ(ReadBytes(File()), bytes);
    }
    // The append above may have succeeded and altered the file, so the removal needs the same
    // damaged bytes put back first.
    Put(bytes);
    if (!RemoveRecord(File(), static_cast<int>(random() % 3)).ok()) {
      ASSERT_EQ(ReadBytes(File()), bytes);
    }
    ASSERT_EQ(CountEntries(Folder()), 1);
  }
}

TEST_F(ConfigurationsTest, FailureAtAnyStepOfAChangeLeavesTheOldFile) {
  const std::string before = Header(2) + SmallRecordBytes() + WideNameRecordBytes();
  struct Fault {
    test::WriteStep step;
    std::uint64_t afterBytes;
  };
  // The steps are listed in the order a change takes them. For Write the number is how much must
  // already be written: nothing, the eight-byte header, or 40 bytes, which is a point inside the
  // first record. The other steps use 0, so they fail whatever has been written.
  const Fault faults[] = {{test::WriteStep::CreateTemp, 0}, {test::WriteStep::Write, 0},
                          {test::WriteStep::Write, 8},      {test::WriteStep::Write, 40},
                          {test::WriteStep::Sync, 0},       {test::WriteStep::Rename, 0}};
  for (const Fault& f : faults) {
    Put(before);
    // Fail the chosen step once the temporary file holds afterBytes.
    test::SetWriteFaultHook([f](test::WriteStep step, std::uint64_t written) {
      return step == f.step && written >= f.afterBytes;
    });
    const ConfigStatus appended = AppendRecord(File(), SmallRecord("A"));
    EXPECT_EQ(appended.fault, ConfigFault::CannotWrite);
    EXPECT_NE(appended.message.find(File().string()), std::string::npos);
    // The hook is still set, so the removal fails at the same step as the append did.
    EXPECT_EQ(RemoveRecord(File(), 0).fault, ConfigFault::CannotWrite);
    test::SetWriteFaultHook({});
    EXPECT_EQ(ReadBytes(File()), before);
    EXPECT_EQ(CountEntries(Folder()), 1) << "temporary file removed";
  }
}

TEST_F(ConfigurationsTest, RealShortWriteLeavesTheOldFile) {
  // A file size limit makes the kernel refuse the write midway, root or not.
  const std::string before = Header(2) + SmallRecordBytes() + SmallRecordBytes();
  Put(before);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. When it is ignored,
  // the write returns an error that the code under test can handle.
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = old;
  // The old file has 8 + 92 + 92 = 192 bytes and the new one would need 281, so a limit of 212
  // falls inside the new copy. Only the soft limit is lowered, because an unprivileged process
  // could not raise the hard one again.
  tight.rlim_cur = before.size() + 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  const ConfigStatus appended = AppendRecord(File(), SmallRecord("A"));
  ::setrlimit(RLIMIT_FSIZE, &old);
  // The handler comes back only after the limit is lifted, so no write in between can end the test
  // run.
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(appended.fault, ConfigFault::CannotWrite);
  EXPECT_EQ(ReadBytes(File()), before);
  EXPECT_EQ(CountEntries(Folder()), 1);
}

TEST_F(ConfigurationsTest, PathUnderARegularFile) {
  Put(Header(0));
  const fs::path inside = File() / "Measure.csf";
  // The same bad path gives two faults: an append needs an existing file to open, while creation
  // tries to make one and cannot.
  EXPECT_EQ(AppendRecord(inside, SmallRecord("A")).fault, ConfigFault::CannotOpen);
  EXPECT_EQ(CreateEmptyConfigurations(inside).fault, ConfigFault::CannotWrite);
  EXPECT_EQ(ReadBytes(File()), Header(0));
}

TEST_F(ConfigurationsTest, CreateEmptyMakesTheHeaderAndNeverReplaces) {
  // Neither of the two folders exists yet, so creation has to make the whole chain as well as the
  // file.
  const fs::path file = Folder() / "new" / "deeper" / "Measure.csf";
  ASSERT_TRUE(CreateEmptyConfigurations(file));
  EXPECT_EQ(ReadBytes(file), Header(0));
  ASSERT_TRUE(AppendRecord(file, SmallRecord("A")));
  // The file holds a record by now, and creating it again must refuse instead of resetting it to
  // an empty header.
  EXPECT_EQ(CreateEmptyConfigurations(file).fault, ConfigFault::AlreadyExists);
  EXPECT_EQ(ListNames(file).value, std::vector<std::string>{"A"});
}

TEST_F(ConfigurationsTest, ChangesKeepTheFilesPermissions) {
  Put(Header(0));
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A change puts a new file in place of the old one by rename, so the permissions would be those
  // of the temporary file unless they were carried over.
  ASSERT_TRUE(AppendRecord(File(), SmallRecord("A")));
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ConfigurationsTest, TwoProcessesAppendingAtOnceLoseNoRecord) {
  constexpr int kProcesses = 2;
  constexpr int kAppends = 200;
  Put(Header(0));
  // The pipe serves as a starting gate and carries no data.
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Both begin together, when the pipe closes.
      ::close(start[1]);
      char c;
      // The read returns 0 only when every write end is closed, so each child closes its own copy
      // first; otherwise it would wait on itself forever. The parent closes the last one after
      // both forks.
      while (::read(start[0], &c, 1) > 0) {
      }
      // A failed check inside a child would not reach the parent's test result, so failures are
      // counted and passed on as the exit status. The child leaves by _exit, which skips
      // destructors, so the fixture's home is left to the parent.
      int failed = 0;
      for (int i = 0; i < kAppends; ++i)
        if (!AppendRecord(File(), SmallRecord(std::to_string(p) + "-" + std::to_string(i)))) ++failed;
      ::_exit(failed == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an append said it failed";
  }
  const std::vector<std::string> names = Names();
  // If both processes read the same old file and then replaced it, one record would vanish and the
  // total would fall below 400. The set below also catches a record that was written twice.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kProcesses * kAppends));
  const std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kProcesses * kAppends));
  // Each process's records in the order it appended them.
  for (int p = 0; p < kProcesses; ++p) {
    // For process 1 the names must run 1-0, 1-1 and so on to 1-199, with records of the other
    // process allowed in between. Searching backwards from position 0 matches only at the start of
    // the name.
    int next = 0;
    for (const std::string& n : names)
      if (n.rfind(std::to_string(p) + "-", 0) == 0) {
        EXPECT_EQ(n, std::to_string(p) + "-" + std::to_string(next++));
      }
  }
  EXPECT_EQ(CountEntries(Folder()), 1) << "no lock or temporary file is left beside the file";
}

TEST(FileLockTest, SecondHolderWaitsAndTheSameProcessMayTakeItAgain) {
  PrivateHome home;
  const fs::path file = home.root() / "f";
  {
    const FileLock first(file);
    ASSERT_TRUE(first.held());
    // Taking the lock twice in one process must not block, so the second try succeeds even with 0
    // given as the wait.
    const FileLock again(file, 0);
    EXPECT_TRUE(again.held()) << "held by this process already";
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child inherits a copy of the parent's memory, the held lock objects included, and still
    // must not count as the holder. It exits with 0 when the lock was refused, and _exit keeps it
    // from running the destructors of the parent's locks.
    if (pid == 0) ::_exit(FileLock(file, 200).held() ? 1 : 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process got a held lock";
  }
  EXPECT_FALSE(fs::exists(home.root() / "f.lock")) << "the lock file goes with the lock";
  // The lock's folder is not created on demand. The failure shows only in held(), so a caller has
  // to ask.
  EXPECT_FALSE(FileLock(home.root() / "no folder" / "f", 0).held());
}

TEST(ConfigurationsPath, DefaultFollowsXdgDataHome) {
  PrivateHome home;
  EXPECT_EQ(DefaultConfigurationsPath(), home.data() / "Tarvel" / "Measure.csf");
  ::unsetenv("XDG_DATA_HOME");
  // Without the variable the path falls back to .local/share under the home folder.
  EXPECT_EQ(DefaultConfigurationsPath(),
            home.root() / "home" / ".local" / "share" / "Tarvel" / "Measure.csf");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // A relative value is treated as if the variable were unset; otherwise the file's place would
  // depend on the current folder.
  EXPECT_EQ(DefaultConfigurationsPath(),
            home.root() / "home" / ".local" / "share" / "Tarvel" / "Measure.csf");
}

}  // namespace
}  // namespace measure
