// SPDX-License-Identifier: GPL-3.0-or-later
// The configurations file "Measure.csf": named snapshots of the converter's
// working state, in the order they were saved.
//
// Layout, little-endian, no padding:
//   header   int32 recordCount, int32 formatVersion (always written as 1)
//   records  back to back, each as ConfigurationRecord lists its fields
//
// Texts are CountedStrings in code page 1251 (see cp1251.h); inside the
// program they are UTF-8. Every operation opens the file, works front to back
// and closes it. A change (AppendRecord, RemoveRecord) writes the complete new
// file beside the old one and renames it over, so a failure at any step leaves
// the old file byte for byte as it was. A change reads and replaces the file
// under its FileLock (atomic_file.h), so that changes of two copies at once
// both arrive; a caller may hold that lock across several operations.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace measure {

inline constexpr std::int32_t kConfigurationsFormatVersion = 1;
inline constexpr const char* kConfigurationsFileName = "Measure.csf";

struct ConfigurationRecord {
  std::string configName;
  std::int32_t quantityIndex = 0;   // position in the quantity list
  std::int32_t measure1Index = -1;  // upper measure list, -1 none
  std::int32_t measure2Index = -1;  // lower measure list, -1 none
  std::int32_t prefix1 = kNoPrefix;
  std::int32_t prefix2 = kNoPrefix;
  std::int32_t autoDirection = 1;  // 0 or 1
  std::int32_t autoPrefix = 1;     // 0 or 1
  std::int32_t signDigits = 10;
  std::string quantityText;  // what the lists showed, to check the positions
  std::string measure1Text;
  std::string measure2Text;
  double nullLevel1 = 1.0;
  double nullLevel2 = 1.0;
  std::vector<std::int32_t> systemEnabled;    // one flag per system, catalogue order
  std::vector<std::int32_t> quantityEnabled;  // one flag per quantity, catalogue order

  bool operator==(const ConfigurationRecord&) const = default;
};

// Fills systemEnabled and quantityEnabled from the catalogue's switches.
void CaptureCatalogueFlags(const Catalogue& catalogue, ConfigurationRecord& record);
// Gives the systems and quantities the stored switches, as many as both the
// record and the catalogue have; the others keep theirs.
void ApplyCatalogueFlags(const ConfigurationRecord& record, Catalogue& catalogue);

struct ConfigurationsHeader {
  std::int32_t recordCount = 0;
  std::int32_t formatVersion = kConfigurationsFormatVersion;
};

enum class ConfigFault {
  None,
  CannotOpen,          // missing, or not readable
  CannotRead,          // an input/output error while reading
  Damaged,             // truncated, counts that do not fit, or not a configurations file
  CannotWrite,         // the new file could not be written or put in place
  TextNotEncodable,    // a text of the record has a character code page 1251 lacks
  WrongFormatVersion,  // a file of another format version: left alone
  NoSuchRecord,        // the record number is not in the file
  AlreadyExists,       // CreateEmptyConfigurations on an existing path
  NameTaken,           // AppendNewRecord: a record of that name is there already
};

// The outcome of an operation; message is the Russian text for the error box
// (caption "Ошибка"), empty when all went well.
struct ConfigStatus {
  ConfigFault fault = ConfigFault::None;
  std::string message;

  bool ok() const { return fault == ConfigFault::None; }
  explicit operator bool() const { return ok(); }
};

// A value with its status. On a fault, value holds what was read before it
// (ListNames: the names of the records before the damaged one).
template <typename T>
struct ConfigResult {
  ConfigStatus status;
  T value{};

  bool ok() const { return status.ok(); }
  explicit operator bool() const { return ok(); }
};

// The header, as stored (no check of its values).
ConfigResult<ConfigurationsHeader> ReadHeader(const std::filesystem::path& file);
// The names of the recordCount records, in file order; the format version is
// not checked (callers decide). A negative recordCount is a damaged file.
ConfigResult<std::vector<std::string>> ListNames(const std::filesystem::path& file);
// Record k (from 0), read through records 0 to k; recordCount is not consulted.
ConfigResult<ConfigurationRecord> ReadRecord(const std::filesystem::path& file, int k);
// Whether one of the recordCount records is named exactly name.
ConfigResult<bool> ContainsName(const std::filesystem::path& file, std::string_view name);

// Adds the record at the end; the header counts it. The existing file must be
// whole: recordCount records and nothing after them, format version 1 (or no
// records). Nothing is written when a text cannot be held in code page 1251.
ConfigStatus AppendRecord(const std::filesystem::path& file, const ConfigurationRecord& record);
// AppendRecord unless one of the records is named exactly as this one
// (NameTaken): one read, checked and replaced under the lock, so that a record
// another copy saved meanwhile under the same name is never doubled. Faults
// come in the order a save reports them: another format version, the name,
// then damage after the named record; nameChecked says whether the names
// could all be read (a fault after that lies in what is added or written).
ConfigStatus AppendNewRecord(const std::filesystem::path& file, const ConfigurationRecord& record,
                             bool& nameChecked);
// Removes record k; the others keep their order and their bytes. A file of
// another format version is left alone (WrongFormatVersion).
ConfigStatus RemoveRecord(const std::filesystem::path& file, int k);
// Creates a file holding only the header (0, 1), with its folder when absent.
// Never replaces an existing file.
ConfigStatus CreateEmptyConfigurations(const std::filesystem::path& file);

// $XDG_DATA_HOME/Tarvel/Measure.csf, else ~/.local/share/Tarvel/Measure.csf.
std::filesystem::path DefaultConfigurationsPath();

// --- CountedString: a length prefix, then the cp1251 bytes, no terminator ---
//   length < 255:           1 byte
//   255 to 65533:           0xFF, 2 bytes
//   65534 and more:         0xFF, 0xFF 0xFF, 4 bytes
// A reader also takes 0xFF 0xFE 0xFF (16-bit text): a second prefix of the
// same scheme counting 16-bit characters, then UTF-16LE.

// Appends the counted form of cp1251 bytes.
void AppendCountedBytes(std::string& out, std::string_view cp1251);
// Appends a UTF-8 text in its counted cp1251 form; false (and nothing
// appended) when code page 1251 cannot hold it.
bool AppendCountedString(std::string& out, std::string_view utf8);

// A bounded reader over bytes in memory: no read goes past the end, and a
// length is checked against what remains before anything is allocated.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

  std::optional<std::int32_t> ReadInt32();
  std::optional<double> ReadDouble();
  // A CountedString, as UTF-8.
  std::optional<std::string> ReadCountedString();

 private:
  std::optional<std::uint64_t> ReadLengthPrefix(bool& wide);
  std::optional<std::string_view> Take(std::uint64_t n);

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// One record at the reader's position; nothing when the bytes end early or a
// count does not fit in what remains.
std::optional<ConfigurationRecord> ReadConfigurationRecord(ByteReader& reader);
// The record's bytes; nothing when a text cannot be held in cp1251.
std::optional<std::string> EncodeConfigurationRecord(const ConfigurationRecord& record);

}  // namespace measure
