/*
 * Turns a mode number into the geometry, memory and colour settings that drawing works from.
 * load_mode_tables finds the table row through mode_index_of, copies it into the DriverState and
 * derives line length, text reference size and pixel aspect from it. active_colour_row then picks
 * the row of the engine's own colour maps that the last successful load selected.
 * class_of_bios_mode stands apart and only sorts mode numbers into classes.
 */
#include "chart/display/mode_tables.h"

#include "chart/display/driver_arithmetic.h"
#include "chart/engine.h"

namespace chart {

std::optional<int> mode_index_of(std::uint16_t mode) {
  switch (mode) {
    case bios_mode::kCga320:
    case bios_mode::kCga320Grey: return 0;
    case bios_mode::kCga640: return 1;
    case bios_mode::kHercules: return 2;
    case bios_mode::k640x400: return 3;
    default: break;
  }
  // Ties the order of kModeRows to the mode numbers: 0Dh (13) gives row 4 and 12h (18) gives row
  // 9.
  if (mode >= bios_mode::kEga320 && mode <= bios_mode::kVga640x480) return mode - 9;
  return std::nullopt;
}

std::int16_t class_of_bios_mode(std::uint16_t mode) {
  if (mode == bios_mode::kCga320 || mode == bios_mode::kCga320Grey) return mode_class::kCga4Colour;
  if (mode == bios_mode::kCga640) return mode_class::kTwoColourHigh;
  // Modes 4 to 6 have returned by now, so everything left below 0Dh counts as text.
  if (mode < bios_mode::kEga320) return mode_class::kText;
  if (mode <= bios_mode::kEga640x350) return mode_class::kEga;
  if (mode <= bios_mode::kVga640x480) return mode_class::kVga;
  return mode_class::kStartModeAbove12h;
}

bool load_mode_tables(Engine& engine, std::uint16_t mode) {
  const std::optional<int> index = mode_index_of(mode);
  if (!index) return false;
  const ModeRow& row = kModeRows[static_cast<std::size_t>(*index)];
  // Below 0Dh the memory kind is the mode index itself.
  const MemoryKind& memory = kMemoryKinds[mode < bios_mode::kEga320 ? static_cast<std::size_t>(*index)
                                                                      : row.memory_kind];
  DriverState& driver = engine.display.driver;
  driver.colour_row = row.colour_row;
  driver.screen_mode = mode;
  driver.max_x = row.max_x;
  driver.max_y = row.max_y;
  driver.layout = row.layout;
  driver.screen_segment = memory.segment;
  driver.bank_limit = memory.bank_limit;
  if (mode == bios_mode::kHercules) {
    driver.bytes_per_line = 90;
  } else if (mode < bios_mode::kEga320) {
    // This covers 320x200 as well: at four pixels a byte 320 / 4 is 80, where the formula below
    // would give 40.
    driver.bytes_per_line = 80;
  } else {
    driver.bytes_per_line = static_cast<std::uint16_t>((row.max_x + 1) / 8);
  }
  driver.text_columns = driver.bytes_per_line;
  driver.viewport_origin = {};
  driver.device_width = driver.reference_width = static_cast<std::int16_t>(row.max_x + 1);
  driver.device_height = driver.reference_height = static_cast<std::int16_t>(row.max_y + 1);

  // A world window set before the very first mode request makes the first
  // row's extents the reference of the text renderer for the rest of the run.
  if (driver.window_mark < 0) {
    driver.reference_row = 0;
    driver.window_mark = 0;
  }
  // With reference row 0, loading mode 12h leaves the device at 640x480 but the reference at
  // 320x200.
  if (driver.reference_row >= 0 && driver.reference_row != *index) {
    const ModeRow& reference = kModeRows[static_cast<std::size_t>(driver.reference_row)];
    driver.reference_width = static_cast<std::int16_t>(reference.max_x + 1);
    driver.reference_height = static_cast<std::int16_t>(reference.max_y + 1);
    driver.window_mark = 1;
  }

  engine.points.coordinate_routine = transform_point;
  // Scaled by 1000 to keep three decimals through integer arithmetic: 640x480 gives 1000 x 1920 /
  // 1920, so 1.0.
  driver.pixel_aspect =
      mul_div_nearest(1000, static_cast<std::int16_t>(4 * driver.device_height),
                      static_cast<std::int16_t>(3 * driver.device_width)) /
      1000.0;
  return true;
}

ColourMapRow& active_colour_row(Engine& engine) {
  DisplayState& display = engine.display;
  return display.colour_rows[display.driver.colour_row % display.colour_rows.size()];
}

}  // namespace chart
