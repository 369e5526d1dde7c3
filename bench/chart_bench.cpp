// A whole chart from script to PNG, as bench/two_series_chart.lua draws it
// (2,687 rows x 2 line series, labels and legend, a 640x480 snapshot): the
// whole run in one process, the snapshot alone, and the runner's start-up
// as a process of its own on an empty script.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pc/frontend/headless_host.h"
#include "script/script.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kScript = fs::path(LABSUITE_SOURCE_DIR) / "bench/two_series_chart.lua";
const fs::path kChartrun = fs::path(LABSUITE_BINARY_DIR) / "apps/chartrun";

fs::path snapshot_folder() { return fs::temp_directory_path() / "chart_bench_snapshots"; }

// The chart drawn on a machine as `chartrun --headless` draws it: snapshots
// written as files, nothing of them kept. False (the reason in `errors`) when
// the script fails.
bool draw_chart(pc::Machine& machine, pc::frontend::HeadlessSession& session,
                std::ostringstream& errors) {
  try {
    script::chartrun_program(errors)(machine, session);
  } catch (const pc::ProgramExit&) {
    return false;
  }
  return true;
}

// Machine, engine and Lua state, storing the rows, PLOT with its tick labels,
// the legend and the snapshot to a PNG file.
void BM_WholeChart(benchmark::State& state) {
  for (auto _ : state) {
    pc::Machine machine;
    pc::frontend::HeadlessSession session(machine, {kScript.string()}, snapshot_folder());
    std::ostringstream errors;
    if (!draw_chart(machine, session, errors)) {
      state.SkipWithError(("the chart failed: " + errors.str()).c_str());
      break;
    }
  }
}
BENCHMARK(BM_WholeChart)->Unit(benchmark::kMillisecond);

// The drawn chart's screen decoded and written as a PNG file, as chartrun
// takes a snapshot (no copy of the picture kept in memory).
void BM_Snapshot(benchmark::State& state) {
  pc::Machine machine;
  pc::frontend::HeadlessSession session(machine, {kScript.string()}, snapshot_folder());
  std::ostringstream errors;
  if (!draw_chart(machine, session, errors)) {
    state.SkipWithError(("the chart failed: " + errors.str()).c_str());
    return;
  }
  for (auto _ : state) {
    if (const auto error = session.snapshot("snapshot_alone")) {
      state.SkipWithError(error->c_str());
      break;
    }
  }
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

// `chartrun --headless` on an empty script, start to exit.
void BM_StartUp(benchmark::State& state) {
  const fs::path empty = fs::temp_directory_path() / "chart_bench_empty.lua";
  std::ofstream{empty};
  std::string program = kChartrun.string(), headless = "--headless", script = empty.string();
  char* argv[] = {program.data(), headless.data(), script.data(), nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("chartrun did not run");
      break;
    }
  }
  fs::remove(empty);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
