// Pixel-placed text: justification, vertical alignment, quarter-turned
// glyphs, clipping, measuring, background boxes and the one level of saved
// attributes, checked on the decoded screen.
#include "tests/chart/text/text_fixture.h"

#include "pc/bios/rom_fonts.h"

namespace chart {
namespace {

using testing::bitmap_font;
using testing::lit;
using testing::lit_bounds;
using testing::num;
using testing::str;
using testing::TextRig;

using Bounds = std::array<int, 4>;

// A VGA in 640x480 with the full-block font "A" (19 x 4) in slot 4.
struct VgaText : ::testing::Test {
  // The mode is set before the font is opened. Slot 4 is what the tests below rely on; it is
  // checked with EXPECT because gtest's ASSERT macros return from the function, which a
  // constructor does not allow.
  VgaText() {
    rig.graphics(mode_class::kVga);
    std::vector<std::string> block(4, std::string(19, '#'));
    rig.write_font("BLOCK.FNT", bitmap_font('A', {block}));
    EXPECT_EQ(rig.font_open("BLOCK.FNT"), 4);
  }
  // Leaves the other fields at their defaults, so a test sets just what it is about. The casts are
  // needed because braces refuse a narrowing from int.
  TextPlacement at(int x, int y) const {
    return {.x = static_cast<std::int16_t>(x), .y = static_cast<std::int16_t>(y)};
  }
  TextRig rig;
  // Bound to a member of rig, so it has to be declared after it.
  Engine& engine = rig.engine;
};

TEST_F(VgaText, JustificationPlacesTheTextAroundItsPosition) {
  TextPlacement centred = at(100, 50);
  centred.font = 4;
  centred.justification = 1;
  draw_text_at(engine, centred, "AAA");  // 57 pixels
  // Half of 57, rounded down, is 28: the text starts at 100 - 28 = 72 and its last column is 72 +
  // 56 = 128.
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{72, 50, 128, 53})) << "starts 28 pixels left";
  EXPECT_EQ(engine.text.state.box, (TextBox{72, 50, 128, 53}));
  EXPECT_EQ(engine.text.state.position, (PointState{100, 50})) << "a justified text does not move it";

  // lit_bounds takes in whatever is lit, so the earlier text must be cleared away before the next
  // one is measured.
  rig.fresh_graphics(mode_class::kVga);
  TextPlacement ending = centred;
  ending.justification = 2;
  draw_text_at(engine, ending, "AAA");
  // The start is 100 - 57 = 43, which puts the last column at 99 and leaves the position itself
  // free.
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{43, 50, 99, 53})) << "ends 1 pixel left of it";

  rig.fresh_graphics(mode_class::kVga);
  TextPlacement starting = centred;
  starting.justification = 0;
  draw_text_at(engine, starting, "AA");
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{100, 50, 137, 53}));
  // Two glyphs cover 38 columns, 100 to 137, so the next text would start at 138.
  EXPECT_EQ(engine.text.state.position, (PointState{138, 50})) << "advanced by the extent";
}

TEST_F(VgaText, LeftwardAndUpwardTextsBoxTheirOwnPixels) {
  TextPlacement leftward = at(100, 50);
  leftward.font = 4;
  leftward.direction = 0;
  leftward.background = 0;
  draw_text_at(engine, leftward, "AA");
  // Leftward text ends just before its start: 38 columns back from 100 are 62 to 99, and the
  // position moves to 62.
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{62, 50, 99, 53}));
  EXPECT_EQ(engine.text.state.box, (TextBox{62, 50, 99, 53})) << "the pixels before the start";
  EXPECT_EQ(engine.text.state.position, (PointState{62, 50}));
  TextPlacement upward = at(300, 200);
  upward.font = 4;
  upward.direction = 2;
  upward.angle = 1;
  draw_text_at(engine, upward, "A");
  // Turned, the 19 x 4 glyph is 4 wide and 19 high, and it rises from the row above y = 200: 200 -
  // 19 = 181 to 199.
  EXPECT_EQ(engine.text.state.box, (TextBox{300, 181, 303, 199}));
}

TEST(TextRender, VerticalAlignmentRowsOfThe8x14Font) {
  struct Case { std::int16_t alignment; int top; };
  // The full block lights all 14 rows, so its top row shows the shift directly: 0, 7 (half the
  // height), 11 and 13 rows up. The last one puts the bottom row exactly on y = 50.
  for (const Case c : {Case{0, 50}, Case{1, 43}, Case{2, 39}, Case{3, 37}}) {
    TextRig rig(pc::Adapter::ega);
    rig.graphics(mode_class::kEga);
    draw_text_at(rig.engine, {.x = 100, .y = 50, .font = 1, .colour = 15, .vertical_alignment = c.alignment},
                 "\xDB");  // the full block
    EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{100, c.top, 107, c.top + 13})) << "alignment " << c.alignment;
  }
}

TEST(TextRender, QuarterTurnedGlyphsReadUpward) {
  TextRig rig(pc::Adapter::ega);
  rig.graphics(mode_class::kEga);
  draw_text_at(rig.engine, {.x = 200, .y = 100, .font = 1, .colour = 15, .angle = 1, .direction = 2}, "L\xDB");
  const pc::Image image = rig.screen();
  // "L" takes rows 99 to 92 and the block rows 91 to 84, while the 14 glyph rows become columns
  // 200 to 213.
  EXPECT_EQ(lit_bounds(image), (Bounds{200, 84, 213, 99})) << "14 wide, two glyphs of 8 upward";
  const auto rom = pc::rom_font_8x14();
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool bit = (rom['L' * 14 + y] & (0x80 >> x)) != 0;
      ASSERT_EQ(lit(image, 200 + y, 99 - x), bit) << "glyph pixel " << x << "," << y;
    }
  }
  // Screen y grows downward, so two glyphs of 8 going up give a negative extent.
  EXPECT_EQ(rig.engine.text.state.extent_y, -16);
  EXPECT_NE(rig.engine.text.state.turning_routines, nullptr);
  EXPECT_EQ(rig.runtime.memory().live_blocks(), 0u) << "the work buffer is returned";
}

// Every real font turned a quarter turn draws the pixels of its upright
// text, column for row: upright (u, v) from the start shows at (v, -1 - u)
// from the turned text's start.
class TurnedRealFonts : public ::testing::TestWithParam<const char*> {};

// Compares two drawings of the same text instead of reading the font file, so glyph widths and
// spacing are checked along with the pixels.
TEST_P(TurnedRealFonts, MatchTheUprightText) {
  TextRig rig;
  rig.graphics(mode_class::kVga);
  rig.copy_fixture(GetParam());
  ASSERT_EQ(rig.font_open(GetParam()), 4);
  const std::string text = "Wig0#jQ";
  draw_text_at(rig.engine, {.x = 10, .y = 10, .font = 4, .colour = 15}, text);
  // Must be read before the second drawing, which replaces the extent.
  const int width = rig.engine.text.state.extent_x;
  draw_text_at(rig.engine, {.x = 300, .y = 400, .font = 4, .colour = 15, .angle = 1, .direction = 2}, text);
  EXPECT_EQ(rig.engine.text.state.extent_y, -width);
  const pc::Image image = rig.screen();
  const int height = font_record_of(rig.engine, 4)->glyph_height;
  int lit_pixels = 0;
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      ASSERT_EQ(lit(image, 300 + v, 400 - 1 - u), lit(image, 10 + u, 10 + v)) << u << "," << v;
      lit_pixels += lit(image, 10 + u, 10 + v);
    }
  }
  // Two blank areas would also match pixel for pixel, so this makes sure that something was drawn.
  EXPECT_GT(lit_pixels, 50);
}

INSTANTIATE_TEST_SUITE_P(TextRender, TurnedRealFonts,
                         ::testing::Values("IBMHSS10.FNT", "IBMHTR14.FNT", "AA100GVP.VGA", "AI100GVP.VGA"),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores in a test name, so
                           // the extension goes with its dot: "IBMHSS10.FNT" becomes "IBMHSS10".
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

TEST(TextRender, TextIsCutAtTheScreenEdgesAndStillAdvances) {
  TextRig rig;
  rig.graphics(mode_class::kVga);
  draw_text_at(rig.engine, {.x = 636, .y = 476, .font = 1, .colour = 15}, "\xDB\xDB");
  // Of the 8 x 14 block only 640 - 636 = 4 columns and 480 - 476 = 4 rows fit; the second glyph
  // would start at 644.
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{636, 476, 639, 479}));
  EXPECT_EQ(rig.engine.text.state.extent_x, 16) << "the glyph wholly outside advances too";
  rig.fresh_graphics(mode_class::kVga);
  draw_text_at(rig.engine, {.x = -12, .y = -3, .font = 1, .colour = 15}, "\xDB\xDB");
  // The first glyph covers columns -12 to -5 and vanishes; the second covers -4 to 3. The 14 rows
  // from -3 end at 10.
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{0, 0, 3, 10}));
}

TEST(TextRender, MeasuringDrawsNothing) {
  TextRig rig;
  rig.graphics(mode_class::kVga);
  EXPECT_EQ(text_extent(rig.engine, 1, "0"), 8);
  EXPECT_EQ(rig.engine.text.state.extent_y, 0);
  // Two and a half digits of 8 pixels are 20.
  EXPECT_EQ(digit_cells_width(rig.engine, 1, 2.5), 20);
  rig.engine.text.fonts.rom[1].attrs.spacing = 1;
  // The attributes were changed in the font's record; the refresh makes the current font take them
  // up before the next measurement.
  refresh_current_font(rig.engine, 1);
  EXPECT_EQ(text_extent(rig.engine, 1, "0"), 9) << "with spacing 1";
  // The length stops after two of the three characters: 2 * (8 + 1) = 18.
  EXPECT_EQ(text_extent(rig.engine, 1, "000", 2), 18) << "at most the length given";
  // Slot 40 records an error but still gives a width, that of two characters at 9 pixels in the
  // current font.
  EXPECT_EQ(text_extent(rig.engine, 40, "00"), 18) << "a bad slot measures in the current font";
  EXPECT_EQ(rig.take_error(), std::make_pair(68, 18));
  EXPECT_EQ(lit_bounds(rig.screen())[0], -1);
  // Measuring must leave drawing switched on, or later texts would stay invisible.
  EXPECT_EQ(rig.engine.text.state.draw_flag, 1);
  EXPECT_EQ(rig.call_int("CUR_FONT"), 1);
}

TEST_F(VgaText, TextWidthOfALoadedFontAndOfTheRomFonts) {
  // The font holds only 'A', so 'Z' adds nothing: 2 * 19 = 38.
  EXPECT_EQ(rig.call_int("TEXT_WIDTH", {num(4), str("AAZ")}), 38) << "Z lies outside the font";
  EXPECT_EQ(rig.call_int("TEXT_WIDTH", {num(2), str("Hello")}), 40);
  EXPECT_EQ(rig.call_int("TEXT_WIDTH", {num(4), num(3)}), 0) << "no text";
  EXPECT_EQ(rig.call_int("CUR_FONT"), 1) << "measuring restores the current font";
}

TEST_F(VgaText, ABackgroundBoxBehindTheTextLeavesFillPattern0) {
  ChartState* state = ensure_chart_state(engine);
  // Starts at a value other than 0, so the check below shows that drawing the box changed it.
  state->fill_pattern = 5;
  TextPlacement placement = at(100, 50);
  placement.font = 1;
  placement.colour = 15;
  placement.background = 4;
  draw_text_at(engine, placement, "I");
  EXPECT_EQ(state->fill_pattern, 0);
  const pc::Image image = rig.screen();
  EXPECT_EQ(lit_bounds(image), (Bounds{100, 50, 107, 63})) << "the box covers the glyph's cell";
  const auto rom = pc::rom_font_8x14();
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool bit = (rom['I' * 14 + y] & (0x80 >> x)) != 0;
      // The cell's top left corner serves as the background sample: a pixel must match it exactly
      // where the ROM bit is clear.
      EXPECT_EQ(image.at(100 + x, 50 + y) == image.at(100, 50), !bit) << x << "," << y;
    }
  }
}

// The extent is zero when no character is in the font, and then the background colour 4 must not
// show either.
TEST_F(VgaText, ATextOfCharactersOutsideTheFontDrawsNothingNotEvenItsBox) {
  TextPlacement placement = at(100, 50);
  placement.font = 4;
  placement.background = 4;
  draw_text_at(engine, placement, "xyz");
  EXPECT_EQ(engine.text.state.extent_x, 0);
  EXPECT_EQ(engine.text.state.extent_y, 0);
  EXPECT_EQ(lit_bounds(rig.screen())[0], -1);
}

TEST_F(VgaText, AttributesLastOnlyForTheCall) {
  // A copy, so that it can be compared with the record after the call has used other attributes.
  const TextAttrs before = font_record_of(engine, 4)->attrs;
  TextPlacement placement = at(100, 300);
  placement.font = 4;
  placement.colour = 14;
  placement.angle = 1;
  placement.direction = 2;
  placement.justification = 1;
  placement.vertical_alignment = 3;
  EXPECT_EQ(draw_text_at(engine, placement, "A"), 1) << "the slot current before";
  EXPECT_EQ(font_record_of(engine, 4)->attrs, before);
  EXPECT_EQ(engine.text.state.direction, 1);
  EXPECT_EQ(engine.text.state.justification, 0);
  EXPECT_EQ(engine.text.state.current.slot, 1);
  EXPECT_EQ(engine.text.state.current.header.attrs, kDefaultTextAttrs);
  // Turned, centred vertically, bottom row (the right column) at x = 100.
  EXPECT_EQ(lit_bounds(rig.screen()), (Bounds{97, 290, 100, 308}));
}

TEST_F(VgaText, ARefusedFontDrawsInTheCurrentOneWithItsOwnAttributes) {
  // Makes the fallback font differ from the start-up one, so the bounds show which font was drawn.
  ASSERT_EQ(make_font_current(engine, 4), 4);
  TextPlacement placement = at(100, 50);
  placement.font = 3;
  placement.colour = 14;
  placement.justification = 2;
  draw_text_at(engine, placement, "A");
  EXPECT_EQ(rig.take_error(), std::make_pair(68, 18));
  const pc::Image image = rig.screen();
  // Ending at the position gives 100 - 19 = 81 to 99, and 6 rows up from 50 give 44 to 47.
  EXPECT_EQ(lit_bounds(image), (Bounds{81, 44, 99, 47}))
      << "slot 4's own alignment (its ascent, 6) and the call's justification";
  // The call asked for colour 14, which does not reach the font drawn instead.
  EXPECT_EQ(image.at(90, 45), pc::dac_rgb(pc::dac_enhanced_colour(0x07))) << "the font's own colour";
  EXPECT_EQ(engine.text.fonts.default_attrs, kDefaultTextAttrs) << "the default block is restored";
  EXPECT_EQ(engine.text.state.current.slot, 4);
}

TEST_F(VgaText, TurnedTextWithoutAWorkBufferOrAtAnotherSizeIsNotDrawn) {
  enable_rotated_glyphs(engine);
  ASSERT_EQ(make_font_current(engine, 4), 4);
  FontRecord& font = *font_record_of(engine, 4);
  font.attrs.angle = 1;
  refresh_current_font(engine, 4);
  // With the capacity equal to the bytes in use, the next allocation fails, and that is the work
  // buffer for turning the glyph.
  rig.runtime.memory().set_capacity(rig.runtime.memory().live_bytes());
  const std::int16_t record[2] = {100, 100};
  EXPECT_EQ(text_at_point(engine, record, "A", 1), 0);
  EXPECT_EQ(rig.take_error(), std::make_pair(15, 2));
  // Lifts the limit again, so that the refusal below can come only from the multiplier.
  rig.runtime.memory().set_capacity(std::nullopt);
  font.attrs.angle = 0;
  font.attrs.x_multiplier = 2;
  refresh_current_font(engine, 4);
  EXPECT_EQ(text_at_point(engine, record, "A", 1), 0) << "bitmap glyphs only at their own size";
  EXPECT_EQ(lit_bounds(rig.screen())[0], -1);
  font.attrs.x_multiplier = 1;
  refresh_current_font(engine, 4);
  // The same call succeeds once angle and multiplier are back, which ties the earlier zeros to
  // those settings.
  EXPECT_EQ(text_at_point(engine, record, "A", 1), 1);
  EXPECT_NE(lit_bounds(rig.screen())[0], -1);
}

TEST(TextRender, PlanarModesEndInWriteMode0AndFourColourGlyphsTakeTheColourByte) {
  TextRig vga;
  vga.graphics(mode_class::kVga);
  draw_text_at(vga.engine, {.x = 0, .y = 0, .font = 2, .colour = 12}, "Hi");
  // Index 5 of the graphics controller is its mode register, whose low two bits, read back through
  // 3CFh, are the write mode.
  vga.machine.out8(0x3CE, 5);
  EXPECT_EQ(vga.machine.in8(0x3CF) & 3, 0);
  EXPECT_TRUE(vga.machine.interrupts_enabled());

  TextRig cga(pc::Adapter::cga);
  // Has to come before the first text, while the vector can still decide whether characters above
  // 127 exist.
  cga.clear_graphics_characters_vector();
  cga.graphics(mode_class::kCga4Colour);
  draw_text_at(cga.engine, {.x = 0, .y = 0, .font = 1, .colour = 2}, "\xDB");  // outside: no upper table, 8x8 ends at 127
  EXPECT_EQ(lit_bounds(cga.screen())[0], -1);
  draw_text_at(cga.engine, {.x = 4, .y = 0, .font = 1, .colour = 2}, "I");
  const auto rom = pc::rom_font_8x8();
  for (int row = 0; row < 8; ++row) {
    // This mode has two bits per pixel, so the 8 bits of a ROM row widen to 16, and the high byte
    // holds the left four pixels.
    const std::uint16_t wide = widen_bits(rom['I' * 8 + row]);
    // Four pixels share a byte, so x = 4 is byte 1 of the scan line.
    const std::uint16_t at = static_cast<std::uint16_t>(scanline_start(cga.engine, static_cast<std::int16_t>(row)) + 1);
    // Colour 2 is binary 10, which repeated over four pixels makes the mask 0xAA.
    EXPECT_EQ(cga.machine.read8(0xB800, at), (wide >> 8) & 0xAA) << row;
  }
}

}  // namespace
}  // namespace chart
