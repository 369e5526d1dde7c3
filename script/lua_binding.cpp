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
  luaL_traceback(L, L, message, 1);
  return 1;
}

}  // namespace

LuaBinding::LuaBinding(chart::Engine& engine, pc::frontend::Session& session)
    : engine_(engine), session_(session) {
  lua_ = luaL_newstate();
  if (!lua_) throw std::bad_alloc();
  *static_cast<LuaBinding**>(lua_getextraspace(lua_)) = this;
  engine_.runtime().set_procedure_runner(this);
}

LuaBinding::~LuaBinding() {
  engine_.runtime().set_procedure_runner(nullptr);
  lua_close(lua_);
}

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
    errors << "cannot open the script '" << path.string()
           << "': " << (std::filesystem::exists(path, error) ? "not a file" : "no such file")
           << "\n";
    return kScriptErrorExit;
  }
  script_path_ = path.string();
  script_args_ = &args;
  lua_State* L = lua_;
  lua_pushcfunction(L, setup_state);
  if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
    errors << "cannot set up Lua: " << error_text(L, -1) << "\n";
    lua_settop(L, 0);
    return kScriptErrorExit;
  }
  lua_pushcfunction(L, message_handler);
  const int handler = lua_gettop(L);
  int status = luaL_loadfile(L, script_path_.c_str());
  if (status == LUA_OK) status = lua_pcall(L, 0, 0, handler);
  lua_sethook(L, nullptr, 0, 0);
  const std::string message = status == LUA_OK ? "" : error_text(L, -1);
  lua_settop(L, 0);
  if (exit_code_) return *exit_code_;
  if (status != LUA_OK) {
    errors << message << "\n";
    return kScriptErrorExit;
  }
  return 0;
}

void LuaBinding::serve_engine_call(lua_State* L,
                                   const chart::HostFunctionEntry& function) noexcept {
  serve(L, [&] {
    const int count = lua_gettop(L);
    // The arguments go into the vector the last call handed back (see below),
    // so that a script calling the engine again and again allocates none.
    std::vector<chart::host::Argument> args = std::move(spare_arguments_);
    args.clear();
    args.resize(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
      chart::host::Argument& arg = args[static_cast<std::size_t>(i - 1)];
      if (lua_type(L, i) == LUA_TNUMBER) {  // the most common argument, straight in
        arg.value.set_numeric(static_cast<double>(lua_tonumber(L, i)));
        continue;
      }
      if (auto error = to_argument(L, i, *this, arg)) {
        fail("bad argument #" + std::to_string(i) + " to '" + function.name + "' (" + *error + ")");
        return;
      }
    }
    // Procedures that this call runs use its thread; their first error is
    // this call's. The engine calls they make are served and handed back in
    // between, through outcome_; this call's own outcome, empty until now,
    // starts again once they are done, so that it hands back exactly its own
    // stores.
    lua_State* const outer_thread = std::exchange(current_, L);
    std::optional<std::string> outer_error = std::exchange(procedure_error_, std::nullopt);
    chart::host::Frame frame;
    try {
      frame = engine_.call(function, std::move(args));
    } catch (...) {
      current_ = outer_thread;
      procedure_error_ = std::move(outer_error);
      start_outcome();
      throw;
    }
    current_ = outer_thread;
    start_outcome();
    std::optional<std::string> failed = std::exchange(procedure_error_, std::move(outer_error));
    if (failed) {
      fail(std::move(*failed));
      outcome_.add_location = false;  // the procedure's own file and line
      return;
    }
    for (std::size_t i = 0; i < frame.args.size(); ++i) {
      if (frame.args[i].stored) {
        outcome_.ref_stores.emplace_back(static_cast<int>(i + 1), *frame.args[i].stored);
      }
    }
    outcome_.results.push_back(to_lua_result(frame.result));
    spare_arguments_ = std::move(frame.args);
  });
}

int LuaBinding::hand_back(lua_State* L) {
  switch (outcome_.status) {
    case Status::ok:
      for (const auto& store : outcome_.ref_stores) {
        lua_pushinteger(L, store.second);
        lua_setiuservalue(L, store.first, 1);
      }
      if (!lua_checkstack(L, static_cast<int>(outcome_.results.size()))) {
        return luaL_error(L, "stack overflow");
      }
      for (const LuaResult& result : outcome_.results) push_result(L, result);
      return static_cast<int>(outcome_.results.size());
    case Status::error:
      if (outcome_.add_location) {
        luaL_where(L, 1);
        lua_pushlstring(L, outcome_.message.data(), outcome_.message.size());
        lua_concat(L, 2);
      } else {
        lua_pushlstring(L, outcome_.message.data(), outcome_.message.size());
      }
      return lua_error(L);
    case Status::exit:
      break;
  }
  return raise_exit(L, exit_code_.value_or(0));
}

void LuaBinding::arm_exit_hook(lua_State* L) {
  lua_sethook(L, exit_hook, LUA_MASKCOUNT, 1);
  if (lua_ != L) lua_sethook(lua_, exit_hook, LUA_MASKCOUNT, 1);
}

int LuaBinding::raise_exit(lua_State* L, int code) {
  if (!exit_code_) exit_code_ = code;
  arm_exit_hook(L);
  lua_pushlightuserdata(L, this);
  return lua_error(L);
}

bool LuaBinding::is_exit_error(lua_State* L, int index) const {
  return lua_type(L, index) == LUA_TLIGHTUSERDATA && lua_touserdata(L, index) == this;
}

int LuaBinding::call_procedure(lua_State* L) {
  LuaBinding& binding = of(L);
  const char* name = binding.procedure_name_.c_str();
  if (lua_getglobal(L, name) == LUA_TNIL) return 0;  // the script defines none
  if (lua_type(L, -1) != LUA_TFUNCTION) {
    return luaL_error(L, "the procedure %s is a %s, not a function", name, luaL_typename(L, -1));
  }
  lua_call(L, 0, 0);
  return 0;
}

void LuaBinding::run_procedure(std::string_view name) {
  if (exit_code_) throw pc::ProgramExit{*exit_code_};
  if (procedure_error_ || !current_) return;
  lua_State* L = current_;
  procedure_name_.assign(name);
  if (!lua_checkstack(L, 2)) {
    procedure_error_ = "stack overflow running the procedure " + procedure_name_;
    return;
  }
  lua_pushcfunction(L, call_procedure);
  if (lua_pcall(L, 0, 0, 0) == LUA_OK) return;
  if (is_exit_error(L, -1)) {
    lua_pop(L, 1);
    throw pc::ProgramExit{exit_code_.value_or(0)};
  }
  procedure_error_ = error_text(L, -1);
  lua_pop(L, 1);
}

}  // namespace script
