/*
 * Runs a shell command in a given folder and returns its exit code and both outputs, which are
 * captured in a folder of their own so that they stay out of the one under test.
 */
#include "tests/apps/program_run.h"

#include <sys/wait.h>

#include <cstdlib>

namespace labtest {

std::filesystem::path built_program(const std::string& name) {
  return std::filesystem::path(LABSUITE_BINARY_DIR) / "apps" / name;
}

std::string quoted(const std::string& text) {
  std::string out = "'";
  // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

ProgramRun run_in(const std::filesystem::path& folder, const std::string& command) {
  const TestFolder output("output");
  const auto out = output.path() / "out";
  const auto err = output.path() / "err";
  const std::string line = "cd " + quoted(folder.string()) + " && { " + command +
                           "; } </dev/null >" + quoted(out.string()) + " 2>" + quoted(err.string());
  const int status = std::system(line.c_str());
  ProgramRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = read_file(out);
  run.err = read_file(err);
  return run;
}

}  // namespace labtest
