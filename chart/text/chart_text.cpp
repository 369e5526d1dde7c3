/*
 * Draws and measures chart text by borrowing the engine's current font and handing it back.
 * Drawing pushes the caller's attributes, renders and pops them; measuring runs the renderer with
 * drawing switched off and reads the result from the shared text state. TEXT_WIDTH offers the
 * measurement to scripts.
 */
#include "chart/text/chart_text.h"

#include <cstdlib>

#include "chart/engine.h"

namespace chart {

std::int16_t draw_text_at(Engine& engine, const TextPlacement& placement, std::string_view text) {
  const TextCallAttrs call{.font = placement.font,
                           .colour = placement.colour,
                           .background = placement.background,
                           .vertical_alignment = placement.vertical_alignment,
                           .angle = placement.angle,
                           .direction = placement.direction,
                           .x_multiplier = placement.x_multiplier,
                           .y_multiplier = placement.y_multiplier,
                           .justification = placement.justification};
  // The push must come before text_at_point, which is given no attributes of its own, and the pop
  // after it.
  const std::int16_t previous = push_text_attrs(engine, call, errors::kFontSlot64);
  const std::int16_t point[2] = {placement.x, placement.y};
  text_at_point(engine, point, text, static_cast<std::int32_t>(text.size()));
  pop_text_attrs(engine, errors::kFontSlot92);
  return previous;
}

std::int16_t text_extent(Engine& engine, std::int16_t slot, std::string_view text,
                         std::int32_t length) {
  TextState& state = engine.text.state;
  const std::int16_t remembered = state.current.slot;
  if (slot != remembered) make_font_current(engine, slot);
  // With the flag at 0 render_text only updates the box and extents read below; it has to be 1
  // again before the next real draw.
  state.draw_flag = 0;
  render_text(engine, text, length);
  state.draw_flag = 1;
  const bool scalable = state.current.header.scalable();
  // The sign of a bitmap extent is dropped, so a run of -40 gives 40.
  const std::int32_t extent = scalable ? state.box.right - state.box.left
                              : state.direction < text_direction::kUpward ? std::abs(state.extent_x)
                                                                          : std::abs(state.extent_y);
  make_font_current(engine, remembered);
  return static_cast<std::int16_t>(extent);
}

std::int16_t digit_cells_width(Engine& engine, std::int16_t slot, double count) {
  // One digit is measured and then scaled, so the count may be fractional: a 7-pixel digit times
  // 2.5 is 17.5, which gives 17.
  return truncate_to_pixel(text_extent(engine, slot, "0", 1) * count);
}

namespace {

// TEXT_WIDTH(slot, text): the text's extent in pixels in that font.
void text_width(Engine& engine) {
  const char* text = host_param_str(engine, 2);
  // A null text is measured as an empty one.
  const std::string_view view = text ? std::string_view(text, host_param_strlen(engine, 2)) : "";
  host_return_int(engine, text_extent(engine, host_param_int(engine, 1), view,
                                      static_cast<std::int32_t>(view.size())));
}

}  // namespace

void register_chart_text_functions(FunctionTable& table) {
  table.add("TEXT_WIDTH", text_width);
}

}  // namespace chart
