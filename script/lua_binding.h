#pragma once
// The binding of one Lua state to one chart engine.
//
// Debian's Lua is built as C and raises errors with longjmp, so no C++ object
// with a destructor may live in a frame that a Lua error crosses, and no C++
// exception may cross Lua's frames. Every Lua-callable function here therefore
// has two halves: a `serve_*` member that does the C++ work inside try/catch
// and leaves what the call hands back in `outcome_`, and `hand_back`, which
// pushes that outcome (or raises its error) from a frame holding no C++
// objects. The engine calls script procedures only through lua_pcall.
//
// A program exit inside a call from Lua (the engine ending the program, a
// spent key script, os.exit) is remembered and carried out of Lua as an error
// whose value is this binding; while it is pending every Lua instruction
// raises it again, so a pcall in the script cannot stop the program from
// ending. The runner then ends with the exit's own code.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <lua.hpp>

#include "chart/chart.h"
#include "pc/frontend/frontend.h"

namespace script {

// A value to push to Lua (strings already in script text).
using LuaResult = std::variant<std::monostate, lua_Integer, lua_Number, std::string, bool>;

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
  void serve_engine_call(lua_State* L, const chart::HostFunctionEntry& function) noexcept;
  // Runs a helper's C++ work; it leaves its results with `set_results`.
  template <class Work>
  void serve(lua_State* L, Work&& work) noexcept;
  void set_results(std::vector<LuaResult> results) { outcome_.results = std::move(results); }
  void fail(std::string message) {
    outcome_.status = Status::error;
    outcome_.message = std::move(message);
  }
  // Pushes the outcome of the last serve_* as the Lua function's results, or
  // raises its error; returns the number of results.
  int hand_back(lua_State* L);
  // Remembers a program exit and raises it.
  int raise_exit(lua_State* L, int code);
  bool is_exit_error(lua_State* L, int index) const;

 private:
  enum class Status { ok, error, exit };
  struct Outcome {
    Status status = Status::ok;
    std::vector<LuaResult> results;
    std::vector<std::pair<int, std::int32_t>> ref_stores;  // stack index, integer stored
    std::string message;
    bool add_location = true;  // prefix the calling script's file and line
  };
  static int setup_state(lua_State* L);
  static int call_procedure(lua_State* L);
  void start_outcome() {
    outcome_.status = Status::ok;
    outcome_.results.clear();
    outcome_.ref_stores.clear();
    outcome_.message.clear();
    outcome_.add_location = true;
  }
  void arm_exit_hook(lua_State* L);

  chart::Engine& engine_;
  pc::frontend::Session& session_;
  lua_State* lua_ = nullptr;
  lua_State* current_ = nullptr;  // the thread of the innermost engine call
  const void* date_metatable_ = nullptr;
  const void* ref_metatable_ = nullptr;
  Outcome outcome_;
  std::optional<int> exit_code_;
  // The first error of a script procedure during the engine call in progress;
  // the procedures that call would run after it are skipped.
  std::optional<std::string> procedure_error_;
  std::string procedure_name_;
  // The argument vector of the last engine call, kept for the next one.
  std::vector<chart::host::Argument> spare_arguments_;
  const std::vector<std::string>* script_args_ = nullptr;
  std::string script_path_;
};

template <class Work>
void LuaBinding::serve(lua_State*, Work&& work) noexcept {
  start_outcome();
  if (exit_code_) {
    outcome_.status = Status::exit;
    return;
  }
  try {
    work();
  } catch (const pc::ProgramExit& exit) {
    exit_code_ = exit.code;
    outcome_.status = Status::exit;
  } catch (const std::exception& error) {
    fail(std::string("internal error: ") + error.what());
  } catch (...) {
    fail("internal error");
  }
}

}  // namespace script
