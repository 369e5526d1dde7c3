#pragma once
// What the drawing primitives keep engine-wide: line clipping, the crossing
// buffer of the polygon fill, the span settings and the host's COLOR_MAP.

#include "chart/draw/colour_map.h"
#include "chart/draw/crossing_buffer.h"
#include "chart/draw/fill_spans.h"
#include "chart/draw/line_core.h"

namespace chart {

class FunctionTable;

struct DrawingState {
  LineClipState lines;
  CrossingBuffer crossings;
  SpanSettings spans;
  ColourMapTable colour_map;
};

// DRAW_LINE, DRAW_BOX, DRAW_POLY, COLOR_MAP.
void register_drawing_functions(FunctionTable& table);

}  // namespace chart
