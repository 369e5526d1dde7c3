#include "chart/draw/line_core.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "chart/engine.h"

namespace chart {
namespace {

// R(product, divisor) of the clipping formulas; both operands are at least 0.
std::int32_t rounded(std::int64_t product, std::int64_t divisor) {
  return static_cast<std::int32_t>(
      div_round(static_cast<std::uint64_t>(product), static_cast<std::uint64_t>(divisor)));
}

bool on_screen(const DriverState& driver, std::int32_t x, std::int32_t y) {
  return x >= driver.clip_left && x <= driver.max_x && y >= driver.clip_top && y <= driver.max_y;
}

// The solid horizontal or vertical line: clamped as a rectangle, drawn by the
// span routines.
std::int32_t solid_straight_line(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                 std::int16_t y2, std::uint16_t colour) {
  DriverState& driver = engine.display.driver;
  const bool horizontal = y1 == y2;
  PointPairRect rect{x1, y1, x2, y2};
  const int moved = clip_rect(driver, rect);
  engine.drawing.lines.line_clipped = static_cast<std::int16_t>(moved);
  if (moved == kRectOutside) return 0;
  const std::int32_t n = horizontal ? rect.x2 - rect.x1 + 1 : rect.y2 - rect.y1 + 1;
  if (!(driver.draw_flags & draw_flag::kNoDraw)) {
    PlanarWriteBracket bracket(engine);
    if (horizontal) {
      fill_block(engine, rect.x1, rect.y1, static_cast<std::int16_t>(n), 1, colour);
    } else {
      vertical_run(engine, rect.x1, rect.y1, static_cast<std::uint16_t>(n), colour);
    }
  }
  return n;
}

}  // namespace

std::uint64_t div_round(std::uint64_t a, std::uint64_t b) {
  if (b == 0) return 0;
  if (a < 0x10000 && b < 0x10000) {
    return div_nearest(static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b));
  }
  const std::uint64_t quotient = a / b;
  return 2 * (a % b) >= b ? quotient + 1 : quotient;
}

std::int32_t line_core(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                       std::int16_t y2, std::uint16_t colour, std::uint16_t pattern, int phase) {
  LineClipState& lines = engine.drawing.lines;
  const DriverState& driver = engine.display.driver;
  const std::uint16_t flags = driver.draw_flags;
  const bool clipping = lines.clip_enabled == 1;
  lines.line_clipped = 0;

  // With clipping off (the polygon fill's measuring and recording) every line
  // takes the general path, which alone counts and records it unclipped.
  if (clipping && pattern == kSolidLinePattern && (y1 == y2 || x1 == x2)) {
    return solid_straight_line(engine, x1, y1, x2, y2, colour);
  }

  const std::int32_t left = driver.clip_left;
  const std::int32_t top = driver.clip_top;
  const std::int32_t right = driver.max_x;
  const std::int32_t bottom = driver.max_y;

  // From here on in 32 bits: differences of 16-bit points need 17.
  std::int32_t ax = x1, ay = y1, bx = x2, by = y2;
  bool swapped = false;
  if (bx < ax) {
    std::swap(ax, bx);
    std::swap(ay, by);
    swapped = true;
  }
  std::int32_t dx = bx - ax;
  std::int32_t dy = std::abs(by - ay);

  // Left and right edges. The end moved to an edge goes up or down by the
  // rows of the columns cut off, R(columns x (dy + 1), dx + 1), counted from
  // the end that is cut, so that it lands on the line's own row; and it stays
  // within the line's rows, so that a level line stays level.
  if (clipping && (ax < left || bx > right)) {
    lines.line_clipped = 1;
    if (ax > right || bx < left) return 0;
    const std::int32_t ylow = std::min(ay, by);
    const std::int32_t yhigh = std::max(ay, by);
    const std::int64_t dx0 = dx;
    const std::int64_t dy0 = dy;
    auto rows_cut = [&](std::int64_t columns) { return rounded(columns * (dy0 + 1), dx0 + 1); };
    if (bx > right) {
      if (dx0 != 0) {
        const std::int32_t rows = rows_cut(bx - right);
        by = std::clamp(ay < by ? by - rows : by + rows, ylow, yhigh);
      }
      bx = right;
    }
    if (ax < left) {
      if (dx0 != 0) {
        const std::int32_t rows = rows_cut(left - ax);
        ay = std::clamp(ay < by ? ay + rows : ay - rows, ylow, yhigh);
      }
      ax = left;
    }
    dx = bx - ax;
    if (dx < 0) return 0;
    dy = std::abs(by - ay);
  }

  // Top and bottom edges. The end moved to an edge shifts sideways by the
  // formulas' amount, never past the other end: a vertical line stays
  // vertical.
  const std::int32_t ymin = std::min(ay, by);
  const std::int32_t ymax = std::max(ay, by);
  if (clipping && (ymin < top || ymax > bottom)) {
    lines.line_clipped = 1;
    if (ymin > bottom || ymax < top) return 0;
    const std::int64_t dxs = dx;
    const std::int64_t dys = dy;
    if (ymax > bottom) {
      std::int32_t t = dys == 0 ? 0 : rounded((ymax - bottom) * (dxs + 1), dys + 1);
      t = std::min(t, bx - ax);
      if (ay == ymax) {
        ax += t;
        ay = bottom;
      } else {
        bx -= t;
        by = bottom;
      }
    }
    if (ymin < top) {
      std::int32_t t = dys == 0 ? 0 : rounded((top - ymin) * (dxs + 1), dys + 1);
      t = std::min(t, bx - ax);
      if (ay == ymin) {
        ax += t;
        ay = top;
      } else {
        bx -= t;
        by = top;
      }
    }
    dx = bx - ax;
    dy = std::abs(by - ay);
  }

  // The major axis; a steep line is stepped downward from its upper end.
  const bool steep = dx < dy;
  std::int32_t sx = ax, sy = ay, ex = bx;
  std::int32_t major = dx, minor = dy;
  if (steep) {
    if (ay > by) {
      sx = bx;
      sy = by;
      ex = ax;
    }
    major = dy;
    minor = dx;
    swapped = !swapped;
  }
  if (pattern != kSolidLinePattern && swapped) {
    pattern = reverse_bits16(pattern);
    phase = mod16(phase + major + 1);
  }

  const std::int32_t count = major + 1;
  const std::int32_t error = 2 * minor - major;
  const std::int32_t step_when_negative = 2 * minor;
  const std::int32_t step_when_not_negative = 2 * (minor - major);
  // Minor steps go toward the other end as clipping left it, so that no
  // rounding of the clipping formulas can send the line off the screen.
  const bool backward = steep ? ex < sx : by < ay;

  if (flags & draw_flag::kRecordCrossings) {
    CrossingBuffer& buffer = engine.drawing.crossings;
    // Fits: a buffer holds at most 64504 bytes, so count and the error terms
    // of a line it has room for lie well inside 16 bits.
    if (!buffer.block.is_null() && count <= buffer.capacity - buffer.used) {
      record_edge_points(
          static_cast<std::int16_t>(sx), static_cast<std::int16_t>(sy),
          static_cast<std::int16_t>(error), static_cast<std::int16_t>(step_when_negative),
          static_cast<std::int16_t>(step_when_not_negative),
          static_cast<std::int16_t>(backward ? -1 : 1), static_cast<std::uint16_t>(count), steep,
          edge_buffer_bytes(engine), buffer.used, buffer.record_size);
      buffer.used = static_cast<std::uint16_t>(buffer.used + count);
    }
  }

  // Clipped or wholly on the screen, the line's lengths fit the stepper.
  const bool drawable = clipping || (on_screen(driver, ax, ay) && on_screen(driver, bx, by));
  if (!(flags & draw_flag::kNoDraw) && pattern != 0 && drawable) {
    PlanarWriteBracket bracket(engine);
    line_stepper(engine, static_cast<std::int16_t>(sx), static_cast<std::int16_t>(sy), colour,
                 static_cast<std::int16_t>(error), static_cast<std::int16_t>(step_when_negative),
                 static_cast<std::int16_t>(step_when_not_negative),
                 backward ? kMinorBackward : kMinorForward, static_cast<std::uint16_t>(count),
                 steep, pattern, phase);
  }
  return count;
}

}  // namespace chart
