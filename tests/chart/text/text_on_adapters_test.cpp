// Text in the start-up font on every adapter and memory layout, upright and
// quarter-turned, as the decoded screen shows it.
#include "tests/chart/text/text_fixture.h"

#include "pc/bios/rom_fonts.h"

namespace chart {
namespace {

using testing::lit;
using testing::TextRig;

// The name becomes the suffix of the generated test name, so it must be unique and hold only
// letters, digits and underscores.
struct AdapterMode {
  pc::Adapter adapter;
  std::int16_t mode_class;
  const char* name;
};

class TextOnAdapters : public ::testing::TestWithParam<AdapterMode> {};

// The ROM glyph row of character c in the table of that height.
std::uint8_t rom_row(int height, std::uint8_t c, int row) {
  // A character takes as many bytes as it has rows: 'R' (82) starts at byte 82 * 8 = 656 of this
  // table.
  if (height == 8) return pc::rom_font_8x8()[c * 8 + row];
  if (height == 14) return pc::rom_font_8x14()[c * 14 + row];
  return pc::rom_font_8x16()[c * 16 + row];
}

TEST_P(TextOnAdapters, GlyphsOfTheStartUpFontUprightAndTurned) {
  TextRig rig(GetParam().adapter);
  rig.graphics(GetParam().mode_class);
  const int height = scaled_font_height(rig.engine, 1);
  // rom_row treats heights other than 8 and 14 as 16, so an unexpected height has to stop the test
  // here.
  ASSERT_TRUE(height == 8 || height == 14 || height == 16) << height;
  draw_text_at(rig.engine, {.x = 13, .y = 21, .font = 1, .colour = 15}, "R");
  draw_text_at(rig.engine, {.x = 101, .y = 150, .font = 1, .colour = 15, .angle = 1, .direction = 2}, "R");
  const pc::Image image = rig.screen();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Bit 7 of a ROM row is its leftmost pixel.
      const bool bit = (rom_row(height, 'R', y) & (0x80 >> x)) != 0;
      ASSERT_EQ(lit(image, 13 + x, 21 + y), bit) << "upright " << x << "," << y;
      // The glyph is turned counterclockwise: its rows run rightward from column 101 and its
      // columns upward from row 149. Glyph pixel (0, 0) lands at (101, 149) and (7, 0) at (101,
      // 142).
      ASSERT_EQ(lit(image, 101 + y, 149 - x), bit) << "turned " << x << "," << y;
    }
  }
  // The upright glyph ends far higher, at row 36 at most, so the lowest lit row belongs to the
  // turned one.
  EXPECT_EQ(testing::lit_bounds(image)[3], 149) << "nothing below the turned glyph";
}

INSTANTIATE_TEST_SUITE_P(
    TextRender, TextOnAdapters,
    ::testing::Values(AdapterMode{pc::Adapter::cga, mode_class::kCga4Colour, "cga_320x200x4"},
                      AdapterMode{pc::Adapter::cga, mode_class::kTwoColourHigh, "cga_640x200"},
                      AdapterMode{pc::Adapter::cga, mode_class::explicit_mode(8), "cga_640x400"},
                      AdapterMode{pc::Adapter::hercules, mode_class::kTwoColourHigh, "hercules"},
                      AdapterMode{pc::Adapter::ega, mode_class::kEga, "ega_640x350"},
                      AdapterMode{pc::Adapter::ega_mono, mode_class::kEga, "ega_mono"},
                      AdapterMode{pc::Adapter::vga, mode_class::kVga, "vga_640x480"},
                      AdapterMode{pc::Adapter::vga_mono, mode_class::kVga, "vga_mono"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chart
