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

// A line's ends in 32 bits, the left one first: differences of 16-bit points
// need 17.
struct LineEnds {
  std::int32_t ax, ay, bx, by;
  bool swapped;  // the second end was the left one
  std::int32_t dx() const { return bx - ax; }
  std::int32_t dy() const { return std::abs(by - ay); }
  std::int32_t ylow() const { return std::min(ay, by); }
  std::int32_t yhigh() const { return std::max(ay, by); }
};

LineEnds left_to_right(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (x2 < x1) return {x2, y2, x1, y1, true};
  return {x1, y1, x2, y2, false};
}

// Left and right edges, for a line reaching past one; false when nothing of it
// is left. The end moved to an edge goes up or down by the rows of the columns
// cut off, R(columns x (dy + 1), dx + 1), counted from the end that is cut, so
// that it lands on the line's own row; and it stays within the line's rows, so
// that a level line stays level.
bool clip_to_columns(LineEnds& line, std::int32_t left, std::int32_t right) {
  if (line.ax > right || line.bx < left) return false;
  const std::int32_t ylow = line.ylow();
  const std::int32_t yhigh = line.yhigh();
  const std::int64_t dx = line.dx();
  const std::int64_t dy = line.dy();
  auto rows_cut = [&](std::int64_t columns) { return rounded(columns * (dy + 1), dx + 1); };
  if (line.bx > right) {
    if (dx != 0) {
      const std::int32_t rows = rows_cut(line.bx - right);
      line.by = std::clamp(line.ay < line.by ? line.by - rows : line.by + rows, ylow, yhigh);
    }
    line.bx = right;
  }
  if (line.ax < left) {
    if (dx != 0) {
      const std::int32_t rows = rows_cut(left - line.ax);
      line.ay = std::clamp(line.ay < line.by ? line.ay + rows : line.ay - rows, ylow, yhigh);
    }
    line.ax = left;
  }
  return line.dx() >= 0;
}

// Top and bottom edges, for a line reaching past one; false when nothing of it
// is left. The end moved to an edge shifts sideways by the formulas' amount,
// never past the other end: a vertical line stays vertical.
bool clip_to_rows(LineEnds& line, std::int32_t top, std::int32_t bottom) {
  const std::int32_t ymin = line.ylow();
  const std::int32_t ymax = line.yhigh();
  if (ymin > bottom || ymax < top) return false;
  const std::int64_t dx = line.dx();
  const std::int64_t dy = line.dy();
  if (ymax > bottom) {
    std::int32_t t = dy == 0 ? 0 : rounded((ymax - bottom) * (dx + 1), dy + 1);
    t = std::min(t, line.bx - line.ax);
    if (line.ay == ymax) {
      line.ax += t;
      line.ay = bottom;
    } else {
      line.bx -= t;
      line.by = bottom;
    }
  }
  if (ymin < top) {
    std::int32_t t = dy == 0 ? 0 : rounded((top - ymin) * (dx + 1), dy + 1);
    t = std::min(t, line.bx - line.ax);
    if (line.ay == ymin) {
      line.ax += t;
      line.ay = top;
    } else {
      line.bx -= t;
      line.by = top;
    }
  }
  return true;
}

// How the stepper walks a line: count points along the major axis from
// (x, y), with the error terms of integer stepping.
struct LineWalk {
  std::int32_t x, y;
  std::int32_t count;
  std::int32_t error, step_when_negative, step_when_not_negative;
  bool steep;
  // Minor steps go toward the other end as clipping left it, so that no
  // rounding of the clipping formulas can send the line off the screen.
  bool backward;
  // One but not both of: the second end was the left one; the line is steep.
  bool pattern_reversed;
};

// The major axis; a steep line is stepped downward from its upper end.
LineWalk walk_of(const LineEnds& line) {
  const std::int32_t dx = line.dx();
  const std::int32_t dy = line.dy();
  const bool steep = dx < dy;
  std::int32_t sx = line.ax, sy = line.ay, ex = line.bx;
  std::int32_t major = dx, minor = dy;
  if (steep) {
    if (line.ay > line.by) {
      sx = line.bx;
      sy = line.by;
      ex = line.ax;
    }
    major = dy;
    minor = dx;
  }
  return {.x = sx,
          .y = sy,
          .count = major + 1,
          .error = 2 * minor - major,
          .step_when_negative = 2 * minor,
          .step_when_not_negative = 2 * (minor - major),
          .steep = steep,
          .backward = steep ? ex < sx : line.by < line.ay,
          .pattern_reversed = line.swapped != steep};
}

// Appends the walk's points to the crossing buffer when it has room for all
// of them. They fit: a buffer holds at most 64504 bytes, so the count and the
// error terms of a line it has room for lie well inside 16 bits.
void record_crossings(Engine& engine, const LineWalk& walk) {
  CrossingBuffer& buffer = engine.drawing.crossings;
  if (buffer.block.is_null() || walk.count > buffer.capacity - buffer.used) return;
  record_edge_points(
      static_cast<std::int16_t>(walk.x), static_cast<std::int16_t>(walk.y),
      static_cast<std::int16_t>(walk.error), static_cast<std::int16_t>(walk.step_when_negative),
      static_cast<std::int16_t>(walk.step_when_not_negative),
      static_cast<std::int16_t>(walk.backward ? -1 : 1), static_cast<std::uint16_t>(walk.count),
      walk.steep, edge_buffer_bytes(engine), buffer.used, buffer.record_size);
  buffer.used = static_cast<std::uint16_t>(buffer.used + walk.count);
}

// Draws the walk; clipped or wholly on the screen, its lengths fit the stepper.
void draw_walk(Engine& engine, const LineWalk& walk, std::uint16_t colour, std::uint16_t pattern,
               int phase) {
  PlanarWriteBracket bracket(engine);
  line_stepper(engine, static_cast<std::int16_t>(walk.x), static_cast<std::int16_t>(walk.y), colour,
               static_cast<std::int16_t>(walk.error),
               static_cast<std::int16_t>(walk.step_when_negative),
               static_cast<std::int16_t>(walk.step_when_not_negative),
               walk.backward ? kMinorBackward : kMinorForward,
               static_cast<std::uint16_t>(walk.count), walk.steep, pattern, phase);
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
  LineEnds line = left_to_right(x1, y1, x2, y2);
  if (clipping && (line.ax < left || line.bx > right)) {
    lines.line_clipped = 1;
    if (!clip_to_columns(line, left, right)) return 0;
  }
  if (clipping && (line.ylow() < top || line.yhigh() > bottom)) {
    lines.line_clipped = 1;
    if (!clip_to_rows(line, top, bottom)) return 0;
  }

  const LineWalk walk = walk_of(line);
  if (pattern != kSolidLinePattern && walk.pattern_reversed) {
    pattern = reverse_bits16(pattern);
    phase = mod16(phase + walk.count);
  }
  if (flags & draw_flag::kRecordCrossings) record_crossings(engine, walk);
  const bool drawable =
      clipping || (on_screen(driver, line.ax, line.ay) && on_screen(driver, line.bx, line.by));
  if (!(flags & draw_flag::kNoDraw) && pattern != 0 && drawable) {
    draw_walk(engine, walk, colour, pattern, phase);
  }
  return walk.count;
}

}  // namespace chart
