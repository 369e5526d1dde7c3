#include "chart/render/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chart/engine.h"
#include "chart/render/axis_scaling.h"
#include "chart/render/number_helpers.h"
#include "chart/render/value_to_pixel.h"

namespace chart {
namespace {

// Margins in pixels.
constexpr std::int32_t kYLabelGap = 2;             // between a Y axis's labels and the plot area
constexpr std::int32_t kLeftUntitledMargin = 5;    // left of the labels of an untitled left axis
constexpr std::int32_t kSecondUntitledMargin = 2;  // right of the labels of an untitled second axis
constexpr std::int32_t kTitledUnusedExtra = 2;     // beside the title of an axis without series
constexpr std::int32_t kUnusedAxisMargin = 25;     // an untitled axis without series
constexpr std::int32_t kChartTitleGap = 4;         // between the chart title and the plot area
constexpr std::int32_t kXLabelBand = 8;            // below the plot area, besides the label font
constexpr std::int32_t kXLabelRowGap = 2;          // between X label rows
constexpr std::int16_t kMostStaggerRows = 10;
constexpr double kPercent = 100.0;
constexpr double kLogInsetDivisor = 10.0;

bool has_text(const std::array<char, 80>& field) {
  return field[0] != '\0';
}

// A pixel count from a division: 0 where the divisor leaves no count (zero,
// negative or not a number), else truncated and held in a 16-bit word.
std::int16_t pixels_per(double pixels, double divisor) {
  if (!(divisor > 0.0)) return 0;
  return truncate_to_pixel(pixels / divisor);
}

std::int32_t percent_of(std::int32_t extent, double percent) {
  return truncate_to_int32(extent * percent / kPercent);
}

// Scales axes 0, 1 and 2 and records which Y axes carry series.
int scale_axes(Engine& engine, ChartRecord& chart) {
  if (scale_axis(engine, kXAxis) == -1) return -1;
  chart.y_axes_used = 0;
  const int left = scale_axis(engine, kLeftYAxis);
  if (left == -1) return -1;
  if (left > 0) chart.y_axes_used = 1;
  const int second = scale_axis(engine, kSecondYAxis);
  if (second == -1) return -1;
  if (second > 0) chart.y_axes_used = chart.y_axes_used == 1 ? 3 : 2;
  return 0;
}

bool left_axis_used(const ChartRecord& chart) {
  return chart.y_axes_used == 1 || chart.y_axes_used == 3;
}
bool second_axis_used(const ChartRecord& chart) {
  return chart.y_axes_used == 2 || chart.y_axes_used == 3;
}

// The inset of the X axis before the room for its outer labels.
std::int16_t x_axis_inset(const ChartRecord& chart, const AxisRecord& x, std::uint8_t x_kind,
                          std::int32_t width) {
  if (x.min == x.max) return saturate_to_int16(width);
  if (x_kind == kXText && chart.bar_slots == 0 && x.max > x.min)
    return pixels_per(width, x.tick_count + 1);
  if (chart.bar_slots > 0 || chart.x_inset_on > 0) {
    if (x.log_scale == 1) return pixels_per(width, (x.step + 1) * kLogInsetDivisor);
    return pixels_per(width, x.tick_count + 1);
  }
  return 0;
}

// The width of one bar, when the chart has bars.
void bar_width(Engine& engine, ChartRecord& chart, const AxisRecord& x, std::uint8_t x_kind,
               std::int32_t width) {
  if (chart.bar_slots <= 0) return;
  if (chart.fixed_bar_width != 0) {
    chart.bar_width = chart.fixed_bar_width;
    return;
  }
  // A row range that plots nothing counts as no rows, not as a negative count.
  const RowRange rows = plot_row_range(engine);
  const std::int32_t n = std::max<std::int32_t>(0, rows.last - rows.first);
  const std::int32_t slot =
      x.tick_count < n && x_kind != kXText ? width / (n + 1) : std::int32_t{x.inset};
  chart.bar_width = truncate_to_pixel(slot * chart.bar_fraction / chart.bar_slots);
}

// Widens the X inset so that the labels at the two ends stay on the screen.
void room_for_outer_labels(Engine& engine, AxisRecord& x, std::int32_t half_label,
                           std::int32_t max_x) {
  const std::int32_t first = value_to_pixel(engine, x.min, kXAxis);
  if (half_label > first) x.inset = saturate_to_int16(x.inset + 2 * (half_label - first));
  const std::int32_t last = value_to_pixel(engine, x.max, kXAxis);
  const std::int32_t room = max_x - last - 1;
  if (half_label > room) x.inset = saturate_to_int16(x.inset + 2 * (half_label - room));
}

// The highest X label row: the fewest tick spacings, less one, that hold a
// label one digit cell wider than the label width, at most 10.
std::int16_t stagger_rows(Engine& engine, ChartRecord& chart, const AxisRecord& x,
                          std::int16_t scale_font) {
  if (x.labels_off != 0) return 0;
  chart.stagger_counter = 0;
  const double next = x.log_scale == 1 ? 2 * x.min : x.min + x.step;
  const std::int32_t spacing =
      value_to_pixel(engine, next, kXAxis) - value_to_pixel(engine, x.min, kXAxis);
  const std::int32_t need = digit_cells_width(engine, scale_font, x.label_width + 1);
  std::int16_t rows = 0;
  while ((rows + 1) * spacing < need) {
    if (rows >= kMostStaggerRows || spacing <= 0) break;
    ++rows;
  }
  return rows;
}

}  // namespace

int lay_out_chart(Engine& engine, FrameLayout& layout) {
  ChartRecord* chart = chart_record(engine);
  AxisRecord* x = axis_record(engine, kXAxis);
  AxisRecord* left_y = axis_record(engine, kLeftYAxis);
  AxisRecord* second_y = axis_record(engine, kSecondYAxis);
  if (!chart || !x || !left_y || !second_y || !series_record(engine, 0)) return -1;

  series_ranges(engine);
  chart->frame_drawn = 1;
  x->inset = 0;
  left_y->inset = 0;
  if (scale_axes(engine, *chart) == -1) return -1;
  const std::uint8_t x_kind = series_record(engine, 0)->type;

  const DriverState& driver = engine.display.driver;
  const std::int16_t scale_font = chart->scale_font;
  const bool any_axis_title =
      has_text(x->title) || has_text(left_y->title) || has_text(second_y->title);
  layout.scale_height = scaled_font_height(engine, scale_font);
  layout.label_height = any_axis_title ? scaled_font_height(engine, chart->label_font) : 0;
  layout.title_height = has_text(chart->title) ? scaled_font_height(engine, chart->title_font) : 0;
  layout.left_label_width = digit_cells_width(engine, scale_font, left_y->label_width);
  layout.second_label_width = digit_cells_width(engine, scale_font, second_y->label_width);
  const std::int32_t fh_s = layout.scale_height;
  const std::int32_t fh_l = layout.label_height;

  // Horizontal extent.
  std::int32_t left = percent_of(driver.max_x, chart->area_left);
  if (left_axis_used(*chart)) {
    left += kYLabelGap + layout.left_label_width;
    left += has_text(left_y->title) ? fh_l + fh_s : kLeftUntitledMargin;
  } else {
    left += has_text(left_y->title) ? fh_l + fh_s + kTitledUnusedExtra : kUnusedAxisMargin;
  }
  std::int32_t right = percent_of(driver.max_x, chart->area_right);
  if (second_axis_used(*chart)) {
    right -= kYLabelGap + layout.second_label_width;
    right -= has_text(second_y->title) ? fh_l + fh_s : kSecondUntitledMargin;
  } else {
    right -= has_text(second_y->title) ? fh_l + fh_s + kTitledUnusedExtra : kUnusedAxisMargin;
  }
  x->pixel_start = left;
  x->pixel_end = right;
  const std::int32_t width = right - left;

  x->inset = x_axis_inset(*chart, *x, x_kind, width);
  bar_width(engine, *chart, *x, x_kind, width);
  room_for_outer_labels(engine, *x, digit_cells_width(engine, scale_font, x->label_width) / 2,
                        driver.max_x);
  chart->stagger_rows = stagger_rows(engine, *chart, *x, scale_font);

  // Vertical extent.
  double top = driver.max_y * chart->area_top / kPercent + fh_s;
  if (has_text(chart->title)) top += layout.title_height + kChartTitleGap;
  std::int32_t bottom = percent_of(driver.max_y, chart->area_bottom);
  bottom -= kXLabelBand + fh_s;
  bottom -= (kXLabelRowGap + fh_s) * chart->stagger_rows * chart->stagger_labels;
  if (has_text(x->title)) bottom -= 2 * fh_l;
  left_y->pixel_start = bottom;
  left_y->pixel_end = truncate_to_int32(top);
  if (chart->y_inset_on > 0)
    left_y->inset = pixels_per(bottom - left_y->pixel_end, x->tick_count + 1);
  second_y->pixel_start = left_y->pixel_start;
  second_y->pixel_end = left_y->pixel_end;

  layout.left = left;
  layout.right = right;
  layout.top = truncate_to_int32(top);
  layout.bottom = bottom;
  return 0;
}

}  // namespace chart
