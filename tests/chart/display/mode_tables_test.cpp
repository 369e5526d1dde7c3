/*
 * Checks the per-mode tables that describe a screen to the raster driver, and the mapping from
 * BIOS modes to table rows and classes. load_mode_tables fills the driver state completely and
 * makes the mode current, while prepare_mode_tables supplies the extents but leaves drawing off. A
 * mode without a row must change nothing.
 */
#include "chart/display/mode_tables.h"

#include "chart/display/mode_switch.h"
#include "tests/chart/engine_fixture.h"

namespace chart {
namespace {

TEST(ModeTables, ModeIndexAndClassOfEachBiosMode) {
  struct Case {
    std::uint16_t mode;
    std::optional<int> index;
    std::int16_t cls;
  };
  // Row index and class are independent: 0x08 and 0x09 have table rows but count as class 0, while
  // 0x13 and 0x40 have class 5 and no row.
  const Case cases[] = {
      {0x00, std::nullopt, 0}, {0x03, std::nullopt, 0}, {0x04, 0, 1},  {0x05, 0, 1},
      {0x06, 1, 2},            {0x07, std::nullopt, 0}, {0x08, 3, 0},  {0x09, 2, 0},
      {0x0A, std::nullopt, 0}, {0x0C, std::nullopt, 0}, {0x0D, 4, 3},  {0x0E, 5, 3},
      {0x0F, 6, 3},            {0x10, 7, 3},            {0x11, 8, 4},  {0x12, 9, 4},
      {0x13, std::nullopt, 5}, {0x40, std::nullopt, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mode_index_of(c.mode), c.index) << std::hex << c.mode;
    EXPECT_EQ(class_of_bios_mode(c.mode), c.cls) << std::hex << c.mode;
  }
}

using ModeTableLoading = testing::EngineTest;

TEST_F(ModeTableLoading, LoadsExtentsLayoutSegmentAndAspect) {
  struct Case {
    std::uint16_t mode;
    std::int16_t max_x, max_y;
    std::uint16_t layout, segment, bank_limit, bytes_per_line;
    std::uint8_t colour_row;
    double aspect;
  };
  // On the CGA and Hercules rows bank_limit is the memory size less one pixel row: 0x4000 - 80 =
  // 0x3FB0, and 0x8000 - 90 = 0x7FA6.
  const Case cases[] = {
      {0x04, 319, 199, 0x0100, 0xB800, 0x3FB0, 80, 0, 0.833},
      {0x06, 639, 199, 0x0002, 0xB800, 0x3FB0, 80, 1, 0.417},
      {0x09, 719, 347, 0x0006, 0xB000, 0x7FA6, 90, 1, 0.644},
      {0x08, 639, 399, 0x0006, 0xB800, 0x7FB0, 80, 1, 0.833},
      {0x0D, 319, 199, 0x0204, 0xA000, 0xFF00, 40, 2, 0.833},
      {0x0F, 639, 349, 0x0004, 0xA000, 0xFF00, 80, 1, 0.729},
      {0x10, 639, 349, 0x0204, 0xA000, 0xFF00, 80, 2, 0.729},
      {0x11, 639, 479, 0x0004, 0xA000, 0xFF00, 80, 1, 1.0},
      {0x12, 639, 479, 0x0204, 0xA000, 0xFF00, 80, 2, 1.0},
  };
  for (const Case& c : cases) {
    // Cleared before each load, so the check at the end proves that this load set the routine
    // again.
    engine.points.coordinate_routine = nullptr;
    ASSERT_TRUE(load_mode_tables(engine, c.mode)) << std::hex << c.mode;
    const DriverState& d = engine.display.driver;
    EXPECT_EQ(d.screen_mode, c.mode);
    EXPECT_EQ(d.max_x, c.max_x);
    EXPECT_EQ(d.max_y, c.max_y);
    EXPECT_EQ(d.device_width, c.max_x + 1);
    EXPECT_EQ(d.reference_height, c.max_y + 1);
    EXPECT_EQ(d.layout, c.layout) << std::hex << c.mode;
    EXPECT_EQ(d.screen_segment, c.segment);
    EXPECT_EQ(d.bank_limit, c.bank_limit);
    EXPECT_EQ(d.bytes_per_line, c.bytes_per_line);
    // Follows the bytes in a row, not the pixels: mode 0x04 packs 320 pixels into 80 bytes, while
    // 0x0D needs 40 in each plane.
    EXPECT_EQ(d.text_columns, c.bytes_per_line);
    EXPECT_EQ(d.colour_row, c.colour_row);
    EXPECT_DOUBLE_EQ(d.pixel_aspect, c.aspect);
    EXPECT_EQ(engine.points.coordinate_routine, &transform_point);
  }
}

TEST_F(ModeTableLoading, AModeWithoutTablesChangesNothing) {
  // Loads a real mode first, so that a partial overwrite by a refused one would be seen.
  ASSERT_TRUE(load_mode_tables(engine, 0x12));
  for (std::uint16_t mode : {0x00, 0x03, 0x0A, 0x0C, 0x13, 0x40, 0xFF}) {
    EXPECT_FALSE(load_mode_tables(engine, mode));
    EXPECT_EQ(engine.display.driver.screen_mode, 0x12);
    EXPECT_EQ(engine.display.driver.layout, 0x0204);
  }
}

TEST_F(ModeTableLoading, AWorldWindowBeforeTheFirstRequestFixesTheReferenceExtents) {
  DriverState& d = engine.display.driver;
  d.window_mark = -1;  // set before the first mode request, negated by it
  ASSERT_TRUE(load_mode_tables(engine, 0x12));
  // The reference is mode 0x04's 320x200 although the device is 640x480. Without the mark,
  // reference_height would be 480.
  EXPECT_EQ(d.reference_width, 320);
  EXPECT_EQ(d.reference_height, 200);
  EXPECT_EQ(d.device_width, 640);
  EXPECT_EQ(d.window_mark, 1);
  ASSERT_TRUE(load_mode_tables(engine, 0x04));
  EXPECT_EQ(d.reference_width, 320) << "the reference row itself";
  ASSERT_TRUE(load_mode_tables(engine, 0x10));
  EXPECT_EQ(d.reference_height, 200) << "the reference stays for the run";
}

TEST_F(ModeTableLoading, PreparingTablesLeavesTheRasterDriverOff) {
  DriverState& d = engine.display.driver;
  // A text mode stands in the driver beforehand, and preparing must put it back.
  d.screen_mode = 3;
  ASSERT_TRUE(prepare_mode_tables(engine, 0x12));
  EXPECT_EQ(d.screen_mode, 3);
  EXPECT_EQ(d.layout, 0);
  // A full load of mode 0x12 would set 0xA000 here; preparing keeps the segment of the text
  // screen.
  EXPECT_EQ(d.screen_segment, 0xB800);
  EXPECT_EQ(d.max_x, 639);
  EXPECT_FALSE(raster_active(d));
}

}  // namespace
}  // namespace chart
