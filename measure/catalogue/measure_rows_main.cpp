// SPDX-License-Identifier: GPL-3.0-or-later
// measure_rows OUTPUT: writes the built-in measure tables of data/ and their
// English rows of data_en/ again as C++ source, each text a piece of one
// constant text (RowText::Piece). The rows so written hold no address: the
// program's loader fixes nothing in them, and they stay in read-only memory,
// read only where they are used. The tables as written in data/ hold the
// addresses of their texts, six to a row, which the loader of a
// position-independent program would write into every row at every start.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "catalogue/builtin_data.h"
#include "catalogue/english_data.h"
#include "catalogue/source_text.h"

namespace measure::data {
// The tables of data/ keep their texts' addresses: none is a piece.
const char kRowTexts[] = "";
}  // namespace measure::data

namespace {

using measure::data::EnglishRow;
using measure::data::MeasureRow;

template <typename Row>
struct Table {
  const char* symbol;
  const Row* rows;
};

// Every quantity's measure table (builtin_data.h) and its English rows
// (english_data.h), by the quantity's part of their names.
// clang-format off
#define MEASURE_QUANTITY_TABLES(X) \
  X(Angle) X(Length) X(Force) X(Speed) X(Power) X(Pressure) X(Weight) X(Volume) X(Area) X(Energy) \
  X(Time) X(Temperature) X(Level) X(Count) X(Information) X(Acceleration) X(Illuminance) \
  X(Luminance) X(Radioactivity) X(Dose) X(DynamicViscosity) X(KinematicViscosity)
// clang-format on
#define MEASURE_TABLE(quantity) {"k" #quantity, measure::data::k##quantity},
#define MEASURE_ENGLISH_TABLE(quantity) {"k" #quantity "English", measure::data::k##quantity##English},
constexpr Table<MeasureRow> kTables[] = {MEASURE_QUANTITY_TABLES(MEASURE_TABLE)};
constexpr Table<EnglishRow> kEnglishTables[] = {MEASURE_QUANTITY_TABLES(MEASURE_ENGLISH_TABLE)};
#undef MEASURE_TABLE
#undef MEASURE_ENGLISH_TABLE

// A double as a hexadecimal literal: the very same number when read back.
std::string Exact(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a", x);
  return buffer;
}

void Write(std::ostream& out) {
  std::string texts;
  std::map<std::string, std::uint32_t, std::less<>> offsets;
  auto piece = [&](std::string_view text) {
    auto found = offsets.find(text);
    if (found == offsets.end()) {
      found = offsets.emplace(std::string(text), static_cast<std::uint32_t>(texts.size())).first;
      texts += text;
    }
    return "RowText::Piece(" + std::to_string(found->second) + ", " + std::to_string(text.size()) + ")";
  };
  std::string tables;
  // Each table of `type` in `list`, a row's initializer by `row`, up to the
  // row `last` says ends it.
  auto write = [&](const char* type, const auto& list, auto row, auto last) {
    for (const auto& table : list) {
      tables.append("\nconstexpr ").append(type).append(" ").append(table.symbol).append("[] = {\n");
      for (auto r = table.rows;; ++r) {
        tables += "    {" + row(*r) + "},\n";
        if (last(*r)) break;
      }
      tables += "};\n";
    }
  };
  write(
      "MeasureRow", kTables,
      [&](const MeasureRow& m) {
        return piece(m.name) + ", " + piece(m.abbreviation) + ", " + piece(m.intlName) + ", " +
               piece(m.intlAbbreviation) + ", " + piece(m.systems) + ", " + Exact(m.factor) + ", " +
               Exact(m.offset) + ", " + std::to_string(m.prefixable) + ", " + piece(m.description) +
               ", static_cast<MeasureForm>(" + std::to_string(static_cast<int>(m.form)) +
               "), static_cast<LevelType>(" + std::to_string(static_cast<int>(m.levelType)) + ")";
      },
      [](const MeasureRow& m) { return m.IsEnd(); });
  write(
      "EnglishRow", kEnglishTables,
      [&](const EnglishRow& r) { return piece(r.key) + ", " + piece(r.name) + ", " + piece(r.description); },
      [](const EnglishRow& r) { return r.key.empty(); });
  out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
         "// Written at build time by measure_rows: the measure tables of data/ and\n"
         "// data_en/, each text a piece of kRowTexts.\n"
         "#include \"catalogue/builtin_data.h\"\n"
         "#include \"catalogue/english_data.h\"\n\n"
         "namespace measure::data {\n\n"
         "constexpr char kRowTexts[] =\n    ";
  measure::WriteLiteral(texts, out);
  out << ";\n" << tables << "\n}  // namespace measure::data\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: measure_rows OUTPUT\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  Write(out);
  out.close();
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
