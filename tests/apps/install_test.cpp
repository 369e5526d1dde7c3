// The installed tree: `cmake --install` into a prefix of the test's own, the
// tree then moved elsewhere (as a packager's staging folder is), and its
// programs run from where it now stands.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/apps/program_run.h"
#include "tests/pc/frontend/virtual_display.h"

namespace labtest {
namespace {

namespace fs = std::filesystem;

// Installs the build into a folder of its own, then moves it to `tree`.
class InstalledTree {
 public:
  InstalledTree() : staging_("install-staging"), moved_("install-moved") {
    const ProgramRun install =
        run_in(staging_.path(), quoted(LABSUITE_CMAKE_COMMAND) + " --install " +
                                    quoted(LABSUITE_BINARY_DIR) + " --prefix " +
                                    quoted((staging_.path() / "prefix").string()));
    error_ = install.exit_code == 0 ? "" : "cmake --install failed: " + install.out + install.err;
    if (error_.empty()) fs::rename(staging_.path() / "prefix", tree());
  }
  fs::path tree() const { return moved_.path() / "labsuite"; }
  const std::string& error() const { return error_; }
  fs::path doc() const { return tree() / "share/doc/labsuite"; }

 private:
  TestFolder staging_;
  TestFolder moved_;
  std::string error_;
};

TEST(InstalledTree, HoldsTheProgramsTheModuleAndTheReferenceAndRunsAnExampleHeadless) {
  const InstalledTree installed;
  ASSERT_EQ(installed.error(), "");
  for (const char* file :
       {"bin/tez5", "bin/tez6", "bin/chartrun", "bin/pcdemo", LABSUITE_INSTALLED_MODULE,
        "share/doc/labsuite/README.md", "share/doc/labsuite/ARCHITECTURE.md",
        "share/doc/labsuite/docs/README.md", "share/doc/labsuite/docs/runner.md",
        "share/doc/labsuite/examples/chart_plot.lua"}) {
    EXPECT_TRUE(fs::is_regular_file(installed.tree() / file)) << file;
  }

  const TestFolder work("installed-chartrun");
  const ProgramRun run =
      run_in(work.path(), quoted((installed.tree() / "bin/chartrun").string()) +
                              " --headless --snapshots out --keys '<Enter>' " +
                              quoted((installed.doc() / "examples/chart_plot.lua").string()));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(work.contents(), (std::vector<std::string>{"out", "out/chart_plot.png"}));
}

TEST(InstalledTree, AMovedTreeOpensItsWindowWithTheModuleFromItsOwnFolder) {
  if (!missing_x_tools().empty()) GTEST_SKIP() << "no Xvfb (scripts/setup.sh installs it)";
  const VirtualDisplay display;
  if (!display.running()) GTEST_SKIP() << "no X server for the test: " << display.error();
  const InstalledTree installed;
  ASSERT_EQ(installed.error(), "");

  const TestFolder work("installed-window");
  const fs::path module = fs::canonical(installed.tree()) / LABSUITE_INSTALLED_MODULE;
  std::ofstream(work.path() / "maps.lua")
      << "local maps = io.open('/proc/self/maps'):read('a')\n"
         "print(maps:find('"
      << module.string() << "', 1, true) and 'module loaded' or 'no module')\n";
  // The X and D-Bus client libraries behind SDL keep allocations for the life
  // of the process, so a sanitizer build's leak check leaves a window run out.
  const ProgramRun run = run_in(
      work.path(), "env -u WAYLAND_DISPLAY DISPLAY=" + display.name() +
                       " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " +
                       quoted((installed.tree() / "bin/chartrun").string()) + " --mute maps.lua");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "module loaded\n") << run.err;
}

}  // namespace
}  // namespace labtest
