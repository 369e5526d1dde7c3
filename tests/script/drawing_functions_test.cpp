// The drawing functions reached from a Lua script run by chartrun, checked in
// the screen it leaves.
#include "pc/video/display_colours.h"
#include "tests/script/script_fixture.h"

namespace script::testing {
namespace {

// Expected pixel for colour number c. Just the low four bits count, so 17 gives the same as 1. The
// table is no plain count: 6 maps to 0x14, and 8 to 15 map to 0x38 to 0x3F.
pc::Rgb vga(std::uint8_t c) {
  static constexpr std::uint8_t kPalette[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                                0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
  return pc::dac_rgb(pc::dac_enhanced_colour(kPalette[c & 15]));
}

TEST(DrawingFunctions, LinesBoxesAndPolygonsFromLua) {
  const auto result = run_chartrun({(lua_dir() / "drawing.lua").string()});
  ASSERT_EQ(result.exit_code, 0) << result.errors << result.headless.messages;
  ASSERT_EQ(result.errors, "");
  // The at() below throws for an unknown name, so a script that saved no such snapshot has to stop
  // the test here.
  ASSERT_EQ(result.headless.snapshots.count("drawing"), 1u);
  const pc::Image& image = result.headless.snapshots.at("drawing").image;
  ASSERT_EQ(image.width, 640);

  EXPECT_EQ(image.at(10, 10), vga(15));
  EXPECT_EQ(image.at(99, 10), vga(15));
  EXPECT_EQ(image.at(100, 10), vga(14)) << "the second line starts there";
  EXPECT_EQ(image.at(100, 35), vga(14)) << "the line on from the last point";
  EXPECT_EQ(image.at(100, 60), vga(14));
  EXPECT_EQ(image.at(14, 20), vga(15));
  EXPECT_EQ(image.at(15, 20), pc::Rgb{}) << "a gap of the dashes";

  EXPECT_EQ(image.at(150, 20), vga(15));
  EXPECT_EQ(image.at(200, 60), vga(15));
  EXPECT_EQ(image.at(175, 40), vga(4));

  EXPECT_EQ(image.at(300, 20), vga(15));
  EXPECT_EQ(image.at(320, 60), vga(15)) << "the apex";
  EXPECT_EQ(image.at(320, 30), vga(2));
  EXPECT_EQ(image.at(300, 30), pc::Rgb{}) << "outside the triangle";

  // The bottom left corner, 80 by 100 pixels, must have stayed black. ASSERT ends the test at the
  // first coloured pixel instead of reporting up to 8000 of them.
  for (int y = 380; y < 480; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(image.at(x, y), pc::Rgb{}) << x << "," << y;
}

}  // namespace
}  // namespace script::testing
