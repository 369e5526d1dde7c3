#pragma once
// The host-callable side of the tick labels. While the frame draws an axis,
// the host's label procedure (DRAWXSCALE, DRAWYSCALE) reads the tick with
// RET_VALUE and RET_SIDE (and the label width and decimals with RET_XSIZE,
// RET_XDEC, RET_YSIZE, RET_YDEC), formats its text and hands it to X_SCALE or
// Y_SCALE, which place it beside the axis:
//
// - X_SCALE(text, value): centred on the value's column, its bottom row
//   (2 + scale font height) x (row + 1) + 4 pixels below the plot area, the
//   row running through 0..stagger_rows from label to label when labels are
//   staggered; unstaggered, only every (stagger_rows + 1)-th label is drawn.
//   On a date X axis the value is a date (a number is taken as a day number);
//   on another X axis a number, and a date there reads as 0.0.
// - Y_SCALE(text, value): centred vertically on the value's row of the Y axis
//   being labelled; ending 5 pixels left of the plot area for the left axis,
//   starting 6 pixels right of it for the second.
//
// Both draw in the scale font and colours slot 3 and restore the text
// attributes afterwards; wrong arguments report (22, 3) or (23, 3) and draw
// nothing. None of these functions creates the chart records.

namespace chart {

class FunctionTable;

// RET_VALUE, RET_SIDE, X_SCALE, Y_SCALE.
void register_tick_label_functions(FunctionTable& table);

}  // namespace chart
