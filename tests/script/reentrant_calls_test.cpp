// Lua code that runs while a call is served or handed back: a finalizer that
// Lua runs inside an allocation (so inside the pushes of a call's results and
// error message), or a label procedure with its own calls, finalizers and
// __close handlers. Each call still hands back exactly its own outcome.
//
// Every script makes a finalizable table on each of many iterations, with a
// collector tuned to step often: in each case the finalizer ran inside the
// outer call's hand-back on most iterations, which gave a heap-use-after-free
// in the sanitizer build and wrong, missing or empty results in any build.
#include <string>

#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

// What every script below leans on: expect(condition, iteration, what).
constexpr const char* kPrelude = R"lua(
local function expect(ok, i, what)
  if not ok then error(("iteration %d: %s"):format(i, what), 2) end
end
)lua";

struct Case {
  const char* name;
  const char* source;
  std::string keys;
};

TEST(LuaCodeInsideACall, LeavesTheCallItsOwnResultsAndErrorMessage) {
  const std::string many_a(60000, 'a');
  const Case cases[] = {
      {"wait_key, a finalizer waiting for a key too",
       R"lua(collectgarbage("incremental", 50, 1000)
local mt = {__gc = function() local r = table.pack(wait_key()) end}
for i = 1, 20000 do
  setmetatable({}, mt)
  local r = table.pack(wait_key())
  -- (no "a" in the script: its text stays new to Lua, so each hand-back allocates it)
  expect(r.n == 2 and type(r[1]) == "string" and r[1]:byte() == 97 and r[2] == 30, i,
         ("wait_key gave %d values: %s %s"):format(r.n, tostring(r[1]), tostring(r[2])))
end)lua",
       many_a},
      {"a text result, a finalizer whose engine call fails",
       R"lua(collectgarbage("incremental", 50, 1000)
VEKT_INIT(8000, 4000); INITDATA(2); STORE_DATA(string.rep("x", 200), 1)
local mt = {__gc = function() pcall(STORE_DATA, print) end}
for i = 1, 20000 do
  setmetatable({}, mt)
  local r = table.pack(QRETRIEVE(0))
  expect(r.n == 1 and r[1] == string.rep("x", 200), i,
         ("QRETRIEVE gave %d values: %s"):format(r.n, tostring(r[1])))
end)lua",
       ""},
      {"a text result, a finalizer waiting for a key",
       R"lua(collectgarbage("incremental", 50, 1000)
VEKT_INIT(8000, 4000); INITDATA(2); STORE_DATA(string.rep("x", 200), 1)
local mt = {__gc = function() wait_key() end}
for i = 1, 20000 do
  setmetatable({}, mt)
  local r = table.pack(QRETRIEVE(0))
  expect(r.n == 1 and r[1] == string.rep("x", 200), i,
         ("QRETRIEVE gave %d values: %s %s"):format(r.n, tostring(r[1]), tostring(r[2])))
end)lua",
       many_a},
      {"an engine call's error, a finalizer calling the engine",
       R"lua(collectgarbage("incremental", 10, 1000)
local mt = {__gc = function() G_ERROR() end}
local function store() local x = STORE_DATA(1, print) return x end
for i = 1, 20000 do
  setmetatable({}, mt)
  local ok, message = pcall(store)
  expect(not ok and message:find("case.lua:6: bad argument #2 to 'STORE_DATA' (a function " ..
         "cannot be passed to the engine)", 1, true), i, "the error was: " .. tostring(message))
end)lua",
       ""},
      {"a runner helper's error, a finalizer calling the engine",
       R"lua(collectgarbage("incremental", 10, 1000)
local mt = {__gc = function() G_ERROR() end}
local function snap() local x = snapshot("../x") return x end
for i = 1, 20000 do
  setmetatable({}, mt)
  local ok, message = pcall(snap)
  expect(not ok and message:find("case.lua:6: snapshot: bad snapshot name", 1, true), i,
         "the error was: " .. tostring(message))
end)lua",
       ""},
      {"calls inside a label procedure, finalizers and __close handlers running more",
       R"lua(collectgarbage("incremental", 50, 1000)
local long, outer = string.rep("y", 2000), string.rep("z", 60)
local closing = setmetatable({}, {__close = function() T_STR("closing") end})
function DRAWXSCALE()
  local guard <close> = closing
  local r = table.pack(T_STR(long))
  if r.n ~= 1 or r[1] ~= long .. "|2000" then error("T_STR in DRAWXSCALE gave " .. r.n) end
end
local mt = {__gc = function() T_PROC("in a finalizer") pcall(STORE_DATA, print) end}
for i = 1, 5000 do
  setmetatable({}, mt)
  local r = table.pack(T_PROC(outer))
  expect(r.n == 1 and r[1] == "intact", i, "T_PROC gave " .. tostring(r[1]))
end)lua",
       ""},
  };
  for (const Case& c : cases) {
    const auto result = run_source("case", std::string(kPrelude).erase(0, 1) + c.source, c.keys);
    EXPECT_EQ(result.exit_code, 0) << c.name << "\n" << result.errors;
    EXPECT_EQ(result.errors, "") << c.name;
  }
}

}  // namespace
}  // namespace script::testing
