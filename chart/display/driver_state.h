#pragma once
// The raster driver's state: the current mode with its extents, layout and
// video segment, the clip rectangle, the reference extents of the text
// renderer, the active colour-map row, the default colour and the draw flags.

#include <cstdint>

#include "chart/display/mode_tables.h"
#include "chart/draw/point_records.h"

namespace chart {

// Draw-flag bits rebuilt by resolve_colour; the polygon fill adds its own two
// around its passes.
namespace draw_flag {
inline constexpr std::uint16_t kNoDraw = 0x8000;       // record only, draw nothing (polygon fill)
inline constexpr std::uint16_t kSolidFill = 0x4000;
inline constexpr std::uint16_t kPatternFill = 0x1000;
inline constexpr std::uint16_t kRecordCrossings = 0x0800;  // (polygon fill)
inline constexpr std::uint16_t kLinePattern = 0x0400;
}  // namespace draw_flag

struct DriverState {
  // The class last set; kNoneYet until the first set_mode_class.
  std::int16_t current_class = mode_class::kNoneYet;
  // The mode the driver draws in: the BIOS mode, 8 for 640x400 (BIOS 40h) and
  // 9 for Hercules graphics.
  std::uint16_t screen_mode = 0;
  // The layout word of the mode; layout::kNone while no graphics mode is on
  // (text mode, and the tables that VEKT_INIT and GRAPHMODE load ahead).
  std::uint16_t layout = layout::kNone;
  std::uint16_t screen_segment = 0xB800;
  std::uint16_t bank_limit = 0;
  std::uint16_t bytes_per_line = 80;
  // The clip rectangle: always the whole screen, from (clip_left, clip_top)
  // to (max_x, max_y).
  std::int16_t clip_left = 0;
  std::int16_t clip_top = 0;
  std::int16_t max_x = 0;
  std::int16_t max_y = 0;
  std::int16_t device_width = 0;   // max_x + 1
  std::int16_t device_height = 0;  // max_y + 1
  // The extents in which the text renderer expresses offsets; the device
  // extents, or those of the reference row once a world window was set before
  // the very first mode request.
  std::int16_t reference_width = 0;
  std::int16_t reference_height = 0;
  // -1 until known; then the mode index whose extents are the reference.
  std::int8_t reference_row = -1;
  // 1 once SET_WINDOW has run; negated by the first mode request, read and
  // reset by mode loading.
  std::int16_t window_mark = 0;
  std::uint16_t text_columns = 80;
  PointState viewport_origin;
  // The colour-map row of the current mode, an index into DisplayState's rows.
  std::uint8_t colour_row = 2;
  // The height of a pixel relative to a square pixel on a 4:3 screen.
  double pixel_aspect = 1.0;
  // Replaces a drawing colour of -14232: 7 after every BIOS mode switch, the
  // palette foreground once the palette has been applied on a colour display.
  std::uint16_t default_colour = 7;
  std::uint16_t draw_flags = 0;
};

// Whether a graphics mode is on, so that the raster driver may write.
constexpr bool raster_active(const DriverState& driver) { return driver.layout != layout::kNone; }

// Whether the mode is one of the EGA/VGA modes written through the graphics
// controller (0Dh..12h), where drawing is bracketed by gc_write_mode2 and
// gc_write_mode0.
constexpr bool planar_mode(const DriverState& driver) {
  return raster_active(driver) && layout::address_rule(driver.layout) == layout::kAddressLinear;
}

}  // namespace chart
