// SPDX-License-Identifier: GPL-3.0-or-later
// The configurations file operations on arbitrary file contents, each on a
// fresh copy of the input, some with a write made to fail at a chosen step.
//
// Input: byte 0 chooses the record number, byte 1 a write fault (below 128
// none), the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "settings/atomic_file.h"
#include "settings/configurations.h"

namespace {

namespace fs = std::filesystem;
using namespace measure;

fs::path g_folder;
fs::path g_file;

void Check(bool condition) {
  if (!condition) std::abort();
}

void Put(const std::string& bytes) {
  std::ofstream out(g_file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(out.good());
}

std::string Get() {
  std::ifstream in(g_file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Only the file itself: no temporary copy left behind.
void CheckNoLeftovers() {
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(g_folder)) ++entries;
  Check(entries == 1);
}

struct FaultPlan {
  bool active = false;
  test::WriteStep step = test::WriteStep::CreateTemp;
  std::uint64_t at = 0;
  bool fired = false;
};

// Runs a change with the planned fault; a failed change, or one that met
// its fault, must leave the file byte for byte.
template <typename Change>
ConfigStatus RunChange(FaultPlan& plan, const std::string& before, Change change) {
  plan.fired = false;
  if (plan.active) {
    test::SetWriteFaultHook([&plan](test::WriteStep step, std::uint64_t written) {
      if (step != plan.step || (step == test::WriteStep::Write && written != plan.at)) return false;
      plan.fired = true;
      return true;
    });
  }
  const ConfigStatus status = change();
  test::SetWriteFaultHook({});
  if (plan.fired) Check(!status.ok() && status.fault == ConfigFault::CannotWrite);
  if (!status.ok()) Check(Get() == before);
  Check(status.ok() == status.message.empty());
  CheckNoLeftovers();
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory where possible: every change ends with an fsync, which on a
  // disk would take most of each run.
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "fuzz-configurations-XXXXXX").string();
  Check(::mkdtemp(pattern.data()) != nullptr);
  g_folder = pattern;
  g_file = g_folder / kConfigurationsFileName;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int k = static_cast<int>(data[0]) - 2;
  FaultPlan plan;
  if (data[1] >= 128) {
    plan.active = true;
    plan.step = static_cast<test::WriteStep>((data[1] >> 5) & 3);
    plan.at = (data[1] & 31u) * 7u;
  }
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  Put(bytes);

  // Reading: the listing, the records and the name lookup agree.
  const auto header = ReadHeader(g_file);
  const auto names = ListNames(g_file);
  if (names.ok()) {
    Check(header.ok() && static_cast<std::size_t>(header.value.recordCount) == names.value.size());
    for (std::size_t i = 0; i < names.value.size() && i < 4; ++i) {
      const auto record = ReadRecord(g_file, static_cast<int>(i));
      Check(record.ok() && record.value.configName == names.value[i]);
      const auto found = ContainsName(g_file, names.value[i]);
      Check(found.ok() && found.value);
    }
  } else {
    Check(!names.status.message.empty());
  }
  const auto chosen = ReadRecord(g_file, k);
  Check(chosen.ok() || chosen.status.fault != ConfigFault::None);
  Check(Get() == bytes);

  // Removing record k.
  const ConfigStatus removed = RunChange(plan, bytes, [&] { return RemoveRecord(g_file, k); });
  if (removed.ok()) {
    Check(names.ok() && k >= 0 && static_cast<std::size_t>(k) < names.value.size());
    std::vector<std::string> expected = names.value;
    expected.erase(expected.begin() + k);
    const auto after = ListNames(g_file);
    Check(after.ok() && after.value == expected);
  }

  // Appending a record: the one read, else a plain one.
  Put(bytes);
  ConfigurationRecord record;
  record.configName = "Конфигурация";
  if (chosen.ok()) record = chosen.value;
  const ConfigStatus appended = RunChange(plan, bytes, [&] { return AppendRecord(g_file, record); });
  if (appended.ok()) {
    const auto after = ListNames(g_file);
    Check(after.ok() && names.ok() && after.value.size() == names.value.size() + 1);
    const auto back = ReadRecord(g_file, static_cast<int>(names.value.size()));
    Check(back.ok() && EncodeConfigurationRecord(back.value) == EncodeConfigurationRecord(record));
    // The records that were there keep their bytes: the old file is a prefix
    // of the new one once the header is set aside.
    Check(Get().compare(8, bytes.size() - 8, bytes, 8) == 0);
  }
  return 0;
}
