/*
 * Places the text of axis tick labels on behalf of a host label procedure. The procedure reads the
 * current tick and axis side from the chart and series records, formats a text, and passes it back
 * with a value that is mapped to a pixel and drawn beside the axis. The X and Y paths share the
 * scale font and label colour. The X path also keeps a counter in the chart record, so its result
 * depends on how many labels came before.
 */
#include "chart/render/tick_labels.h"

#include <cstdint>
#include <string_view>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"
#include "chart/render/value_to_pixel.h"

namespace chart {
namespace {

// Pixels between X label rows, below the last row's band, and between the
// plot area and a Y label.
constexpr std::int32_t kXLabelRowGap = 2;
constexpr std::int32_t kXLabelBelowBand = 4;
constexpr std::int32_t kLeftYLabelGap = 5;
constexpr std::int32_t kSecondYLabelGap = 6;

constexpr int kTickLabelColourSlot = 2;  // colours slot 3

// True when the argument has at least one of the given type bits, so a combined mask accepts
// either type.
bool has_type(Engine& engine, int n, std::uint16_t bits) {
  return (host_param_info(engine, n) & bits) != 0;
}

std::string_view text_argument(Engine& engine, int n) {
  return {host_param_str(engine, n), host_param_strlen(engine, n)};
}

// RET_VALUE(): the tick being labelled; nothing without the chart record.
void ret_value(Engine& engine) {
  if (const ChartRecord* chart = chart_record(engine))
    host_return_double(engine, chart->tick_value);
}

// RET_SIDE(): the Y axis being labelled (series record 0's axis); nothing
// without the series records.
void ret_side(Engine& engine) {
  if (const SeriesRecord* x_series = series_record(engine, 0))
    host_return_double(engine, x_series->axis);
}

// X_SCALE(text, value).
void x_scale(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  // A missing chart record is reported with the same error as a wrong argument count or type.
  // Unlike Y_SCALE, a date is accepted as the value here.
  if (!chart || host_param_info(engine, 0) != 2 || !has_type(engine, 1, kTypeCharacter) ||
      !has_type(engine, 2, kTypeNumeric | kTypeDate)) {
    report_error(engine, errors::kXScaleArguments);
    return;
  }
  const double value = x_axis_argument(engine, 2);
  const std::string_view text = text_argument(engine, 1);

  const std::int32_t column = value_to_pixel(engine, value, kXAxis);
  const std::int32_t row = chart->stagger_labels == 1 ? chart->stagger_counter : 0;
  const std::int32_t font_height = scaled_font_height(engine, chart->scale_font);
  const AxisRecord& y_axis = *axis_record(engine, kLeftYAxis);
  // Summed in 64 bits so that an extreme axis position cannot overflow before it is saturated.
  // With pixel_start 400 and a font height of 8, row 0 gives 400 + 10 + 4 = 414 and row 1 gives
  // 424.
  const std::int64_t y = static_cast<std::int64_t>(truncate_to_int32(y_axis.pixel_start)) +
                         static_cast<std::int64_t>(kXLabelRowGap + font_height) * (row + 1) +
                         kXLabelBelowBand;

  if (chart->stagger_counter == 0 || chart->stagger_labels == 1) {
    draw_text_at(engine,
                 TextPlacement{.x = saturate_to_int16(column),
                               .y = saturate_to_int16(y),
                               .font = chart->scale_font,
                               .colour = chart->colours[kTickLabelColourSlot],
                               .background = kNoBackground,
                               .justification = justification::kCentre,
                               .vertical_alignment = vertical_alignment::kBottom,
                               .angle = 0,
                               .direction = text_direction::kRightward},
                 text);
  }
  // Advances for skipped labels too, which is what thins them out: with stagger_rows 2 and no
  // staggering the counter runs 0, 1, 2, 0, so the first and fourth labels are drawn. With
  // stagger_rows 0 it returns to 0 each time and no label is skipped.
  chart->stagger_counter = static_cast<std::int16_t>(chart->stagger_counter + 1);
  if (chart->stagger_counter > chart->stagger_rows) chart->stagger_counter = 0;
}

// Y_SCALE(text, value).
void y_scale(Engine& engine) {
  const ChartRecord* chart = chart_record(engine);
  if (!chart || host_param_info(engine, 0) != 2 || !has_type(engine, 1, kTypeCharacter) ||
      !has_type(engine, 2, kTypeNumeric)) {
    report_error(engine, errors::kYScaleArguments);
    return;
  }
  const double value = host_param_double(engine, 2);
  const std::string_view text = text_argument(engine, 1);
  const SeriesRecord* x_series = series_record(engine, 0);
  // Without series records the label goes to the left axis.
  const int side = x_series ? series_axis(*x_series) : kLeftYAxis;
  const std::int16_t row = value_to_pixel(engine, value, side);
  const AxisRecord& x_axis = *axis_record(engine, kXAxis);

  std::int64_t x = 0;
  std::int16_t justify = justification::kEnd;
  // Justification follows the side so that text grows away from the plot: with the X axis from 80
  // to 600, a second-axis label starts at 606 and a left one ends at 75.
  if (side == kSecondYAxis) {
    x = static_cast<std::int64_t>(truncate_to_int32(x_axis.pixel_end)) + kSecondYLabelGap;
    justify = justification::kStart;
  } else {
    x = static_cast<std::int64_t>(truncate_to_int32(x_axis.pixel_start)) - kLeftYLabelGap;
  }
  draw_text_at(engine,
               TextPlacement{.x = saturate_to_int16(x),
                             .y = row,
                             .font = chart->scale_font,
                             .colour = chart->colours[kTickLabelColourSlot],
                             .background = kNoBackground,
                             .justification = justify,
                             .vertical_alignment = vertical_alignment::kMiddle,
                             .angle = 0,
                             .direction = text_direction::kRightward},
               text);
}

}  // namespace

// The handlers are local to this file, so the host reaches them only through these table entries.
void register_tick_label_functions(FunctionTable& table) {
  table.add("RET_VALUE", ret_value);
  table.add("RET_SIDE", ret_side);
  table.add("X_SCALE", x_scale);
  table.add("Y_SCALE", y_scale);
}

}  // namespace chart
