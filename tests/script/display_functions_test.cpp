// The display functions reached from a Lua script run by chartrun.
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

TEST(DisplayFunctions, ReachableFromLua) {
  const auto result = run_chartrun({(lua_dir() / "display.lua").string()});
  EXPECT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  EXPECT_EQ(result.errors, "");
}

TEST(DisplayFunctions, AnMdaOnlySystemEndsTheScriptWithCode1) {
  // The script accepts 0 from VEKT_INIT and goes on to GRAPH_ON, which must end the program
  // itself. A Lua error, including the one on the last line, would give code 2 instead of 1.
  const ScriptFile file("mda", "assert(VEKT_INIT(8000) == 0)\nGRAPH_ON()\nerror('not reached')\n");
  const auto result = run_chartrun({file.path()}, "", pc::Adapter::mda);
  EXPECT_EQ(result.exit_code, 1) << result.errors;
  EXPECT_EQ(result.headless.console, "Sorry, no graphics on a Monchrome Display Card\n");
}

}  // namespace
}  // namespace script::testing
