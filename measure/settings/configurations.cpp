// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/configurations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "settings/atomic_file.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace measure {
namespace {

namespace fs = std::filesystem;

// The number helpers below shift bytes in and out of an integer, so a little-endian and a
// big-endian host write the same file; a host of mixed byte order is turned away at build time.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// The whole file is read at once; far beyond any real configurations file
// (a record is a few hundred bytes), and it keeps a stray large file at the
// path from being loaded into memory.
constexpr std::uint64_t kMaxFileSize = 64u << 20;

// The leading newline puts the path on a line of its own under the sentence it is added to.
std::string Shown(const fs::path& file) { return "\n" + file.string(); }

// The one place where a fault becomes the text the user sees. The switch names each fault and has
// no default, so a compiler that warns about unhandled enumerators points here when ConfigFault
// grows.
ConfigStatus Fail(ConfigFault fault, const fs::path& file) {
  ConfigStatus s;
  s.fault = fault;
  switch (fault) {
    case ConfigFault::None:
      break;
    case ConfigFault::CannotOpen:
      s.message = "Не удаётся открыть файл конфигураций" + Shown(file);
      break;
    case ConfigFault::CannotRead:
      s.message = "Ошибка чтения файла конфигураций" + Shown(file);
      break;
    case ConfigFault::Damaged:
      s.message = "Файл конфигураций повреждён или не является файлом конфигураций" + Shown(file);
      break;
    case ConfigFault::CannotWrite:
      s.message = "Не удаётся записать файл конфигураций" + Shown(file) + "\nФайл оставлен без изменений.";
      break;
    // No path here: the trouble lies in the record's texts, not in the file. NotEncodable puts a
    // narrower message in place of this one when the name itself is the cause.
    case ConfigFault::TextNotEncodable:
      s.message =
          "Конфигурация содержит символы, которые нельзя сохранить в файле конфигураций "
          "(кодовая страница 1251).";
      break;
    case ConfigFault::WrongFormatVersion:
      s.message = "Неверная версия файла";
      break;
    case ConfigFault::NoSuchRecord:
      s.message = "Конфигурация не найдена в файле" + Shown(file);
      break;
    case ConfigFault::AlreadyExists:
      s.message = "Файл уже существует" + Shown(file);
      break;
    case ConfigFault::NameTaken:
      s.message = "Конфигурация с таким именем уже существует";
      break;
  }
  return s;
}

// The value is given only where something was read before the fault, as ListNames does with its
// names; otherwise the caller gets a default-made T beside the fault.
template <typename T>
ConfigResult<T> FailWith(ConfigFault fault, const fs::path& file, T value = T{}) {
  return ConfigResult<T>{Fail(fault, file), std::move(value)};
}

// Opens a regular file for reading without blocking on a FIFO or the like.
int OpenForReading(const fs::path& file, ConfigFault& fault, std::uint64_t& size) {
  // Opening a FIFO that has no writer would wait without O_NONBLOCK. O_CLOEXEC keeps the
  // descriptor out of programs started meanwhile.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    fault = ConfigFault::CannotOpen;
    return -1;
  }
  struct stat st {};
  // Asked of the open descriptor rather than the path, so the file checked is the file read even
  // if the path is replaced in between. A folder can be opened for reading too and is turned away
  // here.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fault = ConfigFault::CannotOpen;
    return -1;
  }
  size = static_cast<std::uint64_t>(st.st_size);
  fault = ConfigFault::None;
  return fd;
}

// Reads up to limit bytes from the start of the file. A file larger than
// limit gives only its first limit bytes (a caller that needs it whole checks
// the size it is given).
ConfigFault ReadFile(const fs::path& file, std::uint64_t limit, std::string& bytes, std::uint64_t& fileSize) {
  ConfigFault fault = ConfigFault::None;
  const int fd = OpenForReading(file, fault, fileSize);
  if (fd < 0) return fault;
  bytes.clear();
  // The size at opening bounds the read: with limit 8 a file of 5 bytes gives 5 and a file of 5000
  // gives 8. Bytes added to the file after that are not seen.
  bytes.resize(static_cast<std::size_t>(std::min(fileSize, limit)));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    // One read may return less than asked, hence the loop. EINTR means a signal came first, and
    // EAGAIN is possible because the descriptor was opened non-blocking; neither is an error of
    // the file.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) {
      ::close(fd);
      return ConfigFault::CannotRead;
    }
    if (n == 0) break;  // shrank while being read: what is there is what counts
    done += static_cast<std::size_t>(n);
  }
  // Drops the zero bytes that resize put in and no read filled; left in, they would be parsed as
  // lengths and numbers of the file.
  bytes.resize(done);
  ::close(fd);
  return ConfigFault::None;
}

// The whole file, or a fault.
ConfigFault ReadWholeFile(const fs::path& file, std::string& bytes) {
  std::uint64_t size = 0;
  // Asks for one byte more than is allowed, so that too large a file shows by its length: 67108864
  // bytes pass, while a larger file yields 67108865 and is reported as damaged.
  const ConfigFault fault = ReadFile(file, kMaxFileSize + 1, bytes, size);
  if (fault != ConfigFault::None) return fault;
  if (bytes.size() > kMaxFileSize) return ConfigFault::Damaged;
  return ConfigFault::None;
}

void AppendInt32(std::string& out, std::int32_t v) {
  // Shifting the unsigned form gives the two's complement bytes: 10 becomes 0A 00 00 00 and -1
  // becomes FF FF FF FF.
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFFu);
}

void AppendDouble(std::string& out, double v) {
  // The bit pattern is written, not a rounded text, so a value comes back exactly. 1.0 is
  // 0x3FF0000000000000 and is written as six 00 bytes, then F0 3F.
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFFu);
}

std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t v = 0;
  // Runs from the last byte, the highest, to the first: 2C 01 gives 0x01, then 0x012C, which is
  // 300. The unsigned char cast keeps bytes above 0x7F from spreading their sign bit. Holds up to
  // eight bytes.
  for (std::size_t i = bytes.size(); i-- > 0;) v = (v << 8) | static_cast<unsigned char>(bytes[i]);
  return v;
}

// Leaves header as it was unless both numbers are there. The values are not judged here, so a
// caller that counts by recordCount has to refuse a negative one itself.
bool ReadHeaderFrom(ByteReader& reader, ConfigurationsHeader& header) {
  const auto count = reader.ReadInt32();
  const auto version = reader.ReadInt32();
  if (!count || !version) return false;
  header.recordCount = *count;
  header.formatVersion = *version;
  return true;
}

// Skims one record for its extent; the caller copies the bytes as they are.
bool SkipRecord(ByteReader& reader) { return ReadConfigurationRecord(reader).has_value(); }

// The file parsed into its header and the byte extents of its records.
struct Layout {
  ConfigurationsHeader header;
  // Offsets into the very string that was parsed; they mean nothing once that string is changed,
  // so it goes along unchanged to Replace.
  std::vector<std::pair<std::size_t, std::size_t>> records;  // begin, end
};

// Reads a file that a change is about to rewrite: it must be whole, so that
// nothing in it is lost or misplaced by the rewrite.
ConfigStatus LayoutForChange(const fs::path& file, const std::string& bytes, Layout& layout) {
  ByteReader reader(bytes);
  if (!ReadHeaderFrom(reader, layout.header)) return Fail(ConfigFault::Damaged, file);
  if (layout.header.recordCount < 0) return Fail(ConfigFault::Damaged, file);
  // A file without records has nothing laid out in the other version, so it passes; AppendTo then
  // writes the current version number into it. RemoveRecord checks the version again for this
  // case.
  if (layout.header.recordCount > 0 && layout.header.formatVersion != kConfigurationsFormatVersion) {
    return Fail(ConfigFault::WrongFormatVersion, file);
  }
  // Records carry no size of their own, so each is decoded to find where the next begins. A count
  // too large for the file ends at the first record that the bytes cannot fill.
  for (std::int32_t i = 0; i < layout.header.recordCount; ++i) {
    const std::size_t begin = reader.position();
    if (!SkipRecord(reader)) return Fail(ConfigFault::Damaged, file);
    layout.records.emplace_back(begin, reader.position());
  }
  // Replace writes only the listed extents, so bytes after the last counted record would vanish
  // without a word.
  if (reader.remaining() != 0) return Fail(ConfigFault::Damaged, file);
  return {};
}

// Callers construct their FileLock before this and keep it until Replace is done; read earlier,
// the bytes could lack a record another copy has just added.
ConfigStatus ReadForChange(const fs::path& file, std::string& bytes, Layout& layout) {
  if (const ConfigFault f = ReadWholeFile(file, bytes); f != ConfigFault::None) return Fail(f, file);
  return LayoutForChange(file, bytes, layout);
}

// Builds the new file from header, kept extents and appended bytes, in that order. Kept records
// are copied as they were read, not decoded and encoded again, so a 16-bit text in one of them
// keeps its form. The header passed in must already count what is kept plus what is appended.
ConfigStatus Replace(const fs::path& file, std::string_view header, const std::string& bytes,
                     const std::vector<std::pair<std::size_t, std::size_t>>& keep,
                     std::string_view appended) {
  AtomicFileWriter writer(file);
  writer.Write(header);
  for (const auto& [begin, end] : keep) writer.Write(std::string_view(bytes).substr(begin, end - begin));
  writer.Write(appended);
  if (!writer.Commit()) return Fail(ConfigFault::CannotWrite, file);
  return {};
}

// Whether one of the header's records is named name, scanning bytes up to the
// first match (damage after it does not count, as for ContainsName).
ConfigResult<bool> ContainsNameIn(const fs::path& file, const std::string& bytes, std::string_view name) {
  ByteReader reader(bytes);
  ConfigurationsHeader header;
  // A negative count would run the loop zero times and answer that the name is free, so it is
  // refused first.
  if (!ReadHeaderFrom(reader, header) || header.recordCount < 0)
    return FailWith<bool>(ConfigFault::Damaged, file);
  for (std::int32_t i = 0; i < header.recordCount; ++i) {
    std::optional<ConfigurationRecord> r = ReadConfigurationRecord(reader);
    if (!r) return FailWith<bool>(ConfigFault::Damaged, file);
    // Both sides are UTF-8 and are compared byte by byte: names that differ only in case or in a
    // trailing space are different names.
    if (r->configName == name) return {{}, true};
  }
  return {{}, false};
}

// The texts of a record the file cannot hold, said for the name when it is the name.
ConfigStatus NotEncodable(const fs::path& file, const ConfigurationRecord& record) {
  // Encoding reports only that some text failed, so the name is tried again by itself. If it
  // converts, the general message from Fail stays, since one of the other texts is at fault.
  ConfigStatus s = Fail(ConfigFault::TextNotEncodable, file);
  if (!Utf8ToCp1251(record.configName)) {
    s.message =
        "Имя конфигурации содержит символы, которые нельзя сохранить в файле конфигураций "
        "(кодовая страница 1251).";
  }
  return s;
}

// Puts the record after those of layout, with the header counting it.
ConfigStatus AppendTo(const fs::path& file, const std::string& bytes, const Layout& layout,
                      std::string_view encoded) {
  // One more would overflow the 32-bit count in the header.
  if (layout.header.recordCount == INT32_MAX) return Fail(ConfigFault::Damaged, file);
  std::string header;
  AppendInt32(header, layout.header.recordCount + 1);
  AppendInt32(header, kConfigurationsFormatVersion);
  return Replace(file, header, bytes, layout.records, encoded);
}

}  // namespace

// --- Catalogue switches -----------------------------------------------------

void CaptureCatalogueFlags(const Catalogue& catalogue, ConfigurationRecord& record) {
  // Cleared first, so a record used before does not keep old flags in front of the new ones. A
  // flag carries no name: its position in the list is the only tie to its system or quantity.
  record.systemEnabled.clear();
  for (const SystemEntry& s : catalogue.systems)
    record.systemEnabled.push_back(catalogue.Of(s).enabled ? 1 : 0);
  record.quantityEnabled.clear();
  for (const QuantityEntry& q : catalogue.quantities)
    record.quantityEnabled.push_back(catalogue.Of(q).useable ? 1 : 0);
}

void ApplyCatalogueFlags(const ConfigurationRecord& record, Catalogue& catalogue) {
  // Stops at the shorter list: three flags for five systems set the first three and leave the last
  // two alone. Any value other than 0 switches on.
  for (std::size_t i = 0; i < record.systemEnabled.size() && i < catalogue.systems.size(); ++i) {
    catalogue.Of(catalogue.systems[i]).enabled = record.systemEnabled[i] != 0;
  }
  for (std::size_t i = 0; i < record.quantityEnabled.size() && i < catalogue.quantities.size(); ++i) {
    catalogue.Of(catalogue.quantities[i]).useable = record.quantityEnabled[i] != 0;
  }
}

// --- CountedString ------------------------------------------------------------

void AppendCountedBytes(std::string& out, std::string_view cp1251) {
  const std::size_t n = cp1251.size();
  // 254 is written as FE, 255 as FF FF 00, 300 as FF 2C 01. The two-byte form stops short of
  // 0xFFFE because ReadLengthPrefix takes that word for the 16-bit text marker, and 0xFFFF for the
  // sign that four bytes follow; 65534 therefore becomes FF FF FF FE FF 00 00.
  if (n < 0xFF) {
    out += static_cast<char>(n);
  } else if (n < 0xFFFE) {
    out += '\xFF';
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>((n >> 8) & 0xFF);
  } else {
    out += "\xFF\xFF\xFF";
    AppendInt32(out, static_cast<std::int32_t>(static_cast<std::uint32_t>(n)));
  }
  out += cp1251;
}

// Converts the whole text before touching out, so a failure leaves no prefix without its text
// behind.
bool AppendCountedString(std::string& out, std::string_view utf8) {
  const std::optional<std::string> bytes = Utf8ToCp1251(utf8);
  if (!bytes) return false;
  AppendCountedBytes(out, *bytes);
  return true;
}

// The only place that moves the position. The comparison is made in 64 bits before n is narrowed,
// and a refused request consumes nothing. The view points into the reader's bytes, so it lives no
// longer than they do.
std::optional<std::string_view> ByteReader::Take(std::uint64_t n) {
  if (n > remaining()) return std::nullopt;
  const std::string_view part = bytes_.substr(pos_, static_cast<std::size_t>(n));
  pos_ += static_cast<std::size_t>(n);
  return part;
}

std::optional<std::int32_t> ByteReader::ReadInt32() {
  const auto b = Take(4);
  if (!b) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(*b)));
}

std::optional<double> ByteReader::ReadDouble() {
  const auto b = Take(8);
  if (!b) return std::nullopt;
  return std::bit_cast<double>(LittleEndian(*b));
}

// Returns the length in characters: bytes of cp1251, or 16-bit units when wide is set. The caller
// passes wide as false.
std::optional<std::uint64_t> ByteReader::ReadLengthPrefix(bool& wide) {
  const auto b = Take(1);
  if (!b) return std::nullopt;
  if (static_cast<unsigned char>((*b)[0]) < 0xFF) return static_cast<unsigned char>((*b)[0]);
  auto w = Take(2);
  if (!w) return std::nullopt;
  std::uint64_t word = LittleEndian(*w);
  // FF FE FF 03 reads as 0xFFFE, the marker, then a length of 3, so six bytes of text follow. The
  // marker counts once only: in the second prefix 0xFFFE is an ordinary length of 65534.
  if (word == 0xFFFE && !wide) {
    // The 16-bit text marker: the real prefix follows, same scheme.
    wide = true;
    const auto b2 = Take(1);
    if (!b2) return std::nullopt;
    if (static_cast<unsigned char>((*b2)[0]) < 0xFF) return static_cast<unsigned char>((*b2)[0]);
    w = Take(2);
    if (!w) return std::nullopt;
    word = LittleEndian(*w);
  }
  // 0xFFFF is no length but says that the next four bytes hold it.
  if (word < 0xFFFF) return word;
  const auto d = Take(4);
  if (!d) return std::nullopt;
  return LittleEndian(*d);
}

// A 16-bit text takes twice its length in bytes. A length has at most 32 bits, so doubling it in
// 64 bits cannot wrap round and slip past the check in Take.
std::optional<std::string> ByteReader::ReadCountedString() {
  bool wide = false;
  const std::optional<std::uint64_t> length = ReadLengthPrefix(wide);
  if (!length) return std::nullopt;
  // The length is checked against the bytes left before anything is taken.
  const std::optional<std::string_view> body = Take(wide ? *length * 2 : *length);
  if (!body) return std::nullopt;
  return wide ? Utf16LeToUtf8(*body) : Cp1251ToUtf8(*body);
}

// --- Records ------------------------------------------------------------------

std::optional<ConfigurationRecord> ReadConfigurationRecord(ByteReader& reader) {
  // Each helper below reads one kind of field and returns false when the bytes do not suffice,
  // leaving the field at its default.
  ConfigurationRecord r;
  auto text = [&](std::string& field) {
    auto v = reader.ReadCountedString();
    if (v) field = std::move(*v);
    return v.has_value();
  };
  auto number = [&](std::int32_t& field) {
    const auto v = reader.ReadInt32();
    if (v) field = *v;
    return v.has_value();
  };
  auto real = [&](double& field) {
    const auto v = reader.ReadDouble();
    if (v) field = *v;
    return v.has_value();
  };
  auto flags = [&](std::vector<std::int32_t>& field) {
    std::int32_t count = 0;
    if (!number(count)) return false;
    field.clear();
    // A negative count is taken as an empty list, like 0, and no flags are read after it.
    if (count <= 0) return true;  // none
    // Checked before reserve, so a damaged count cannot ask for gigabytes: 1000 flags need 4000
    // bytes still unread. It also means that each ReadInt32 in the loop below finds its four bytes
    // and may be dereferenced.
    if (static_cast<std::uint64_t>(count) * 4 > reader.remaining()) return false;
    field.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) field.push_back(*reader.ReadInt32());
    return true;
  };
  // The order of this chain is the file's layout: && reads left to right and stops at the first
  // field that fails. It must match EncodeConfigurationRecord field for field. After a failure the
  // reader stands somewhere inside the record, so callers give up instead of reading on.
  if (text(r.configName) && number(r.quantityIndex) && number(r.measure1Index) && number(r.measure2Index) &&
      number(r.prefix1) && number(r.prefix2) && number(r.autoDirection) && number(r.autoPrefix) &&
      number(r.signDigits) && text(r.quantityText) && text(r.measure1Text) && text(r.measure2Text) &&
      real(r.nullLevel1) && real(r.nullLevel2) && flags(r.systemEnabled) && flags(r.quantityEnabled)) {
    return r;
  }
  return std::nullopt;
}

// Writes the fields in the order ReadConfigurationRecord expects. A single text that cannot be
// converted gives up the whole record, so no half-encoded bytes reach a caller.
std::optional<std::string> EncodeConfigurationRecord(const ConfigurationRecord& r) {
  std::string out;
  if (!AppendCountedString(out, r.configName)) return std::nullopt;
  for (std::int32_t v : {r.quantityIndex, r.measure1Index, r.measure2Index, r.prefix1, r.prefix2,
                         r.autoDirection, r.autoPrefix, r.signDigits}) {
    AppendInt32(out, v);
  }
  if (!AppendCountedString(out, r.quantityText) || !AppendCountedString(out, r.measure1Text) ||
      !AppendCountedString(out, r.measure2Text)) {
    return std::nullopt;
  }
  AppendDouble(out, r.nullLevel1);
  AppendDouble(out, r.nullLevel2);
  // Each list is its count, then its flags: {1, 0} gives the numbers 2, 1, 0 in twelve bytes, and
  // an empty list just a count of 0.
  for (const std::vector<std::int32_t>* list : {&r.systemEnabled, &r.quantityEnabled}) {
    AppendInt32(out, static_cast<std::int32_t>(list->size()));
    for (std::int32_t v : *list) AppendInt32(out, v);
  }
  return out;
}

// --- Operations on the file ----------------------------------------------------

ConfigResult<ConfigurationsHeader> ReadHeader(const fs::path& file) {
  std::string bytes;
  std::uint64_t size = 0;
  // Eight bytes are the two numbers of the header. As the rest is never loaded, the size limit of
  // the other operations does not apply here; a shorter file fails in ReadHeaderFrom as damaged.
  if (const ConfigFault f = ReadFile(file, 8, bytes, size); f != ConfigFault::None) {
    return FailWith<ConfigurationsHeader>(f, file);
  }
  ByteReader reader(bytes);
  ConfigResult<ConfigurationsHeader> result;
  if (!ReadHeaderFrom(reader, result.value))
    return FailWith<ConfigurationsHeader>(ConfigFault::Damaged, file);
  return result;
}

ConfigResult<std::vector<std::string>> ListNames(const fs::path& file) {
  using Names = std::vector<std::string>;
  std::string bytes;
  if (const ConfigFault f = ReadWholeFile(file, bytes); f != ConfigFault::None)
    return FailWith<Names>(f, file);
  ByteReader reader(bytes);
  ConfigurationsHeader header;
  if (!ReadHeaderFrom(reader, header) || header.recordCount < 0)
    return FailWith<Names>(ConfigFault::Damaged, file);
  Names names;
  // Goes by the count alone: bytes after the last counted record are not looked at, though
  // LayoutForChange would refuse such a file.
  for (std::int32_t i = 0; i < header.recordCount; ++i) {
    std::optional<ConfigurationRecord> r = ReadConfigurationRecord(reader);
    if (!r) return FailWith<Names>(ConfigFault::Damaged, file, std::move(names));
    names.push_back(std::move(r->configName));
  }
  return {{}, std::move(names)};
}

ConfigResult<ConfigurationRecord> ReadRecord(const fs::path& file, int k) {
  std::string bytes;
  if (const ConfigFault f = ReadWholeFile(file, bytes); f != ConfigFault::None) {
    return FailWith<ConfigurationRecord>(f, file);
  }
  ByteReader reader(bytes);
  ConfigurationsHeader header;
  if (!ReadHeaderFrom(reader, header)) return FailWith<ConfigurationRecord>(ConfigFault::Damaged, file);
  // No index ever equals a negative k, so the loop would walk the whole file, and could report
  // damage, before finding nothing.
  if (k < 0) return FailWith<ConfigurationRecord>(ConfigFault::NoSuchRecord, file);
  // Needs no bound of its own: even with empty texts and lists a record takes 60 bytes, so each
  // round either gets nearer to the end or returns.
  for (int i = 0;; ++i) {
    // Ending cleanly between records means there is no record k; ending
    // inside one means the file is damaged.
    if (reader.remaining() == 0) return FailWith<ConfigurationRecord>(ConfigFault::NoSuchRecord, file);
    std::optional<ConfigurationRecord> r = ReadConfigurationRecord(reader);
    if (!r) return FailWith<ConfigurationRecord>(ConfigFault::Damaged, file);
    if (i == k) return {{}, std::move(*r)};
  }
}

// Takes no lock, so the answer holds only for the moment of reading. A save that depends on the
// name being free goes through AppendNewRecord, which checks and writes under one lock.
ConfigResult<bool> ContainsName(const fs::path& file, std::string_view name) {
  std::string bytes;
  if (const ConfigFault f = ReadWholeFile(file, bytes); f != ConfigFault::None)
    return FailWith<bool>(f, file);
  return ContainsNameIn(file, bytes, name);
}

ConfigStatus AppendRecord(const fs::path& file, const ConfigurationRecord& record) {
  // Refuse an unsavable text before touching anything.
  const std::optional<std::string> encoded = EncodeConfigurationRecord(record);
  if (!encoded) return NotEncodable(file, record);
  // Read, changed and put back while no other copy does the same. Without
  // the lock nothing is written; what the file lacks is said first.
  const FileLock lock(file);
  std::string bytes;
  Layout layout;
  if (ConfigStatus s = ReadForChange(file, bytes, layout); !s) return s;
  if (!lock.held()) return Fail(ConfigFault::CannotWrite, file);
  return AppendTo(file, bytes, layout, *encoded);
}

// One buffer serves three passes: the header for its version, the names up to a match, then the
// strict layout check. Their order decides which fault is reported when a file has several.
ConfigStatus AppendNewRecord(const fs::path& file, const ConfigurationRecord& record, bool& nameChecked) {
  nameChecked = false;
  const FileLock lock(file);
  std::string bytes;
  if (const ConfigFault f = ReadWholeFile(file, bytes); f != ConfigFault::None) return Fail(f, file);
  ByteReader reader(bytes);
  ConfigurationsHeader header;
  // A header too short to read is let through here; ContainsNameIn meets the same bytes next and
  // reports the damage.
  if (ReadHeaderFrom(reader, header) && header.recordCount != 0 &&
      header.formatVersion != kConfigurationsFormatVersion) {
    return Fail(ConfigFault::WrongFormatVersion, file);
  }
  const ConfigResult<bool> taken = ContainsNameIn(file, bytes, record.configName);
  if (!taken) return taken.status;
  nameChecked = true;
  if (taken.value) return Fail(ConfigFault::NameTaken, file);
  // Encoded only after the name check, unlike in AppendRecord, so a taken name is reported before
  // a text that cannot be saved.
  const std::optional<std::string> encoded = EncodeConfigurationRecord(record);
  if (!encoded) return NotEncodable(file, record);
  Layout layout;
  if (ConfigStatus s = LayoutForChange(file, bytes, layout); !s) return s;
  // Asked only now, so that a fault of the file itself is reported ahead of the missing lock;
  // without the lock nothing gets written.
  if (!lock.held()) return Fail(ConfigFault::CannotWrite, file);
  return AppendTo(file, bytes, layout, *encoded);
}

ConfigStatus RemoveRecord(const fs::path& file, int k) {
  const FileLock lock(file);
  std::string bytes;
  Layout layout;
  if (ConfigStatus s = ReadForChange(file, bytes, layout); !s) return s;
  if (!lock.held()) return Fail(ConfigFault::CannotWrite, file);
  // LayoutForChange lets a file of another version pass when it has no records; this reports its
  // version rather than a missing record.
  if (layout.header.formatVersion != kConfigurationsFormatVersion) {
    return Fail(ConfigFault::WrongFormatVersion, file);
  }
  if (k < 0 || k >= layout.header.recordCount) return Fail(ConfigFault::NoSuchRecord, file);
  // Only the extent is dropped. With extents 8-70, 70-140 and 140-200, removing k = 1 writes a
  // header counting 2, then bytes 8-70 and 140-200.
  layout.records.erase(layout.records.begin() + k);
  std::string header;
  AppendInt32(header, layout.header.recordCount - 1);
  AppendInt32(header, layout.header.formatVersion);
  return Replace(file, header, bytes, layout.records, {});
}

ConfigStatus CreateEmptyConfigurations(const fs::path& file) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is missing counts as existing
  // too and is left alone.
  if (fs::exists(fs::symlink_status(file, ec))) return Fail(ConfigFault::AlreadyExists, file);
  // The error code is not examined: the temporary file needs this folder, so without it the commit
  // below fails and reports the fault. A bare file name has no folder to make.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::string header;
  AppendInt32(header, 0);
  AppendInt32(header, kConfigurationsFormatVersion);
  // Written beside and moved into place like every other change; a file that
  // appeared meanwhile is not replaced.
  AtomicFileWriter writer(file);
  writer.Write(header);
  if (!writer.Commit(/*replace=*/false)) {
    // Looks once more to tell the two causes apart: a file that another copy created since the
    // first check gives AlreadyExists, anything else CannotWrite.
    return Fail(
        fs::exists(fs::symlink_status(file, ec)) ? ConfigFault::AlreadyExists : ConfigFault::CannotWrite,
        file);
  }
  return {};
}

fs::path DefaultConfigurationsPath() {
  fs::path base;
  // Only an absolute path counts; a relative or empty value is treated as if the variable were not
  // set.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the path starts at the current folder: ./.local/share. Nothing is
    // created here; CreateEmptyConfigurations makes the folders.
    base = fs::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share";
  }
  return base / "Tarvel" / kConfigurationsFileName;
}

}  // namespace measure
