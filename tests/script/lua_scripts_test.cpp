// The host interface cases through Lua scripts run by chartrun.
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

// The parameter is a script's file name inside lua_dir(); each script checks itself and shows a
// failure through its exit code.
class LuaScripts : public ::testing::TestWithParam<const char*> {};

TEST_P(LuaScripts, PassesItsChecks) {
  const auto result = run_chartrun({(lua_dir() / GetParam()).string()});
  EXPECT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  EXPECT_EQ(result.errors, "");
}

INSTANTIATE_TEST_SUITE_P(HostInterface, LuaScripts,
                         ::testing::Values("host_interface.lua", "errors.lua", "files.lua",
                                           "procedures.lua"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest does not allow a dot in a test name, so host_interface.lua
                           // becomes host_interface.
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace script::testing
