// TEZ5's and TEZ6's headless tour: its text screens on standard output
// whatever the folder allows, its pictures saved only where --snapshots says;
// snapshots asked for by name keep the default folder.
#include <gtest/gtest.h>

#include "tests/apps/program_run.h"

namespace labtest {
namespace {

bool shows_the_tour(const std::string& out) {
  return out.find("=== title ===\n") != std::string::npos &&
         out.find("=== goodbye ===\n") != std::string::npos;
}

TEST(HeadlessTour, SavesFilesOnlyWhereAsked) {
  const struct {
    const char* args;
    int exit_code;
    std::vector<std::string> files;
  } cases[] = {
      {"", 0, {}},
      {"--snapshots out", 0, {"out", "out/goodbye.png", "out/goodbye.txt"}},
      {"--keys '{snap first}'", 3, {"snapshots", "snapshots/first.png", "snapshots/first.txt"}},
  };
  for (const char* program : {"tez5", "tez6"}) {
    for (const auto& c : cases) {
      const TestFolder folder("tour");
      const std::string command = quoted(built_program(program)) + " --headless " + c.args;
      const ProgramRun run = run_in(folder.path(), command);
      EXPECT_EQ(run.exit_code, c.exit_code) << command << "\n" << run.err;
      std::vector<std::string> files = folder.contents();
      // Of a whole tour's files, its last screen's stand for all.
      std::erase_if(files, [](const std::string& file) {
        return file.starts_with("out/") && !file.starts_with("out/goodbye.");
      });
      EXPECT_EQ(files, c.files) << command;
      if (c.exit_code == 0) {
        EXPECT_TRUE(shows_the_tour(run.out)) << command;
      }
    }
  }
}

// A folder that nobody may write into, root included: the working folder,
// removed from under the program before it starts.
TEST(HeadlessTour, PrintsItsScreensInAFolderItMayNotWriteAndWritesNothing) {
  for (const char* program : {"tez5", "tez6"}) {
    const TestFolder folder("tour-unwritable");
    const ProgramRun run = run_in(
        folder.path(), "rmdir \"$PWD\" && exec " + quoted(built_program(program)) + " --headless");
    EXPECT_EQ(run.exit_code, 0) << program << "\n" << run.err;
    EXPECT_EQ(run.err, "") << program;
    EXPECT_TRUE(shows_the_tour(run.out)) << program << "\n" << run.out;
  }
}

}  // namespace
}  // namespace labtest
