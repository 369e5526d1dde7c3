#pragma once
// The one routine behind every straight line of the engine: device pixels,
// arithmetic clipping against the clip rectangle (the whole screen), integer
// stepping, a 16-bit on/off pattern whose phase callers carry from line to
// line, and, for the polygon fill, recording of the line's pixels into the
// crossing buffer instead of drawing them.

#include <cstdint>

namespace chart {

class Engine;

// What line drawing keeps between calls.
struct LineClipState {
  // Lines are clipped only while this is 1; the polygon fill clears it around
  // its unclipped measuring and recording and sets it back.
  std::int16_t clip_enabled = 1;
  // Written by every line_core: 0 when the line needed no clipping; else 1 on
  // the general path, and on the solid horizontal or vertical path the number
  // of ends moved, or kLineOutside for a line outside the clip rectangle.
  std::int16_t line_clipped = 0;
};

inline constexpr std::int16_t kLineOutside = 5;

// Draws the line from (x1, y1) to (x2, y2) in a resolved colour with a line
// pattern word (FFFFh solid) from phase 0..15, and returns the number of
// pixels along its major axis after clipping, whether or not they were drawn
// (0 for a line outside the clip rectangle).
//
// The draw flags decide the rest: with draw_flag::kNoDraw nothing is drawn;
// with draw_flag::kRecordCrossings the pixels are appended to the crossing
// buffer, in stepping order, when it has room for all of them. A pattern of 0
// draws nothing. Solid horizontal and vertical lines go to the span routines;
// other lines to the stepper, the pattern reversed exactly when one but not
// both of these holds: the second end lies left of the first; the line is
// steep. The arithmetic is wide enough for any two 16-bit points.
// In the planar modes the drawing is bracketed by gc_write_mode2 and
// gc_write_mode0 here. With clipping off, a line is drawn only when it lies
// wholly on the screen (the polygon fill only measures and records then).
std::int32_t line_core(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                       std::int16_t y2, std::uint16_t colour, std::uint16_t pattern, int phase);

// a / b rounded to the nearest integer, halves up (q + 1 when twice the
// remainder is at least b); 0 for b = 0. Wide enough for the products of
// clipping any two 16-bit points.
std::uint64_t div_round(std::uint64_t a, std::uint64_t b);

}  // namespace chart
