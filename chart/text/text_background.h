#pragma once
// The box drawn behind a text in a background colour.

#include <cstdint>

#include "chart/text/text_state.h"

namespace chart {

class Engine;

// Resolves `background` as a solid fill colour (fill pattern 1 while it is
// resolved, 0 afterwards, as it stays) and draws the box filled in it.
void draw_text_background(Engine& engine, const TextBox& box, std::int16_t background);

}  // namespace chart
