#pragma once
// Lua 5.4 scripts on the chart engine: every host-callable engine function is
// a Lua global of its name, and the engine's script procedures (DRAWXSCALE,
// DRAWYSCALE) are the Lua functions of those names.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "pc/frontend/frontend.h"

namespace script {

// Exit code of a script stopped by a Lua error, or refused before it ran.
inline constexpr int kScriptErrorExit = 2;

using ExtraFunctions = std::function<void(chart::FunctionTable&)>;

struct ScriptRun {
  std::filesystem::path path;
  std::vector<std::string> args;   // the script's own arguments: arg[1], arg[2], ...
  std::ostream* errors = nullptr;  // where Lua errors go; null: standard error
  // Host-callable functions to offer beside the engine's (tests probe the
  // binding with them).
  ExtraFunctions extra_functions;
};

// Runs a script on the machine with a fresh engine. Returns 0 when the script
// ends, kScriptErrorExit after a Lua error (its file, line and message are
// written to `errors`) or when the script cannot be read, and the program's
// own code when it exits (a program exit inside the engine, os.exit, a spent
// key script).
int run_script(pc::Machine& machine, pc::frontend::Session& session, const ScriptRun& run);

// The chartrun program: `chartrun [options] script.lua [arguments]`.
pc::frontend::ProgramInfo chartrun_info();
pc::frontend::Program chartrun_program(std::ostream& errors, ExtraFunctions extra = {});

}  // namespace script
