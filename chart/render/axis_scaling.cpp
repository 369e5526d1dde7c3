#include "chart/render/axis_scaling.h"

#include <cmath>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"

namespace chart {
namespace {

// Automatic linear scaling keeps the range between 10 and 100 of its decade
// unit (10 to the power 1 and 2) and the tick count of the band 5..13.
constexpr double kDecadeBandExponent = 2.0;
constexpr double kBandLow = 5.0;
constexpr double kBandHigh = 13.0;
// A user step's decimals are searched until its whole part passes this.
constexpr double kDecimalsSearchLimit = 1000.0;
// Every label on the axes of a date X axis is this wide.
constexpr double kDateLabelWidth = 5.0;

bool is_whole(double x) {
  double whole = 0.0;
  return split_fraction(x, whole) == 0.0;
}

double whole_part(double x) {
  double whole = 0.0;
  split_fraction(x, whole);
  return whole;
}

// The decade unit d of the range and the decimals it implies.
void choose_decade_unit(double range, double& d, double& decimals) {
  d = 1.0;
  const double band_top = power_of_ten(kDecadeBandExponent);
  const double band_bottom = power_of_ten(kDecadeBandExponent - 1.0);
  if (range >= 1.0) {
    while (range / d >= band_top) d *= 10.0;
  } else {
    // Ends at the latest when d underflows to 0 and the quotient is infinite.
    while (range / d < band_bottom) {
      d /= 10.0;
      decimals += 1.0;
    }
  }
}

// Brings u = range / unit into the band 5..13 by factors of 10, 5 and 2; the
// multiplications add a decimal each, the divisions none. A u that is not a
// positive finite number (a range beyond the doubles) stays as it is.
double fit_tick_band(double u, double& decimals) {
  while ((u < kBandLow || u > kBandHigh) && std::isfinite(u) && u > 0.0) {
    if (u < 2.0) {
      u *= 10.0;
      decimals += 1.0;
    }
    if (u < 3.0) {
      u *= 5.0;
      decimals += 1.0;
    }
    if (u < 5.0) {
      u *= 2.0;
      decimals += 1.0;
    }
    if (u >= 50.0) u /= 10.0;
    if (u >= 25.0) u /= 5.0;
    if (u > kBandHigh) u /= 2.0;
  }
  return u;
}

// The first n at which step x 10^n has no fraction, or whose whole part has
// passed the search limit. The limit is tested on the magnitude, so that a
// negative step (outside what scripts should give) ends the search as its
// magnitude would.
double user_step_decimals(double step) {
  double n = 0.0;
  for (;;) {
    const double product = step * power_of_ten(n);
    double whole = 0.0;
    if (split_fraction(product, whole) == 0.0) return n;
    if (std::fabs(whole) > kDecimalsSearchLimit || !std::isfinite(product)) return n;
    n += 1.0;
  }
}

// Characters of a label of the axis as scaled: the digits of the larger
// bound's whole part, the point and decimals, and a minus sign.
double label_width(const AxisRecord& axis, bool date_x) {
  double width = 0.0;
  if (date_x) {
    width = kDateLabelWidth;
  } else {
    if (axis.label_decimals > 0.0) width = axis.label_decimals + 1.0;
    const double w = whole_part(std::fmax(std::fabs(axis.min), std::fabs(axis.max)));
    if (w == 0.0) {
      width += 1.0;
    } else {
      for (double e = 1.0; w / e >= 1.0; e *= 10.0) width += 1.0;
    }
  }
  if (axis.min < 0.0 || axis.max < 0.0) width += 1.0;
  return width;
}

void automatic_linear_step(AxisRecord& axis, double min, double max) {
  double d = 1.0;
  choose_decade_unit(max - min, d, axis.label_decimals);

  // The largest multiple of d not above min, the smallest not below max.
  double whole = 0.0;
  const double min_fraction = split_fraction(min / d, whole);
  axis.min = (min_fraction == 0.0 || min > 0.0) ? whole * d : (whole - 1.0) * d;
  const double max_fraction = split_fraction(max / d, whole);
  axis.max = (max_fraction == 0.0 || max <= 0.0) ? whole * d : (whole + 1.0) * d;

  const double u = fit_tick_band((axis.max - axis.min) / d, axis.label_decimals);
  axis.step = (axis.max - axis.min) / u;
  const double intervals = (axis.max - axis.min) / axis.step;
  const double intervals_fraction = split_fraction(intervals, whole);
  axis.tick_count = intervals_fraction == 0.0 ? whole : whole + 1.0;

  // The lowest tick on a multiple of the step.
  if (!is_whole(axis.min / axis.step)) {
    axis.min = whole_part(axis.min / axis.step) * axis.step;
    if (min < 0.0) axis.min -= axis.step;
  }
  if (axis.min + axis.step * axis.tick_count < axis.max) axis.tick_count += 1.0;
  axis.max = axis.step * axis.tick_count + axis.min;
}

// The range and user step of an axis before its ticks are chosen.
struct AxisRange {
  double min = 0.0;
  double max = 0.0;
  double step = 0.0;
};

}  // namespace

int linear_ticks(AxisRecord& axis, double min, double max, double step, bool date_x) {
  if (!(min < max)) return -1;
  axis.label_decimals = 0.0;
  if (step == 0.0) {
    automatic_linear_step(axis, min, max);
  } else {
    axis.min = min;
    axis.max = max;
    axis.step = step;
    axis.tick_count = (max - min) / step;
    axis.label_decimals = user_step_decimals(step);
  }
  axis.label_width = label_width(axis, date_x);
  return 0;
}

int log_ticks(AxisRecord& axis, double min, double max, double step) {
  // A bound at or below zero has no decade. With a user step one bound may be
  // exactly 0: the decades then count from the other bound. Every other
  // non-positive bound is refused, also with a user step, since no decade
  // could be taken from it.
  const bool positive = min > 0.0 && max > 0.0;
  const bool open_upper = step > 0.0 && max == 0.0 && min > 0.0;
  const bool open_lower = step > 0.0 && min == 0.0 && max > 0.0;
  if (!positive && !open_upper && !open_lower) return -1;

  double e_hi = 0.0;
  double e_lo = 0.0;
  if (max > 0.0) {
    e_hi = decade_exponent(max);
    axis.max = power_of_ten(e_hi);
  }
  if (min > 0.0) {
    e_lo = decade_exponent(min);
    if (min != power_of_ten(e_lo)) e_lo -= 1.0;
    axis.min = power_of_ten(e_lo);
  }

  if (step > 0.0 && open_upper) {
    axis.step = step;
    e_hi = e_lo + step;
    axis.max = power_of_ten(e_hi);
    axis.tick_count = axis.min;
  } else if (step > 0.0 && open_lower) {
    axis.step = step;
    e_lo = e_hi - step;
    axis.min = power_of_ten(e_lo);
    axis.tick_count = axis.min;
  } else {
    axis.step = e_hi - e_lo == 0.0 ? 1.0 : e_hi - e_lo;
    axis.tick_count = axis.min;
    if (step > 0.0) {
      // The axis spans the given bounds; its ticks start at the decade below.
      axis.min = min;
      axis.max = max;
    }
  }

  if (e_lo < 0.0) {
    axis.label_decimals = -e_lo;
    axis.label_width = std::fmax(e_hi, -e_lo) + 2.0;
  } else {
    axis.label_decimals = 0.0;
    axis.label_width = e_hi + 2.0;
  }
  return 0;
}

int scale_axis(Engine& engine, int axis_number) {
  const ChartRecord* chart = chart_record(engine);
  AxisRecord* axis = axis_record(engine, axis_number);
  const SeriesRecord* x_series = series_record(engine, 0);
  if (!chart || !axis || !x_series) return 0;
  const RowRange rows = plot_row_range(engine);

  AxisRange range;
  int count = 0;
  if (axis_number == kXAxis) {
    range.min = x_series->min;
    range.max = x_series->max;
    count = 1;
  } else {
    for (int k = 1; k < chart->columns; ++k) {
      const SeriesRecord* series = series_record(engine, k);
      if (!series) break;
      if (series->type == 0 || series->axis != axis_number) continue;
      if (count == 0 || series->max > range.max) range.max = series->max;
      if (count == 0 || series->min < range.min) range.min = series->min;
      ++count;
    }
  }
  if (count == 0) return 0;

  const bool user = axis->user_scale == 1;
  if (user && axis->user_min_set == 1) range.min = axis->user_min;
  if (user && axis->user_max_set == 1) range.max = axis->user_max;
  if (user && axis->user_step_set == 1) range.step = axis->user_step;
  if (axis_number != kXAxis && range.min == range.max) range.max += 1.0;
  axis->min = range.min;
  axis->max = range.max;
  axis->step = range.step;

  if (axis_number == kXAxis && x_series->type == kXText) {
    // One tick per plotted row; the user values and the log flag play no part.
    axis->min = rows.first;
    axis->max = rows.last - 1;
    axis->step = 1.0;
    axis->tick_count = rows.last - rows.first - 1;
    axis->label_width = axis->text_label_width;
    axis->label_decimals = 0.0;
  } else if (axis->log_scale == 0) {
    // Declining (minimum not below maximum) keeps the earlier tick values.
    linear_ticks(*axis, range.min, range.max, range.step, x_series->type == kXDate);
  } else if (log_ticks(*axis, range.min, range.max, range.step) == -1) {
    report_error(engine, errors::kLogAxisBound);
    return -1;
  }

  if (axis->width_override > 0.0) {
    axis->label_width = axis->width_override;
    axis->label_decimals = axis->decimals_override;
  }
  return count;
}

}  // namespace chart
