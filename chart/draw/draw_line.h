#pragma once
// Lines between two point records in the current colour and line pattern:
// what the chart layers draw with, and DRAW_LINE.

#include "chart/draw/point_records.h"

namespace chart {

class Engine;
class FunctionTable;

// Reads two point records (order kept), resolves the word after them as a
// drawing colour (-14232: the default colour; a colour word beyond the list
// counts as colour 0) and draws the line with line_core: with the current
// line pattern when the line-pattern flag is set, else solid; phase 0.
void draw_line_points(Engine& engine, PointList words);

// The usual internal form: (x1, y1) to (x2, y2) in a drawing colour.
void draw_line_points(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                      std::int16_t y2, std::int16_t colour);

// DRAW_LINE.
void register_line_functions(FunctionTable& table);

}  // namespace chart
