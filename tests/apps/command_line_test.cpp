// Every program's command line: --version, -h, and what a program does not
// take refused before anything runs.
#include <gtest/gtest.h>

#include "tests/apps/program_run.h"

namespace labtest {
namespace {

const char* const kPrograms[] = {"tez5", "tez6", "chartrun", "pcdemo"};

TEST(ProgramCommandLine, VersionNamesTheProgramAndTheProjectsVersion) {
  const TestFolder folder("version");
  for (const std::string name : kPrograms) {
    const ProgramRun run = run_in(folder.path(), quoted(built_program(name)) + " --version");
    EXPECT_EQ(run.exit_code, 0) << name;
    EXPECT_EQ(run.out, name + " (labsuite) " LABSUITE_VERSION "\n");
    EXPECT_EQ(run.err, "") << name;
  }
}

TEST(ProgramCommandLine, HIsHelp) {
  const TestFolder folder("help");
  for (const std::string name : kPrograms) {
    const ProgramRun help = run_in(folder.path(), quoted(built_program(name)) + " --help");
    const ProgramRun h = run_in(folder.path(), quoted(built_program(name)) + " -h");
    EXPECT_EQ(h.exit_code, 0) << name;
    EXPECT_NE(help.out.find("Usage: " + name), std::string::npos) << help.out;
    EXPECT_EQ(h.out, help.out) << name;
  }
}

// Each is refused with its name and a pointer to --help, exit code 2, before
// the program runs: nothing printed on standard output, no file written.
TEST(ProgramCommandLine, WhatAProgramDoesNotTakeIsRefusedBeforeItRuns) {
  const struct {
    const char* program;
    const char* args;
    const char* named;
  } cases[] = {
      {"tez5", "bogus", "'bogus'"},     {"tez6", "--adapter ega extra words", "'extra'"},
      {"pcdemo", "-- x", "'x'"},        {"tez5", "-x", "'-x'"},
      {"tez6", "--bogus", "'--bogus'"}, {"chartrun", "-q script.lua", "'-q'"},
  };
  for (const auto& c : cases) {
    const TestFolder folder("refused");
    const ProgramRun run =
        run_in(folder.path(), quoted(built_program(c.program)) + " --headless " + c.args);
    const std::string what = std::string(c.program) + " " + c.args;
    EXPECT_EQ(run.exit_code, 2) << what;
    EXPECT_EQ(run.out, "") << what;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << what << ": " << run.err;
    EXPECT_NE(run.err.find("Try '" + std::string(c.program) + " --help'."), std::string::npos)
        << what << ": " << run.err;
    EXPECT_EQ(folder.contents(), std::vector<std::string>{}) << what;
  }
}

}  // namespace
}  // namespace labtest
