#include "chart/render/chart_frame.h"

#include <cstdint>
#include <string_view>

#include "chart/engine.h"
#include "chart/render/axis_ticks.h"
#include "chart/render/chart_layout.h"
#include "chart/render/number_helpers.h"

namespace chart {
namespace {

// Colour slots of the chart record (GRF_COLORS slot k at index k - 1).
constexpr int kAxisTitleColour = 3;
constexpr int kChartTitleColour = 4;
constexpr int kPlotBackgroundColour = 6;

// Angles of the Y titles: a quarter turn, in tenths of a degree for a
// scalable font, as the bitmap renderer's turn otherwise.
constexpr std::int16_t kScalableQuarterTurn = 900;
constexpr std::int16_t kBitmapQuarterTurn = 1;

constexpr std::int32_t kChartTitleGap = 4;
constexpr std::int32_t kXLabelBand = 8;
constexpr std::int32_t kXLabelRowGap = 2;
constexpr std::int32_t kYTitleGap = 2;

// The plot rectangle, one pixel outside the plot area, as the axes take it:
// columns x0..x0 + w, rows y1 up to y1 - h.
struct PlotFrame {
  std::int16_t x0, y1, w, h;
};

void draw_plot_box(Engine& engine, const PlotFrame& frame, std::int16_t colour) {
  draw_box_points(engine, frame.x0, frame.y1, saturate_to_int16(frame.x0 + frame.w),
                  saturate_to_int16(frame.y1 - frame.h), colour);
}

void set_fill_pattern(Engine& engine, std::int16_t pattern) {
  if (ChartState* state = engine.model.state) state->fill_pattern = pattern;
}

// The angle that turns a Y title a quarter: by the kind of the label font. A
// slot that holds no font ((68, 18) reported) takes the bitmap turn; the text
// call then draws in the current font with that font's own attributes.
std::int16_t y_title_angle(Engine& engine, std::int16_t label_font) {
  const FontRecord* font = font_slot(engine, label_font, errors::kFontSlotSelect);
  return font && font->scalable() ? kScalableQuarterTurn : kBitmapQuarterTurn;
}

void draw_title(Engine& engine, std::int64_t x, std::int64_t y, std::int16_t font,
                std::int16_t colour, std::int16_t vertical, std::int16_t direction,
                std::int16_t angle, std::string_view text) {
  draw_text_at(engine,
               TextPlacement{.x = saturate_to_int16(x),
                             .y = saturate_to_int16(y),
                             .font = font,
                             .colour = colour,
                             .background = kNoBackground,
                             .justification = justification::kCentre,
                             .vertical_alignment = vertical,
                             .angle = angle,
                             .direction = direction},
               text);
}

void draw_titles(Engine& engine, const FrameLayout& layout) {
  const ChartRecord& chart = *chart_record(engine);
  const std::string_view title = record_text(chart.title);
  const std::string_view x_title = record_text(axis_record(engine, kXAxis)->title);
  const std::string_view left_title = record_text(axis_record(engine, kLeftYAxis)->title);
  const std::string_view second_title = record_text(axis_record(engine, kSecondYAxis)->title);
  const std::int64_t cx = (layout.right - layout.left) / 2 + layout.left;
  const std::int64_t cy = (layout.bottom - layout.top) / 2 + layout.top;
  const std::int64_t fh_s = layout.scale_height;
  const std::int64_t fh_l = layout.label_height;
  const std::int16_t axis_colour = chart.colours[kAxisTitleColour];

  if (!title.empty()) {
    draw_title(engine, cx, layout.top - fh_s - kChartTitleGap, chart.title_font,
               chart.colours[kChartTitleColour], vertical_alignment::kBottom,
               text_direction::kRightward, 0, title);
  }
  if (!x_title.empty()) {
    const std::int64_t label_rows =
        (kXLabelRowGap + fh_s) * chart.stagger_rows * chart.stagger_labels;
    draw_title(engine, cx, layout.bottom + kXLabelBand + fh_s + label_rows + fh_l, chart.label_font,
               axis_colour, vertical_alignment::kTop, text_direction::kRightward, 0, x_title);
  }
  if (!left_title.empty()) {
    const std::int16_t angle = y_title_angle(engine, chart.label_font);
    draw_title(engine, layout.left - layout.left_label_width - kYTitleGap - fh_s, cy,
               chart.label_font, axis_colour, vertical_alignment::kBottom, text_direction::kUpward,
               angle, left_title);
  }
  if (!second_title.empty()) {
    const std::int16_t angle = y_title_angle(engine, chart.label_font);
    draw_title(engine, layout.right + layout.second_label_width + kYTitleGap + fh_s, cy,
               chart.label_font, axis_colour, vertical_alignment::kTop, text_direction::kUpward,
               angle, second_title);
  }
}

}  // namespace

int draw_chart_frame(Engine& engine, std::int16_t mode) {
  FrameLayout layout;
  if (lay_out_chart(engine, layout) == -1) return -1;
  if (mode == kFrameLayoutOnly) return 0;

  const PlotFrame frame{saturate_to_int16(layout.left - 1), saturate_to_int16(layout.bottom + 1),
                        saturate_to_int16(layout.right - layout.left + 2),
                        saturate_to_int16(layout.bottom - layout.top + 2)};
  const ChartRecord& chart = *chart_record(engine);
  if (const std::int16_t background = chart.colours[kPlotBackgroundColour]; background != 0) {
    set_fill_pattern(engine, kSolidFill);
    draw_plot_box(engine, frame, background);
    set_fill_pattern(engine, kNoFill);
  }
  if (chart.plot_outline == 1) {
    const ChartState* state = engine.model.state;
    draw_plot_box(engine, frame, state ? state->current_colour : std::int16_t{0});
  }

  draw_axis_ticks(engine, frame.x0, frame.w, frame.y1, frame.h, kXAxis, false);
  // The label procedures have run: read the record afresh.
  const std::int16_t y_axes_used = chart_record(engine)->y_axes_used;
  if (y_axes_used == 1 || y_axes_used == 3)
    draw_axis_ticks(engine, frame.x0, frame.w, frame.y1, frame.h, kLeftYAxis, true);
  if (y_axes_used == 2 || y_axes_used == 3)
    draw_axis_ticks(engine, frame.x0, frame.w, frame.y1, frame.h, kSecondYAxis, true);

  draw_titles(engine, layout);
  return 0;
}

}  // namespace chart
