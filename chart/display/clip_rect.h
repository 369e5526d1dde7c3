#pragma once
// Clamping a rectangle to the clip rectangle (the whole screen of the mode).

#include "chart/draw/point_records.h"

namespace chart {

struct DriverState;

inline constexpr int kRectOutside = 5;

// Orders each pair so that the smaller value comes first, then clamps it to
// the clip rectangle; returns the number of sides moved (0..4), or
// kRectOutside as soon as one axis lies wholly outside. The x pair is stored
// back before y is examined; a pair that lies outside is left as it was.
int clip_rect(const DriverState& driver, PointPairRect& rect);

}  // namespace chart
