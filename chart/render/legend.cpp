/*
 * Measures and draws the legend with one shared walk over the series, so that the size used for
 * alignment follows the same steps as the drawing. Drawing first measures from a cursor at (0, 0),
 * shifts the requested position by the alignment, paints the background and outline, and then
 * walks again to put the entries on top. Colour, marker and patterns pass to the drawing routines
 * through the chart state, which is why they are set before each entry and the patterns cleared
 * after.
 */
#include "chart/render/legend.h"

#include <algorithm>
#include <string_view>

#include "chart/engine.h"
#include "chart/render/markers.h"
#include "chart/render/plot.h"

namespace chart {
namespace {

// Offsets within one entry.
constexpr std::int32_t kMarkerSampleCentre = 3;
constexpr std::int32_t kBarSampleWidth = 6;
// Counted from the left of the entry, so a bar sample 6 pixels wide leaves 6 free before the text.
constexpr std::int32_t kTextOffset = 12;
// The measuring limit of a legend text, more than a legend holds.
constexpr std::int32_t kLegendMeasureLimit = 22;

// Positions are worked out in wider integers and held at the 16-bit limits instead of wrapping:
// 40000 becomes 32767.
std::int16_t px(std::int64_t value) {
  return saturate_to_int16(value);
}

// Holds references to the caller's objects, so it must not outlive the call that builds it.
struct LegendWalk {
  Engine& engine;
  ChartState& state;
  const ChartRecord& chart;
  const LegendPlacement& placement;
  std::int32_t gap;
  std::int32_t font_height;
  std::int16_t font;
};

// One entry in the drawing pass: the sample, then the text.
void draw_entry(const LegendWalk& walk, const SeriesRecord& series, std::string_view text,
                std::int32_t cx, std::int32_t cy) {
  Engine& engine = walk.engine;
  ChartState& state = walk.state;
  if (series.type == plot_type::kLine || series.type == plot_type::kMarkers) {
    // A series without a marker shows a dash in its own line pattern. The pattern is cleared after
    // the sample so that it does not carry over to the next entry.
    if (series.style == marker_style::kNone) {
      state.line_pattern = series.line_pattern;
      state.current_marker = marker_style::kDash;
    }
    draw_marker(engine, px(cx + kMarkerSampleCentre), px(cy + walk.font_height / 2));
    state.line_pattern = 0;
  } else if (series.type == plot_type::kBar || series.type == plot_type::kStackedBar) {
    // For bars the style field is a fill pattern, not a marker.
    state.fill_pattern = series.style;
    draw_bar(engine, px(cx), px(cy), px(cx + kBarSampleWidth), px(cy + walk.font_height));
    state.fill_pattern = kNoFill;
  }
  // Reached for every listed type, so a series that matches neither branch above gets its text
  // without a sample.
  TextPlacement where;
  where.x = px(cx + kTextOffset);
  where.y = px(cy);
  where.font = walk.font;
  where.colour = state.current_colour;
  where.background = -1;
  where.justification = 0;
  where.vertical_alignment = 0;
  where.angle = 0;
  where.direction = 1;
  draw_text_at(engine, where, text);
}

// One pass over the series from the cursor (cx, cy); measuring when `size`
// is given (it receives the size), else drawing.
void walk_entries(const LegendWalk& walk, std::int32_t cx, std::int32_t cy, LegendSize* size) {
  Engine& engine = walk.engine;
  std::int32_t width = 0;
  // Column 0 holds the X values, so 4 columns give at most the entries 1 to 3.
  for (int i = 1; i < walk.chart.columns; ++i) {
    const SeriesRecord* series = series_record(engine, i);
    if (!series) break;
    const std::string_view text = record_text(series->legend);
    if (text.empty() || series->type == plot_type::kNone) continue;
    // The measuring pass sets these too, so measuring alone also changes the current colour and
    // marker.
    walk.state.current_colour = series->colour;
    walk.state.current_marker = series->style;
    if (!size) draw_entry(walk, *series, text, cx, cy);
    const std::int32_t text_width = text_extent(
        engine, walk.font, text,
        std::min<std::int32_t>(kLegendMeasureLimit, static_cast<std::int32_t>(text.size())));
    if (walk.placement.vertical) {
      cy += walk.font_height + walk.gap;
      width = std::max(width, text_width + kTextOffset);
    } else {
      // The step leaves out the text offset, so the gap must also hold the next entry's sample:
      // with a gap of 20, 8 pixels stay free between a text and the next sample.
      cx += text_width + walk.gap;
    }
  }
  // The size is read off the final cursor, which is why measuring has to start at (0, 0).
  if (!size) return;
  // The gap after the last entry is taken off again. In line, texts of 30 and 40 with a gap of 20
  // end at 110, giving a width of 12 + 110 - 20 = 102.
  if (walk.placement.vertical) {
    *size = {width, cy - walk.gap};
  } else {
    *size = {kTextOffset + cx - walk.gap, walk.font_height};
  }
}

// The walk's settings; false without the records.
bool start_walk(Engine& engine, const LegendPlacement& placement, ChartState*& state,
                const ChartRecord*& chart, std::int32_t& gap, std::int32_t& font_height) {
  state = ensure_chart_state(engine);
  chart = chart_record(engine);
  if (!state || !chart) return false;
  gap = (placement.vertical ? kLegendGapVertical : kLegendGapInLine) + placement.extra_gap;
  font_height = scaled_font_height(engine, chart->scale_font);
  return true;
}

}  // namespace

LegendSize measure_legend(Engine& engine, const LegendPlacement& placement) {
  ChartState* state = nullptr;
  const ChartRecord* chart = nullptr;
  std::int32_t gap = 0, font_height = 0;
  LegendSize size;
  if (!start_walk(engine, placement, state, chart, gap, font_height)) return size;
  const LegendWalk walk{engine, *state, *chart, placement, gap, font_height, chart->scale_font};
  walk_entries(walk, 0, 0, &size);
  return size;
}

void draw_legend(Engine& engine, const LegendPlacement& placement) {
  ChartState* state = nullptr;
  const ChartRecord* chart = nullptr;
  std::int32_t gap = 0, font_height = 0;
  if (!start_walk(engine, placement, state, chart, gap, font_height)) return;
  const LegendWalk walk{engine, *state, *chart, placement, gap, font_height, chart->scale_font};
  LegendSize size;
  walk_entries(walk, 0, 0, &size);

  std::int32_t cx = placement.x;
  std::int32_t cy = placement.y;
  // Alignment 0 keeps x as the left edge. With x 200 and width 102, 1 starts the entries at 149
  // and 2 at 98; the margin is not counted and extends beyond that.
  if (placement.h_align == 1) cx -= size.width / 2;
  if (placement.h_align == 2) cx -= size.width;
  if (placement.v_align == 1) cy -= size.height / 2;
  if (placement.v_align == 2) cy -= size.height;

  const std::int32_t margin = placement.margin;
  // Widened to 64 bits before the margin is applied, so the sum cannot overflow ahead of the
  // 16-bit limit.
  const std::int16_t x1 = px(std::int64_t{cx} - margin);
  const std::int16_t y1 = px(std::int64_t{cy} - margin);
  const std::int16_t x2 = px(std::int64_t{cx} + size.width + margin);
  const std::int16_t y2 = px(std::int64_t{cy} + size.height + margin);
  const std::int16_t background = chart->colours[5];
  // A negative colour means no background. The fill does not depend on the margin, whereas the
  // outline below is left out when the margin is 0.
  if (background >= 0) {
    state->fill_pattern = kSolidFill;
    draw_box_points(engine, x1, y1, x2, y2, background);
    state->fill_pattern = kNoFill;
  }
  if (margin != 0) {
    // An outline only, whatever fill a marker or bar drawn before left set.
    state->fill_pattern = kNoFill;
    draw_box_points(engine, x1, y1, x2, y2, chart->colours[0]);
  }

  walk_entries(walk, cx, cy, nullptr);
  state->fill_pattern = kNoFill;
  state->line_pattern = 0;
}

}  // namespace chart
