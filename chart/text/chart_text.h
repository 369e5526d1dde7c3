#pragma once
// Chart text: how the chart frame, the tick labels and the legend draw and
// measure their texts.

#include <cstdint>
#include <string_view>

#include "chart/text/text_render.h"

namespace chart {

class Engine;
class FunctionTable;

// One chart text: where, in which font and how.
struct TextPlacement {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t font = 1;
  std::int16_t colour = 7;
  std::int16_t background = -1;     // -1: none
  std::int16_t justification = 0;   // 0 starts, 1 centred on, 2 ends at (x, y)
  std::int16_t vertical_alignment = 0;  // 0 top, 1 middle, 2 baseline, 3 bottom row at y
  std::int16_t angle = 0;           // bitmap: 0 or 1 (quarter turn); scalable: tenths of a degree
  std::int16_t direction = 1;       // 0 leftward, 1 rightward, 2 upward, 3 downward
  std::int16_t x_multiplier = -14232;  // -14232: the font's own
  std::int16_t y_multiplier = -14232;
};

// Draws a text for the chart: selects the font and attributes for this one
// call, places and draws the text, then restores the previous font and
// attributes. Returns the slot that was current before.
std::int16_t draw_text_at(Engine& engine, const TextPlacement& placement, std::string_view text);

// The text's extent in pixels in a font, measured without drawing (at most
// `length` bytes): its width along the direction of writing, for a scalable
// font the width of its box. An invalid slot reports (68, 18) and measures in
// the current font.
std::int16_t text_extent(Engine& engine, std::int16_t slot, std::string_view text,
                         std::int32_t length);
inline std::int16_t text_extent(Engine& engine, std::int16_t slot, std::string_view text) {
  return text_extent(engine, slot, text, static_cast<std::int32_t>(text.size()));
}

// The width of `count` digit cells ("0") in a font, truncated.
std::int16_t digit_cells_width(Engine& engine, std::int16_t slot, double count);

// TEXT_WIDTH.
void register_chart_text_functions(FunctionTable& table);

}  // namespace chart
