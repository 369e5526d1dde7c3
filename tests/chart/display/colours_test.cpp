/*
 * Follows a colour number from the caller to the pixel, through the mode's colour row, the fill
 * settings and the palette. The Colours tests share a fixture with a CGA machine, while the
 * Palettes tests build a machine for the adapter they need. resolve_colour does more than return a
 * value: it also refreshes the fill colours and the driver's draw flags. Tests of those therefore
 * call it after changing a setting and before reading the result.
 */
#include "chart/display/colour_resolution.h"

#include "chart/display/fill_patterns.h"
#include "chart/display/palettes.h"
#include "chart/display/pixels.h"
#include "tests/chart/display/display_fixture.h"

namespace chart {
namespace {

using testing::num;
using testing::Rig;
using testing::str;
using Call = pc::Machine::InterruptCall;

// Tests here that need sixteen colours build a separate VGA rig beside the fixture's own machine.
class Colours : public testing::DisplayTest {
 protected:
  Colours() : DisplayTest({.adapter = pc::Adapter::cga}) {}
  ChartState& state() { return *ensure_chart_state(engine); }
};

TEST_F(Colours, EachModeMapsDrawingColoursThroughItsRow) {
  struct Case {
    std::int16_t mode_class;
    std::array<std::uint16_t, 16> resolved;
  };
  graphics(1);
  // Above 0 the row repeats 1, 2, 3, so colour c becomes (c - 1) % 3 + 1: 6 gives 5 % 3 + 1 = 3.
  // No colour but 0 turns into 0.
  const std::array<std::uint16_t, 16> cga320{0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
  for (std::int16_t c = 0; c < 16; ++c) EXPECT_EQ(resolve_colour(engine, c), cga320[c]) << c;
  EXPECT_EQ(resolve_colour(engine, 6), 3);
  EXPECT_EQ(resolve_colour(engine, 4), 1);
  EXPECT_EQ(resolve_colour(engine, 7), 1);
  EXPECT_EQ(resolve_colour(engine, 16 + 6), 3) << "colours are taken mod 16";

  // In the decoded screen colour 6 shows as colour 3, colours 4 and 7 as 1.
  for (std::int16_t c : {1, 2, 3, 4, 6, 7}) put_pixel(engine, static_cast<std::int16_t>(10 * c), 5, resolve_colour(engine, c));
  const pc::Image image = screen();
  // Colour c was drawn at x = 10 * c, so x = 60 holds colour 6 and x = 30 colour 3.
  EXPECT_EQ(image.at(60, 5), image.at(30, 5));
  EXPECT_EQ(image.at(40, 5), image.at(10, 5));
  EXPECT_EQ(image.at(70, 5), image.at(10, 5));
  // Without these two checks a screen of a single colour would pass.
  EXPECT_NE(image.at(10, 5), image.at(20, 5));
  EXPECT_NE(image.at(30, 5), image.at(20, 5));

  graphics(2);
  EXPECT_EQ(resolve_colour(engine, 0), 0);
  for (std::int16_t c = 1; c < 16; ++c) EXPECT_EQ(resolve_colour(engine, c), 1) << c;

  Rig vga({.adapter = pc::Adapter::vga});
  ASSERT_EQ(set_mode_class(vga.engine, 4), 1);
  for (std::int16_t c = 0; c < 16; ++c) EXPECT_EQ(resolve_colour(vga.engine, c), c);
}

TEST_F(Colours, TheDefaultColourReplacesAColourNotGiven) {
  graphics(2);
  driver.default_colour = 0;
  EXPECT_EQ(resolve_colour(engine, kColourNotGiven), 0);
  // The default goes through the mode's row like a given colour, so 7 comes out as 1 in two
  // colours.
  driver.default_colour = 7;
  EXPECT_EQ(resolve_colour(engine, kColourNotGiven), 1);
}

TEST_F(Colours, DrawFlagsFollowTheFillAndLinePatterns) {
  graphics(2);
  struct Case {
    std::int16_t fill, line;
    std::uint16_t flags;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0x4000}, Case{2, 0, 0x1000}, Case{10, 3, 0x1400},
                        Case{11, 0, 0}, Case{-1, 11, 0}, Case{0, 1, 0x0400}}) {
    state().fill_pattern = c.fill;
    state().line_pattern = c.line;
    // Called for its effect on draw_flags; the returned colour does not matter here.
    resolve_colour(engine, 1);
    EXPECT_EQ(driver.draw_flags, c.flags) << c.fill << "/" << c.line;
  }
}

TEST_F(Colours, SetFillStartsFromNotGivenOnEveryCall) {
  graphics(1);
  // The arguments are the pattern, the solid colour, the pattern's colour and its background. The
  // return value is the pattern now in force.
  EXPECT_EQ(call_int("SET_FILL", {num(1), num(2)}), 1);
  resolve_colour(engine, 1);
  EXPECT_EQ(engine.display.fill.fill_colour, 2);
  EXPECT_EQ(call_int("SET_FILL", {num(1)}), 1) << "only a pattern";
  // The 2 from the call before must be gone, not kept as a default.
  EXPECT_EQ(engine.display.fill.solid, kColourNotGiven);
  resolve_colour(engine, 3);
  EXPECT_EQ(engine.display.fill.fill_colour, 3) << "the fill takes the drawing colour";

  // The nil skips the solid colour, so that the two colours of a pattern can be given alone.
  EXPECT_EQ(call_int("SET_FILL", {num(2), host::Value::nil(), num(3), num(1)}), 2);
  resolve_colour(engine, 2);
  EXPECT_EQ(engine.display.fill.pattern_colour, 3);
  EXPECT_EQ(engine.display.fill.fill_colour, 1);

  // Neither the 3 nor the 1 of the previous call may survive: the drawing colour and a transparent
  // background take their places.
  EXPECT_EQ(call_int("SET_FILL", {num(2)}), 2);
  resolve_colour(engine, 2);
  EXPECT_EQ(engine.display.fill.pattern_colour, 2) << "the drawing colour";
  EXPECT_EQ(engine.display.fill.fill_colour, kTransparentBackground);

  EXPECT_EQ(call_int("SET_FILL", {num(99)}), 99) << "the pattern is not checked";
  resolve_colour(engine, 1);
  EXPECT_EQ(driver.draw_flags, 0) << "and draws as no fill";
  // The 99 comes from the previous call, since a string does not replace the pattern.
  EXPECT_EQ(call_int("SET_FILL", {str("x")}), 99) << "a pattern that is not numeric stays";
}

// Fill colours are cut to the pixel's bits instead of going through the mode's row. In four
// colours 7 becomes 7 & 3 = 3, where the row would give 1; in two colours 14 and 2 both become 0,
// where the row would give 1.
TEST_F(Colours, FillColoursAreMaskedToThePixelFormat) {
  graphics(1);
  call("SET_FILL", {num(1), num(7)});
  resolve_colour(engine, 1);
  EXPECT_EQ(engine.display.fill.fill_colour, 3) << "four colours";
  graphics(2);
  call("SET_FILL", {num(2), host::Value::nil(), num(14), num(2)});
  resolve_colour(engine, 1);
  EXPECT_EQ(engine.display.fill.pattern_colour, 0) << "two colours";
  EXPECT_EQ(engine.display.fill.fill_colour, 0);
  Rig vga({.adapter = pc::Adapter::vga});
  ASSERT_EQ(set_mode_class(vga.engine, 4), 1);
  vga.call("SET_FILL", {num(1), num(14)});
  resolve_colour(vga.engine, 1);
  EXPECT_EQ(vga.engine.display.fill.fill_colour, 14) << "unmapped in sixteen colours";
}

TEST_F(Colours, DefFlPatReplacesRowsOnlyFromEightElements) {
  // A copy, so that the comparison after the call is with the old rows.
  const FillPattern before = fill_pattern_record(engine, 2);
  host::Array seven(7, num(0xAA));
  call("DEF_FL_PAT", {num(2), host::Value::array(seven)});
  EXPECT_EQ(fill_pattern_record(engine, 2).row_bytes, before.row_bytes);
  host::Array eight;
  // Values above a byte show that the low byte is kept: 0x107 is stored as 7.
  for (int i = 0; i < 8; ++i) eight.push_back(num(0x100 + i));
  call("DEF_FL_PAT", {num(2), host::Value::array(eight), num(0x1234), num(9)});
  const FillPattern& record = fill_pattern_record(engine, 2);
  EXPECT_EQ(record.row_bytes, (std::array<std::uint8_t, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(record.stored, (std::array<std::uint8_t, 2>{0x34, 9}));
  // These numbers name no pattern that can be redefined, although the rows passed are valid.
  for (double pattern : {1.0, 11.0, -2.0}) {
    call("DEF_FL_PAT", {num(pattern), host::Value::array(eight)});
  }
  // Had the rows been written to these records, row 1 would hold 1 and row 0 would hold 0.
  EXPECT_EQ(fill_pattern_record(engine, 10).row_bytes[1], 0x88);
  EXPECT_EQ(fill_pattern_record(engine, 3).row_bytes[0], 0x80);
}

// The row is y modulo 8, also for negative y: 9 gives row 1 and -1 gives row 7. Rows 1 and 7 of
// pattern 4 are alike, so the same byte is expected for all three. No graphics mode is needed for
// this.
TEST_F(Colours, SelectingAPatternGivesItsRowsAlignedToTheScreen) {
  EXPECT_EQ(select_fill_pattern(engine, 4), 0x1000);
  EXPECT_EQ(current_pattern_row(engine, 1)[0], 0x41);
  EXPECT_EQ(current_pattern_row(engine, 9)[0], 0x41);
  EXPECT_EQ(current_pattern_row(engine, -1)[0], 0x41) << "row 7 for y = -1";
  // Patterns 0 and 1 have no rows to select, so they return their flags and leave pattern 4
  // current.
  EXPECT_EQ(select_fill_pattern(engine, 0), 0);
  EXPECT_EQ(select_fill_pattern(engine, 1), 0x4000);
  EXPECT_EQ(current_pattern_row(engine, 1)[0], 0x41) << "the pattern stays current";
}

TEST(Palettes, PalEntryByAdapter) {
  struct Case {
    pc::Adapter adapter;
    std::int16_t mode_class;
    double value;
    std::optional<std::int32_t> result;
  };
  // A value in range is stored and returned, while one out of range returns the entry as it
  // stands: 64 on the VGA gives 3, the initial value of entry 3. The limit depends on the mode:
  // the CGA takes 4 in class 1 but refuses 2 in class 2. Where no palette can be set the result is
  // -1, with error 36.
  const Case cases[] = {
      {pc::Adapter::vga, 4, 40, 40},     {pc::Adapter::vga, 4, 64, 3},   // 64 is out of range
      {pc::Adapter::ega, 3, 63, 63},     {pc::Adapter::cga, 1, 4, 4},
      {pc::Adapter::cga, 1, 5, 3},       {pc::Adapter::cga, 2, 1, 1},
      {pc::Adapter::cga, 2, 2, 1},       {pc::Adapter::hercules, 2, 0, 0},
      {pc::Adapter::hercules, 0, 1, -1}, {pc::Adapter::ega_mono, 3, 1, -1},
      {pc::Adapter::vga_mono, 4, 1, -1}, {pc::Adapter::mda, 0, 1, -1},
  };
  for (const Case& c : cases) {
    Rig rig({.adapter = c.adapter});
    detect_adapter(rig.engine);
    // The class is written straight into the state, so the cases need no mode switch.
    ensure_chart_state(rig.engine)->mode_class = c.mode_class;
    const std::string name = std::string(pc::adapter_name(c.adapter)) + " " + std::to_string(c.value);
    EXPECT_EQ(rig.call_int("PAL_ENTRY", {num(3), num(c.value)}), c.result) << name;
    EXPECT_EQ(rig.engine.errors.last_code, c.result == -1 ? 36 : 0) << name;
  }
}

TEST(Palettes, ACgaEntryTakesEffectAtTheNextApplication) {
  Rig rig({.adapter = pc::Adapter::cga});
  ASSERT_EQ(set_mode_class(rig.engine, 1), 1);
  ensure_chart_state(rig.engine)->mode_class = 1;
  EXPECT_EQ(rig.call_int("PAL_ENTRY", {num(3), num(4)}), 4);
  // The table keeps the 4, but a pixel has two bits, so the colour drawn is 0.
  EXPECT_EQ(resolve_colour(rig.engine, 3), 0) << "4 & 3";
  // Without a value the call returns the stored entry, not the masked colour.
  EXPECT_EQ(rig.call_int("PAL_ENTRY", {num(3)}), 4) << "read only";
}

TEST(Palettes, AVgaEntryShowsInTheDecodedScreen) {
  Rig rig({.adapter = pc::Adapter::vga});
  ASSERT_EQ(set_mode_class(rig.engine, 4), 1);
  ChartState* state = ensure_chart_state(rig.engine);
  state->graphics_active = 4;
  {
    // The bracket ends with this block, before the screen is decoded and the palette changed.
    PlanarWriteBracket bracket(rig.engine);
    put_pixel(rig.engine, 5, 5, 1);
  }
  EXPECT_EQ(pc::render_screen(rig.machine).at(5, 5), testing::vga_colour(1));
  EXPECT_EQ(rig.call_int("PAL_ENTRY", {num(1), num(0x3F)}), 0x3F);
  // The pixel is not drawn again: its value is still 1, and the new palette entry alone changes
  // the colour seen.
  EXPECT_EQ(pc::render_screen(rig.machine).at(5, 5), pc::dac_rgb(pc::dac_enhanced_colour(0x3F)));
}

TEST(Palettes, AnIndexOutsideTheTableGivesNoValueButReappliesThePalette) {
  Rig rig({.adapter = pc::Adapter::vga});
  ASSERT_EQ(set_mode_class(rig.engine, 4), 1);
  const PaletteTables before = rig.engine.display.palettes;
  // Recording starts after the mode is set, so the list holds just the calls made by PAL_ENTRY.
  rig.machine.record_interrupts(true);
  // The table has entries 0 to 15, so 16 is the first index outside it.
  EXPECT_EQ(rig.call_int("PAL_ENTRY", {num(16), num(5)}), std::nullopt);
  EXPECT_EQ(rig.engine.display.palettes.ega, before.ega);
  EXPECT_EQ(rig.machine.recorded_interrupts().size(), 16u) << "sixteen palette registers";
  // The fields are the interrupt, AX and BX. BX = 0x1406 puts the value 14h into palette register
  // 6.
  EXPECT_EQ(rig.machine.recorded_interrupts()[6], (Call{0x10, 0x1000, 0x1406}));
}

TEST(Palettes, CgaBackgroundAndPaletteGoToTheBiosInMode4) {
  Rig rig({.adapter = pc::Adapter::cga});
  ASSERT_EQ(set_mode_class(rig.engine, 1), 1);
  rig.call("SET_CGAPAL", {num(0x1E), num(-1)});
  rig.machine.record_interrupts(true);
  apply_palette(rig.engine);
  // BH chooses between background (0) and palette (1), and BL holds the value. The background 0x1E
  // is cut to 0x0E, and the palette -1 goes out as 0.
  std::vector<Call> expected{{0x10, 0x0B00, 0x000E}, {0x10, 0x0B00, 0x0100}};
  EXPECT_EQ(rig.machine.recorded_interrupts(), expected);

  rig.call("SET_CGAPAL", {num(kColourNotGiven), num(3)});
  // Starts a new list, since the next comparison expects just the calls made from here on.
  rig.machine.record_interrupts(true);
  apply_palette(rig.engine);
  // Palette 3 is sent as 1.
  expected = {{0x10, 0x0B00, 0x0101}};
  EXPECT_EQ(rig.machine.recorded_interrupts(), expected) << "a background not given is not sent";

  // An argument that is not numeric sets both values to 0, including the palette, which is not
  // passed at all.
  rig.call("SET_CGAPAL", {str("x")});
  EXPECT_EQ(rig.engine.model.state->cga_background, 0);
  EXPECT_EQ(rig.engine.model.state->cga_palette, 0);
}

}  // namespace
}  // namespace chart
