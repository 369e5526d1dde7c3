// The world window and the angle functions reached from a Lua script run by chartrun.
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

TEST(WorldAndAngleFunctions, ReachableFromLua) {
  const auto result = run_chartrun({(lua_dir() / "world_and_angles.lua").string()});
  EXPECT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  EXPECT_EQ(result.errors, "");
}

}  // namespace
}  // namespace script::testing
