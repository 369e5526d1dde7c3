#pragma once
// The binding of one Lua state to one chart engine.
//
// Debian's Lua is built as C and raises errors with longjmp, so no C++ object
// with a destructor may live in a frame that a Lua error crosses, and no C++
// exception may cross Lua's frames. Every Lua-callable function here therefore
// has two halves: a `serve_*` member that does the C++ work inside try/catch
// and leaves what the call hands back in an outcome of the call's own
// (call_outcome.h), and `hand_back`, which pushes that outcome (or raises its
// error) from a frame holding no C++ objects. The engine calls script
// procedures only through lua_pcall.
//
// A program exit inside a call from Lua (the engine ending the program, a
// spent key script, os.exit) is remembered and carried out of Lua as an error
// whose value is this binding. From then on every Lua instruction, on every
// thread of the script, raises it again: neither a pcall nor a coroutine that
// gets the error back from the one it resumed keeps the program running. The
// runner then ends with the exit's own code.

#include <exception>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <lua.hpp>

#include "chart/chart.h"
#include "pc/frontend/frontend.h"
#include "script/call_outcome.h"

namespace script {

class LuaBinding final : public chart::host::ProcedureRunner {
 public:
  LuaBinding(chart::Engine& engine, pc::frontend::Session& session);
  ~LuaBinding() override;
  LuaBinding(const LuaBinding&) = delete;
  LuaBinding& operator=(const LuaBinding&) = delete;

  // Loads and runs a script; returns its exit code (see script.h).
  int run_file(const std::filesystem::path& path, const std::vector<std::string>& args,
               std::ostream& errors);

  // The engine runs DRAWXSCALE and DRAWYSCALE through this.
  void run_procedure(std::string_view name) override;

  // --- For the Lua-callable functions of this binding.
  static LuaBinding& of(lua_State* L);
  chart::Engine& engine() { return engine_; }
  pc::frontend::Session& session() { return session_; }
  const void* date_metatable() const { return date_metatable_; }
  const void* ref_metatable() const { return ref_metatable_; }

  // Runs one engine function with the Lua arguments on L's stack.
  CallOutcome& serve_engine_call(lua_State* L, const chart::HostFunctionEntry& function) noexcept;
  // Runs a helper's C++ work, `work(CallOutcome&)`, which leaves its results
  // in the outcome it is given.
  template <class Work>
  CallOutcome& serve(Work&& work) noexcept;
  // Pushes a served call's outcome as the Lua function's results, or raises
  // its error; returns the number of results. The outcome ends here.
  int hand_back(lua_State* L, CallOutcome& outcome);
  // Remembers a program exit and raises it.
  int raise_exit(lua_State* L, int code);
  bool is_exit_error(lua_State* L, int index) const;
  // Remembers the coroutine at `index` of L's stack, which the script made, so
  // that a program exit reaches it.
  void track_coroutine(lua_State* L, int index);

 private:
  static int setup_state(lua_State* L);
  static int call_procedure(lua_State* L);
  void arm_exit_hook(lua_State* L);

  chart::Engine& engine_;
  pc::frontend::Session& session_;
  lua_State* lua_ = nullptr;
  lua_State* current_ = nullptr;  // the thread of the innermost engine call
  const void* date_metatable_ = nullptr;
  const void* ref_metatable_ = nullptr;
  int coroutines_ = LUA_NOREF;  // registry reference of a weak table, coroutine -> true
  CallOutcomes outcomes_;
  std::optional<int> exit_code_;
  // The first error of a script procedure during the engine call in progress;
  // the procedures that call would run after it are skipped.
  std::optional<std::string> procedure_error_;
  const std::vector<std::string>* script_args_ = nullptr;
  std::string script_path_;
};

template <class Work>
CallOutcome& LuaBinding::serve(Work&& work) noexcept {
  CallOutcome& outcome = outcomes_.open();
  if (!exit_code_) {
    try {
      work(outcome);
    } catch (const pc::ProgramExit& exit) {
      exit_code_ = exit.code;
    } catch (const std::exception& error) {
      outcome.fail(std::string("internal error: ") + error.what());
    } catch (...) {
      outcome.fail("internal error");
    }
  }
  // An exit during the work (also one that Lua code inside it asked for and
  // a finalizer swallowed) ends this call too.
  if (exit_code_) outcome.status = CallOutcome::Status::exit;
  return outcome;
}

}  // namespace script
