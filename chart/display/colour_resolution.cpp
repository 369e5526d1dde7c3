/*
 * Maps a drawing colour to the current mode and refreshes the draw flags and fill colours shared
 * through the engine. resolve_colour looks the colour up, has the pattern selectors rebuild the
 * flags, then lets those flags decide which fill colours to store.
 */
#include "chart/display/colour_resolution.h"

#include "chart/engine.h"

namespace chart {

std::uint16_t fill_colour_in_range(Engine& engine, std::uint16_t colour) {
  if (colour == kTransparentBackground) return colour;
  const std::uint16_t word = engine.display.driver.layout;
  if (word == layout::kNone) return colour & 0x0F;
  if (layout::address_rule(word) == layout::kAddressCga2Bit) return colour & 0x03;
  if (layout::pixel_format(word) == layout::kFormatPlanar) return colour & 0x0F;
  return colour & 0x01;
}

std::uint16_t resolve_colour(Engine& engine, std::int16_t colour) {
  DisplayState& display = engine.display;
  DriverState& driver = display.driver;
  driver.draw_flags = 0;
  const std::uint16_t drawing =
      colour == kColourNotGiven ? driver.default_colour : static_cast<std::uint16_t>(colour);
  // Only the low four bits index the row, so 17 maps like 1.
  const std::uint16_t result = active_colour_row(engine)[drawing & 0x0F];

  const ChartState* state = engine.model.state;
  const std::int16_t fill_pattern = state ? state->fill_pattern : kNoFill;
  const std::int16_t line_pattern = state ? state->line_pattern : 0;
  driver.draw_flags = static_cast<std::uint16_t>(select_fill_pattern(engine, fill_pattern) |
                                                 select_line_pattern(engine, line_pattern));

  FillColours& fill = display.fill;
  // A setting not given takes the already mapped result; a given one is only masked to the pixel
  // format.
  auto setting_or_result = [&](std::int16_t setting) {
    return setting == kColourNotGiven
               ? result
               : fill_colour_in_range(engine, static_cast<std::uint16_t>(setting));
  };
  // Needs the flags rebuilt above. With neither flag set, the stored fill colours keep their
  // earlier values.
  if (driver.draw_flags & draw_flag::kSolidFill) {
    fill.fill_colour = setting_or_result(fill.solid);
  } else if (driver.draw_flags & draw_flag::kPatternFill) {
    fill.pattern_colour = setting_or_result(fill.pattern_foreground);
    fill.fill_colour = setting_or_result(fill.pattern_background);
  }
  return result;
}

}  // namespace chart
