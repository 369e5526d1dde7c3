// How the Lua binding stops, exits and reports: Lua errors, program exits from
// inside engine calls and procedures, keys and snapshots.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

// Short Lua programs are run through the script runner, and the tests judge the exit code, the
// error text and the messages of the headless session. Many scripts check themselves with assert,
// so that code 0 is the verdict, while 2 stands for a script error and 3 for a key script that ran
// out. Error texts are matched by a part only, because a path may precede the file name. The exit
// tests plant code after the exit that would leave a trace, such as another code or a file, if the
// script went on.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(LuaErrors, StopTheScriptWithFileLineAndMessageAndExitCode2) {
  const auto result = run_source("boom", "local x = 1\nerror('it broke')\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(contains(result.errors, "boom.lua:2: it broke")) << result.errors;
}

TEST(LuaErrors, ASyntaxErrorNamesItsLine) {
  const auto result = run_source("syntax", "local x = \n\n)\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(contains(result.errors, "syntax.lua:3:")) << result.errors;
}

TEST(LuaErrors, AProcedureErrorStopsTheScriptAtTheProcedure) {
  const auto result =
      run_source("proc", "function DRAWXSCALE()\n  error('no label')\nend\nT_PROC('a')\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(contains(result.errors, "proc.lua:2: no label")) << result.errors;
}

TEST(LuaErrors, BadArgumentsAndMisusedValuesNameTheArgument) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"date('1990-3-1')", "bad argument #1 to 'date'"},
      {"date('19900230')", "got '19900230'"},
      {"date(19900315)", "bad argument #1 to 'date' (string expected, got number)"},
      {"ref()", "bad argument #1 to 'ref'"},
      {"ref(1, 2)", "bad argument #2 to 'ref' (ref takes one value)"},
      {"ref(ref(1))", "bad argument #1 to 'ref' (a reference cannot refer to a reference)"},
      {"ref(print)", "bad argument #1 to 'ref' (a function cannot be passed to the engine)"},
      {"local r = ref(1)\nlocal v = r.valu", "case.lua:2: a reference has no field 'valu'"},
      {"local r = ref(1)\nr.other = 2", "case.lua:2: a reference has no field 'other'"},
      {"local r = ref(1)\nr.value = ref(2)", "bad value for ref.value"},
      {"G_LN_PAT(print)",
       "case.lua:1: bad argument #1 to 'G_LN_PAT' (a function cannot be passed to the engine)"},
      {"G_LN_PAT(1, {2, {ref(3)}})",
       "bad argument #2 to 'G_LN_PAT' (element 2: element 1: a reference can only be an argument "
       "itself)"},
      {"local t = {}\nt[1] = t\nG_LN_PAT(t)", "bad argument #1 to 'G_LN_PAT' (element 1:"},
      {"T_THROW()", "case.lua:1: internal error: probe failure"},
  };
  for (const Case& c : cases) {
    // The name is the same for each source, which is why the expected texts can say case.lua.
    const auto result = run_source("case", c.source);
    EXPECT_EQ(result.exit_code, 2) << c.source;
    EXPECT_TRUE(contains(result.errors, c.message)) << c.source << "\n" << result.errors;
  }
}

TEST(LuaErrors, AScriptMayCatchAnEngineCallsErrorAndGoOn) {
  // After the caught error the same call is made again with a number, which shows that the failure
  // left the engine usable.
  const auto result = run_source("caught",
                                 "local ok, e = pcall(G_LN_PAT, print)\n"
                                 "assert(not ok and e:find('G_LN_PAT'))\n"
                                 "assert(G_LN_PAT(2) == 2)\n");
  EXPECT_EQ(result.exit_code, 0) << result.errors;
}

TEST(ProgramExit, InsideAnEngineCallTheRunnerEndsWithTheExitsCode) {
  // Had the script gone on, error() would have turned the code into 2.
  EXPECT_EQ(run_source("exit", "T_EXIT(5)\nerror('not reached')\n").exit_code, 5);
  EXPECT_EQ(run_source("exit", "os.exit(6)").exit_code, 6);
  // Lua takes false as failure, which is exit status 1.
  EXPECT_EQ(run_source("exit", "os.exit(false)").exit_code, 1);
  // This exit has two engine calls and a Lua procedure to get through: T_PROC calls DRAWYSCALE,
  // which calls T_EXIT.
  EXPECT_EQ(run_source("exit", "function DRAWYSCALE() T_EXIT(4) end\nT_PROC('a')").exit_code, 4);
}

TEST(ProgramExit, APcallInTheScriptCannotKeepTheProgramRunning) {
  const labtest::TestFolder folder;
  const auto marker = folder / "marker";
  // Two traces would show a script that went on: the marker file, and code 8 from the second exit
  // in place of 7.
  const auto result =
      run_source("exit", "pcall(T_EXIT, 7)\nlocal f = io.open('" + marker.string() +
                             "', 'w')\nf:write('ran on')\nf:close()\n"
                             "local co = coroutine.wrap(function() os.exit(8) end)\npcall(co)\n");
  EXPECT_EQ(result.exit_code, 7);
  EXPECT_FALSE(std::filesystem::exists(marker)) << "the script went on after the exit";
  // An exit is no error, so nothing may be reported even though a pcall stood around it.
  EXPECT_EQ(result.errors, "");
}

// Each script calls ran_on(where) wherever it would go on after os.exit; what
// it names lands in a file beside the script.
TEST(ProgramExit, OsExitEndsTheProgramAtOnceFromAnyDepth) {
  struct Case {
    const char* depth;
    int code;
    const char* source;
  };
  // Both pcall and coroutine.resume turn an error into a return value, so an exit that travelled
  // as an ordinary error would be caught at the nearest of them. Handlers add to this: in Lua 5.4
  // an error in a __gc handler becomes a mere warning. level(30) creates one coroutine for each n
  // from 30 to 1 and exits at 0, thirty deep.
  const Case cases[] = {
      {"a coroutine that another coroutine resumed", 7, R"lua(
local inner = coroutine.create(function() os.exit(7) end)
local outer = coroutine.create(function()
  coroutine.resume(inner)
  ran_on("the outer coroutine")
end)
coroutine.resume(outer)
ran_on("the main chunk"))lua"},
      {"wrapped coroutines, each called in a pcall", 3, R"lua(
local outer = coroutine.wrap(function()
  pcall(coroutine.wrap(function() os.exit(3) end))
  ran_on("the outer coroutine")
end)
pcall(outer)
ran_on("the main chunk"))lua"},
      {"thirty coroutines, each resumed inside a pcall", 4, R"lua(
local function level(n)
  if n == 0 then os.exit(4) end
  coroutine.resume(coroutine.create(function() pcall(level, n - 1) end))
  ran_on("level " .. n)
end
level(30)
ran_on("the main chunk"))lua"},
      {"a label procedure of a call made in a coroutine", 5, R"lua(
function DRAWXSCALE()
  coroutine.resume(coroutine.create(function() os.exit(5) end))
  ran_on("the procedure")
end
coroutine.wrap(function()
  pcall(T_PROC, "x")
  ran_on("the coroutine")
end)()
ran_on("the main chunk"))lua"},
      {"a __close handler of a coroutine that another coroutine closes", 6, R"lua(
local co = coroutine.create(function()
  local guard <close> = setmetatable({}, {__close = function() os.exit(6) end})
  coroutine.yield()
end)
coroutine.resume(co)
coroutine.wrap(function()
  coroutine.close(co)
  ran_on("the closing coroutine")
end)()
ran_on("the main chunk"))lua"},
      {"a __close handler that an error runs, in a resumed coroutine", 8, R"lua(
coroutine.wrap(function()
  coroutine.resume(coroutine.create(function()
    pcall(function()
      local guard <close> = setmetatable({}, {__close = function() os.exit(8) end})
      error("unwinding")
    end)
    ran_on("the coroutine of the handler")
  end))
  ran_on("the resuming coroutine")
end)()
ran_on("the main chunk"))lua"},
      {"a finalizer in a wrapped coroutine", 9, R"lua(
coroutine.wrap(function()
  pcall(coroutine.wrap(function()
    setmetatable({}, {__gc = function() os.exit(9) end})
    collectgarbage()
    ran_on("the collecting coroutine")
  end))
  ran_on("the outer coroutine")
end)()
ran_on("the main chunk"))lua"},
  };
  for (const Case& c : cases) {
    // The prelude stops at "end" without a line break because each source begins with one. The
    // file is opened for appending, so that a script which goes on in several places lists them
    // all.
    const std::string prelude =
        "local function ran_on(where)\n"
        "  local f = assert(io.open(arg[0] .. '.ran-on', 'a'))\n"
        "  f:write(where, '\\n')\n"
        "  f:close()\n"
        "end";
    const ScriptFile file("exit", prelude + c.source);
    const auto result = run_chartrun({file.path()});
    EXPECT_EQ(result.exit_code, c.code) << c.depth << "\n" << result.errors;
    EXPECT_EQ(result.errors, "") << c.depth;
    // In the good case this file does not exist; the stream then fails to open and the text read
    // from it is empty.
    std::ifstream ran_on(file.path() + ".ran-on");
    const std::string where{std::istreambuf_iterator<char>(ran_on), {}};
    EXPECT_EQ(where, "") << c.depth << ": the script went on after os.exit";
  }
}

TEST(ProgramExit, ASpentKeyScriptEndsWithCode3) {
  // One key is given for two waits, so the first wait succeeds and the second finds nothing left.
  const auto result = run_source("keys", "wait_key()\nwait_key()\n", "x");
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_TRUE(contains(result.headless.messages, "key script is spent"));
}

TEST(RuntimeHelpers, WaitKeyGivesTheCharacterAndTheScanCode) {
  // The session feeds four keys in order. F1 has no character, so the text is empty and only scan
  // code 59 tells it apart; the Cyrillic letter must come back as its whole UTF-8 sequence.
  const auto result = run_source("keys",
                                 "local c, s = wait_key() assert(c == 'a' and s == 30, c .. s)\n"
                                 "c, s = wait_key() assert(c == '\\r' and s == 28)\n"
                                 "c, s = wait_key() assert(c == '' and s == 59)\n"
                                 "c, s = wait_key() assert(c == 'Ж', c)\n",
                                 "a<Enter><F1>Ж");
  EXPECT_EQ(result.exit_code, 0) << result.errors;
}

TEST(RuntimeHelpers, SnapshotSavesTheScreenThroughTheSession) {
  const auto result = run_source("snap", "snapshot('start')\n");
  EXPECT_EQ(result.exit_code, 0) << result.errors;
  ASSERT_EQ(result.headless.snapshot_order, (std::vector<std::string>{"start"}));

  // A name that would lead out of the snapshot folder is refused as a script error, with the
  // position of the call.
  const auto bad = run_source("snap", "snapshot('../x')\n");
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_TRUE(contains(bad.errors, "snap.lua:1: snapshot: bad snapshot name")) << bad.errors;
}

TEST(Runner, AMissingScriptOrNoneIsRefusedWithCode2) {
  const auto missing = run_chartrun({"/nonexistent/script.lua"});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_TRUE(
      contains(missing.errors, "chartrun: cannot open the script '/nonexistent/script.lua'"))
      << missing.errors;
  const auto none = run_chartrun({});
  EXPECT_EQ(none.exit_code, 2);
  EXPECT_TRUE(contains(none.errors, "no script given"));
}

TEST(Runner, TheScriptsOwnArgumentsAreInArg) {
  // #arg counts from 1, so the script's own path in arg[0] is not among the two.
  const ScriptFile file("args",
                        "assert(arg[1] == 'one' and arg[2] == 'два' and #arg == 2)\n"
                        "assert(arg[0]:find('args.lua'))\n");
  const auto result = run_chartrun({file.path(), "one", "два"});
  EXPECT_EQ(result.exit_code, 0) << result.errors;
}

}  // namespace
}  // namespace script::testing
