/*
 * Paints filled shapes row by row, either as solid runs or with the current pattern laid over an
 * optional background. A pattern rectangle goes from fill_rect through fill_span to pattern_span,
 * which paints the background and then the foreground bits; a solid rectangle goes to fill_block
 * in one piece. fill_span reads the inset and clip settings held in the engine, so they must be
 * set before spans are drawn. Only fill_rect opens a planar write bracket; callers of the single
 * spans hold their own.
 */
#include "chart/draw/fill_spans.h"

#include <algorithm>
#include <array>

#include "chart/engine.h"

namespace chart {
namespace {

constexpr int kBitsPerByte = 8;
constexpr int kTwoBitPixelsPerByte = 4;

// The foreground bits of the current pattern over pixels x..last of row y,
// in the pixel format of the mode.
void pattern_foreground(Engine& engine, std::int32_t x, std::int32_t last, std::int16_t y) {
  const DriverState& driver = engine.display.driver;
  const std::span<const std::uint8_t> row = current_pattern_row(engine, y);
  // An empty row leaves just the background, and returning here also keeps row_length from being a
  // zero divisor in the modulo below.
  if (row.empty()) return;
  const auto row_length = static_cast<std::uint16_t>(row.size());
  const std::uint16_t colour = engine.display.fill.pattern_colour;
  if (format_of(driver) == pixel_format_code::kTwoBit) {
    // Two bits a pixel: the widened row, whose 1 bits are pixels not drawn,
    // and edge masks whose 1 bits are the pixels outside the span.
    std::array<std::uint8_t, 2 * 8> wide{};
    // Each pattern bit stands for one pixel, which takes two bits here, so the row doubles in
    // length and repeats every 2 * row_length screen bytes.
    widen_pattern(row, wide, row.size());
    const int first_byte = x / kTwoBitPixelsPerByte;
    const int last_byte = last / kTwoBitPixelsPerByte;
    // With x = 5 the pixel is the second in its byte: 0xFF >> 2 is 0x3F, inverted 0xC0, the one
    // pixel to its left. With last = 6 the right mask is 0xFF >> 6 = 0x03, the one pixel after it.
    const auto left_outside =
        static_cast<std::uint8_t>(~(0xFF >> (2 * (x % kTwoBitPixelsPerByte))));
    const auto right_outside =
        static_cast<std::uint8_t>(0xFF >> (2 * (last % kTwoBitPixelsPerByte + 1)));
    pattern_run(
        engine, static_cast<std::int16_t>(x), y, colour_byte(pixel_format_code::kTwoBit, colour),
        static_cast<std::uint16_t>(last_byte - first_byte),
        std::span<const std::uint8_t>(wide).first(2 * row.size()), row_length,
        static_cast<std::uint16_t>(first_byte % (2 * row_length)), right_outside, left_outside);
    return;
  }
  // One bit a pixel or the planes: edge masks of the pixels inside the span.
  const int first_byte = x / kBitsPerByte;
  const int last_byte = last / kBitsPerByte;
  // For x = 10 the left mask is 0xFF >> 2 = 0x3F; for last = 12 the right mask is 0xFF << 3, cut
  // to 0xF8.
  const auto left_inside = static_cast<std::uint8_t>(0xFF >> (x % kBitsPerByte));
  const auto right_inside = static_cast<std::uint8_t>(0xFF << (7 - last % kBitsPerByte));
  pattern_run(engine, static_cast<std::int16_t>(x), y, colour,
              static_cast<std::uint16_t>(last_byte - first_byte), row, row_length,
              static_cast<std::uint16_t>(first_byte % row_length), right_inside, left_inside);
}

}  // namespace

void set_span_inset(Engine& engine, std::int16_t n) {
  SpanSettings& spans = engine.drawing.spans;
  if (n >= 0) {
    spans.span_inset = n;
    return;
  }
  const std::uint16_t flags = engine.display.driver.draw_flags;
  spans.span_inset = (flags & draw_flag::kPatternFill) && !(flags & draw_flag::kNoDraw) ? 1 : 0;
}

void fill_span(Engine& engine, std::int16_t x1, std::int16_t y, std::int16_t x2,
               std::uint16_t colour) {
  const DriverState& driver = engine.display.driver;
  const SpanSettings& spans = engine.drawing.spans;
  std::int32_t first = x1;
  std::int32_t last = x2;
  std::int32_t left_inset = spans.span_inset;
  std::int32_t right_inset = spans.span_inset;
  if (spans.span_clip == 1) {
    if (first > driver.max_x || last < driver.clip_left) return;
    if (first < driver.clip_left) {
      first = driver.clip_left;
      // The cut end is no longer the shape's own edge, so an inset kept here would leave a pixel
      // unpainted at the clip edge.
      left_inset = 0;
    }
    if (last > driver.max_x) {
      last = driver.max_x;
      right_inset = 0;
    }
  }
  first += left_inset;
  last -= right_inset;
  // Callers keep their spans on the screen; whatever would not be is not
  // drawn, so no write ever lands outside the screen's rows.
  if (y < driver.clip_top || y > driver.max_y) return;
  first = std::max<std::int32_t>(first, driver.clip_left);
  last = std::min<std::int32_t>(last, driver.max_x);
  const std::int32_t n = last - first + 1;
  // Insets can use up a short span: 10 to 11 with an inset of 1 becomes 11 to 10, so n is 0.
  if (n < 1) return;
  if (driver.draw_flags & draw_flag::kSolidFill) {
    fill_block(engine, static_cast<std::int16_t>(first), y, static_cast<std::int16_t>(n), 1,
               colour);
  } else {
    pattern_span(engine, static_cast<std::int16_t>(first), y, static_cast<std::int16_t>(n));
  }
}

void pattern_span(Engine& engine, std::int16_t x, std::int16_t y, std::int16_t n) {
  const DriverState& driver = engine.display.driver;
  // Kept to the screen, like every span.
  const std::int32_t first = std::max<std::int32_t>(x, driver.clip_left);
  // An n of 0 or less puts last before first, so the test below drops it.
  const std::int32_t last = std::min<std::int32_t>(x + n - 1, driver.max_x);
  if (last < first || y < driver.clip_top || y > driver.max_y) return;
  const std::uint16_t background = engine.display.fill.fill_colour;
  if (background != kTransparentBackground) {
    fill_block(engine, static_cast<std::int16_t>(first), y,
               static_cast<std::int16_t>(last - first + 1), 1, background);
  }
  pattern_foreground(engine, first, last, y);
}

void fill_rect(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::uint16_t colour) {
  const DriverState& driver = engine.display.driver;
  // Kept to the screen; callers clamp their rectangles already.
  const std::int32_t left = std::max<std::int32_t>(x1, driver.clip_left);
  const std::int32_t right = std::min<std::int32_t>(x2, driver.max_x);
  const std::int32_t top = std::max<std::int32_t>(y1, driver.clip_top);
  const std::int32_t bottom = std::min<std::int32_t>(y2, driver.max_y);
  if (right < left || bottom < top) return;
  PlanarWriteBracket bracket(engine);
  // This path obeys span_inset and span_clip as they stand, while the solid block ignores both.
  if (driver.draw_flags & draw_flag::kPatternFill) {
    for (std::int32_t y = top; y <= bottom; ++y) {
      fill_span(engine, static_cast<std::int16_t>(left), static_cast<std::int16_t>(y),
                static_cast<std::int16_t>(right), colour);
    }
    return;
  }
  fill_block(engine, static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
             static_cast<std::int16_t>(right - left + 1),
             static_cast<std::int16_t>(bottom - top + 1), colour);
}

}  // namespace chart
