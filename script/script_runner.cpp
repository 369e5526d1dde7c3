/*
 * Runs a Lua script on a newly built engine and wraps that as the chartrun program. The program
 * takes the script's path from the first session argument and passes the rest on, then ends the
 * machine with any non-zero code.
 */
#include <iostream>

#include "script/lua_binding.h"
#include "script/script.h"

namespace script {

int run_script(pc::Machine& machine, pc::frontend::Session& session, const ScriptRun& run) {
  chart::host::Runtime runtime;
  chart::Engine engine(machine, runtime);
  // The table is extended before the binding is built on the engine, so the binding cannot miss
  // the extra functions.
  if (run.extra_functions) run.extra_functions(engine.functions());
  LuaBinding binding(engine, session);
  return binding.run_file(run.path, run.args, run.errors ? *run.errors : std::cerr);
}

pc::frontend::ProgramInfo chartrun_info() {
  return {.name = "chartrun",
          .title = "Chart engine script",
          .usage = "script.lua [arguments]",
          .tour_keys = ""};
}

pc::frontend::Program chartrun_program(std::ostream& errors, ExtraFunctions extra) {
  // The stream is held by reference and must outlive the returned program; `extra` is copied.
  return [&errors, extra](pc::Machine& machine, pc::frontend::Session& session) {
    const std::vector<std::string>& args = session.args();
    if (args.empty()) {
      errors << "chartrun: no script given\n"
             << "Usage: chartrun [options] script.lua [arguments]\n"
             << "Try 'chartrun --help'.\n";
      // Nothing below may run after this exit, since args.front() needs an element.
      machine.exit(kScriptErrorExit);
    }
    const ScriptRun run{.path = args.front(),
                        .args = {args.begin() + 1, args.end()},
                        .errors = &errors,
                        .extra_functions = extra};
    const int code = run_script(machine, session, run);
    if (code != 0) machine.exit(code);
  };
}

}  // namespace script
