#pragma once
// Boxes: frames, plot backgrounds, bars, filled markers, legend boxes and the
// background boxes of text. A box is outlined with the current line pattern,
// its phase carried from side to side, and filled inside solid or with the
// current fill pattern, as the draw flags of the last colour resolution say.

#include <cstdint>

#include "chart/draw/point_records.h"

namespace chart {

class Engine;
class FunctionTable;

// Draws the box with device corners (x1, y1) and (x2, y2), x1 <= x2 and
// y1 <= y2, outline in a resolved colour. The outline is left out when a
// solid fill has no colour of its own (SET_FILL gave none): the fill then
// covers it in the drawing colour. An outlined box is filled inside its
// outline; a box one pixel tall gets no side strokes. Brackets its drawing
// in the planar modes.
void draw_rect(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::uint16_t colour);

// Reads two point records as opposite corners (in any order), resolves the
// word after them as a drawing colour (a colour word beyond the list counts
// as colour 0) and draws the box.
void draw_box_points(Engine& engine, PointList words);

// The usual internal form: corners (x1, y1) and (x2, y2) in a drawing colour.
void draw_box_points(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                     std::int16_t y2, std::int16_t colour);

// DRAW_BOX.
void register_box_functions(FunctionTable& table);

}  // namespace chart
