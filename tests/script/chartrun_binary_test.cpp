// The chartrun program itself: exit codes and what it writes to standard error.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cstdlib>

#include "tests/pc/frontend/virtual_display.h"
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

// The built chartrun is started as a child process through the shell, and its exit code, standard
// output and standard error are compared with what a user should see. Most tests go through
// chartrun(), which sends both streams to files and returns them in this struct; an exit code of
// -1 means that the process did not end by exiting. The full-disk and signal tests build their own
// commands, since they need another output or the child's process number. Window tests run on a
// virtual X display and are skipped where none can be had. The program must be built under
// LABSUITE_BINARY_DIR beforehand.
struct ProcessRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs the built chartrun (or `program`) with `arguments` (already quoted for
// the shell), after `env` (an env command that sets its environment).
ProcessRun chartrun(const std::string& arguments, const std::string& env = "",
                    const std::filesystem::path& program = std::string(LABSUITE_BINARY_DIR) +
                                                           "/apps/chartrun") {
  // The folder holds both output files, so they are read into the result before it goes out of
  // scope.
  const labtest::TestFolder folder;
  const auto out = (folder / "out").string();
  const auto err = (folder / "err").string();
  // env is joined directly to the quoted program, so a caller's text must end with a space, as in
  // "env DISPLAY=:0 ".
  const std::string command = env + "'" + program.string() + "' " + arguments + " >'" + out +
                              "' 2>'" + err + "'";
  const int status = std::system(command.c_str());
  ProcessRun run;
  // std::system gives a wait status, not an exit code, and has to be decoded. Real exit codes run
  // from 0 to 255, so -1 cannot be mistaken for one.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = labtest::read_file(out);
  run.err = labtest::read_file(err);
  return run;
}

TEST(ChartrunProgram, RunsAScriptHeadlessAndEndsWithItsCode) {
  const ScriptFile good("good", "assert(G_LN_PAT(4) == 4)\nprint('done')\n");
  const ProcessRun ok = chartrun("--headless '" + good.path() + "'");
  EXPECT_EQ(ok.exit_code, 0) << ok.err;
  // The comparison is exact: in a headless run standard output carries the script's text and
  // nothing of the program's.
  EXPECT_EQ(ok.out, "done\n");

  const ScriptFile exits("exits", "os.exit(5)\n");
  EXPECT_EQ(chartrun("--headless '" + exits.path() + "'").exit_code, 5);
}

TEST(ChartrunProgram, ALuaErrorGivesFileLineAndMessageOnStandardErrorAndCode2) {
  const ScriptFile bad("bad", "\n\nlocal r = ref(1) r.nope = 1\n");
  const ProcessRun run = chartrun("--headless '" + bad.path() + "'");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.err.find("bad.lua:3: a reference has no field 'nope'"), std::string::npos)
      << run.err;
}

TEST(ChartrunProgram, AKeyFileThatCannotBeReadStopsTheRunBeforeTheScript) {
  const ScriptFile script("keys", "print('ran')\n");
  const auto folder = std::filesystem::path(script.path()).parent_path();
  // The @ makes the rest the name of a key file. A folder serves as one that exists but cannot be
  // read, whoever runs the test.
  const ProcessRun run = chartrun("--headless --keys '@" + folder.string() + "' '" +
                                  script.path() + "'");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.out, "") << "the script ran";
  EXPECT_NE(run.err.find("cannot read the key script file '" + folder.string() +
                         "': Is a directory"),
            std::string::npos)
      << run.err;
}

TEST(ChartrunProgram, AMissingScriptAndHelp) {
  const ProcessRun missing = chartrun("--headless /nonexistent/chart.lua");
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.err.find("cannot open the script '/nonexistent/chart.lua'"), std::string::npos)
      << missing.err;

  const ProcessRun help = chartrun("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("Usage: chartrun [options] script.lua"), std::string::npos);
  EXPECT_NE(help.out.find("--adapter"), std::string::npos);
  EXPECT_NE(help.out.find("--keys"), std::string::npos);
}

// Output that cannot be written is no success: a script's output, whether
// the last write fails (and tells why) or one before it (print flushes each
// line), and --help.
TEST(ChartrunProgram, StandardOutputOnAFullDiskIsReportedWithCode6) {
  // These few bytes stay in the output buffer until the end, so the final flush is the write that
  // fails and its reason is still known.
  const ScriptFile last("last", "io.write('done\\n')\n");
  // The numbers come to over 100 KB, so many writes follow the failed one; the case below
  // therefore expects the message without a reason.
  const ScriptFile midway("midway", "print('done')\nfor i = 1, 20000 do io.write(i, '\\n') end\n");
  const std::pair<std::string, std::string> cases[] = {
      {"--headless '" + last.path() + "'",
       "chartrun: cannot write the standard output: No space left on device\n"},
      {"--headless '" + midway.path() + "'", "chartrun: cannot write the standard output"},
      {"--help", "chartrun: cannot write the standard output"},
  };
  const labtest::TestFolder folder;
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(arguments);
    const auto err = folder / "err";
    // /dev/full accepts being opened and fails each write with "No space left on device".
    // chartrun() sends the output to a file, so the command is put together here.
    const std::string command = "'" LABSUITE_BINARY_DIR "/apps/chartrun' " + arguments +
                                " >/dev/full 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 6);
    EXPECT_NE(labtest::read_file(err).find(message), std::string::npos) << labtest::read_file(err);
  }
}

// A snapshot folder whose NAME.png is a link to /dev/full: a disk that is full.
class FullSnapshotFolder {
 public:
  explicit FullSnapshotFolder(const std::string& name) {
    // Opening the picture for writing follows the link and succeeds; the failure comes with the
    // data. The name must be the one the script passes to snapshot.
    std::filesystem::create_symlink("/dev/full", folder_ / (name + ".png"));
  }
  std::string path() const { return folder_.path().string(); }

 private:
  // The folder belongs to this object, which must therefore outlive the run that is given its
  // path.
  const labtest::TestFolder folder_;
};

TEST(ChartrunProgram, ASnapshotThatCannotBeWrittenIsAScriptErrorNamingTheFile) {
  const FullSnapshotFolder folder("chart");
  // The print would show a script that went on after the failed snapshot; the output is expected
  // to be empty.
  const ScriptFile script("snaps", "snapshot('chart')\nprint('after')\n");
  const ProcessRun run = chartrun("--headless --snapshots '" + folder.path() + "' '" + script.path() + "'");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("snaps.lua:1: snapshot: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(folder.path() + "/chart.png"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
}

TEST(ChartrunProgram, AKeyScriptSnapshotThatCannotBeWrittenEndsTheRunNonZero) {
  const FullSnapshotFolder folder("chart");
  // Here the key script takes the snapshot while wait_key waits, and then supplies x. No Lua call
  // has failed, so the script goes on to print, and the failure shows only in the exit code and on
  // standard error.
  const ScriptFile script("snaps", "wait_key()\nprint('after')\n");
  const ProcessRun run = chartrun("--headless --snapshots '" + folder.path() +
                                  "' --keys '{snap chart}x' '" + script.path() + "'");
  EXPECT_EQ(run.out, "after\n") << "the script runs to its end";
  EXPECT_NE(run.exit_code, 0);
  EXPECT_NE(run.err.find("snapshot chart: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
}

// A script that says whether SDL is loaded into its process.
const char* const kReportsSdl =
    "local maps = io.open('/proc/self/maps'):read('a')\n"
    "print(maps:find('libSDL2', 1, true) and 'SDL loaded' or 'no SDL')\n";

TEST(ChartrunProgram, AHeadlessRunLoadsNoWindowLibraries) {
  const ScriptFile script("maps", kReportsSdl);
  // The second environment names a display, to show that --headless alone keeps SDL out, not the
  // lack of a screen.
  for (const std::string env : {"env -u DISPLAY -u WAYLAND_DISPLAY ", "env DISPLAY=:0 "}) {
    const ProcessRun run = chartrun("--headless '" + script.path() + "'", env);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "no SDL\n") << env;
  }
  // Without --headless the program would want a window; finding no display, it must fall back
  // before SDL is loaded, and say so.
  const ProcessRun no_display =
      chartrun("'" + script.path() + "'", "env -u DISPLAY -u WAYLAND_DISPLAY ");
  EXPECT_EQ(no_display.out, "no SDL\n");
  EXPECT_NE(no_display.err.find("No display is present"), std::string::npos) << no_display.err;
}

class ChartrunWindow : public ::testing::Test {
 protected:
  // A skip here also keeps the test body from running, so the bodies may use display_ without
  // checking it. The tools are looked for first, because the display is started with them.
  void SetUp() override {
    if (!labtest::missing_x_tools().empty()) GTEST_SKIP() << "no Xvfb (scripts/setup.sh installs it)";
    display_.emplace();
    if (!display_->running()) GTEST_SKIP() << "no X server for the test: " << display_->error();
  }
  // The X and D-Bus client libraries behind SDL keep allocations for the life
  // of the process, so a sanitizer build's leak check leaves a window run out.
  std::string on_display() const {
    // The double quotes let the shell put in the caller's ASAN_OPTIONS, so its settings stay and
    // the leak option is added behind them. The closing space lets a program or further
    // assignments follow.
    return "env -u WAYLAND_DISPLAY DISPLAY=" + display_->name() +
           " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ";
  }
  // Empty until SetUp fills it, so no display is started where the tools are missing.
  std::optional<labtest::VirtualDisplay> display_;
};

TEST_F(ChartrunWindow, AWindowRunLoadsTheSdlModuleFromBesideTheProgram) {
  const ScriptFile script("maps", kReportsSdl);
  const ProcessRun run = chartrun("--mute '" + script.path() + "'", on_display());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "SDL loaded\n") << run.err;
}

// Without a sound device (ALSA is asked for a card no machine has) only the
// program's own notice shows, none of the sound library's diagnostics; muted,
// nothing shows.
TEST_F(ChartrunWindow, WithoutASoundDeviceOnlyTheProgramsOwnNoticeShows) {
  const ScriptFile script("quiet", "print('done')\n");
  // The text begins with env, so these assignments simply join those already there.
  const std::string no_card = on_display() + "SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 ";
  const ProcessRun silent = chartrun("'" + script.path() + "'", no_card);
  EXPECT_EQ(silent.exit_code, 0) << silent.err;
  EXPECT_EQ(silent.out, "done\n");
  // Start, end and a count of one line break together prove that the notice is the whole output; a
  // library's line before, within or after it would break one of the three.
  EXPECT_TRUE(silent.err.starts_with("No sound (") &&
              silent.err.ends_with("; the program runs silent.\n") &&
              std::count(silent.err.begin(), silent.err.end(), '\n') == 1)
      << silent.err;
  const ProcessRun muted = chartrun("--mute '" + script.path() + "'", no_card);
  EXPECT_EQ(muted.exit_code, 0) << muted.err;
  EXPECT_EQ(muted.err, "");
}

TEST_F(ChartrunWindow, WithoutItsSdlModuleTheProgramRunsHeadlessAndSaysWhy) {
  const ScriptFile script("maps", kReportsSdl);
  // Only the program is copied, so the module that belongs beside it is absent. The display is
  // there, which leaves the module as the one reason for running headless.
  const labtest::TestFolder alone;
  std::filesystem::copy_file(std::string(LABSUITE_BINARY_DIR) + "/apps/chartrun",
                             alone / "chartrun");
  const ProcessRun run = chartrun("'" + script.path() + "'", on_display(), alone / "chartrun");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "no SDL\n");
  EXPECT_NE(run.err.find("No window can be opened (cannot load the window frontend: "),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("running headless"), std::string::npos) << run.err;
}

// Ctrl+C, SIGTERM and SIGHUP end a window's run as they end a headless one:
// with 128 + the signal's number.
TEST_F(ChartrunWindow, ASignalEndsTheRunWith128PlusItsNumber) {
  // The loop never ends by itself, so the signal is what ends the run.
  const ScriptFile script("waits", "print('shown')\nwhile true do wait_key() end\n");
  const labtest::TestFolder folder;
  // SIGINT is 2, SIGTERM 15 and SIGHUP 1, which gives 130, 143 and 129.
  for (const auto& [signal, code] :
       {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
    SCOPED_TRACE(code);
    // exec replaces the shell with env, and env in turn with chartrun, so the number returned by
    // fork is that of the program and kill reaches it directly.
    const std::string command = "exec " + on_display() +
                                "'" LABSUITE_BINARY_DIR "/apps/chartrun' --mute '" + script.path() +
                                "' >'" + (folder / "out").string() + "' 2>'" +
                                (folder / "err").string() + "'";
    const pid_t child = fork();
    if (child == 0) {
      // An ignored signal stays ignored across exec, and a test run started in the background may
      // ignore SIGINT; the child would then inherit that.
      std::signal(SIGINT, SIG_DFL);  // as from a terminal
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      // Reached only if execl fails. _exit leaves without running the exit handlers or flushing
      // the buffers copied from the test process.
      _exit(127);
    }
    // Once the window shows, the program waits for a key.
    const auto found = labtest::run_command("DISPLAY=" + display_->name() +
                                            " timeout 15 xdotool search --sync --onlyvisible "
                                            "--name '^Chart engine script' 2>/dev/null");
    // The search waits for a visible window, for 15 seconds at most. A signal sent earlier could
    // hit the program during start-up and would say nothing about a window's run.
    EXPECT_TRUE(found && !found->empty()) << "no window";
    kill(child, signal);
    int status = 0;
    // Waiting also collects the child, so none is left over when the next signal's turn comes.
    waitpid(child, &status, 0);
    // With no shell in between, a program simply killed by the signal would give -1 here; the
    // expected code needs it to catch the signal and exit by itself.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, code)
        << labtest::read_file(folder / "err");
  }
}

}  // namespace
}  // namespace script::testing
