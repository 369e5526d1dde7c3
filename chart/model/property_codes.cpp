/*
 * Supplies the rows that drive the property dispatchers, so a property's behaviour is changed here
 * and not in code. find_code takes row code - 1 without comparing the code member, so rows must
 * stay in code order without gaps. A member left out keeps its default: any number accepted, no
 * flag, no effect. The type of the field that a row points to decides how the argument is read and
 * how the result is returned. Among the axis rows, 7 to 9 also raise a flag, which tells a limit
 * or step given as 0.0 from one not given.
 */
#include "chart/model/property_codes.h"

namespace chart {

using A = AxisRecord;
using S = SeriesRecord;
using C = ChartRecord;

// clang-format off
const std::array<AxisCode, 19> kAxisCodes{{
    {.code = 1,  .field = &A::title,             .accept = Accept::text},
    {.code = 2,  .field = &A::log_scale,         .effect = Effect::clear_chart_base},
    {.code = 3,  .field = &A::labels_off},
    {.code = 4,  .field = &A::axis_line},
    {.code = 5,  .field = &A::reversed},
    {.code = 6,  .field = &A::user_scale},
    {.code = 7,  .field = &A::user_min,          .accept = Accept::number_or_date, .set_flag = &A::user_min_set},
    {.code = 8,  .field = &A::user_max,          .accept = Accept::number_or_date, .set_flag = &A::user_max_set},
    {.code = 9,  .field = &A::user_step,         .set_flag = &A::user_step_set},
    {.code = 10, .field = &A::width_override},
    {.code = 11, .field = &A::decimals_override},
    {.code = 12, .field = &A::label_every,       .effect = Effect::at_least_one},
    {.code = 13, .field = &A::grid_style,        .effect = Effect::grid},
    {.code = 14, .field = &A::tick_count,        .accept = Accept::read_only},
    {.code = 15, .field = &A::step,              .accept = Accept::read_only},
    {.code = 16, .field = &A::min,               .accept = Accept::read_only},
    {.code = 17, .field = &A::max,               .accept = Accept::read_only},
    {.code = 18, .field = &A::label_width,       .accept = Accept::read_only},
    {.code = 19, .field = &A::label_decimals,    .accept = Accept::read_only},
}};

// Both limits are inclusive and are compared with the whole part of the argument: for the colour
// row 15.9 passes as 15, while 16 is refused and leaves the field alone. Code 2 shares its field
// with the X kind of series 0, hence the effect that blocks a store there. Codes 7 to 9 ignore the
// value argument and return the field.
const std::array<SeriesCode, 9> kSeriesCodes{{
    {.code = 1, .field = &S::axis,         .accept = Accept::number_in_range, .low = 1, .high = 2},
    {.code = 2, .field = &S::type,         .accept = Accept::number_in_range, .low = 0, .high = 7, .effect = Effect::not_x_column},
    {.code = 3, .field = &S::style,        .accept = Accept::number_in_range, .low = 0, .high = 10},
    {.code = 4, .field = &S::line_pattern, .accept = Accept::number_in_range, .low = 0, .high = 10},
    {.code = 5, .field = &S::colour,       .accept = Accept::number_in_range, .low = 0, .high = 15},
    {.code = 6, .field = &S::legend,       .accept = Accept::text},
    {.code = 7, .field = &S::min,          .accept = Accept::read_only},
    {.code = 8, .field = &S::max,          .accept = Accept::read_only},
    {.code = 9, .field = &S::sum,          .accept = Accept::read_only},
}};

// Code 13 has no field, so its effect has to supply the result. Codes 23 to 26 read from an axis
// record, which field cannot point into, so they name the axis and its member separately. Code 19
// also overwrites the bar_fraction that code 22 sets, so of the two the later store decides. Code
// 2 raises base_given, which a base of 0.0 needs to count as given; the log_scale code of the axis
// table resets base_value but leaves that flag as it is.
const std::array<ChartCode, 29> kChartCodes{{
    {.code = 1,  .field = &C::stagger_labels},
    {.code = 2,  .field = &C::base_value,      .set_flag = &C::base_given},
    {.code = 3,  .field = &C::fixed_bar_width},
    {.code = 4,  .field = &C::missing_mode},
    {.code = 5,  .field = &C::missing_marker},
    {.code = 6,  .field = &C::title,           .accept = Accept::text},
    {.code = 7,  .field = &C::title_font},
    {.code = 8,  .field = &C::scale_font},
    {.code = 9,  .field = &C::label_font},
    {.code = 10, .field = &C::chart_value_10},
    {.code = 11, .field = &C::chart_value_11},
    {.code = 12, .field = &C::chart_value_12},
    {.code = 13,                               .accept = Accept::read_only, .effect = Effect::returns_zero},
    {.code = 14, .field = &C::tick_value,      .accept = Accept::read_only},
    {.code = 15, .field = &C::chart_value_15},
    {.code = 16, .field = &C::chart_value_16},
    {.code = 17, .field = &C::plot_outline},
    {.code = 18, .field = &C::break_lines},
    {.code = 19, .field = &C::adjacent_bars,   .effect = Effect::adjacent_bars},
    {.code = 20, .field = &C::x_inset_on},
    {.code = 21, .field = &C::y_inset_on},
    {.code = 22, .field = &C::bar_fraction},
    {.code = 23, .accept = Accept::read_only,  .effect = Effect::axis_pixel, .axis = kXAxis,     .axis_field = &A::pixel_start},
    {.code = 24, .accept = Accept::read_only,  .effect = Effect::axis_pixel, .axis = kXAxis,     .axis_field = &A::pixel_end},
    {.code = 25, .accept = Accept::read_only,  .effect = Effect::axis_pixel, .axis = kLeftYAxis, .axis_field = &A::pixel_start},
    {.code = 26, .accept = Accept::read_only,  .effect = Effect::axis_pixel, .axis = kLeftYAxis, .axis_field = &A::pixel_end},
    {.code = 27, .field = &C::rows,            .accept = Accept::read_only},
    {.code = 28, .field = &C::capacity,        .accept = Accept::read_only},
    {.code = 29, .field = &C::columns,         .accept = Accept::read_only},
}};
// clang-format on

}  // namespace chart
