#pragma once
// Coordinate queries: ATX(value, mode) and ATY(value, mode[, axis]) give a
// script the device column or row of
//
//   mode 0  a world coordinate (the world window)
//   mode 1  a value on a chart axis: ATX on the X axis (on a date X axis a
//           date as its day number; on another X axis a number, a date there
//           reading as 0.0; a row index on a text X axis); ATY on the axis
//           given as third argument (0, 1 or 2), else on series record 0's
//           axis, which inside DRAWYSCALE is the axis being labelled
//   mode 2  a percentage of the screen width or height
//   mode 3  the left column (ATX) or top row (ATY) of a character cell of the
//           current font
//   mode 4  its right column or bottom row
//   other   the value itself, truncated toward zero
//
// so that scripts can place their own drawing and text over a chart. The
// mode, the cell numbers, the value of the other modes and ATY's axis are
// read as the host reads integers (16 bits: 65537 is 1, 70000 is 4464); the
// values of modes 0 to 2 as doubles. Mode 1 before any chart record exists
// gives the value itself. A cell outside the
// font's grid is not measured: the side of the text box of the previous text
// is returned. A mode (or, for ATY, a value) that is not numeric reports
// (27, 3) for ATX or (28, 3) for ATY, and the call returns -1.

namespace chart {

class FunctionTable;

// ATX, ATY.
void register_coordinate_query_functions(FunctionTable& table);

}  // namespace chart
