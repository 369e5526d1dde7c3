// The text functions reached from a Lua script run by chartrun.
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

TEST(TextFunctions, ReachableFromLua) {
  const auto result = run_chartrun({(lua_dir() / "text.lua").string()});
  EXPECT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  EXPECT_EQ(result.errors, "");
}

// A Russian text measures the same on every graphics adapter: the eleven
// glyphs of the start-up font, eight pixels each.
TEST(TextFunctions, TextWidthOfARussianTextIsTheSameOnEveryGraphicsAdapter) {
  const ScriptFile script("russian_width", R"(
VEKT_INIT(8000)
local width = TEXT_WIDTH(0, "Привет, мир")
if width ~= 88 then error("TEXT_WIDTH gives " .. width) end
)");
  for (const pc::Adapter adapter :
       {pc::Adapter::vga, pc::Adapter::ega, pc::Adapter::cga, pc::Adapter::hercules}) {
    const auto result = run_chartrun({script.path()}, "", adapter);
    EXPECT_EQ(result.exit_code, 0) << pc::adapter_name(adapter) << ": " << result.errors;
  }
}

}  // namespace
}  // namespace script::testing
