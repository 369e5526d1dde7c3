/*
 * Moves values across the border between the Lua stack and the engine. On the way in, to_argument
 * unwraps a reference and leaves the rest to to_value, which recurses through tables. On the way
 * out, to_lua_result converts without a Lua state and push_result puts the outcome on the stack.
 * Dates and references are userdata recognised by the address of their metatable. The conversions
 * hand back problems as text, while the functions that scripts call raise Lua errors.
 */
#include "script/lua_values.h"

#include <cstring>

#include "script/lua_text.h"

namespace script {
namespace {

using chart::host::Value;

// Arrays nested deeper than this are refused (a table that holds itself would
// otherwise never end).
constexpr int kMaxArrayDepth = 16;

// Returns string literals, so a caller may hold the pointer without owning it. Light userdata has
// a type code of its own and gets the userdata text through the default branch.
const char* unsupported_type_problem(int type) {
  switch (type) {
    case LUA_TFUNCTION:
      return "a function cannot be passed to the engine";
    case LUA_TTHREAD:
      return "a thread cannot be passed to the engine";
    default:
      return "a userdata value cannot be passed to the engine";
  }
}

// Compares addresses, which needs no registry lookup and raises nothing. lua_getmetatable pushes
// nothing when it returns false, so the stack is balanced on both paths.
bool has_metatable(lua_State* L, int index, const void* metatable) {
  if (!lua_getmetatable(L, index)) return false;
  const bool same = lua_topointer(L, -1) == metatable;
  lua_pop(L, 1);
  return same;
}

// `depth` counts the tables around this value, 0 for the argument itself. `out` is written only on
// success.
std::optional<std::string> to_value(lua_State* L, int index, const LuaBinding& binding, int depth,
                                    Value& out) {
  // The table branch pushes elements, which would shift a relative index such as the -1 of the
  // recursive call.
  index = lua_absindex(L, index);
  switch (lua_type(L, index)) {
    case LUA_TNIL:
      out = Value::nil();
      return std::nullopt;
    case LUA_TBOOLEAN:
      out = Value::logical(lua_toboolean(L, index) != 0);
      return std::nullopt;
    case LUA_TNUMBER:
      // Lua integers and floats both become a double, so an integer beyond 2^53 in size may be
      // rounded.
      out.set_numeric(static_cast<double>(lua_tonumber(L, index)));
      return std::nullopt;
    case LUA_TSTRING: {
      std::size_t length = 0;
      // The explicit length carries zero bytes inside the string along; a C string would end at
      // the first.
      const char* text = lua_tolstring(L, index, &length);
      out = Value::character(to_engine_text({text, length}));
      return std::nullopt;
    }
    case LUA_TUSERDATA:
      if (has_metatable(L, index, binding.date_metatable())) {
        chart::host::Date date;
        std::memcpy(date.digits.data(), lua_touserdata(L, index), date.digits.size());
        out = Value::date(date);
        return std::nullopt;
      }
      // Reached for a reference inside a table: to_argument unwraps one that is the argument
      // itself, and ref_value_problem refuses one inside another reference.
      if (has_metatable(L, index, binding.ref_metatable())) {
        return std::string("a reference can only be an argument itself");
      }
      return std::string(unsupported_type_problem(LUA_TUSERDATA));
    case LUA_TTABLE: {
      // The outermost table has depth 0, so 16 levels pass and the 17th is refused.
      if (depth >= kMaxArrayDepth) return std::string("arrays nested too deeply");
      // Two slots: the element, and the metatable that has_metatable pushes above it.
      // lua_checkstack reports failure instead of raising.
      if (!lua_checkstack(L, 2)) return std::string("arrays nested too deeply");
      // Raw length and raw reads run no metamethods, so no script code can interfere or raise
      // here. Keys outside 1..count are ignored, and a nil within that range becomes a NIL
      // element.
      const auto count = lua_rawlen(L, index);
      chart::host::Array elements;
      elements.reserve(count);
      for (lua_Unsigned k = 1; k <= count; ++k) {
        lua_rawgeti(L, index, static_cast<lua_Integer>(k));
        Value element;
        auto error = to_value(L, -1, binding, depth + 1, element);
        // Popped before the error test, so a failure leaves the stack balanced too. Each level
        // adds its position: {1, {print}} gives "element 2: element 1: a function cannot be passed
        // to the engine".
        lua_pop(L, 1);
        if (error) return "element " + std::to_string(k) + ": " + *error;
        elements.push_back(std::move(element));
      }
      out = Value::array(std::move(elements));
      return std::nullopt;
    }
    default:
      return std::string(unsupported_type_problem(lua_type(L, index)));
  }
}

// luaL_newmetatable stores the table in the registry under `name`; this keeps it alive after the
// pop and lets luaL_checkudata and luaL_setmetatable find it.
const void* new_type(lua_State* L, const char* name, const luaL_Reg* methods) {
  luaL_newmetatable(L, name);
  luaL_setfuncs(L, methods, 0);
  const void* metatable = lua_topointer(L, -1);
  lua_pop(L, 1);
  return metatable;
}

// --- date(text)

int date_new(lua_State* L) {
  // luaL_checklstring alone would accept a number, so this test is what makes date(20240131) an
  // error.
  if (lua_type(L, 1) != LUA_TSTRING) return luaL_typeerror(L, 1, "string");
  std::size_t length = 0;
  const char* text = luaL_checklstring(L, 1, &length);
  const auto date = chart::host::parse_date_text({text, length});
  if (!date) {
    return luaL_argerror(
        L, 1,
        lua_pushfstring(L, "a date as eight digits YYYYMMDD of a calendar day expected, got '%s'",
                        text));
  }
  // The block holds the bare digits. The methods below read eight characters by length, so no
  // terminating zero is needed.
  void* bytes = lua_newuserdatauv(L, date->digits.size(), 0);
  std::memcpy(bytes, date->digits.data(), date->digits.size());
  luaL_setmetatable(L, kDateType);
  return 1;
}

int date_tostring(lua_State* L) {
  const void* bytes = luaL_checkudata(L, 1, kDateType);
  lua_pushlstring(L, static_cast<const char*>(bytes), 8);
  return 1;
}

// Makes two separately created dates with the same digits equal; without it Lua would compare the
// userdata by identity.
int date_eq(lua_State* L) {
  const void* a = luaL_checkudata(L, 1, kDateType);
  const void* b = luaL_checkudata(L, 2, kDateType);
  lua_pushboolean(L, std::memcmp(a, b, 8) == 0);
  return 1;
}

// With year, month and day in that order, byte order is calendar order: "20231231" sorts before
// "20240101".
int date_lt(lua_State* L) {
  const void* a = luaL_checkudata(L, 1, kDateType);
  const void* b = luaL_checkudata(L, 2, kDateType);
  lua_pushboolean(L, std::memcmp(a, b, 8) < 0);
  return 1;
}

// Serves >= as well, since Lua swaps the operands for it.
int date_le(lua_State* L) {
  const void* a = luaL_checkudata(L, 1, kDateType);
  const void* b = luaL_checkudata(L, 2, kDateType);
  lua_pushboolean(L, std::memcmp(a, b, 8) <= 0);
  return 1;
}

// --- ref(value): a box whose .value an engine call may change.

// Raises the error of a value that cannot be a reference's value.
void check_ref_value_or_raise(lua_State* L, int arg, const char* where) {
  // The text is a literal and no local needs a destructor, so raising an error may jump straight
  // out of this function.
  const char* problem = ref_value_problem(L, arg, LuaBinding::of(L));
  if (!problem) return;
  // An assignment names the field, because the argument number of a metamethod would tell a script
  // writer nothing.
  if (where) {
    luaL_error(L, "bad value for %s (%s)", where, problem);
  } else {
    luaL_argerror(L, arg, problem);
  }
}

int ref_new(lua_State* L) {
  // Refuses ref() but lets ref(nil) through, since an explicit nil counts as an argument.
  luaL_checkany(L, 1);
  if (lua_gettop(L) > 1) luaL_argerror(L, 2, "ref takes one value");
  check_ref_value_or_raise(L, 1, nullptr);
  // The box has no bytes of its own. Its value sits in the user value slot, where the garbage
  // collector can see it and any Lua type fits.
  lua_newuserdatauv(L, 0, 1);
  lua_pushvalue(L, 1);
  lua_setiuservalue(L, -2, 1);
  luaL_setmetatable(L, kRefType);
  return 1;
}

// The type is tested first because lua_tolstring would turn a number key into a string in place.
bool is_value_key(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TSTRING) return false;
  std::size_t length = 0;
  const char* key = lua_tolstring(L, index, &length);
  return length == 5 && std::memcmp(key, "value", 5) == 0;
}

int ref_index(lua_State* L) {
  luaL_checkudata(L, 1, kRefType);
  if (!is_value_key(L, 2)) {
    // luaL_tolstring gives a printable form of a key of any type, so ref[1] or ref[true] also gets
    // a readable message.
    return luaL_error(L, "a reference has no field '%s' (only 'value')",
                      luaL_tolstring(L, 2, nullptr));
  }
  lua_getiuservalue(L, 1, 1);
  return 1;
}

int ref_newindex(lua_State* L) {
  luaL_checkudata(L, 1, kRefType);
  if (!is_value_key(L, 2)) {
    return luaL_error(L, "a reference has no field '%s' (only 'value')",
                      luaL_tolstring(L, 2, nullptr));
  }
  // Checked before storing, so a refused assignment leaves the old value in the box.
  check_ref_value_or_raise(L, 3, "ref.value");
  // lua_setiuservalue pops the top of the stack, which must therefore be the new value at index 3.
  lua_settop(L, 3);
  lua_setiuservalue(L, 1, 1);
  return 0;
}

int ref_tostring(lua_State* L) {
  luaL_checkudata(L, 1, kRefType);
  lua_getiuservalue(L, 1, 1);
  // Honours __tostring, so a boxed date prints as ref(20240131).
  luaL_tolstring(L, -1, nullptr);
  lua_pushfstring(L, "ref(%s)", lua_tostring(L, -1));
  return 1;
}

}  // namespace

void open_value_types(lua_State* L) {
  static constexpr luaL_Reg kDateMethods[] = {{"__tostring", date_tostring},
                                              {"__eq", date_eq},
                                              {"__lt", date_lt},
                                              {"__le", date_le},
                                              {nullptr, nullptr}};
  // There is no __eq here: two references are equal only when they are the same box, whatever they
  // hold.
  static constexpr luaL_Reg kRefMethods[] = {{"__index", ref_index},
                                             {"__newindex", ref_newindex},
                                             {"__tostring", ref_tostring},
                                             {nullptr, nullptr}};
  // date_new and ref_new look their metatables up by name when called, so both types must be
  // registered before a script runs.
  new_type(L, kDateType, kDateMethods);
  new_type(L, kRefType, kRefMethods);
  lua_register(L, "date", date_new);
  lua_register(L, "ref", ref_new);
}

// A table passes without a look inside, since its elements can still change. ref({print})
// succeeds, and passing it then fails with "ref: element 1: a function cannot be passed to the
// engine".
const char* ref_value_problem(lua_State* L, int index, const LuaBinding& binding) {
  switch (lua_type(L, index)) {
    case LUA_TNIL:
    case LUA_TBOOLEAN:
    case LUA_TNUMBER:
    case LUA_TSTRING:
    case LUA_TTABLE:
      return nullptr;
    case LUA_TUSERDATA:
      if (has_metatable(L, index, binding.date_metatable())) return nullptr;
      if (has_metatable(L, index, binding.ref_metatable())) {
        return "a reference cannot refer to a reference";
      }
      return unsupported_type_problem(LUA_TUSERDATA);
    default:
      return unsupported_type_problem(lua_type(L, index));
  }
}

// A plain argument leaves by_reference as the caller set it; only a reference sets it to true.
std::optional<std::string> to_argument(lua_State* L, int index, const LuaBinding& binding,
                                       chart::host::Argument& argument) {
  if (lua_type(L, index) == LUA_TUSERDATA && has_metatable(L, index, binding.ref_metatable())) {
    if (!lua_checkstack(L, 1)) return std::string("stack overflow");
    lua_getiuservalue(L, index, 1);
    std::optional<std::string> error;
    if (const char* problem = ref_value_problem(L, -1, binding)) {
      error = problem;
    } else {
      error = to_value(L, -1, binding, 0, argument.value);
    }
    // Popped after the conversion, which reads the value from the stack, and on the error path as
    // well.
    lua_pop(L, 1);
    argument.by_reference = true;
    if (error) return "ref: " + *error;
    return std::nullopt;
  }
  return to_value(L, index, binding, 0, argument.value);
}

// Integers and doubles stay apart: an int32 5 prints as 5 in a script, a double 5 as 5.0.
LuaResult to_lua_result(const chart::host::Result& result) {
  struct Convert {
    LuaResult operator()(std::monostate) const { return {}; }
    LuaResult operator()(std::int32_t value) const { return static_cast<lua_Integer>(value); }
    LuaResult operator()(double value) const { return static_cast<lua_Number>(value); }
    LuaResult operator()(const std::string& text) const { return to_script_text(text); }
  };
  return std::visit(Convert{}, result);
}

// Pushes exactly one value, for which the caller needs a free stack slot. A result of none of the
// four tested types becomes nil.
void push_result(lua_State* L, const LuaResult& result) {
  if (const auto* integer = std::get_if<lua_Integer>(&result)) {
    lua_pushinteger(L, *integer);
  } else if (const auto* number = std::get_if<lua_Number>(&result)) {
    lua_pushnumber(L, *number);
  } else if (const auto* text = std::get_if<std::string>(&result)) {
    lua_pushlstring(L, text->data(), text->size());
  } else if (const auto* flag = std::get_if<bool>(&result)) {
    lua_pushboolean(L, *flag);
  } else {
    lua_pushnil(L);
  }
}

}  // namespace script
