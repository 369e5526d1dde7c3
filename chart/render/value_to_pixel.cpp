#include "chart/render/value_to_pixel.h"

#include <cmath>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"

namespace chart {
namespace {

// The divisor of a linear axis whose maximum lies below its minimum.
constexpr double kInvertedRangeDivisor = 2.0;

}  // namespace

std::int16_t map_axis_value(const AxisRecord& axis, double value, bool y_axis, bool logarithmic) {
  // Formed in 32 bits: the inset of a Y axis is negated.
  const std::int32_t m = y_axis ? -static_cast<std::int32_t>(axis.inset) : axis.inset;
  const double h = static_cast<double>(m / 2);
  const double extent = axis.pixel_end - axis.pixel_start;

  if (extent == 0.0 || axis.max - axis.min == 0.0) {
    return truncate_to_pixel(extent / 2.0 + axis.pixel_start);
  }

  double pixel = 0.0;
  if (logarithmic) {
    if (!(value > 0.0)) return kNoLogPixel;
    const double lo = axis.reversed != 0 ? axis.max : axis.min;
    const double hi = axis.reversed != 0 ? axis.min : axis.max;
    // The base of the logarithms cancels in the ratio, so natural logarithms
    // give the pixels of every base, also where another base's quotients
    // would round differently.
    pixel = (extent - h) * (std::log(value) - std::log(lo)) / (std::log(hi) - std::log(lo)) +
            axis.pixel_start + h;
  } else {
    const double span = extent - m;
    const double base = axis.reversed != 0 ? axis.max : axis.min;
    double divisor = kInvertedRangeDivisor;
    if (axis.max > axis.min)
      divisor = axis.reversed != 0 ? axis.min - axis.max : axis.max - axis.min;
    pixel = span / divisor * (value - base) + h + axis.pixel_start;
  }
  return truncate_to_pixel(pixel);
}

std::int16_t value_to_pixel(Engine& engine, double value, int axis) {
  const AxisRecord* record = axis_record(engine, axis);
  if (!record) return 0;
  const bool y_axis = axis != kXAxis;
  const SeriesRecord* x_series = series_record(engine, 0);
  const std::uint8_t x_kind = x_series ? x_series->type : kXNumber;
  const bool logarithmic = record->log_scale == 1 && (y_axis || x_kind == kXNumber);
  return map_axis_value(*record, value, y_axis, logarithmic);
}

double log_ratio_value(Engine& engine, double x, int axis) {
  const AxisRecord* record = axis_record(engine, axis);
  if (!record || record->log_base == 0.0) return std::log(x);
  return std::log(x) / std::log(record->log_base);
}

double x_axis_argument(Engine& engine, int n) {
  const SeriesRecord* x_series = series_record(engine, 0);
  const bool date_axis = x_series && x_series->type == kXDate;
  if (date_axis && (host_param_info(engine, n) & kTypeDate) != 0) {
    return day_number(host_param_date(engine, n));
  }
  return host_param_double(engine, n);
}

}  // namespace chart
