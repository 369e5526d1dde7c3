#pragma once
// Runs Lua scripts through the chartrun program, headless and in-process.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "script/script.h"
#include "tests/script/probe_functions.h"
#include "tests/test_folder.h"

namespace script::testing {

struct ScriptResult {
  int exit_code = 0;
  std::string errors;  // what the runner wrote for the user (Lua errors)
  pc::frontend::HeadlessResult headless;
};

inline std::filesystem::path source_dir() {
  return LABSUITE_SOURCE_DIR;
}
inline std::filesystem::path lua_dir() {
  return source_dir() / "tests/script/lua";
}

// Runs chartrun with `args` (the script and its own arguments), the probes
// registered, DOS's current directory in tests/script/lua.
inline ScriptResult run_chartrun(std::vector<std::string> args, std::string keys = "",
                                 pc::Adapter adapter = pc::Adapter::vga) {
  std::ostringstream errors;
  pc::frontend::HeadlessRun run;
  run.machine.adapter = adapter;
  run.machine.dos_directory = lua_dir();
  run.keys = std::move(keys);
  run.args = std::move(args);
  ScriptResult result;
  result.headless =
      pc::frontend::run_headless(run, chartrun_program(errors, register_probe_functions));
  result.exit_code = result.headless.exit_code;
  result.errors = errors.str();
  return result;
}

// A script of the test's own, written to NAME.lua in a folder of its own.
class ScriptFile {
 public:
  ScriptFile(const std::string& name, const std::string& source)
      : path_(folder_ / (name + ".lua")) {
    std::ofstream(path_) << source;
  }
  std::string path() const { return path_.string(); }

 private:
  const labtest::TestFolder folder_;
  const std::filesystem::path path_;
};

inline ScriptResult run_source(const std::string& name, const std::string& source,
                               std::string keys = "") {
  const ScriptFile file(name, source);
  return run_chartrun({file.path()}, std::move(keys));
}

}  // namespace script::testing
