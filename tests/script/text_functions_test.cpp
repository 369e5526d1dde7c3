// The text functions reached from a Lua script run by chartrun.
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

TEST(TextFunctions, ReachableFromLua) {
  const auto result = run_chartrun({(lua_dir() / "text.lua").string()});
  EXPECT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  EXPECT_EQ(result.errors, "");
}

}  // namespace
}  // namespace script::testing
