#pragma once
// Lua values as host runtime values: strings are character values, numbers
// numeric, booleans logical, nil NIL, tables arrays (their elements 1..#t),
// date(...) dates and ref(...) arguments by reference.

#include <optional>
#include <string>

#include <lua.hpp>

#include "chart/chart.h"
#include "script/lua_binding.h"

namespace script {

inline constexpr const char* kDateType = "date";
inline constexpr const char* kRefType = "ref";

// Creates the metatables of dates and references and the globals date and
// ref. Runs inside a protected call.
void open_value_types(lua_State* L);

// The argument at stack index `index`; an error text when it cannot be passed.
// Reads the stack without raising Lua errors.
std::optional<std::string> to_argument(lua_State* L, int index, const LuaBinding& binding,
                                       chart::host::Argument& argument);

// Why the value at `index` cannot be the value of a reference, or null when
// it can (tables are checked when they are passed).
const char* ref_value_problem(lua_State* L, int index, const LuaBinding& binding);

// The Lua form of an engine result.
LuaResult to_lua_result(const chart::host::Result& result);

// Pushes one result.
void push_result(lua_State* L, const LuaResult& result);

}  // namespace script
