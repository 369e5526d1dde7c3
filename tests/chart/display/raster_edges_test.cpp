/*
 * Checks the raster primitives at their edges on CGA, Hercules and VGA: pixel addresses, row steps
 * between memory banks, edge masks, clipping, and the graphics controller's state around planar
 * writes. The fixtures pick the adapter; a test switches the mode with graphics(), draws through
 * the engine, then reads video bytes, registers or a screen decoded after the drawing. ClipRect
 * and RecordEdgePoints need no machine and work on a bare DriverState and on byte buffers.
 */
#include "chart/display/clip_rect.h"
#include "chart/display/glyph_blit.h"
#include "chart/display/line_stepper.h"
#include "chart/display/pixel_address.h"
#include "chart/display/pixels.h"
#include "chart/display/spans.h"
#include "tests/chart/display/display_fixture.h"

namespace chart {
namespace {

using testing::lit;

class CgaRaster : public testing::DisplayTest {
 protected:
  CgaRaster() : DisplayTest({.adapter = pc::Adapter::cga}) {}
};

class HerculesRaster : public testing::DisplayTest {
 protected:
  HerculesRaster() : DisplayTest({.adapter = pc::Adapter::hercules}) {}
};

class VgaRaster : public testing::DisplayTest {
 protected:
  VgaRaster() : DisplayTest({.adapter = pc::Adapter::vga}) {}
};

// Odd rows lie 2000h above even ones, so row y starts at (y & 1) * 2000h + (y >> 1) * 80. Pixel
// (13, 3) is in byte 13 / 8 = 1 of its row, under the mask 80h >> (13 & 7) = 04h.
TEST_F(CgaRaster, TwoBankAddressesAndTheirPixels) {
  graphics(2);
  EXPECT_EQ(pixel_address(driver, 0, 0), (PixelAddress{0x0000, 0x80, pixel_format_code::kOneBit}));
  EXPECT_EQ(pixel_address(driver, 0, 1), (PixelAddress{0x2000, 0x80, pixel_format_code::kOneBit}));
  EXPECT_EQ(pixel_address(driver, 0, 2), (PixelAddress{80, 0x80, pixel_format_code::kOneBit}));
  EXPECT_EQ(pixel_address(driver, 13, 3), (PixelAddress{0x2000 + 80 + 1, 0x04, pixel_format_code::kOneBit}));
  for (std::int16_t y : {0, 1, 2}) EXPECT_EQ(put_pixel(engine, 0, y, 1), 1);
  EXPECT_EQ(video_byte(0), 0x80);
  EXPECT_EQ(video_byte(0x2000), 0x80);
  EXPECT_EQ(video_byte(80), 0x80);
  const pc::Image image = screen();
  EXPECT_TRUE(lit(image, 0, 0) && lit(image, 0, 1) && lit(image, 0, 2));
  EXPECT_FALSE(lit(image, 1, 0) || lit(image, 0, 3));

  // Mode class 1 packs four pixels into a byte, so x = 5 is the second pixel of byte 1 and its
  // mask is C0h >> 2 = 30h.
  graphics(1);
  EXPECT_EQ(pixel_address(driver, 5, 3), (PixelAddress{0x2000 + 80 + 1, 0x30, pixel_format_code::kTwoBit}));
  EXPECT_EQ(put_pixel(engine, 5, 3, 2), 1);
  EXPECT_EQ(video_byte(0x2051), 0x20) << "colour 2 (AAh) under the mask";
}

TEST_F(HerculesRaster, FourBankAddresses) {
  graphics(2);
  EXPECT_EQ(pixel_address(driver, 0, 4).offset, 90);
  // 347 = 4 * 86 + 3 puts the last row in bank 3 as its row 86; x = 719 is the lowest bit of byte
  // 89.
  EXPECT_EQ(pixel_address(driver, 719, 347), (PixelAddress{3 * 0x2000 + 86 * 90 + 89, 0x01, pixel_format_code::kOneBit}));
  EXPECT_EQ(put_pixel(engine, 719, 347, 1), 1);
  EXPECT_EQ(put_pixel(engine, 0, 4, 1), 1);
  const pc::Image image = screen();
  EXPECT_TRUE(lit(image, 719, 347));
  EXPECT_TRUE(lit(image, 0, 4));
  EXPECT_FALSE(lit(image, 0, 3));
}

// A step moves by one bank and, on leaving the banks, wraps and moves by a row of 80 bytes as
// well. Row 199 starts at 2000h + 99 * 80; the step down from it gives 100 * 80 = 8000, just past
// the visible rows of bank 0.
TEST_F(CgaRaster, RowStepsWrapBetweenTheBanks) {
  graphics(2);
  // Down from the last row of the last bank onto the next row of bank 0.
  EXPECT_EQ(row_down(driver, row_start(driver, 199)), row_start(driver, 200));
  EXPECT_EQ(row_down(driver, row_start(driver, 1)), row_start(driver, 2));
  EXPECT_EQ(row_up(driver, row_start(driver, 2)), row_start(driver, 1));
  // Up from row 0 of bank 0 onto the previous row of the last bank.
  EXPECT_EQ(row_up(driver, row_start(driver, 0)), 0x2000 - 80);
  EXPECT_EQ(row_up(driver, row_start(driver, 1)), row_start(driver, 0));
}

TEST_F(HerculesRaster, RowStepsWrapBetweenTheFourBanks) {
  graphics(2);
  // Stepping both ways over all 348 rows crosses every bank border, such as row 3 at 6000h to row
  // 4 at 90.
  for (std::int16_t y = 0; y < 347; ++y) {
    EXPECT_EQ(row_down(driver, row_start(driver, y)), row_start(driver, static_cast<std::int16_t>(y + 1))) << y;
    EXPECT_EQ(row_up(driver, row_start(driver, static_cast<std::int16_t>(y + 1))), row_start(driver, y)) << y;
  }
  EXPECT_EQ(row_up(driver, 0), 3 * 0x2000 - 90);
}

TEST_F(CgaRaster, ASixteenPixelRunAtX4WritesThreeMaskedBytes) {
  graphics(2);
  // The arguments after the engine are x, y, width, colour and height. Pixels 4 to 19 take the low
  // half of byte 0, all of byte 1 and the high half of byte 2.
  raster_fill(engine, 4, 0, 16, 1, 1);
  EXPECT_EQ(video_byte(0), 0x0F);
  EXPECT_EQ(video_byte(1), 0xFF);
  EXPECT_EQ(video_byte(2), 0xF0);
  const pc::Image image = screen();
  EXPECT_FALSE(lit(image, 3, 0));
  for (int x = 4; x < 20; ++x) EXPECT_TRUE(lit(image, x, 0)) << x;
  EXPECT_FALSE(lit(image, 20, 0));
  // The next row of a block goes to the other bank.
  raster_fill(engine, 8, 10, 8, 1, 2);
  EXPECT_EQ(video_byte(5 * 80 + 1), 0xFF);
  EXPECT_EQ(video_byte(0x2000 + 5 * 80 + 1), 0xFF);
}

TEST_F(CgaRaster, PixelsOutsideTheClipRectangleAreNotWritten) {
  graphics(2);
  // max_x and max_y are themselves inside, so one past them is the first value refused; put_pixel
  // returns 0 for it.
  EXPECT_EQ(put_pixel(engine, static_cast<std::int16_t>(driver.max_x + 1), 0, 1), 0);
  EXPECT_EQ(put_pixel(engine, -1, 0, 1), 0);
  EXPECT_EQ(put_pixel(engine, 0, static_cast<std::int16_t>(driver.max_y + 1), 1), 0);
  EXPECT_EQ(put_pixel(engine, 0, -32768, 1), 0);
  EXPECT_EQ(video_byte(80), 0) << "(640, 0) would land on (0, 2)";
  const pc::Image image = screen();
  for (int x = 0; x < 640; ++x) ASSERT_FALSE(lit(image, x, 2));
}

TEST(ClipRect, OrdersClampsAndCountsTheSidesMoved) {
  DriverState driver;
  driver.max_x = 639;
  driver.max_y = 479;
  struct Case {
    PointPairRect in;
    int result;
    PointPairRect out;
  };
  // The result counts only sides moved by clamping, so swapped corners alone give 0. A rectangle
  // outside in x comes back unsorted. In the sixth case x is sorted to -5, 10 and clamped to 0, 10
  // before rows 500 to 600 prove to lie below 479, so y keeps its given order.
  const Case cases[] = {
      {{10, 5, 2, 1}, 0, {2, 1, 10, 5}},
      {{-20, 5, -10, 8}, kRectOutside, {-20, 5, -10, 8}},
      {{700, 5, 640, 8}, kRectOutside, {700, 5, 640, 8}},
      {{-5, -5, 700, 10}, 3, {0, 0, 639, 10}},
      {{700, 500, -1, -1}, 4, {0, 0, 639, 479}},
      // x is stored back before y is found outside.
      {{10, 600, -5, 500}, kRectOutside, {0, 600, 10, 500}},
      {{0, 0, 639, 479}, 0, {0, 0, 639, 479}},
  };
  for (const Case& c : cases) {
    PointPairRect rect = c.in;
    EXPECT_EQ(clip_rect(driver, rect), c.result) << c.in.x1 << "," << c.in.y1;
    EXPECT_EQ(rect, c.out) << c.in.x1 << "," << c.in.y1;
  }
}

TEST_F(VgaRaster, EveryPlanarOperationLeavesWriteMode0WithInterruptsOn) {
  graphics(4);
  const std::uint8_t glyph[2] = {0xFF, 0x81};
  const std::uint8_t pattern[1] = {0xAA};
  const std::function<void()> operations[] = {
      [&] { put_pixel(engine, 3, 3, 5); },
      [&] { vertical_run(engine, 4, 0, 50, 5); },
      [&] { raster_fill(engine, 0, 60, 100, 5, 10); },
      [&] { line_stepper(engine, 0, 100, 5, 0, -2, 3, kMinorForward, 60, false, 0xF0F0, 3); },
      [&] { pattern_run(engine, 0, 120, 5, 4, pattern, 1, 0, 0xFF, 0xFF); },
      [&] { blit_glyph(engine, row_start(driver, 130), 3, 5, 0, 8, 2, 1, glyph); },
  };
  for (const auto& operation : operations) {
    {
      // Lives in a scope of its own: the registers checked below are restored only when the
      // bracket is destroyed.
      PlanarWriteBracket bracket(engine);
      EXPECT_EQ(gc_register(5) & 3, 2);
      EXPECT_FALSE(machine.interrupts_enabled());
      // gc_register(5) above moved the controller's index to 5, so the bit mask register is
      // selected again before anything draws.
      machine.out8(0x3CE, 8);  // as the bracket leaves the index
      operation();
      EXPECT_FALSE(machine.interrupts_enabled()) << "the bracket keeps interrupts off";
    }
    expect_write_mode0_restored();
    machine.out8(0x3C4, 2);
    EXPECT_EQ(machine.in8(0x3C5) & 0x0F, 0x0F) << "all planes in the map mask";
  }
  // A planar run outside the bracket turns interrupts on again at its end.
  vertical_run(engine, 4, 0, 5, 5);
  EXPECT_TRUE(machine.interrupts_enabled());
  const pc::Image image = screen();
  // Far ends of the shapes: 50 rows from y = 0 end at 49, and a fill of 100 x 10 from (0, 60) ends
  // at (99, 69). The pattern AAh begins with a 1 bit, then a 0 bit.
  EXPECT_EQ(image.at(3, 3), testing::vga_colour(5));
  EXPECT_EQ(image.at(4, 49), testing::vga_colour(5));
  EXPECT_EQ(image.at(99, 69), testing::vga_colour(5));
  EXPECT_EQ(image.at(0, 120), testing::vga_colour(5));
  EXPECT_EQ(image.at(1, 120), testing::vga_colour(0));
  EXPECT_EQ(image.at(10, 131), testing::vga_colour(5));  // the glyph's 81h row at x = 3
  EXPECT_EQ(image.at(9, 131), testing::vga_colour(0));
}

// A bracket opened inside another (a segment or marker of a PLOT series,
// which is bracketed as a whole) leaves write mode 2 on at its end; the outer
// bracket restores write mode 0.
TEST_F(VgaRaster, ABracketInsideAnotherLeavesWriteMode2ToTheOuterOne) {
  graphics(4);
  {
    PlanarWriteBracket outer(engine);
    // The second pass opens a bracket after another has already closed inside the outer one, so a
    // state lost at the first close would show here.
    for (int i = 0; i < 2; ++i) {
      {
        PlanarWriteBracket inner(engine);
        vertical_run(engine, static_cast<std::int16_t>(10 + i), 0, 20, 5);
      }
      EXPECT_EQ(gc_register(5) & 3, 2) << i;
      EXPECT_FALSE(machine.interrupts_enabled()) << i;
      machine.out8(0x3CE, 8);  // as the bracket leaves the index
    }
    // Draws with no inner bracket open, relying on the write mode that the last one left on.
    raster_fill(engine, 0, 30, 16, 6, 2);
  }
  expect_write_mode0_restored();
  const pc::Image image = screen();
  EXPECT_EQ(image.at(10, 19), testing::vga_colour(5));
  EXPECT_EQ(image.at(11, 0), testing::vga_colour(5));
  EXPECT_EQ(image.at(15, 31), testing::vga_colour(6));
  EXPECT_EQ(image.at(12, 5), testing::vga_colour(0));
}

TEST_F(VgaRaster, NothingIsWrittenWhileNoGraphicsModeIsOn) {
  // Text mode, and the tables that VEKT_INIT and GRAPHMODE load ahead.
  for (int state = 0; state < 2; ++state) {
    if (state == 0) {
      graphics(4);
      ASSERT_EQ(set_mode_class(engine, 0), 1);
    } else {
      // Loads the tables of a graphics mode without switching to it, so tables alone must not be
      // taken as a sign that graphics are on.
      ASSERT_TRUE(prepare_mode_tables(engine, 0x04));
    }
    // 4000 bytes are the 80 x 25 cells of character and attribute; a known value in each makes a
    // stray write visible.
    for (std::uint16_t offset = 0; offset < 4000; ++offset) machine.write8(0xB800, offset, 0x20);
    const std::uint8_t glyph[1] = {0xFF};
    const std::uint8_t pattern[1] = {0xFF};
    // Only put_pixel's result is checked; for the calls after it the comparison of the text memory
    // has to tell.
    EXPECT_EQ(put_pixel(engine, 0, 0, 1), 0);
    vertical_run(engine, 0, 0, 20, 1);
    raster_fill(engine, 0, 0, 320, 3, 20);
    line_stepper(engine, 0, 0, 3, 0, 0, 0, kMinorForward, 100, false, 0xFFFF, 0);
    pattern_run(engine, 0, 0, 0xFF, 10, pattern, 1, 0, 0, 0);
    blit_glyph(engine, 0, 0, 0xFF, 0, 8, 1, 1, glyph);
    for (std::uint16_t offset = 0; offset < 4000; ++offset) {
      ASSERT_EQ(machine.read8(0xB800, offset), 0x20) << "state " << state << " offset " << offset;
    }
  }
}

TEST_F(CgaRaster, APatternRunOfOneByteTakesBothEdgeMasks) {
  graphics(2);
  const std::uint8_t pattern[1] = {0xFF};
  // The first and last byte of the run are the same one, so its two edge masks are combined: F0h &
  // 3Fh = 30h.
  pattern_run(engine, 8, 0, 1, 0, pattern, 1, 0, 0xF0, 0x3F);  // inside: 0x3F & 0xF0
  EXPECT_EQ(video_byte(1), 0x30);
  pattern_run(engine, 8, 0, 0, 0, pattern, 1, 0, 0xF0, 0xFF);  // colour 0 clears
  EXPECT_EQ(video_byte(1), 0x00);
}

TEST(RecordEdgePoints, StoresEachPointBeforeStepping) {
  // Room for six records of x, y and a tag word; the filler EEh shows which bytes were left alone.
  std::vector<std::uint8_t> buffer(6 * 6, 0xEE);
  // A line of slope 1/2 to the right: e starts at -1, +2 while negative, -2 with a step up.
  record_edge_points(10, 20, -1, 2, -2, -1, 4, false, buffer, 1, 6);
  auto word = [&](std::size_t at) {
    return static_cast<std::int16_t>(buffer[at] | (buffer[at + 1] << 8));
  };
  const std::int16_t expected[4][2] = {{10, 20}, {11, 20}, {12, 19}, {13, 19}};
  // Trace of e: -1 steps x only and becomes 1; 1 steps y up as well and becomes -1; then the same
  // again, hence 20, 20, 19, 19.
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(word((1 + k) * 6), expected[k][0]) << k;
    EXPECT_EQ(word((1 + k) * 6 + 2), expected[k][1]) << k;
    EXPECT_EQ(buffer[(1 + k) * 6 + 4], 0xEE) << "the tag word is left";
  }
  EXPECT_EQ(buffer[0], 0xEE) << "records before the index are left";
  // Steep, stepping left; the buffer holds two records only.
  std::vector<std::uint8_t> small(8, 0);
  record_edge_points(5, 5, 0, 0, 0, -1, 5, true, small, 0, 4);
  // e stays 0, so each step moves both ways, from (5, 5) to (4, 6). Five points are asked for, but
  // recording stops when the 8 bytes are full.
  EXPECT_EQ(small, (std::vector<std::uint8_t>{5, 0, 5, 0, 4, 0, 6, 0}));
}

}  // namespace
}  // namespace chart
