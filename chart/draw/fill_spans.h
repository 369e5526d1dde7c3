#pragma once
// The rows of filled shapes: solid and pattern spans and filled rectangles,
// shared by boxes and the polygon fill. Fill patterns are aligned to the
// screen, not to the shape: row (y mod rows) of the pattern fills screen row
// y, and byte ((x div 8) mod bytes per row) of that row covers column x.

#include <cstdint>

namespace chart {

class Engine;

struct SpanSettings {
  // 1: fill_span clips each span to the clip rectangle in x; 0: it does not
  // (boxes clamp their whole rectangle first; the polygon fill sets it when an
  // edge needed clipping).
  std::int16_t span_clip = 0;
  // Pixels left out at each end of a span, 0 or 1.
  std::int16_t span_inset = 0;
};

// n >= 0 sets span_inset to n; a negative n chooses: 1 for a pattern fill
// while the no-draw flag is clear (the polygon outline then keeps its own
// pixels), else 0.
void set_span_inset(Engine& engine, std::int16_t n);

// Fills row y from x1 to x2: with the solid-fill flag in `colour` (a fill
// colour, unmapped), else with the current fill pattern in the effective
// pattern colours. The insets and, when span_clip is 1, the clip rectangle's
// left and right edges trim the span (an edge that clips takes its inset
// away); nothing is drawn when no pixel is left. Not clipped in y: callers
// keep y on the screen. In the planar modes the caller brackets the drawing.
void fill_span(Engine& engine, std::int16_t x1, std::int16_t y, std::int16_t x2,
               std::uint16_t colour);

// n pixels of the current fill pattern on row y from x: the background
// first, unless it is transparent, then the pattern's 1 bits in the pattern
// foreground. No clipping; the caller brackets the drawing in the planar
// modes.
void pattern_span(Engine& engine, std::int16_t x, std::int16_t y, std::int16_t n);

// Fills the rectangle, corners included (x1 <= x2, y1 <= y2, on the screen):
// with the pattern-fill flag row by row through fill_span, else as one solid
// block in `colour`. Brackets its drawing in the planar modes.
void fill_rect(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::uint16_t colour);

}  // namespace chart
