#include "tests/script/reference_runs.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "script/script.h"

namespace script::testing {
namespace {

// Every key wait of a reference script is answered with Enter.
std::string enter_keys() {
  std::string keys;
  for (int i = 0; i < 40; ++i) keys += "<Enter>";
  return keys;
}

// Makes `folder` the process's current folder while it lives: a script's own
// files (io.open) and DOS's are found there, as they are when chartrun is
// started in it.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace

ReferenceRun run_reference_code(const std::string& code, const std::string& name,
                                const std::string& adapter, const std::filesystem::path& folder) {
  ReferenceRun result;
  const std::optional<pc::Adapter> machine_adapter = pc::adapter_from_name(adapter);
  if (!machine_adapter) {
    result.exit_code = -1;
    result.report = "no adapter is named '" + adapter + "'";
    return result;
  }
  std::filesystem::create_directories(folder);
  const std::filesystem::path script = folder / (name + ".lua");
  std::ofstream(script) << code;
  result.snapshots = folder / "snapshots";

  std::ostringstream errors;
  pc::frontend::HeadlessRun run;
  run.machine.adapter = *machine_adapter;
  run.machine.dos_directory = folder;
  run.keys = enter_keys();
  run.args = {script.string()};
  run.snapshot_folder = result.snapshots;
  const CurrentFolder current(folder);
  const pc::frontend::HeadlessResult outcome =
      pc::frontend::run_headless(run, chartrun_program(errors));
  result.exit_code = outcome.exit_code;
  result.report = errors.str() + outcome.messages;
  return result;
}

}  // namespace script::testing
