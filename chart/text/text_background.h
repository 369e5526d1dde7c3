#pragma once
// The box drawn behind a text in a background colour.

#include <cstdint>

#include "chart/text/text_state.h"

namespace chart {

class Engine;

// Orders the corners (x1 <= x2, y1 <= y2) and draws the box in a resolved
// colour.
void draw_rect_sorted(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                      std::int16_t y2, std::uint16_t colour);

// Resolves `background` as a solid fill colour (fill pattern 1 while it is
// resolved, 0 afterwards, as it stays) and draws the box filled in it.
void draw_text_background(Engine& engine, const TextBox& box, std::int16_t background);

}  // namespace chart
