#pragma once
// The one mapping of chart data values to device pixels, AxisMapping. Every
// chart element is placed through it: the frame, ticks and tick labels by
// value_to_pixel, the series and the coordinate queries by a ChartPass.
//
// An axis runs from pixel_start to pixel_end (the X axis from its left to its
// right column, a Y axis from its bottom to its top row) over min..max as
// scaling fixed them; `reversed` puts the maximum at pixel_start. The inset
// moves the ends inward: both ends by half of it on a linear axis (the far
// end one pixel more when it is odd), only the starting end on a logarithmic
// axis.

#include <cstdint>

namespace chart {

class Engine;
struct AxisRecord;

// What value_to_pixel gives for a value that is not positive on a
// logarithmic axis.
inline constexpr std::int16_t kNoLogPixel = -1;

// The device pixel of `value` on axis 0 (X: a column), 1 or 2 (Y: a row).
// Logarithmic when the axis's log_scale is exactly 1 and it is a Y axis or the
// X kind is number (a date or text X axis maps linearly); a value that is not
// positive there gives kNoLogPixel. A zero-length extent or range gives the
// middle of the extent. The pixel is truncated toward zero; one beyond the
// 16-bit range saturates at its end. Without axis records, or for another
// axis number, 0. The mapping of a ChartPass taken for this one value.
std::int16_t value_to_pixel(Engine& engine, double value, int axis);

// The mapping of one axis, with what it takes from the record worked out
// once: the value a ChartPass keeps for each axis, so that every value of a
// pass maps the same.
class AxisMapping {
 public:
  // Without axis records: every value maps to 0.
  AxisMapping() = default;
  // The mapping of the axis on `axis`: `y_axis` selects the Y sense of the
  // inset, `logarithmic` the logarithmic mapping.
  AxisMapping(const AxisRecord& axis, bool y_axis, bool logarithmic);
  std::int16_t pixel(double value) const;

 private:
  enum class Kind { none, middle, linear, logarithmic };
  Kind kind_ = Kind::none;
  std::int16_t middle_ = 0;  // the middle of a zero extent or range
  double scale_ = 0.0;       // pixels per unit (linear), the extent less the inset (log)
  double base_ = 0.0;        // the value (linear) or its logarithm at the start
  double divisor_ = 0.0;     // log: the logarithm of the range
  double offset_ = 0.0;      // half the inset
  double start_ = 0.0;       // pixel_start
};

// The logarithm of x > 0 to the axis's log_base (natural when log_base is 0).
// Without axis records, the natural logarithm.
double log_ratio_value(Engine& engine, double x, int axis);

}  // namespace chart
