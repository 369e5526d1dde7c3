// run_main as a program's main(): how a run ends when its output cannot be
// written, or when a signal comes. Each run is a child process of its own,
// with its own standard output and error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <functional>

#include "pc/frontend/frontend.h"
#include "tests/pc/video_test_support.h"
#include "tests/test_folder.h"

namespace {

using pc::frontend::ProgramInfo;

struct ChildRun {
  int exit_code = -1;  // -1 when the child did not exit
  std::string err;
};

// Runs run_main with `args` in a child process whose standard output is
// `out` and standard error a file of `folder`; `prepare` runs first in the
// child.
ChildRun run_main_in_child(const std::vector<std::string>& args, const ProgramInfo& info,
                           const pc::frontend::Program& program, const std::string& out,
                           const labtest::TestFolder& folder, void (*prepare)() = nullptr) {
  const auto err = folder / "err";
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    // As from a terminal: a shell that started the tests in the background
    // may have set SIGINT aside.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    if (prepare) prepare();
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
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, labtest::read_file(err)};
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

// A screen of noise, which compresses badly: its PNG is tens of kilobytes.
void noise_then_wait(pc::Machine& machine, pc::frontend::Session&) {
  video_test::set_mode(machine, 0x12);
  for (std::uint16_t offset = 0; offset < 38400; ++offset) {
    machine.write8(0xA000, offset, static_cast<std::uint8_t>(offset * 2654435761u >> 13));
  }
  machine.read_key();
}

// Files may grow to 4 KiB; the write that goes beyond raises SIGXFSZ, whose
// handler sends the signal of the test: it comes while the snapshot's
// temporary is half written.
template <int kSignal>
void signal_midway_through_a_write() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, [](int) { std::raise(kSignal); });
}

TEST(RunMain, ASignalWhileASnapshotIsWrittenRemovesItsTemporaryAndEndsWith128PlusIt) {
  const ProgramInfo info{"lab", "Lab", "", ""};
  struct Case {
    const char* what;
    void (*prepare)();
    int exit_code;
  };
  for (const Case& c : {Case{"SIGINT", signal_midway_through_a_write<SIGINT>, 130},
                        Case{"SIGTERM", signal_midway_through_a_write<SIGTERM>, 143},
                        Case{"SIGHUP", signal_midway_through_a_write<SIGHUP>, 129}}) {
    SCOPED_TRACE(c.what);
    const labtest::TestFolder folder;
    const auto snapshots = folder / "snapshots";
    std::filesystem::create_directories(snapshots);
    std::ofstream(snapshots / "shot.png") << "the previous snapshot";
    const ChildRun run = run_main_in_child(
        {"--headless", "--snapshots", snapshots.string(), "--keys", "{snap shot}x"}, info,
        noise_then_wait, "/dev/null", folder, c.prepare);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(snapshots)) {
      names.push_back(entry.path().filename());
    }
    EXPECT_EQ(names, std::vector<std::string>{"shot.png"}) << "a temporary is left";
    EXPECT_EQ(labtest::read_file(snapshots / "shot.png"), "the previous snapshot");
  }
}

}  // namespace
