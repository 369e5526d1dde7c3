#pragma once
// The chart frame: before any series is drawn, the layout of the chart (the
// effective range of every axis, the pixel extents of the plot area, the
// insets that keep data off the ends of an axis, the width of a bar and the
// rows the X tick labels need), and, unless only the layout is asked for, the
// frame itself: plot background and rectangle, the axes with their tick
// marks, grids and tick labels, and last the chart and axis titles.
//
// What a call leaves in the records (every call, also the layout-only one),
// for value mapping, the tick labels, the bars and the series drawing:
//
//   ChartRecord  frame_drawn      1, set at the start of every call
//                bar_slots        from series_ranges: bar positions at one X, 0 = no bars
//                bar_width        pixels of one bar; set only when bar_slots > 0,
//                                 else it keeps its value
//                y_axes_used      0 none, 1 the left Y axis only, 2 the second only, 3 both
//                stagger_rows     highest X tick label row, 0..10 (0 when X labels are off)
//                stagger_counter  0 when the X labels are on (then advanced by X_SCALE)
//   AxisRecord   min, max, step, tick_count, label_width, label_decimals: scaling
//                pixel_start/pixel_end  X axis: left and right column of the plot area;
//                                 both Y axes: its bottom and top row (axis 2 = axis 1)
//                inset            X axis and left Y axis: pixels kept free at their
//                                 ends (value mapping moves each end by half of it);
//                                 the second Y axis keeps the inset it had
//   SeriesRecord count, sum, max, min of every column: series_ranges
//
// The plot rectangle lies one pixel outside the plot area: columns
// left - 1 .. right + 1 and rows top - 1 .. bottom + 1, where left/right are
// the X axis pixel_start/pixel_end and bottom/top the left Y axis
// pixel_start/pixel_end.
//
// When drawing, the frame also leaves: ChartState fill_pattern 0 when a plot
// background was filled (else as it was), line_pattern 0 after a grid or
// base-value line, current_colour unchanged (the caller sets it to the frame
// colour, colours slot 1, before the call: the plot outline, axis lines,
// linear tick marks and base-value lines use it); series record 0's axis is
// the last Y axis drawn. The host's label procedures have run for every
// labelled tick.

#include <cstdint>

namespace chart {

class Engine;

// The modes of draw_chart_frame: 1 lays out only; any other value lays out
// and draws.
inline constexpr std::int16_t kFrameDraw = 0;
inline constexpr std::int16_t kFrameLayoutOnly = 1;

// Computes the layout (series ranges, the scaling of axes 0, 1 and 2 in this
// order, the plot area) and, unless mode is kFrameLayoutOnly, draws the
// frame. Returns 0 when done, or -1 when an axis could not be scaled ((19, 6)
// has been reported; nothing is drawn and the layout stops there) or when
// the chart has no chart, axis or series records (nothing done).
int draw_chart_frame(Engine& engine, std::int16_t mode);

}  // namespace chart
