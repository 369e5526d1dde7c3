// PLOT's two drawing passes on a layout set by hand: X axis over columns
// 100..600 for 0..10 (50 pixels a unit), Y axes from row 400 up to row 100
// for 0..10 (30 pixels a unit), so px(x) = 100 + 50 x and py(v) = 400 - 30 v.
#include "tests/chart/render/series_fixture.h"

namespace chart {
namespace {

using testing::lit;
using testing::num;
using testing::str;

class PlotPasses : public testing::SeriesTest {
 protected:
  // A chart of `columns` columns with rows of X and values, laid out as above.
  void chart_of(int columns, const std::vector<std::vector<double>>& rows) {
    call("INITDATA", {num(columns)});
    for (const std::vector<double>& row : rows) {
      std::vector<host::Argument> args;
      for (double v : row) args.emplace_back(num(v));
      call("STORE_DATA", args);
    }
    lay_out(100, 600, 0, 10, 10, 400, 100, 0, 10, 10);
  }
  void series_kind(int i, int type, int style, int colour) {
    call("SET_TYPE", {num(i), num(type)});
    call("SET_STYLE", {num(i), num(style)});
    call("SET_COLOR", {num(i), num(colour)});
  }
  void bars(std::int16_t slots, std::int16_t width) {
    chart().bar_slots = slots;
    chart().bar_width = width;
  }
  void pass1() { draw_area_series(engine, plot_row_range(engine)); }
  void pass2() { draw_other_series(engine, plot_row_range(engine)); }
  bool shows(int x, int y, std::uint8_t c) const {
    return screen().at(x, y) == testing::vga_colour(c);
  }
};

TEST_F(PlotPasses, BarsSideBySide) {
  chart_of(3, {{4, 5, 2}});
  series_kind(1, 3, 1, 14);
  bars(1, 9);
  pass2();
  // One slot of 9: px(X) - 4 .. px(X) + 4, from the base row up to py(5).
  EXPECT_EQ(colour_box(14), "296,250-304,400");
  EXPECT_EQ(lit_count(), 9 * 151) << "style 1: solid";

  clear();
  series_kind(2, 3, 1, 12);
  bars(2, 10);
  pass2();
  // Two slots of 10: px(X) - 10 .. px(X) - 1 and px(X) .. px(X) + 9.
  EXPECT_EQ(colour_box(14), "290,250-299,400");
  EXPECT_EQ(colour_box(12), "300,340-309,400");
  EXPECT_EQ(chart().bar_counter, 2);
  EXPECT_EQ(state().current_colour, 12);
  EXPECT_EQ(state().fill_pattern, 1) << "the pass leaves PLOT to reset it";
}

TEST_F(PlotPasses, BarBasesAndValuesOutsideTheAxis) {
  // Y from -4 to 8 over rows 400..100 (25 rows a unit): 0.0 at row 300.
  chart_of(2, {{1, 2}, {2, -2}, {3, 0.0}, {4, 11}, {5, -7}, {-1, 3}});
  for (int a : {1, 2}) {
    axis(a).min = -4;
    axis(a).max = 8;
  }
  series_kind(1, 3, 1, 14);
  bars(1, 5);
  pass2();
  EXPECT_EQ(colour_box(14), "148,100-352,400");
  EXPECT_TRUE(column_is(150, 250, 300, 14)) << "2: from 0.0 up to py(2)";
  EXPECT_FALSE(shows(150, 249, 14));
  EXPECT_TRUE(column_is(200, 300, 350, 14)) << "-2: from 0.0 down";
  EXPECT_EQ(column(250, 90, 410), std::string(321, '.')) << "0.0: no bar";
  EXPECT_TRUE(column_is(300, 100, 300, 14)) << "above the maximum: cut at it";
  EXPECT_TRUE(column_is(350, 300, 400, 14)) << "below the minimum: down to it";
  EXPECT_EQ(count_of(14, 0, 0, 99, 479), 0) << "X = -1 outside the X axis: no bar at column 50";

  // Without a base in the range the bars grow from the axis minimum.
  clear();
  call("SET_BASE", {num(-4)});
  pass2();
  EXPECT_TRUE(column_is(150, 250, 400, 14));
}

TEST_F(PlotPasses, StackedSegmentsSitOnTheBarBelow) {
  chart_of(3, {{2, 3, 2}, {4, 3, -5}, {6, 12, 1}, {8, 9, 2}});
  series_kind(1, 3, 1, 14);
  series_kind(2, 4, 1, 12);
  bars(1, 5);
  pass2();
  // Row 0: the bar 0..3 (rows 310..400), the segment 3..5 from row 309 up to 250.
  EXPECT_TRUE(column_is(200, 310, 400, 14));
  EXPECT_TRUE(column_is(200, 250, 309, 12));
  EXPECT_FALSE(shows(200, 249, 12));
  // Row 1: the stacked top (-2) lies below the minimum: no segment.
  EXPECT_TRUE(column_is(300, 310, 400, 14));
  EXPECT_FALSE(shows(300, 305, 12));
  // Row 2: the bar is cut at the maximum and the segment, wholly above it,
  // draws nothing (it would lie outside the plot rectangle).
  EXPECT_TRUE(column_is(400, 100, 400, 14));
  EXPECT_EQ(colour_box(12).substr(0, 3), "198");
  EXPECT_EQ(count_of(12, 398, 0, 402, 99), 0);
  // Row 3: the segment is cut at the maximum.
  EXPECT_TRUE(column_is(500, 130, 400, 14));
  EXPECT_TRUE(column_is(500, 100, 129, 12));
  EXPECT_EQ(chart().bar_counter, 1) << "a segment after a bar takes its slot";
}

TEST_F(PlotPasses, AdjacentBarsReachTheNextRow) {
  chart_of(2, {{2, 3}, {4, 3}, {7, 3}});
  series_kind(1, 3, 1, 14);
  call("SET_ADJBAR", {num(1)});
  bars(1, 10);
  pass2();
  // Left edges px(X) - 5; right edges the next row's, the last one bar_width on.
  EXPECT_TRUE(row_is(350, 195, 295, 14));
  EXPECT_TRUE(row_is(350, 295, 445, 14));
  EXPECT_TRUE(row_is(350, 445, 454, 14));
  EXPECT_FALSE(shows(455, 350, 14));
}

TEST_F(PlotPasses, LinesBridgeOrBreakAtSkippedRows) {
  chart_of(2, {{0, 1}, {2, 999}, {4, 1}, {6, 3}});
  series_kind(1, 1, 1, 14);
  call("SET_MISS", {num(1)});
  call("SET_MISVAL", {num(999)});
  pass2();
  // Bridged: one line from (100, 370) to (300, 370); no marker at X = 2.
  EXPECT_TRUE(row_is(370, 100, 300, 14));
  EXPECT_FALSE(shows(200, 368, 14)) << "no marker at the skipped row";
  EXPECT_TRUE(column_is(100, 367, 373, 14)) << "a plus at the first point";

  clear();
  call("SET_BREAK", {num(1)});
  pass2();
  EXPECT_FALSE(shows(200, 370, 14)) << "broken at the gap";
  EXPECT_TRUE(shows(320, 358, 14)) << "and drawn on after it";

  // Markers only: never a line.
  clear();
  series_kind(1, 5, 4, 14);
  pass2();
  EXPECT_FALSE(shows(200, 370, 14));
  EXPECT_FALSE(shows(320, 358, 14));
  EXPECT_TRUE(row_is(367, 97, 103, 14)) << "a square";
}

TEST_F(PlotPasses, ALineToAPointOutsideTheAxesIsCutAtTheBorder) {
  chart_of(2, {{0, 5}, {4, 15}});
  series_kind(1, 1, 4, 14);
  call("SET_LN_PAT", {num(1), num(4)});
  pass2();
  // From (100, 250) towards (300, -50): cut at the top row 100, x = 200.
  EXPECT_TRUE(shows(200, 100, 14) || shows(199, 100, 14) || shows(201, 100, 14));
  EXPECT_EQ(count_of(14, 0, 0, 639, 99), 0);
  EXPECT_EQ(colour_box(14), "97,100-200,253") << "a marker at the first point only";
  EXPECT_EQ(state().line_pattern, 0) << "the series pattern is only set around its lines";
  EXPECT_FALSE(row_is(175, 149, 151, 14)) << "drawn in pattern 4";
}

// On a logarithmic axis a value that is not positive has no pixel: its
// point is passed over like a row not plotted, not drawn towards the top.
TEST_F(PlotPasses, AValueWithoutAPlaceOnALogarithmicAxisIsPassedOver) {
  chart_of(4, {{0, 10, 5, 50}, {2, -3, -1, 20}, {4, 100, 50, 500}});
  series_kind(1, 1, 1, 14);
  series_kind(2, 6, 0, 12);
  series_kind(3, 6, 0, 11);
  for (int a : {1, 2}) {
    axis(a).log_scale = 1;
    axis(a).min = 1;
    axis(a).max = 1000;
  }
  pass2();
  // py(10) = 300, py(100) = 200: the line bridges X = 2.
  EXPECT_GT(count_of(14, 199, 248, 201, 252), 0);
  EXPECT_EQ(count_of(14, 0, 0, 639, 195), 0);
  EXPECT_EQ(count_of(12, 190, 0, 210, 479), 0) << "no high-low line at X = 2";
  EXPECT_TRUE(column_is(100, 232, 328, 12)) << "from py(5) to py(50)";
}

TEST_F(PlotPasses, HighLowLinesJoinNeighbouringSeries) {
  chart_of(4, {{2, 1, 4, 6}, {4, 2, 5, 999}, {6, 3, 12, 1}});
  series_kind(1, 5, 0, 13);
  series_kind(2, 6, 0, 14);
  series_kind(3, 6, 0, 12);
  call("SET_MISS", {num(1)});
  call("SET_MISVAL", {num(999)});
  pass2();
  // Series 2 to series 3 at each row, in series 2's colour; series 3 as the
  // last series draws nothing of its own.
  EXPECT_TRUE(column_is(200, 220, 280, 14));
  EXPECT_EQ(colour_box(12), "");
  // A missing value at either end draws no line.
  EXPECT_EQ(column(300, 90, 410).find('#'), std::string::npos);
  // A value above the axis is cut at the plot rectangle.
  EXPECT_TRUE(column_is(400, 100, 370, 14));
  EXPECT_FALSE(shows(400, 99, 14));
}

TEST_F(PlotPasses, AnAreaClosesDownToItsBase) {
  chart_of(2, {{0, 2}, {5, 4}, {10, 4}});
  series_kind(1, 2, 1, 14);
  pass1();
  EXPECT_EQ(colour_box(14), "100,280-600,400");
  EXPECT_TRUE(shows(350, 350, 14));
  EXPECT_TRUE(shows(120, 345, 14));
  EXPECT_FALSE(shows(120, 330, 14));
  EXPECT_EQ(state().fill_pattern, 1);
  EXPECT_EQ(series(0).axis, 1);

  // An axis minimum above 0.0 is the base.
  clear();
  for (int a : {1, 2}) axis(a).min = 1;
  pass1();
  EXPECT_TRUE(colour_box(14).ends_with("-600,400")) << colour_box(14);
  EXPECT_FALSE(shows(350, 401, 14));

  // Below 0.0 only: the base is the axis maximum, inside the plot rectangle.
  clear();
  chart_of(2, {{0, -2}, {5, -4}, {10, -4}});
  series_kind(1, 2, 1, 14);
  for (int a : {1, 2}) {
    axis(a).min = -10;
    axis(a).max = -1;
  }
  pass1();
  // py(v) = 400 - 300 (v + 10) / 9: py(-1) = 100, py(-2) = 133, py(-4) = 200.
  EXPECT_EQ(colour_box(14), "100,100-600,200");
}

TEST_F(PlotPasses, SecondAreaFillsBetweenItsStackAndTheFirst) {
  chart_of(3, {{0, 2, 3}, {10, 2, 3}});
  series_kind(1, 2, 1, 14);
  series_kind(2, 2, 1, 12);
  const std::size_t blocks = live_blocks();
  pass1();
  // First: 0..2 (rows 340..400); second: 2..5 (rows 250..340).
  EXPECT_TRUE(column_is(350, 341, 399, 14));
  EXPECT_TRUE(column_is(350, 251, 339, 12));
  EXPECT_FALSE(shows(350, 249, 12));
  EXPECT_EQ(live_blocks(), blocks) << "the point buffer is given back";
}

TEST_F(PlotPasses, AnAreaWithoutAVisibleSegmentStillBecomesThePreviousArea) {
  chart_of(4, {{0, 2, 20, 3}, {10, 2, 20, 3}});
  series_kind(1, 2, 1, 14);
  series_kind(2, 2, 1, 13);  // stacked on 1: 22, wholly above the axis
  series_kind(3, 2, 1, 12);  // stack 25: also above; its lower boundary is 2's
  pass1();
  EXPECT_EQ(colour_box(13), "");
  EXPECT_EQ(colour_box(12), "");
  EXPECT_TRUE(column_is(350, 341, 399, 14));
}

TEST_F(PlotPasses, ARefusedPointBufferDrawsNoArea) {
  chart_of(3, {{0, 2, 3}, {10, 2, 3}});
  series_kind(1, 2, 1, 14);
  series_kind(2, 3, 1, 12);
  bars(1, 9);
  const std::size_t blocks = live_blocks();
  rig.runtime.memory().set_capacity(rig.runtime.memory().live_bytes());
  pass1();
  EXPECT_EQ(take_error(), (std::pair{15, 2}));
  EXPECT_EQ(colour_box(14), "");
  pass2();
  EXPECT_EQ(colour_box(12), "96,310-604,400") << "bars at X = 0 and 10";
  rig.runtime.memory().set_capacity(std::nullopt);
  EXPECT_EQ(live_blocks(), blocks);
}

}  // namespace
}  // namespace chart
