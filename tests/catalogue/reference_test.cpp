// SPDX-License-Identifier: GPL-3.0-or-later
// Factors of the built-in measures against an independent reference, GNU units.
// tests/catalogue/reference/<quantity>.tsv maps a measure to a units expression:
//   #base<TAB>EXPR          the quantity's base unit
//   name<TAB>EXPR<TAB>TOL   one measure, with the relative tolerance allowed
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/catalogue.h"

namespace measure {
namespace {

// Runs `units -d 15 -t EXPR BASE` without a shell; returns its first output line.
std::optional<std::string> Units(const std::string& expr, const std::string& base) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    close(out[1]);
    execlp("units", "units", "-d", "15", "-t", expr.c_str(), base.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buf[256];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
  return text.substr(0, text.find('\n'));
}

struct Mapping {
  std::string file;
  std::string quantity;
  std::string base;
  std::string name;
  std::string expr;
  double tolerance;
};

const std::map<std::string, std::string>& QuantityOfFile() {
  static const std::map<std::string, std::string> kFiles{{"angle", "Угол"},
                                                         {"length", "Длина"},
                                                         {"force", "Сила"},
                                                         {"speed", "Скорость"},
                                                         {"power", "Мощность"},
                                                         {"pressure", "Давление"},
                                                         {"weight", "Вес"},
                                                         {"volume", "Объем"},
                                                         {"area", "Площадь"},
                                                         {"energy", "Энергия"},
                                                         {"time", "Время"},
                                                         {"temperature", "Температура"},
                                                         {"level", "Уровень"},
                                                         {"count", "Количество"},
                                                         {"information", "Информация"},
                                                         {"acceleration", "Ускорение"},
                                                         {"illuminance", "Освещенность"},
                                                         {"luminance", "Яркость"},
                                                         {"radioactivity", "Радиоактивность"},
                                                         {"dose", "Доза излучения"},
                                                         {"dynamic_viscosity", "Вязкоcть динам."},
                                                         {"kinematic_viscosity", "Вязкоcть кинем."}};
  return kFiles;
}

std::vector<Mapping> ReadMappings() {
  std::vector<Mapping> all;
  const std::filesystem::path folder = EA_SOURCE_DIR "/tests/catalogue/reference";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".tsv") continue;
    const std::string stem = entry.path().stem().string();
    const auto q = QuantityOfFile().find(stem);
    EXPECT_NE(q, QuantityOfFile().end()) << "no quantity for " << entry.path();
    if (q == QuantityOfFile().end()) continue;
    std::ifstream in(entry.path());
    std::string line;
    std::string base;
    while (std::getline(in, line)) {
      if (line.rfind("#base\t", 0) == 0) {
        base = line.substr(6);
        continue;
      }
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      Mapping m{stem, q->second, base, "", "", 0};
      std::string tolerance;
      std::getline(fields, m.name, '\t');
      std::getline(fields, m.expr, '\t');
      std::getline(fields, tolerance);
      EXPECT_FALSE(base.empty()) << entry.path() << " has no #base line";
      EXPECT_FALSE(m.expr.empty() || tolerance.empty()) << entry.path() << ": " << line;
      m.tolerance = tolerance.empty() ? 0 : std::stod(tolerance);
      all.push_back(m);
    }
  }
  return all;
}

TEST(ReferenceTest, FactorsAgreeWithGnuUnits) {
  ASSERT_TRUE(Units("m", "m").has_value()) << "GNU units is not installed (tools/test installs it)";
  const Catalogue catalogue = Catalogue::BuiltIn();
  const std::vector<Mapping> mappings = ReadMappings();
  int checked = 0;
  for (const Mapping& m : mappings) {
    SCOPED_TRACE(m.file + ": " + m.name);
    const QuantityEntry* q = catalogue.FindQuantity(m.quantity);
    ASSERT_NE(q, nullptr);
    const MeasureEntry* measure = Catalogue::FindMeasure(*q, m.name);
    ASSERT_NE(measure, nullptr) << "no such measure";
    const std::optional<std::string> printed = Units(m.expr, m.base);
    ASSERT_TRUE(printed.has_value());
    char* end = nullptr;
    const double reference = std::strtod(printed->c_str(), &end);
    ASSERT_NE(end, printed->c_str()) << "units said: " << *printed;
    EXPECT_LE(std::fabs(measure->factor - reference), m.tolerance * std::fabs(reference))
        << m.expr << " = " << reference << " " << m.base << ", catalogue " << measure->factor;
    ++checked;
  }
  EXPECT_GT(checked, 0);
  std::cout << "[ reference ] " << checked << " factors compared with GNU units\n";
}

}  // namespace
}  // namespace measure
