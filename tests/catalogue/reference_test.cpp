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
#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace measure {
namespace {

// The marker asked after every query: its answer ends the query's lines, so an
// error that prints more than one line cannot shift the answers that follow.
constexpr const char* kMarker = "314159265";

// Asks one `units -d 15 -t` process, without a shell, every "You have" text in
// turn (each with an empty "You want", which prints the reduced value), and
// returns the first line printed for each; nothing when units did not run.
std::optional<std::vector<std::string>> UnitsAnswers(const std::vector<std::string>& haves) {
  char pattern[] = "/tmp/ea-units-XXXXXX";
  const int input = mkstemp(pattern);
  if (input < 0) return std::nullopt;
  unlink(pattern);
  std::string script;
  for (const std::string& have : haves) script += have + "\n\n" + kMarker + "\n\n";
  if (write(input, script.data(), script.size()) != static_cast<ssize_t>(script.size()) ||
      lseek(input, 0, SEEK_SET) != 0) {
    close(input);
    return std::nullopt;
  }
  int out[2];
  if (pipe(out) != 0) {
    close(input);
    return std::nullopt;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(input, 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(input);
    close(out[0]);
    close(out[1]);
    execlp("units", "units", "-d", "15", "-t", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input);
  close(out[1]);
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
  std::vector<std::string> answers;
  std::optional<std::string> first;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line == kMarker) {
      answers.push_back(first.value_or(""));
      first.reset();
    } else if (!first) {
      first = line;
    }
  }
  if (answers.size() != haves.size()) return std::nullopt;
  return answers;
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
  const std::optional<std::vector<std::string>> probe = UnitsAnswers({"(ft)/(m)"});
  ASSERT_TRUE(probe.has_value()) << "GNU units is not installed (tools/test installs it)";
  ASSERT_EQ(*probe, std::vector<std::string>{"0.3048"});
  const Catalogue catalogue = Catalogue::BuiltIn();
  const std::vector<Mapping> mappings = ReadMappings();
  // Each factor is the measure over the base unit: a plain number, which one
  // units process prints for every measure in turn.
  std::vector<std::string> haves;
  for (const Mapping& m : mappings) haves.push_back("(" + m.expr + ")/(" + m.base + ")");
  const std::optional<std::vector<std::string>> answers = UnitsAnswers(haves);
  ASSERT_TRUE(answers.has_value()) << "units gave fewer answers than it was asked";
  int checked = 0;
  for (std::size_t i = 0; i < mappings.size(); ++i) {
    const Mapping& m = mappings[i];
    SCOPED_TRACE(m.file + ": " + m.name);
    const QuantityEntry* q = catalogue.FindQuantity(m.quantity);
    ASSERT_NE(q, nullptr);
    const MeasureEntry* measure = Catalogue::FindMeasure(*q, m.name);
    ASSERT_NE(measure, nullptr) << "no such measure";
    const std::string& printed = (*answers)[i];
    char* end = nullptr;
    const double reference = std::strtod(printed.c_str(), &end);
    // Anything after the number (a unit left over) means the two do not conform.
    ASSERT_TRUE(end != printed.c_str() && *end == '\0') << "units said: " << printed;
    EXPECT_LE(std::fabs(measure->factor - reference), m.tolerance * std::fabs(reference))
        << m.expr << " = " << reference << " " << m.base << ", catalogue " << measure->factor;
    ++checked;
  }
  EXPECT_GT(checked, 0);
  std::cout << "[ reference ] " << checked << " factors compared with GNU units\n";
}

}  // namespace
}  // namespace measure
