/*
 * Sizes markers from the screen dimensions and draws the shape selected in the chart state.
 * draw_marker gets its half sizes, sets the fill from the style, reduces a filled style to its
 * outline shape, and passes corners around the centre to the line, polygon or box calls. Callers
 * set current_marker and current_colour beforehand, and must expect fill_pattern to be changed
 * afterwards.
 */
#include "chart/render/markers.h"

#include <array>
#include <cstdint>

#include "chart/engine.h"

namespace chart {
namespace {

// An extent of 640 with divisor 200 gives 3; 100 with 200 gives 0, raised to 1. A negative divisor
// is read as a large unsigned one: -1 becomes 65535 and also gives 1.
std::uint16_t half_size(std::int16_t extent, std::int16_t divisor) {
  const auto d = static_cast<std::uint16_t>(divisor);
  if (d == 0) return 1;
  const auto half = static_cast<std::uint16_t>(static_cast<std::uint16_t>(extent) / d);
  return half == 0 ? 1 : half;
}

// A corner of a marker: the centre moved by (dx, dy), held in 16 bits.
DevicePoint corner(std::int16_t x, std::int16_t y, std::int32_t dx, std::int32_t dy) {
  return {saturate_to_int16(std::int64_t{x} + dx), saturate_to_int16(std::int64_t{y} + dy)};
}

void line(Engine& engine, DevicePoint a, DevicePoint b, std::int16_t colour) {
  draw_line_points(engine, a.x, a.y, b.x, b.y, colour);
}

}  // namespace

MarkerHalfSizes marker_half_sizes(Engine& engine) {
  const DriverState& driver = engine.display.driver;
  const MarkerSizes& sizes = engine.markers;
  // The screen is maxX + 1 by maxY + 1 pixels, as a 16-bit word.
  const auto width = static_cast<std::int16_t>(driver.max_x + 1);
  const auto height = static_cast<std::int16_t>(driver.max_y + 1);
  const std::uint16_t hx = half_size(width, sizes.marker_div_x);
  const std::uint16_t hy = half_size(height, sizes.marker_div_y);
  // With a divisor of 1 the quotient can exceed 32767; it is held there rather than turning
  // negative and mirroring the shape.
  return {saturate_to_int16(hx), saturate_to_int16(hy)};
}

void draw_marker(Engine& engine, std::int16_t x, std::int16_t y) {
  ChartState* state = engine.model.state;
  if (!state) return;
  const MarkerHalfSizes half = marker_half_sizes(engine);
  const std::int32_t hx = half.hx;
  const std::int32_t hy = half.hy;
  const std::int16_t style = state->current_marker;
  // The test has no upper end, so kDash and unknown styles above 10 also leave the solid fill
  // behind.
  state->fill_pattern = style >= marker_style::kFirstFilled ? kSolidFill : kNoFill;
  const std::int16_t colour = state->current_colour;

  // Styles 7..10 are the shapes of 2..5, drawn with the solid fill set above.
  const std::int16_t shape =
      style >= marker_style::kFirstFilled && style <= marker_style::kLastFilled
          ? static_cast<std::int16_t>(style -
                                      (marker_style::kFirstFilled - marker_style::kTriangleDown))
          : style;
  // The corners are already device positions, so the polygons get a zero origin.
  constexpr DevicePoint kOrigin{0, 0};
  // Style 8 arrives as 8 - 5 = 3, the diamond.
  switch (shape) {
    case marker_style::kPlus:
      line(engine, corner(x, y, -hx, 0), corner(x, y, hx, 0), colour);
      line(engine, corner(x, y, 0, -hy), corner(x, y, 0, hy), colour);
      break;
    case marker_style::kTriangleDown: {
      // The first corner is repeated to close the outline. Rows grow downward: around (100, 50)
      // with half sizes 3 and 2 the corners are (97, 48), (103, 48) and (100, 52).
      const std::array points{corner(x, y, -hx, -hy), corner(x, y, hx, -hy), corner(x, y, 0, hy),
                              corner(x, y, -hx, -hy)};
      fill_polygon(engine, kOrigin, points, colour);
      break;
    }
    case marker_style::kDiamond: {
      const std::array points{corner(x, y, hx, 0), corner(x, y, 0, -hy), corner(x, y, -hx, 0),
                              corner(x, y, 0, hy), corner(x, y, hx, 0)};
      fill_polygon(engine, kOrigin, points, colour);
      break;
    }
    case marker_style::kSquare: {
      const DevicePoint a = corner(x, y, -hx, -hy);
      const DevicePoint b = corner(x, y, hx, hy);
      draw_box_points(engine, a.x, a.y, b.x, b.y, colour);
      break;
    }
    case marker_style::kTriangleUp: {
      const std::array points{corner(x, y, 0, -hy), corner(x, y, -hx, hy), corner(x, y, hx, hy),
                              corner(x, y, 0, -hy)};
      fill_polygon(engine, kOrigin, points, colour);
      break;
    }
    case marker_style::kCross:
      line(engine, corner(x, y, -hx, -hy), corner(x, y, hx, hy), colour);
      line(engine, corner(x, y, hx, -hy), corner(x, y, -hx, hy), colour);
      break;
    // With hx = 3 the dash runs from x - 3 to x + 6. In a legend entry, centred on cx + 3, that is
    // cx to cx + 9, short of the text at cx + 12.
    case marker_style::kDash:
      line(engine, corner(x, y, -hx, 0), corner(x, y, 2 * hx, 0), colour);
      break;
    // Style 0 and unknown styles draw nothing, but fill_pattern has been set by then.
    default:
      break;
  }
}

}  // namespace chart
