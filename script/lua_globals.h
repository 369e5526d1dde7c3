#pragma once
// The globals a script sees besides Lua's own libraries.

#include <lua.hpp>

#include "chart/chart.h"

namespace script {

// Every engine function as a global of its name; a global name longer than
// 10 characters that is not defined reaches the engine function named by its
// first 10 characters. Runs inside a protected call.
void open_engine_functions(lua_State* L, const chart::FunctionTable& table);

// wait_key() returns the next key: its character (UTF-8; "" for an extended
// key) and its scan code. snapshot(name) saves the screen as NAME.png (and
// NAME.txt in a text mode) in the snapshot folder. os.exit([code]) ends the
// program with that code, at once from any depth: coroutine.create and
// coroutine.wrap remember each coroutine, so that the exit stops them all.
// Runs inside a protected call.
void open_runtime_helpers(lua_State* L);

}  // namespace script
