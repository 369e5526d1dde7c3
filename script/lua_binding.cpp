#include "script/lua_binding.h"

#include <new>
#include <ostream>
#include <system_error>

#include "script/lua_globals.h"
#include "script/lua_values.h"
#include "script/script.h"

namespace script {
namespace {

// The text of an error value, without calling into Lua code (which could
// raise): strings as they are, anything else by its type.
std::string error_text(lua_State* L, int index) {
  // The type is tested first because lua_tolstring would turn a number on the stack into a string.
  // Passing the length keeps zero bytes inside the text.
  if (lua_type(L, index) == LUA_TSTRING) {
    std::size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return {text, length};
  }
  return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

void exit_hook(lua_State* L, lua_Debug*) {
  LuaBinding& binding = LuaBinding::of(L);
  lua_pushlightuserdata(L, &binding);
  lua_error(L);
}

// The message handler of the script's protected call: file and line come
// with the message; a traceback follows. A program exit passes unchanged.
int message_handler(lua_State* L) {
  if (LuaBinding::of(L).is_exit_error(L, 1)) return 1;
  const char* message = nullptr;
  if (lua_type(L, 1) == LUA_TSTRING) {
    message = lua_tostring(L, 1);
  } else if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
    message = lua_tostring(L, -1);
  } else {
    message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
  }
  // Level 0 is this handler, so the traceback starts one level above it. The message's string is
  // still on the stack here, which keeps the pointer valid.
  luaL_traceback(L, L, message, 1);
  return 1;
}

}  // namespace

// The engine and the session must outlive the binding, which keeps references to both and uses the
// engine again in its destructor.
LuaBinding::LuaBinding(chart::Engine& engine, pc::frontend::Session& session)
    : engine_(engine), session_(session) {
  lua_ = luaL_newstate();
  if (!lua_) throw std::bad_alloc();
  *static_cast<LuaBinding**>(lua_getextraspace(lua_)) = this;
  engine_.runtime().set_procedure_runner(this);
}

LuaBinding::~LuaBinding() {
  // Done before lua_close, which can still run the script's finalizers.
  engine_.runtime().set_procedure_runner(nullptr);
  lua_close(lua_);
}

// Works for coroutines too: Lua copies the main thread's extra space into each new thread.
LuaBinding& LuaBinding::of(lua_State* L) {
  return **static_cast<LuaBinding**>(lua_getextraspace(L));
}

int LuaBinding::setup_state(lua_State* L) {
  LuaBinding& binding = of(L);
  luaL_openlibs(L);
  open_value_types(L);
  luaL_getmetatable(L, kDateType);
  binding.date_metatable_ = lua_topointer(L, -1);
  luaL_getmetatable(L, kRefType);
  binding.ref_metatable_ = lua_topointer(L, -1);
  lua_pop(L, 2);
  lua_createtable(L, 0, 0);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "k");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  binding.coroutines_ = luaL_ref(L, LUA_REGISTRYINDEX);
  open_engine_functions(L, binding.engine_.functions());
  open_runtime_helpers(L);

  const std::vector<std::string>& args = *binding.script_args_;
  lua_createtable(L, static_cast<int>(args.size()), 1);
  lua_pushstring(L, binding.script_path_.c_str());
  lua_rawseti(L, -2, 0);
  for (std::size_t i = 0; i < args.size(); ++i) {
    lua_pushlstring(L, args[i].data(), args[i].size());
    lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
  }
  lua_setglobal(L, "arg");
  return 0;
}

int LuaBinding::run_file(const std::filesystem::path& path, const std::vector<std::string>& args,
                         std::ostream& errors) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    errors << "chartrun: cannot open the script '" << path.string()
           << "': " << (std::filesystem::exists(path, error) ? "not a file" : "no such file")
           << "\n";
    return kScriptErrorExit;
  }
  script_path_ = path.string();
  script_args_ = &args;
  lua_State* L = lua_;
  lua_pushcfunction(L, setup_state);
  if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
    errors << "chartrun: cannot set up Lua: " << error_text(L, -1) << "\n";
    lua_settop(L, 0);
    return kScriptErrorExit;
  }
  lua_pushcfunction(L, message_handler);
  const int handler = lua_gettop(L);
  int status = luaL_loadfile(L, script_path_.c_str());
  if (status == LUA_OK) status = lua_pcall(L, 0, 0, handler);
  const std::string message = status == LUA_OK ? "" : error_text(L, -1);
  lua_settop(L, 0);
  if (exit_code_) return *exit_code_;
  if (status != LUA_OK) {
    errors << message << "\n";
    return kScriptErrorExit;
  }
  return 0;
}

CallOutcome& LuaBinding::serve_engine_call(lua_State* L,
                                           const chart::HostFunctionEntry& function) noexcept {
  return serve([&](CallOutcome& outcome) {
    // The arguments go straight into the runtime's kept frame, so that a
    // script calling the engine again and again allocates none.
    chart::host::FrameScope scope(engine_.runtime());
    chart::host::Frame& frame = scope.frame();
    const int count = lua_gettop(L);
    frame.args.resize(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
      chart::host::Argument& arg = frame.args[static_cast<std::size_t>(i - 1)];
      if (lua_type(L, i) == LUA_TNUMBER) {  // the most common argument, straight in
        arg.value.set_numeric(static_cast<double>(lua_tonumber(L, i)));
        continue;
      }
      if (auto error = to_argument(L, i, *this, arg)) {
        outcome.fail("bad argument #" + std::to_string(i) + " to '" + function.name + "' (" +
                     *error + ")");
        return;
      }
    }
    // Procedures that this call runs use its thread; their first error is
    // this call's. The engine calls they make have outcomes of their own.
    lua_State* const outer_thread = std::exchange(current_, L);
    std::optional<std::string> outer_error = std::exchange(procedure_error_, std::nullopt);
    try {
      engine_.call(function, scope);
    } catch (...) {
      current_ = outer_thread;
      procedure_error_ = std::move(outer_error);
      throw;
    }
    current_ = outer_thread;
    std::optional<std::string> failed = std::exchange(procedure_error_, std::move(outer_error));
    if (failed) {
      outcome.fail(std::move(*failed));
      outcome.add_location = false;  // the procedure's own file and line
      return;
    }
    for (std::size_t i = 0; i < frame.args.size(); ++i) {
      if (frame.args[i].stored) {
        outcome.ref_stores.emplace_back(static_cast<int>(i + 1), *frame.args[i].stored);
      }
    }
    outcome.results.push_back(to_lua_result(frame.result));
  });
}

// Lua code may run inside the pushes below (a finalizer that calls the
// binding again): it is served in an outcome above this one, which stays as
// it is until it is closed here, after its last push.
int LuaBinding::hand_back(lua_State* L, CallOutcome& outcome) {
  switch (outcome.status) {
    case CallOutcome::Status::ok: {
      for (const auto& store : outcome.ref_stores) {
        lua_pushinteger(L, store.second);
        lua_setiuservalue(L, store.first, 1);
      }
      const int count = static_cast<int>(outcome.results.size());
      if (!lua_checkstack(L, count)) {
        outcomes_.close(outcome);
        return luaL_error(L, "stack overflow");
      }
      for (const LuaResult& result : outcome.results) push_result(L, result);
      outcomes_.close(outcome);
      return count;
    }
    case CallOutcome::Status::error:
      if (outcome.add_location) {
        luaL_where(L, 1);
        lua_pushlstring(L, outcome.message.data(), outcome.message.size());
        lua_concat(L, 2);
      } else {
        lua_pushlstring(L, outcome.message.data(), outcome.message.size());
      }
      outcomes_.close(outcome);
      return lua_error(L);
    case CallOutcome::Status::exit:
      break;
  }
  outcomes_.close(outcome);
  return raise_exit(L, exit_code_.value_or(0));
}

void LuaBinding::track_coroutine(lua_State* L, int index) {
  index = lua_absindex(L, index);
  lua_rawgeti(L, LUA_REGISTRYINDEX, coroutines_);
  lua_pushvalue(L, index);
  lua_pushboolean(L, 1);
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

// Every thread of the script raises the exit at its next instruction: this
// one, the main one, and every coroutine, so that one that gets the exit back
// from a coroutine it resumed (as a result, or as an error a pcall catches)
// stops too.
void LuaBinding::arm_exit_hook(lua_State* L) {
  lua_sethook(L, exit_hook, LUA_MASKCOUNT, 1);
  lua_sethook(lua_, exit_hook, LUA_MASKCOUNT, 1);
  if (coroutines_ == LUA_NOREF || !lua_checkstack(L, 3)) return;
  lua_rawgeti(L, LUA_REGISTRYINDEX, coroutines_);
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    lua_pop(L, 1);
    lua_sethook(lua_tothread(L, -1), exit_hook, LUA_MASKCOUNT, 1);
  }
  lua_pop(L, 1);
}

int LuaBinding::raise_exit(lua_State* L, int code) {
  // The first exit wins: with 3 pending, a later os.exit(0) still ends with 3.
  if (!exit_code_) exit_code_ = code;
  arm_exit_hook(L);
  lua_pushlightuserdata(L, this);
  return lua_error(L);
}

bool LuaBinding::is_exit_error(lua_State* L, int index) const {
  return lua_type(L, index) == LUA_TLIGHTUSERDATA && lua_touserdata(L, index) == this;
}

// Runs the procedure whose name its one argument points to, when the script
// defines it.
int LuaBinding::call_procedure(lua_State* L) {
  const auto* name = static_cast<const std::string_view*>(lua_touserdata(L, 1));
  lua_pushglobaltable(L);
  lua_pushlstring(L, name->data(), name->size());
  lua_pushvalue(L, -1);
  if (lua_gettable(L, -3) == LUA_TNIL) return 0;  // the script defines none
  if (lua_type(L, -1) != LUA_TFUNCTION) {
    return luaL_error(L, "the procedure %s is a %s, not a function", lua_tostring(L, -2),
                      luaL_typename(L, -1));
  }
  lua_call(L, 0, 0);
  return 0;
}

void LuaBinding::run_procedure(std::string_view name) {
  if (exit_code_) throw pc::ProgramExit{*exit_code_};
  if (procedure_error_ || !current_) return;
  lua_State* L = current_;
  if (!lua_checkstack(L, 2)) {
    procedure_error_ = "stack overflow running the procedure " + std::string(name);
    return;
  }
  // Nothing allocates in Lua outside the protected call (a memory error would
  // cross the engine's frames). The name goes to it as a pointer to this
  // frame's own, which Lua code that runs first (a finalizer running another
  // call's procedures) cannot change.
  lua_pushcfunction(L, call_procedure);
  lua_pushlightuserdata(L, &name);
  const int status = lua_pcall(L, 1, 0, 0);
  if (exit_code_) {
    if (status != LUA_OK) lua_pop(L, 1);
    throw pc::ProgramExit{*exit_code_};
  }
  if (status == LUA_OK) return;
  procedure_error_ = error_text(L, -1);
  lua_pop(L, 1);
}

}  // namespace script
