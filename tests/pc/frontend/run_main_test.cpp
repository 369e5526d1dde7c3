// run_main as a program's main(): how a run ends when its output cannot be
// written. Each run is a child process of its own, with its own standard
// output and error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "pc/frontend/frontend.h"
#include "tests/test_folder.h"

namespace {

using pc::frontend::ProgramInfo;

struct ChildRun {
  int exit_code = -1;  // -1 when the child did not exit
  std::string err;
};

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs run_main with `args` in a child process whose standard output is
// `out` and standard error a file of `folder`.
ChildRun run_main_in_child(const std::vector<std::string>& args, const ProgramInfo& info,
                           const pc::frontend::Program& program, const std::string& out,
                           const labtest::TestFolder& folder) {
  const auto err = folder / "err";
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const int out_fd = open(out.c_str(), O_WRONLY);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out_fd < 0 || err_fd < 0) _exit(127);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    std::vector<std::string> words = {info.name};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    _exit(pc::frontend::run_main(static_cast<int>(words.size()), argv.data(), info, program));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(err)};
}

// A program that prints a line through DOS and shows its screens.
void prints_and_waits(pc::Machine& machine, pc::frontend::Session&) {
  for (const char c : std::string("Ready\n")) machine.console_out(static_cast<std::uint8_t>(c));
  machine.read_key();
}

TEST(RunMain, OutputThatCannotBeWrittenIsReportedAndEndsWithCode6) {
  const ProgramInfo info{"lab", "Lab", "", "{snap first}x"};
  struct Case {
    std::vector<std::string> args;
    const char* out;
    int exit_code;
  };
  const labtest::TestFolder folder;
  for (const Case& c : {Case{{"--help"}, "/dev/full", 6}, Case{{"--headless"}, "/dev/full", 6},
                        Case{{"--headless", "--keys", "x"}, "/dev/full", 6},
                        Case{{"--headless"}, "/dev/null", 0}}) {
    SCOPED_TRACE(c.args.back() + " > " + c.out);
    const ChildRun run = run_main_in_child(c.args, info, prints_and_waits, c.out, folder);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    EXPECT_EQ(run.err.find("lab: cannot write the standard output") != std::string::npos,
              c.exit_code == 6)
        << run.err;
  }
}

}  // namespace
