// PLOT, X_RANGE, LEGEND_SAY, markers and bars from a Lua script run by
// chartrun, the label procedures running inside PLOT.
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

TEST(PlotFunctions, ReachableFromLua) {
  const auto result = run_chartrun({(lua_dir() / "plot.lua").string()});
  EXPECT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  EXPECT_EQ(result.errors, "");
}

}  // namespace
}  // namespace script::testing
