#pragma once
// PLOT: draws the chart held in the records over the stored data. It turns
// graphics on when needed, has the chart frame drawn, then draws the series
// in two passes: first every area, each stacked on the areas before it on
// its axis; then every other plotted series in index order (lines with
// markers, markers only, high-low lines, bars side by side, stacked bars).
// X_RANGE restricts the plotted rows to an X range and lays the chart out
// for it without drawing.
//
// Every position comes from the mapping of a ChartPass on the X axis (px) and
// on the series' Y axis (py), or from clip_segment; bar offsets and edges are
// integer arithmetic. A value without a place on a logarithmic Y axis (see
// ChartPass::has_pixel) makes a point of a line, high-low line or area count
// like a row that is not plotted, rather than drawing towards the top of the
// plot. With bar_slots s and bar_width w, the k-th bar series
// covers px(X) + (k-1)w - (s w)/2 .. that + w - 1.

#include <cstdint>

#include "chart/model/chart_records.h"
#include "chart/model/series_ranges.h"

namespace chart {

class Engine;
class FunctionTable;

// Series plot types, the `type` of series records 1..n-1.
namespace plot_type {
inline constexpr std::uint8_t kNone = 0;        // not plotted
inline constexpr std::uint8_t kLine = 1;        // line through the points, with markers
inline constexpr std::uint8_t kArea = 2;        // area, stacked on the earlier areas of its axis
inline constexpr std::uint8_t kBar = 3;         // bar, beside the other bar series
inline constexpr std::uint8_t kStackedBar = 4;  // segment stacked on the bars before it
inline constexpr std::uint8_t kMarkers = 5;     // markers only
inline constexpr std::uint8_t kHighLow = 6;     // vertical line to the next type-6 series
inline constexpr std::uint8_t kScaleOnly = 7;   // not drawn; takes part in the scaling
}  // namespace plot_type

// The modes of PLOT: the frame only; the series only over a frame already
// laid out (else frame and series); any other value frame and series.
inline constexpr std::int16_t kPlotSeriesOnly = 1;
inline constexpr std::int16_t kPlotFrameOnly = 2;

// What PLOT(mode) does: without the chart record (84, 39) and nothing else.
void plot_chart(Engine& engine, std::int16_t mode);

// Pass 1: the areas over the rows of `range`, on the layout of the last
// frame. Their point buffer is one host block for the call, sized for the
// largest polygon; when it is refused ((15, 2) reported) no area is drawn.
void draw_area_series(Engine& engine, const RowRange& range);

// Pass 2: every other plotted series over the rows of `range`, on the layout
// of the last frame; starts the bar counter at 0.
void draw_other_series(Engine& engine, const RowRange& range);

// PLOT, X_RANGE.
void register_plot_functions(FunctionTable& table);

}  // namespace chart
