#pragma once
// The programs run as a user runs them, from a shell in a folder, with what
// they print on standard output and on standard error kept apart.

#include <filesystem>
#include <string>
#include <vector>

namespace labtest {

// A folder of the test's own under the temporary folder, with a unique name;
// removed with all it holds.
class TestFolder {
 public:
  explicit TestFolder(const std::string& name);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // What it holds, as paths relative to it, sorted; files and folders alike.
  std::vector<std::string> contents() const;

 private:
  std::filesystem::path path_;
};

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
