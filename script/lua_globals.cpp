/*
 * Fills a Lua state with the engine's functions, as globals and in a registry table, adds wait_key
 * and snapshot, and replaces os.exit, coroutine.create and coroutine.wrap. Engine calls and the
 * two helpers do their C++ work inside the binding's serve functions, and hand_back then pushes
 * the results or raises the error. The standard libraries must be open first, because the
 * replacements are written into their os and coroutine tables.
 */
#include "script/lua_globals.h"

#include "script/lua_binding.h"
#include "script/lua_text.h"

namespace script {
namespace {

// Registry key of the table of engine functions by name.
constexpr const char* kEngineFunctions = "chart.engine_functions";

int call_engine_function(lua_State* L) {
  LuaBinding& binding = LuaBinding::of(L);
  // The upvalue is a bare pointer into the function table, so entries must stay in place while
  // scripts can call them.
  const auto* function =
      static_cast<const chart::HostFunctionEntry*>(lua_touserdata(L, lua_upvalueindex(1)));
  return binding.hand_back(L, binding.serve_engine_call(L, *function));
}

// __index of the global table: the runtime keeps 10 characters of a name.
int long_name_index(lua_State* L) {
  if (lua_type(L, 2) != LUA_TSTRING) return 0;
  std::size_t length = 0;
  const char* name = lua_tolstring(L, 2, &length);
  // Only longer names get a second lookup: an undefined 12-character global is retried by its
  // first 10, while a shorter one stays nil.
  if (length <= chart::FunctionTable::kNameLength) return 0;
  lua_getfield(L, LUA_REGISTRYINDEX, kEngineFunctions);
  lua_pushlstring(L, name, chart::FunctionTable::kNameLength);
  // The registry table still holds the engine's function after a script reassigns the short
  // global.
  lua_rawget(L, -2);
  return 1;
}

int wait_key(lua_State* L) {
  LuaBinding& binding = LuaBinding::of(L);
  CallOutcome& outcome = binding.serve([&binding](CallOutcome& own) {
    const pc::KeyPress key = binding.engine().machine().read_key();
    std::string text = key.ascii == 0
                           ? std::string()
                           : to_script_text(std::string(1, static_cast<char>(key.ascii)));
    own.results.emplace_back(std::move(text));
    own.results.emplace_back(lua_Integer{key.scan});
  });
  return binding.hand_back(L, outcome);
}

int snapshot(lua_State* L) {
  std::size_t length = 0;
  // This check may raise a Lua error, so it runs before any C++ object exists; the string is built
  // inside serve.
  const char* name = luaL_checklstring(L, 1, &length);
  LuaBinding& binding = LuaBinding::of(L);
  CallOutcome& outcome = binding.serve([&](CallOutcome& own) {
    const std::string text(name, length);
    if (auto error = binding.session().snapshot(text)) own.fail("snapshot: " + *error);
  });
  return binding.hand_back(L, outcome);
}

int os_exit(lua_State* L) {
  lua_Integer code = 0;
  // True exits with 0 and false with 1; an integer is the code itself, and no argument means 0.
  if (lua_isboolean(L, 1)) {
    code = lua_toboolean(L, 1) ? 0 : 1;
  } else {
    code = luaL_optinteger(L, 1, 0);
  }
  return LuaBinding::of(L).raise_exit(L, static_cast<int>(code));
}

// coroutine.create and coroutine.wrap as Lua's own (their upvalue), each
// remembering the coroutine it makes: a program exit must reach it.
void call_lua_original(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  lua_pushvalue(L, lua_upvalueindex(1));
  // The original goes below its arguments, as lua_call expects; with one argument the stack holds
  // two values, hence the minus one.
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
}

int coroutine_create(lua_State* L) {
  call_lua_original(L);
  LuaBinding::of(L).track_coroutine(L, -1);
  return 1;
}

int coroutine_wrap(lua_State* L) {
  call_lua_original(L);
  // Lua's wrapped function keeps its coroutine as its one upvalue.
  if (lua_getupvalue(L, -1, 1)) {
    if (lua_type(L, -1) == LUA_TTHREAD) LuaBinding::of(L).track_coroutine(L, -1);
    lua_pop(L, 1);
  }
  return 1;
}

void replace_with_closure(lua_State* L, const char* name, lua_CFunction function) {
  lua_getfield(L, -1, name);
  // The library's own function, just fetched, becomes upvalue 1, which call_lua_original calls.
  lua_pushcclosure(L, function, 1);
  lua_setfield(L, -2, name);
}

}  // namespace

void open_engine_functions(lua_State* L, const chart::FunctionTable& table) {
  lua_createtable(L, 0, static_cast<int>(table.entries().size()));
  for (const chart::HostFunctionEntry& entry : table.entries()) {
    lua_pushlightuserdata(L, const_cast<chart::HostFunctionEntry*>(&entry));
    lua_pushcclosure(L, call_engine_function, 1);
    // Each of the two stores below pops one value, so the closure is needed twice.
    lua_pushvalue(L, -1);
    lua_setglobal(L, entry.name.c_str());
    lua_setfield(L, -2, entry.name.c_str());
  }
  lua_setfield(L, LUA_REGISTRYINDEX, kEngineFunctions);

  lua_pushglobaltable(L);
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, long_name_index);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_pop(L, 1);
}

void open_runtime_helpers(lua_State* L) {
  lua_register(L, "wait_key", wait_key);
  lua_register(L, "snapshot", snapshot);
  lua_getglobal(L, "os");
  lua_pushcfunction(L, os_exit);
  lua_setfield(L, -2, "exit");
  lua_pop(L, 1);
  lua_getglobal(L, "coroutine");
  replace_with_closure(L, "create", coroutine_create);
  replace_with_closure(L, "wrap", coroutine_wrap);
  lua_pop(L, 1);
}

}  // namespace script
