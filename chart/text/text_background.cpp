/*
 * Draws the filled box behind a text, accepting its corners in either order.
 */
#include "chart/text/text_background.h"

#include <algorithm>

#include "chart/engine.h"

namespace chart {

void draw_rect_sorted(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                      std::int16_t y2, std::uint16_t colour) {
  draw_rect(engine, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour);
}

void draw_text_background(Engine& engine, const TextBox& box, std::int16_t background) {
  ChartState* state = ensure_chart_state(engine);
  if (!state) return;
  // The pattern is solid only while the colour is resolved; it then becomes kNoFill, whatever it
  // was before.
  state->fill_pattern = kSolidFill;
  const std::uint16_t colour = resolve_colour(engine, background);
  state->fill_pattern = kNoFill;
  draw_rect_sorted(engine, box.left, box.top, box.right, box.bottom, colour);
}

}  // namespace chart
