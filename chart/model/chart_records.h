#pragma once
// The records that describe a chart: one ChartRecord, three AxisRecords (X,
// left Y, second Y) and one SeriesRecord per data column (column 0 describes
// the X values). Each kind lives zero-filled in a host block of its own,
// reached through the far pointers of ModelState.
//
// Field widths are those of the records: 16-bit words are std::int16_t unless
// marked unsigned, bytes std::uint8_t (std::int8_t where signed); a byte field
// set from an integer keeps its low 8 bits. Texts are zero-terminated.

#include <array>
#include <cstdint>
#include <type_traits>

namespace chart {

class Engine;

// The three axes, as the axis records are indexed.
inline constexpr int kXAxis = 0;
inline constexpr int kLeftYAxis = 1;
inline constexpr int kSecondYAxis = 2;
inline constexpr int kAxisCount = 3;

// The colour slots of GRF_COLORS.
inline constexpr int kColourSlots = 7;

// X kinds, held in the type field of series record 0.
inline constexpr std::uint8_t kXNumber = 0;
inline constexpr std::uint8_t kXDate = 1;
inline constexpr std::uint8_t kXText = 2;

struct ChartRecord {
  std::array<char, 80> title;    // chart title
  std::uint8_t title_font;       // font slot of the title
  std::uint8_t label_font;       // font slot of the axis titles
  std::uint8_t scale_font;       // font slot of the tick labels and legend texts
  std::uint8_t stagger_labels;   // 1: X tick labels staggered over several rows
  std::int16_t stagger_rows;     // extra rows for staggered X labels (chart frame)
  std::int16_t stagger_counter;  // row of the next X tick label (X_SCALE)
  std::int16_t columns;          // columns n, X column included
  std::uint16_t capacity;        // rows that fit the data store as it is now
  std::int16_t rows;             // rows stored
  std::int16_t first_limit;      // BUFF_LIMIT first row minus 1; 0: from the first row
  std::int16_t last_limit;       // BUFF_LIMIT last row; 0: to the last row
  // 1 frame, axes and legend frame; 2 grid; 3 tick labels; 4 axis titles;
  // 5 chart title; 6 legend background (-1 none); 7 plot-area background (0 none).
  std::array<std::int16_t, kColourSlots> colours;
  std::int16_t bar_slots;        // bar positions side by side at one X value
  std::int16_t bar_width;        // width of one bar in pixels
  std::int16_t fixed_bar_width;  // bar width given by the script, 0 automatic
  std::int16_t bar_counter;      // slot of the bar series being drawn
  std::int16_t frame_drawn;      // 1 once the frame was drawn or laid out
  std::int16_t base_given;       // 1: base_value applies
  double base_value;             // bar base value, also a reference line
  // The chart area in percent of the screen width and height.
  double area_left, area_top, area_right, area_bottom;
  std::int16_t text_count;    // stored text X values
  std::int16_t text_cursor;   // row of the next text that QNEXT returns
  std::int16_t missing_mode;  // 0 off, 1 equal, 2 below, 3 above, 4 value or X equal
  std::int16_t break_lines;   // 1: line series broken at rows not plotted
  std::int16_t x_range_on;    // 1: only rows with X in the range are plotted
  double missing_marker;
  double x_range_low, x_range_high;
  std::int16_t plot_outline;   // 1: outline the plot area
  double bar_fraction;         // share of the space per X value the bars fill
  std::int16_t adjacent_bars;  // 1: bars reach to the next row's X
  std::int16_t y_axes_used;    // Y axes carrying data: 1 left, 2 second, 3 both
  std::int16_t x_inset_on;     // above 0: inset at the X axis ends without bars
  std::int16_t y_inset_on;     // above 0: inset at the left Y axis ends
  double tick_value;           // the tick being labelled (RET_VALUE)
  double chart_value_15;       // stored and returned only
  std::int16_t chart_value_10, chart_value_11, chart_value_12;  // stored and returned only
  std::int16_t chart_value_16;                                  // stored and returned only
};

struct AxisRecord {
  std::array<char, 80> title;  // axis title
  std::uint8_t log_scale;      // 0 linear, else logarithmic
  std::uint8_t labels_off;     // 0: the host labels each tick; else no tick labels
  std::uint8_t axis_line;      // 1: axis line and tick marks drawn
  std::uint8_t reversed;       // non-zero: the maximum at the start of the axis
  std::uint8_t grid_style;     // 0 no grid, else grid lines
  std::uint8_t grid_pattern;   // line pattern of the grid lines
  std::uint8_t user_scale;     // 1: use the user minimum, maximum and step
  std::uint8_t user_min_set, user_max_set, user_step_set;  // 1 once given
  double min, max, step;                                   // effective scale from the last scaling
  double label_width;                                      // tick label width in characters
  double label_decimals;                                   // tick label decimals
  double tick_count;                     // tick intervals, or the lowest decade (log)
  std::int16_t label_every;              // label every n-th tick, at least 1
  double user_min, user_max, user_step;  // user scale (a date on X as its day number)
  double width_override;                 // replaces label_width when above 0
  double decimals_override;              // replaces label_decimals
  std::int16_t inset;                    // pixels kept free at the ends of the axis
  std::int16_t text_label_width;         // text X axis: widest half-sum of two adjacent labels
  double pixel_start, pixel_end;         // device pixels where the axis begins and ends
  double log_base;                       // base of a logarithmic axis, 0: natural logarithm
};

struct SeriesRecord {
  std::int16_t colour;          // colour of the series
  std::int16_t line_pattern;    // 0..10
  std::uint8_t type;            // plot type 0..7; for column 0 the X kind
  std::int8_t style;            // marker style and fill pattern 0..10
  std::uint8_t axis;            // Y axis: 1 left, 2 second
  std::int16_t count;           // kept values over the plotted rows
  std::array<char, 21> legend;  // at most 20 characters
  double sum, max, min;         // of the kept values (max over stacked values)
};

static_assert(std::is_trivially_copyable_v<ChartRecord> && std::is_standard_layout_v<ChartRecord>);
static_assert(std::is_trivially_copyable_v<AxisRecord> && std::is_standard_layout_v<AxisRecord>);
static_assert(std::is_trivially_copyable_v<SeriesRecord> &&
              std::is_standard_layout_v<SeriesRecord>);

// The records as they are now; null when not created (or, for an axis or a
// series, when the index lies outside the records that exist). A series
// index counts against the allocated table, not against `columns`.
ChartRecord* chart_record(Engine& engine);
AxisRecord* axis_record(Engine& engine, int axis);
SeriesRecord* series_record(Engine& engine, int column);

// The Y axis a series is drawn against: its axis field when that is 1 or 2,
// else the left Y axis.
int series_axis(const SeriesRecord& series);

// Byte fields keep the low 8 bits of the integer stored into them.
constexpr std::uint8_t low_byte(std::int32_t value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}
constexpr std::int8_t low_byte_signed(std::int32_t value) {
  return static_cast<std::int8_t>(low_byte(value));
}

}  // namespace chart
