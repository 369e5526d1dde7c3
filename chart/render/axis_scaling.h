#pragma once
// Axis scaling: each time the chart frame is drawn, every axis gets its
// effective minimum, maximum, tick step and tick count, and the width and
// decimals its tick labels should have (read back by RET_XSIZE, RET_XDEC,
// RET_YSIZE and RET_YDEC).
//
// Outputs, in the AxisRecord:
//
//   field           linear axis                  logarithmic axis
//   min, max        the axis range               the axis range
//   step            distance between ticks       number of decades spanned
//   tick_count      number of tick intervals     the lowest decade (a power of ten)
//   label_width     label width in characters    label width in characters
//   label_decimals  decimals of the labels       decimals of the labels
//
// The frame computes the series ranges first (series_ranges), then scales
// axes 0, 1 and 2 in this order and is abandoned at the first -1.

#include <cstdint>

namespace chart {

class Engine;
struct AxisRecord;

// Scales axis 0 (X), 1 (left Y) or 2 (second Y) from the series ranges and
// the user settings. Returns -1 when a logarithmic axis has a bound at or
// below zero ((19, 6) reported), 0 when no series belongs to the axis (the
// record is then left as the last scaling left it), else the number of
// plotted series on a Y axis, or 1 for the X axis. Without the chart records,
// or for another axis number, 0.
int scale_axis(Engine& engine, int axis);

// The linear tick band of min..max into the axis record; step 0 chooses the
// step, any other step is kept. The label width of a date X axis is 5 on
// every axis (`date_x`). Returns -1 and changes nothing unless min < max,
// else 0.
int linear_ticks(AxisRecord& axis, double min, double max, double step, bool date_x);

// The decades of min..max into the axis record; a step above 0 is the number
// of decades given by the user. Returns -1 and changes nothing when a bound
// is not positive, except for a user step above 0 with one bound exactly 0
// and the other positive (the decades then run from the positive bound);
// else 0.
int log_ticks(AxisRecord& axis, double min, double max, double step);

}  // namespace chart
