/*
 * Draws one axis: its line, tick marks, grid lines and labels, and on a Y axis also the base value
 * line. The entry function checks that the records exist, then a short-lived drawer copies the
 * axis settings, works out the geometry and walks the ticks, linear or logarithmic. Labels come
 * from script procedures, which find their value in the chart's tick_value, so it is stored before
 * each run. The line pattern is shared state that is set around grid and base lines and put back
 * to 0.
 */
#include "chart/render/axis_ticks.h"

#include <cstdint>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"
#include "chart/render/value_to_pixel.h"

namespace chart {
namespace {

// In pixels, leftward from a left Y axis and downward from the X axis; the second Y axis negates
// it to point right.
constexpr std::int32_t kTickLength = 3;
// The highest tick index of a linear axis, and the most decades a
// logarithmic axis is walked through: the counters are 16-bit words.
constexpr std::int32_t kMaxTickIndex = 32767;
// The multiples 1 to 9 of a decade; the tenth is the first of the next decade.
constexpr int kStepsPerDecade = 9;

// What the tick routine reads of the axis before its first tick and keeps
// across the label procedures.
struct AxisSettings {
  bool logarithmic = false;
  bool axis_line = false;
  bool grid = false;
  std::int16_t grid_pattern = 0;
  bool labels = false;
  std::int32_t label_every = 1;
  double min = 0.0, max = 0.0, step = 0.0, tick_count = 0.0;
  // Grid lines at every tick of the X axis (text X axis, or bars).
  bool grid_every_tick = false;
  std::int16_t frame_colour = 0;
  std::int16_t grid_colour = 0;
};

class AxisDrawer {
 public:
  AxisDrawer(Engine& engine, int axis, bool is_y, std::int32_t x0, std::int32_t w, std::int32_t y1,
             std::int32_t h)
      : engine_(engine), axis_(axis), is_y_(is_y), map_axis_(is_y ? axis : kXAxis) {
    // Dereferenced unchecked: the axis and chart records must exist before a drawer is built.
    const AxisRecord& record = *axis_record(engine, axis);
    const ChartRecord& chart = *chart_record(engine);
    const SeriesRecord* x_series = series_record(engine, 0);
    const std::uint8_t x_kind = x_series ? x_series->type : kXNumber;

    // A text or date X axis is walked linearly even when its log flag is set.
    settings_.logarithmic = record.log_scale == 1 && (is_y || x_kind == kXNumber);
    settings_.axis_line = record.axis_line == 1;
    settings_.grid = record.grid_style != 0;
    settings_.grid_pattern = record.grid_pattern;
    settings_.labels = record.labels_off == 0;
    // A label step below 1 (a record no setter went through) labels every tick.
    settings_.label_every = record.label_every < 1 ? 1 : record.label_every;
    settings_.min = record.min;
    settings_.max = record.max;
    settings_.step = record.step;
    settings_.tick_count = record.tick_count;
    settings_.grid_every_tick = !is_y && (x_kind == kXText || chart.bar_slots > 0);
    settings_.frame_colour = chart.colours[0];
    settings_.grid_colour = chart.colours[1];

    tick_length_ = kTickLength;
    if (is_y) {
      // The second Y axis stands on the right edge and its width runs back to the left: x0 100 and
      // w 400 become 500 and -400, and its ticks reach to 503.
      if (axis == kSecondYAxis) {
        x0 += w;
        tick_length_ = -kTickLength;
        w = -w;
      }
      grid_from_ = x0 + 1;
      grid_to_ = x0 + w - 1;
    } else {
      grid_from_ = y1 - 1;
      grid_to_ = y1 - h + 1;
    }
    x0_ = x0;
    w_ = w;
    y1_ = y1;
    h_ = h;
  }

  void draw() {
    if (is_y_) {
      if (SeriesRecord* x_series = series_record(engine_, 0))
        x_series->axis = static_cast<std::uint8_t>(axis_);
    }
    if (settings_.axis_line) {
      if (is_y_) {
        line(x0_, y1_ - h_, x0_, y1_, current_colour());
      } else {
        line(x0_, y1_, x0_ + w_, y1_, current_colour());
      }
    }
    if (settings_.logarithmic) {
      logarithmic_ticks();
    } else {
      linear_ticks();
    }
    if (is_y_) base_value_line();
  }

 private:
  std::int16_t current_colour() const {
    const ChartState* state = engine_.model.state;
    return state ? state->current_colour : 0;
  }
  void set_line_pattern(std::int16_t pattern) {
    if (ChartState* state = engine_.model.state) state->line_pattern = pattern;
  }

  void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
            std::int16_t colour) {
    // Callers add offsets in 32 bits; saturating here keeps a sum such as 32766 + 3 at 32767
    // instead of wrapping to a negative coordinate.
    draw_line_points(engine_, saturate_to_int16(x1), saturate_to_int16(y1), saturate_to_int16(x2),
                     saturate_to_int16(y2), colour);
  }

  void tick_mark(std::int32_t p, std::int16_t colour) {
    if (is_y_) {
      line(x0_, p, x0_ - tick_length_, p, colour);
    } else {
      line(p, y1_, p, y1_ + tick_length_, colour);
    }
  }

  void grid_line(std::int32_t p) {
    set_line_pattern(settings_.grid_pattern);
    if (is_y_) {
      line(grid_from_, p, grid_to_, p, settings_.grid_colour);
    } else {
      line(p, grid_from_, p, grid_to_, settings_.grid_colour);
    }
    // Back to 0, or the tick marks that follow would take the grid's pattern.
    set_line_pattern(0);
  }

  // The tick that RET_VALUE reads.
  void store_tick(double value) {
    if (ChartRecord* chart = chart_record(engine_)) chart->tick_value = value;
  }
  // Stores the tick and runs the label procedure, when labels are on.
  void label(double value) {
    store_tick(value);
    if (settings_.labels) host_run_procedure(engine_, is_y_ ? kYLabelProcedure : kXLabelProcedure);
  }

  std::int32_t pixel(double value) { return value_to_pixel(engine_, value, map_axis_); }

  void logarithmic_ticks() {
    // On a logarithmic axis tick_count holds the value of the lowest decade, not a number of
    // ticks.
    const double lowest = settings_.tick_count;
    bool above_in_last_decade = false;
    for (std::int32_t e = 0; e < settings_.step && e <= kMaxTickIndex; ++e) {
      const double power = power_of_ten(e);
      // Cleared for each decade, so after the loop it tells only whether the last decade walked
      // was cut off by the maximum.
      above_in_last_decade = false;
      for (int m = 1; m <= kStepsPerDecade; ++m) {
        // Equals m * power * lowest: with lowest 0.1, e = 1 and m = 5 it is (10 * 4 + 10) * 0.1 =
        // 5.
        const double v = (power * (m - 1) + power) * lowest;
        // With user bounds the axis may begin inside a decade, whose lower multiples are then
        // passed over.
        if (v < settings_.min) continue;
        if (v > settings_.max) {
          above_in_last_decade = true;
          break;
        }
        const std::int32_t p = pixel(v);
        if (settings_.axis_line) tick_mark(p, settings_.frame_colour);
        if (settings_.grid && !(e == 0 && m == 1)) grid_line(p);
        // Labels only at 1, 2 and 5 times the decade, though every multiple gets its tick.
        if (m == 1 || m == 2 || m == 5) label(v);
      }
      // A decade that starts above the maximum ends the walk: every later
      // decade, the last one included, lies above it as well.
      if (above_in_last_decade && (power * lowest) > settings_.max) break;
    }
    // The walk stops at nine times the last decade, so the closing power of ten is drawn here:
    // lowest 1 and step 2 give ticks up to 90, then 100. Without an axis line its label is left
    // out as well.
    if (!settings_.axis_line || above_in_last_decade) return;
    const double top = lowest * power_of_ten(settings_.step);
    if (top > settings_.max) return;
    tick_mark(pixel(top), current_colour());
    label(top);
  }

  void linear_ticks() {
    if (settings_.tick_count < 0) return;
    const std::int32_t whole_ticks = truncate_to_int32(settings_.tick_count);
    double v = settings_.min;
    // The count is of intervals, so 5 of them give the six ticks 0 to 5.
    for (std::int32_t i = 0; i <= kMaxTickIndex && i <= settings_.tick_count; ++i) {
      if (i > 0) v += settings_.step;
      const std::int32_t p = pixel(v);
      if (settings_.axis_line) tick_mark(p, current_colour());
      // Normally only inner ticks get a grid line: with 5 intervals those are ticks 1 to 4,
      // leaving out both ends.
      if (settings_.grid && (settings_.grid_every_tick || (0 < i && i < whole_ticks))) grid_line(p);
      // The divisor is at least 1 by the constructor, and tick 0 always counts as a labelled one.
      if (i % settings_.label_every == 0) {
        label(v);
      } else {
        store_tick(v);
      }
    }
  }

  void base_value_line() {
    const ChartRecord* chart = chart_record(engine_);
    // Read from the live records, not the copied settings, so changes made by label procedures
    // count here.
    const AxisRecord* record = axis_record(engine_, axis_);
    if (!chart || !record || chart->base_given != 1) return;
    // The minimum is excluded and the maximum included: on a range of 0 to 10 a base of 0 draws
    // nothing, a base of 10 does.
    if (!(record->min < chart->base_value && chart->base_value <= record->max)) return;
    const std::int32_t p = pixel(chart->base_value);
    const SeriesRecord* x_series = series_record(engine_, 0);
    set_line_pattern(x_series ? x_series->line_pattern : 0);
    line(x0_, p, x0_ + w_, p, current_colour());
    set_line_pattern(0);
  }

  Engine& engine_;
  int axis_;
  bool is_y_;
  // The axis whose scale turns values into pixels; kXAxis whenever is_y is false, whatever axis
  // number was passed.
  int map_axis_;
  AxisSettings settings_;
  std::int32_t x0_ = 0, w_ = 0, y1_ = 0, h_ = 0;
  std::int32_t tick_length_ = kTickLength;
  std::int32_t grid_from_ = 0, grid_to_ = 0;
};

}  // namespace

void draw_axis_ticks(Engine& engine, std::int16_t x0, std::int16_t w, std::int16_t y1,
                     std::int16_t h, int axis, bool is_y) {
  // These checks must come before the drawer is built, since its constructor relies on both
  // records.
  if (axis < kXAxis || axis > kSecondYAxis) return;
  if (!chart_record(engine) || !axis_record(engine, axis)) return;
  AxisDrawer(engine, axis, is_y, x0, w, y1, h).draw();
}

}  // namespace chart
