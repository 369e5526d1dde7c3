#include "chart/render/value_to_pixel.h"

#include <cmath>

#include "chart/engine.h"
#include "chart/render/chart_pass.h"
#include "chart/render/number_helpers.h"

namespace chart {
namespace {

// The divisor of a linear axis whose maximum lies below its minimum.
constexpr double kInvertedRangeDivisor = 2.0;

}  // namespace

AxisMapping::AxisMapping(const AxisRecord& axis, bool y_axis, bool logarithmic) {
  // Formed in 32 bits: the inset of a Y axis is negated.
  const std::int32_t m = y_axis ? -static_cast<std::int32_t>(axis.inset) : axis.inset;
  const double h = static_cast<double>(m / 2);
  const double extent = axis.pixel_end - axis.pixel_start;
  offset_ = h;
  start_ = axis.pixel_start;
  if (extent == 0.0 || axis.max - axis.min == 0.0) {
    kind_ = Kind::middle;
    middle_ = truncate_to_pixel(extent / 2.0 + axis.pixel_start);
    return;
  }
  if (logarithmic) {
    const double lo = axis.reversed != 0 ? axis.max : axis.min;
    const double hi = axis.reversed != 0 ? axis.min : axis.max;
    // The base of the logarithms cancels in the ratio, so natural logarithms
    // give the pixels of every base, also where another base's quotients
    // would round differently.
    kind_ = Kind::logarithmic;
    scale_ = extent - h;
    base_ = std::log(lo);
    divisor_ = std::log(hi) - std::log(lo);
    return;
  }
  const double span = extent - m;
  base_ = axis.reversed != 0 ? axis.max : axis.min;
  double divisor = kInvertedRangeDivisor;
  if (axis.max > axis.min) divisor = axis.reversed != 0 ? axis.min - axis.max : axis.max - axis.min;
  kind_ = Kind::linear;
  scale_ = span / divisor;
}

std::int16_t AxisMapping::pixel(double value) const {
  // The same operations, in the same order, as the mapping has always been
  // computed: the pixels come out the same to the last bit.
  switch (kind_) {
    case Kind::none:
      return 0;
    case Kind::middle:
      return middle_;
    case Kind::logarithmic:
      if (!(value > 0.0)) return kNoLogPixel;
      return truncate_to_pixel(scale_ * (std::log(value) - base_) / divisor_ + start_ + offset_);
    case Kind::linear:
      break;
  }
  return truncate_to_pixel(scale_ * (value - base_) + offset_ + start_);
}

std::int16_t value_to_pixel(Engine& engine, double value, int axis) {
  return ChartPass(engine).pixel(value, axis);
}

double log_ratio_value(Engine& engine, double x, int axis) {
  const AxisRecord* record = axis_record(engine, axis);
  if (!record || record->log_base == 0.0) return std::log(x);
  return std::log(x) / std::log(record->log_base);
}

}  // namespace chart
