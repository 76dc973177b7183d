// SPDX-License-Identifier: GPL-3.0-or-later
// The real measure-cli as a script meets it: its environment's locale, a
// standard output that cannot be written, a batch on a pipe, and the bash
// completion script run in bash.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/measure-cli-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs argv with exactly the environment `env`, standard input from
  // `input` (or from `stdinPath`), standard output into a file or into
  // `stdoutPath` when given; `memoryLimit` bounds the address space.
  Outcome Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                const std::string& input = "", const char* stdoutPath = nullptr,
                const char* stdinPath = nullptr, rlim_t memoryLimit = RLIM_INFINITY) {
    const fs::path in = dir_ / "in";
    const fs::path out = dir_ / "out";
    const fs::path err = dir_ / "err";
    std::ofstream(in, std::ios::binary) << input;
    const pid_t pid = fork();
    if (pid == 0) {
      const int i = open(stdinPath != nullptr ? stdinPath : in.c_str(), O_RDONLY);
      const int o =
          open(stdoutPath != nullptr ? stdoutPath : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (i < 0 || o < 0 || e < 0) _exit(126);
      const rlimit limit{memoryLimit, memoryLimit};
      if (memoryLimit != RLIM_INFINITY && setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
      dup2(i, 0);
      dup2(o, 1);
      dup2(e, 2);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      std::vector<char*> environment;
      for (const std::string& v : env) environment.push_back(const_cast<char*>(v.c_str()));
      environment.push_back(nullptr);
      execve(args[0], args.data(), environment.data());
      _exit(127);
    }
    Outcome outcome;
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (stdoutPath == nullptr) outcome.out = ReadAll(out);
    outcome.err = ReadAll(err);
    return outcome;
  }

  Outcome Cli(const std::vector<std::string>& args, const std::vector<std::string>& env,
              const std::string& input = "", const char* stdoutPath = nullptr,
              const char* stdinPath = nullptr, rlim_t memoryLimit = RLIM_INFINITY) {
    std::vector<std::string> argv{MEASURE_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return Spawn(argv, env, input, stdoutPath, stdinPath, memoryLimit);
  }

  fs::path dir_;
};

TEST_F(ProcessTest, MessagesFollowTheLocale) {
  struct Case {
    std::vector<std::string> env;
    const char* says;
  };
  const Case cases[] = {
      {{}, "no measure \"попугай\""},
      {{"LANG=C"}, "no measure \"попугай\""},
      {{"LANG=en_US.UTF-8"}, "no measure \"попугай\""},
      {{"LANG=ru_RU.UTF-8"}, "мера «попугай» не найдена"},
      {{"LC_ALL=ru_RU.UTF-8", "LANG=C"}, "мера «попугай» не найдена"},
      {{"LC_MESSAGES=ru_RU.UTF-8"}, "мера «попугай» не найдена"},
      {{"LC_ALL=C.UTF-8", "LANG=ru_RU.UTF-8"}, "no measure \"попугай\""},
  };
  for (const Case& c : cases) {
    const Outcome r = Cli({"1", "метр", "попугай"}, c.env);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  EXPECT_EQ(Cli({"--help"}, {"LANG=ru_RU.UTF-8"}).out.rfind("Использование:", 0), 0u);
  EXPECT_EQ(Cli({"-h"}, {"LANG=C"}).out.rfind("Usage:", 0), 0u);
}

TEST_F(ProcessTest, DecimalCommaWhateverTheLocale) {
  for (const char* locale : {"LC_ALL=C", "LC_ALL=ru_RU.UTF-8", "LC_ALL=de_DE.UTF-8"}) {
    const Outcome r = Cli({"1,5", "км", "м"}, {locale});
    EXPECT_EQ(r.status, 0) << locale << ": " << r.err;
    EXPECT_EQ(r.out, "1500\n") << locale;
  }
}

TEST_F(ProcessTest, AFullStandardOutputIsExitStatusOne) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"1", "m", "ft"}, {"--list"}, {"--version"}, {"--batch"}}) {
    const Outcome r = Cli(args, {"LANG=C"}, "1 m ft\n", "/dev/full");
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_NE(r.err.find("cannot write to standard output"), std::string::npos) << r.err;
  }
}

TEST_F(ProcessTest, BatchOnStandardInput) {
  std::string input;
  for (int i = 0; i < 2000; ++i) input += i % 500 == 499 ? "1 m ft\n" : "1 метр фут\n";
  input += "x m ft\n";
  const Outcome r = Cli({"--batch"}, {"LANG=C"}, input);
  EXPECT_EQ(r.status, 2);
  std::istringstream lines(r.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_EQ(line, count < 2000 ? "3.280839895" : "") << count;
  }
  EXPECT_EQ(count, 2001);
  EXPECT_EQ(r.err, "2001: error: the value \"x\" is not a number\n");
}

// A batch fed a line at a time, as a terminal or a script's pipe feeds it,
// answers each line before the next one comes: a script that waits for an
// answer before it writes on must not wait for ever.
TEST_F(ProcessTest, ABatchAnswersEachLineBeforeTheNextComes) {
  int toCli[2];
  int fromCli[2];
  ASSERT_EQ(pipe(toCli), 0);
  ASSERT_EQ(pipe(fromCli), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toCli[0], 0);
    dup2(fromCli[1], 1);
    for (const int fd : {toCli[0], toCli[1], fromCli[0], fromCli[1]}) close(fd);
    char* args[] = {const_cast<char*>(MEASURE_CLI_PATH), const_cast<char*>("--batch"), nullptr};
    char* env[] = {const_cast<char*>("LANG=C"), nullptr};
    execve(args[0], args, env);
    _exit(127);
  }
  close(toCli[0]);
  close(fromCli[1]);
  // One answer line, or what came before the wait gave up.
  auto answer = [&] {
    std::string line;
    char c = 0;
    pollfd p{fromCli[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&p, 1, 30000) == 1 && read(fromCli[0], &c, 1) == 1)
      line += c;
    return line;
  };
  for (const auto& [question, reply] :
       {std::pair{"1 m ft\n", "3.280839895\n"}, {"2 m ft\n", "6.56167979\n"}}) {
    ASSERT_EQ(write(toCli[1], question, std::strlen(question)), static_cast<ssize_t>(std::strlen(question)));
    EXPECT_EQ(answer(), reply) << question;
  }
  close(toCli[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fromCli[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // the sanitizers reserve terabytes of address space
#else
constexpr bool kSanitized = false;
#endif

TEST_F(ProcessTest, AnEndlessLineEndsTheBatchInBoundedMemory) {
  // /dev/zero is one line that never ends: it fails at 64 KiB, and the batch
  // ends there; under 256 MiB of address space, reading it whole would abort.
  const Outcome r = Cli({"--batch", "--json"}, {"LANG=C"}, "", nullptr, "/dev/zero",
                        kSanitized ? RLIM_INFINITY : rlim_t{256} << 20);
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.out,
            "{\"line\":1,\"error\":\"the line is longer than 64 KiB; the rest of the input is not read\"}\n");
  EXPECT_EQ(r.err, "1: error: the line is longer than 64 KiB; the rest of the input is not read\n");
}

// Runs the completion function for a command line whose last word is being
// completed; one candidate a line.
class CompletionTest : public ProcessTest {
 protected:
  std::vector<std::string> Complete(const std::vector<std::string>& words) {
    std::string script = "source '" EA_SOURCE_DIR "/measure/cli/measure-cli.bash'\nCOMP_WORDS=(";
    for (const std::string& w : words) {
      std::string quoted = "'";
      for (char c : w) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
      script += quoted + "' ";
    }
    script += ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n_measure_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
    std::ofstream(dir_ / "complete.sh") << script;
    const Outcome r =
        Spawn({"/bin/bash", (dir_ / "complete.sh").string()},
              {"LANG=C.UTF-8",
               std::string("PATH=") + fs::path(MEASURE_CLI_PATH).parent_path().string() + ":/usr/bin:/bin"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::vector<std::string> out;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty()) out.push_back(line);
    }
    return out;
  }
};

TEST_F(CompletionTest, CompletesOptions) {
  EXPECT_EQ(Complete({"measure-cli", "--ver"}), std::vector<std::string>{"--version"});
  EXPECT_EQ(Complete({"measure-cli", "--no"}), std::vector<std::string>{"--no-auto-prefix"});
  EXPECT_EQ(Complete({"measure-cli", "--digits", "1"}), (std::vector<std::string>{"1", "10"}));
  EXPECT_EQ(Complete({"measure-cli", "--to-prefix", "ми"}), (std::vector<std::string>{"милли", "микро"}));
  EXPECT_EQ(Complete({"measure-cli", "--from-prefix", "mi"}), (std::vector<std::string>{"milli", "micro"}));
  // a negative value is no option
  EXPECT_TRUE(Complete({"measure-cli", "-1"}).empty());
}

TEST_F(CompletionTest, CompletesNamesQuotedAsTyped) {
  const std::string hms = "час, минута, секунда. (шкала)";
  // no quotes: every blank and bracket gets its backslash
  EXPECT_EQ(Complete({"measure-cli", "1", "час, м"}),
            std::vector<std::string>{"час,\\ минута,\\ секунда.\\ \\(шкала\\)"});
  EXPECT_EQ(Complete({"measure-cli", "1", "час,\\ м"}),
            std::vector<std::string>{"час,\\ минута,\\ секунда.\\ \\(шкала\\)"});
  // in quotes the name goes as it is; readline closes the quote
  EXPECT_EQ(Complete({"measure-cli", "1", "\"час, м"}), std::vector<std::string>{hms});
  EXPECT_EQ(Complete({"measure-cli", "1", "'час, м"}), std::vector<std::string>{hms});
  // names keep no trailing or doubled blanks: "дюйм " is offered as дюйм
  const std::vector<std::string> inch = Complete({"measure-cli", "--digits=3", "12", "дюйм"});
  EXPECT_NE(std::find(inch.begin(), inch.end(), "дюйм"), inch.end());
  EXPECT_NE(std::find(inch.begin(), inch.end(), "дюйм\\ русск."), inch.end());
  // the value comes first: nothing to offer for it
  EXPECT_TRUE(Complete({"measure-cli", "--digits", "3", ""}).empty());
  // the second name, after --opt=value and --null-levels A B
  const std::vector<std::string> after =
      Complete({"measure-cli", "--quantity", "=", "Уровень", "--null-levels", "1", "2", "1", "дБ", "деци"});
  EXPECT_NE(std::find(after.begin(), after.end(), "децибелл"), after.end());
}

TEST_F(CompletionTest, CompletesInternationalNamesAndNarrowsToFromsQuantity) {
  // international names beside the Russian ones
  const std::vector<std::string> kilo = Complete({"measure-cli", "1", "kilog"});
  EXPECT_NE(std::find(kilo.begin(), kilo.end(), "kilogram"), kilo.end());
  EXPECT_NE(std::find(kilo.begin(), kilo.end(), "kilogram-force"), kilo.end());
  EXPECT_EQ(Complete({"measure-cli", "1", "light"}), std::vector<std::string>{"light\\ year"});
  struct Case {
    std::vector<std::string> words;
    const char* offered;     // among the candidates
    const char* notOffered;  // a name of another quantity
  };
  const Case cases[] = {
      // TO among FROM's quantity only: a mass has no foot
      {{"measure-cli", "1", "kg", "фу"}, "фунт", "фут"},
      {{"measure-cli", "1", "m", "fo"}, "foot", "foot-pound-force"},
      {{"measure-cli", "1", "парсек", "св"}, "световой\\ год", "свеча"},
      // FROM as typed with its quotes, or a glued prefix
      {{"measure-cli", "1", "'час, минута, секунда. (шкала)'", "ми"}, "минута", "миля\\ австр."},
      {{"measure-cli", "--digits=3", "1", "км", "мил"}, "миля\\ австр.", "миллилитр"},
      // --quantity narrows FROM too
      {{"measure-cli", "--quantity", "Длина", "1", "фу"}, "фут", "фунт"},
      // a FROM measure-cli does not know narrows nothing
      {{"measure-cli", "1", "попугай", "фу"}, "фут", nullptr},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> offered = Complete(c.words);
    const std::string& last = c.words.back();
    EXPECT_NE(std::find(offered.begin(), offered.end(), c.offered), offered.end()) << last;
    if (c.notOffered != nullptr) {
      EXPECT_EQ(std::find(offered.begin(), offered.end(), c.notOffered), offered.end()) << last;
    } else {
      EXPECT_NE(std::find(offered.begin(), offered.end(), "фунт"), offered.end()) << last;
    }
  }
}

TEST_F(CompletionTest, CompletesQuantityNames) {
  EXPECT_EQ(Complete({"measure-cli", "--quantity", "Дл"}), std::vector<std::string>{"Длина"});
  EXPECT_EQ(Complete({"measure-cli", "--quantity", "=", "Вяз"}),
            (std::vector<std::string>{"Вязкоcть\\ динам.", "Вязкоcть\\ кинем."}));
}

}  // namespace
