/*
 * Measures and draws text whose glyphs are pen strokes, using the current font's header.
 * render_scaled_text places the text by alignment and justification, records its box and extent,
 * and stops there when only measuring. When drawing, it scales each stroke point, turns it about
 * the text position and joins points with lines. Measuring and drawing share stroke_scale and
 * stroke_glyph, so they agree on which characters count and how far each one advances.
 */
#include "chart/text/scaled_text.h"

#include <algorithm>
#include <optional>

#include "chart/engine.h"

namespace chart {
namespace {

// A character's strokes and advance in the current font; nothing outside it.
struct StrokeGlyph {
  std::uint16_t first_stroke = 0;
  std::uint16_t end_stroke = 0;
  std::uint16_t advance = 0;
};

std::optional<StrokeGlyph> stroke_glyph(Engine& engine, const FontRecord& font, std::uint8_t c) {
  if (!font.holds(c)) return std::nullopt;
  const std::int32_t entry = (c - font.first_char) * 2;
  StrokeGlyph glyph;
  glyph.first_stroke = peek_word(engine, font.index_table + entry);
  glyph.end_stroke = peek_word(engine, font.index_table + entry + 2);
  glyph.advance = peek_word(engine, font.second_table + entry);
  return glyph;
}

// Without a zero byte, find gives npos and the whole text is kept.
std::string_view up_to_zero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

// The multiplier is divided by 1000, so a device width of 640, a world width of 320 and a
// multiplier of 500 give 640 / 320 * 500 / 1000 = 1 pixel per unit.
StrokeScale stroke_scale(Engine& engine) {
  const DriverState& driver = engine.display.driver;
  const WorldWindow& world = engine.world_window;
  const TextAttrs& attrs = engine.text.state.current.header.attrs;
  const double width = driver.device_width;
  const double height = driver.device_height;
  StrokeScale scale;
  scale.x = width / world.width * attrs.x_multiplier / 1000.0;
  scale.y = (height - 1.0) / world.height * attrs.y_multiplier / 1000.0;
  scale.aspect = ((height - 1.0) / world.height) / ((width - 1.0) / world.width);
  return scale;
}

double x_pixel_scale(Engine& engine) {
  return stroke_scale(engine).x;
}

// Subtracting from a full turn reverses the sense, because screen y grows downward. An angle of
// 900 gives a cosine near 0 and a sine near -1, so a point 10 pixels right of the centre moves to
// 10 * aspect pixels above it.
Turn turn_angle(std::int16_t angle) {
  const double theta = (3600 - angle) * kTextTurnRadiansPerTenth;
  return {cosine_core(theta), sine_core(theta)};
}

TurnedPoint turn_point(const Turn& turn, double aspect, double x, double y, double cx, double cy) {
  const double dx = x - cx;
  const double dy = y - cy;
  return {cx + dx * turn.cos - dy * turn.sin, cy + (dx * turn.sin + dy * turn.cos) * aspect};
}

// Sums unrounded advances and rounds once, so errors do not build up per character.
std::int16_t scaled_text_width(Engine& engine, std::string_view text) {
  const FontRecord& font = engine.text.state.current.header;
  const double sx = x_pixel_scale(engine);
  double width = 0.0;
  for (const char byte : up_to_zero(text)) {
    const auto glyph = stroke_glyph(engine, font, static_cast<std::uint8_t>(byte));
    if (glyph) width += (glyph->advance + font.attrs.spacing) * sx;
  }
  return round_to_pixel(width);
}

int render_scaled_text(Engine& engine, std::string_view text) {
  text = up_to_zero(text);
  TextState& state = engine.text.state;
  const FontRecord& font = state.current.header;
  const TextAttrs& attrs = font.attrs;
  const StrokeScale scale = stroke_scale(engine);
  const Turn turn = turn_angle(attrs.angle);
  // Colour is resolved only for drawing; measuring leaves it 0.
  const bool drawing = state.draw_flag != 0;
  const std::uint16_t colour = drawing ? resolve_colour(engine, attrs.colour) : 0;

  const double x0 = state.position.x;
  const double y0 = state.position.y;
  const double cell_height = font.glyph_height * scale.y;
  double y = y0;
  switch (attrs.vertical_alignment) {
    case vertical_alignment::kTop: break;
    case vertical_alignment::kMiddle: y = y0 - cell_height / 2.0; break;
    case vertical_alignment::kBaseline: y = y0 - font.ascent * scale.y; break;
    default: y = y0 - cell_height; break;
  }
  const std::int16_t width = scaled_text_width(engine, text);
  state.extent_x = width;
  double x = x0;
  if (state.justification == justification::kCentre) {
    // Integer division: a width of 25 moves the start 12 pixels left.
    x -= width / 2;
  } else if (state.justification != justification::kStart) {
    x -= width;
  }
  const std::int16_t left = truncate_to_pixel(x);
  const std::int16_t top = truncate_to_pixel(y);
  const std::int16_t right = truncate_to_pixel(x + width);
  const std::int16_t bottom = truncate_to_pixel(y + cell_height);
  // A negative width or height would swap the edges, so each pair is put in order.
  state.box = {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  if (!drawing) return 1;

  for (const char byte : text) {
    const auto glyph = stroke_glyph(engine, font, static_cast<std::uint8_t>(byte));
    if (!glyph) continue;
    // Reset for each glyph, so no line joins one character to the next.
    bool has_point = false;
    std::int16_t current_x = 0;
    std::int16_t current_y = 0;
    for (std::uint32_t i = glyph->first_stroke; i < glyph->end_stroke; ++i) {
      const std::uint16_t word = peek_word(engine, font.glyph_data + static_cast<std::int32_t>(2 * i));
      // The word 0x8185 holds y = 5, x = 3 and the draw bit.
      TurnedPoint point{x + ((word >> stroke_bits::kXShift) & 0x7F) * scale.x,
                        y + (word & stroke_bits::kYMask) * scale.y};
      // The pivot is the text position, not the aligned start, so the whole text turns as one
      // piece.
      if (attrs.angle != 0) point = turn_point(turn, scale.aspect, point.x, point.y, x0, y0);
      const std::int16_t px = round_to_pixel(point.x);
      const std::int16_t py = round_to_pixel(point.y);
      // The line must be drawn before the pen moves, since it starts at the previous point. After
      // a keep-pen point, the next line starts from the older point again.
      if ((word & stroke_bits::kDraw) && has_point) {
        line_core(engine, current_x, current_y, px, py, colour, 0xFFFF, 0);
      }
      if (!(word & stroke_bits::kKeepPen)) {
        current_x = px;
        current_y = py;
        has_point = true;
      }
    }
    // x advances along the unturned line and stays unrounded; turning is applied to each point
    // separately.
    x += (glyph->advance + attrs.spacing) * scale.x;
  }
  // Restores y0 rather than the aligned y, so a following text is aligned afresh from the same
  // line.
  state.position = {truncate_to_pixel(x), static_cast<std::int16_t>(y0)};
  return 1;
}

}  // namespace chart
