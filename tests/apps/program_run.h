#pragma once
// The programs run as a user runs them, from a shell in a folder, with what
// they print on standard output and on standard error kept apart.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_folder.h"

namespace labtest {

struct ProgramRun {
  int exit_code = -1;  // -1 when the program did not exit by itself
  std::string out;
  std::string err;
};

// The built program NAME.
std::filesystem::path built_program(const std::string& name);

// `text` quoted for the shell.
std::string quoted(const std::string& text);

// Runs the shell command `command` in `folder`, without standard input.
ProgramRun run_in(const std::filesystem::path& folder, const std::string& command);

}  // namespace labtest
