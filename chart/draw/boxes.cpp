#include "chart/draw/boxes.h"

#include <algorithm>

#include "chart/engine.h"

namespace chart {
namespace {

std::int16_t to16(std::int32_t value) {
  return static_cast<std::int16_t>(value);
}

// The four sides with the pattern's phase carried round: top, right side,
// bottom, left side. The sides run between the top and bottom rows, so a box
// one pixel tall has none (they would reach outside it).
void outline_box(Engine& engine, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                 std::uint16_t colour) {
  const std::uint16_t pattern = (engine.display.driver.draw_flags & draw_flag::kLinePattern)
                                    ? engine.line_patterns.line_pattern_word
                                    : kSolidLinePattern;
  const bool sides = y2 > y1;
  line_core(engine, to16(x1), to16(y1), to16(x2), to16(y1), colour, pattern, 0);
  int phase = mod16(x2 - x1 + 1);
  if (sides)
    line_core(engine, to16(x2), to16(y1 + 1), to16(x2), to16(y2 - 1), colour, pattern, phase);
  phase = mod16(2 * phase + y2 - y1 - 1);
  line_core(engine, to16(x1), to16(y2), to16(x2), to16(y2), colour, pattern, phase);
  phase = mod16(phase + y2 - y1 - 1);
  if (sides)
    line_core(engine, to16(x1), to16(y1 + 1), to16(x1), to16(y2 - 1), colour, pattern, phase);
}

}  // namespace

void draw_rect(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::uint16_t colour) {
  const DriverState& driver = engine.display.driver;
  if (x1 > driver.max_x || x2 < driver.clip_left || y1 > driver.max_y || y2 < driver.clip_top) {
    return;
  }
  const std::uint16_t flags = driver.draw_flags;
  const bool solid = (flags & draw_flag::kSolidFill) != 0;
  const bool patterned = (flags & draw_flag::kPatternFill) != 0;
  // A solid fill without a colour of its own has the outline's colour and
  // covers it.
  const bool outlined = !(solid && engine.display.fill.solid == kColourNotGiven);
  if (outlined) outline_box(engine, x1, y1, x2, y2, colour);
  if (!solid && !patterned) return;

  // The inside: within the outline when there is one, at least one pixel
  // (a box 3 pixels across fills its one inner column), kept to the screen.
  std::int32_t left = x1, top = y1, right = x2, bottom = y2;
  if (outlined) {
    ++left;
    ++top;
    --right;
    --bottom;
    if (right < left || bottom < top) return;
  }
  if (left > driver.max_x || right < driver.clip_left || top > driver.max_y ||
      bottom < driver.clip_top) {
    return;
  }
  left = std::max<std::int32_t>(left, driver.clip_left);
  top = std::max<std::int32_t>(top, driver.clip_top);
  right = std::min<std::int32_t>(right, driver.max_x);
  bottom = std::min<std::int32_t>(bottom, driver.max_y);
  engine.drawing.spans.span_clip = 0;
  set_span_inset(engine, 0);
  fill_rect(engine, to16(left), to16(top), to16(right), to16(bottom),
            engine.display.fill.fill_colour);
}

}  // namespace chart
