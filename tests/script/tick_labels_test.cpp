// Tick labels drawn by the script's own DRAWXSCALE and DRAWYSCALE, checked by
// the script and in the screen it leaves.
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

bool any_lit(const pc::Image& image, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!(image.at(x, y) == pc::Rgb{})) return true;
  return false;
}

TEST(TickLabels, TheScriptLabelsEveryTick) {
  const auto result = run_chartrun({(lua_dir() / "tick_labels.lua").string()});
  ASSERT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  ASSERT_EQ(result.errors, "");
  ASSERT_EQ(result.headless.snapshots.count("tick_labels"), 1u);
  const pc::Image& image = result.headless.snapshots.at("tick_labels").image;
  ASSERT_EQ(image.width, 640);
  // Left labels three digit cells wide (24 pixels) end 5 pixels left of the
  // plot area, which starts at 2 + 24 + 5 = 31; the second axis's labels
  // start 6 pixels right of it; the X labels lie below it.
  EXPECT_TRUE(any_lit(image, 2, 20, 25, 470));
  EXPECT_FALSE(any_lit(image, 0, 0, 1, 479));
  EXPECT_TRUE(any_lit(image, 600, 20, 639, 470));
  EXPECT_TRUE(any_lit(image, 31, 460, 608, 479));
}

// A label procedure that draws the chart again inside itself is stopped by
// the script runtime, not by a crash.
TEST(TickLabels, AProcedureThatPlotsAgainEndsWithAScriptError) {
  const auto result =
      run_source("recurse",
                 "VEKT_INIT(8000)\nINITDATA(2)\nSTORE_DATA(1, 1)\nSTORE_DATA(2, 2)\n"
                 "SET_TYPE(1, 1)\nfunction DRAWXSCALE() PLOT(2) end\nPLOT(2)\n");
  EXPECT_EQ(result.exit_code, kScriptErrorExit) << result.errors;
  EXPECT_NE(result.errors.find("stack overflow"), std::string::npos) << result.errors;
  EXPECT_NE(result.errors.find("recurse.lua:7"), std::string::npos) << result.errors;
}

// The engine calls of a label procedure are served inside PLOT: each of them,
// and PLOT itself, hands back exactly its own stores and its own outcome.
TEST(TickLabels, NestedCallsHandBackOnlyTheirOwnStores) {
  const std::string chart = "VEKT_INIT(8000)\nINITDATA(2)\nSTORE_DATA(1, 1)\n";
  const char* const cases[] = {
      "function DRAWXSCALE() GRF_COLORS(ref(0)) end\nPLOT(0)",
      "function DRAWXSCALE() BUFF_LIMIT(ref(0), ref(0)) end\nPLOT(0)",
      "function DRAWXSCALE() MARK_SIZE(ref(0), ref(0)) end\nPLOT(0)",
      "function DRAWXSCALE() G_SAY(ref(0), ref(0), 1) end\nPLOT(0)",
      "function DRAWXSCALE() GRF_COLORS(ref(0)) end\nlocal m = ref(0)\nPLOT(m)\n"
      "assert(m.value == 0, 'PLOT stored ' .. tostring(m.value))",
      // The inner call still hands its own store back.
      "local seen\nfunction DRAWXSCALE() local r = ref(0) GRF_COLORS(r) seen = r.value end\n"
      "PLOT(0)\nassert(seen == 15, tostring(seen))",
      // An inner error that the procedure catches is not PLOT's.
      "function DRAWXSCALE() pcall(G_LN_PAT, print) end\nPLOT(0)",
  };
  for (const char* source : cases) {
    const auto result = run_source("nested", chart + source + "\n");
    EXPECT_EQ(result.exit_code, 0) << source << "\n" << result.errors;
    EXPECT_EQ(result.errors, "") << source;
  }
}

}  // namespace
}  // namespace script::testing
