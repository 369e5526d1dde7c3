/*
 * Checks which cells a pass over the chart skips, how a value lies against its axis ranges, and
 * how a line segment is cut to the plot rectangle. The fixture tests store rows and adjust
 * settings or record fields, then query a newly built ChartPass. The segment tests mostly call
 * clip_segment with a rectangle of their own; the last one takes the rectangle from the axes to
 * tie the two together.
 */
#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

// Whether a cell is plotted and where it lies against the axis ranges, as a
// pass over the chart taken now answers.
class ValueFilters : public testing::ModelTest {
 protected:
  void SetUp() override {
    open_buffers(8000);
    call("INITDATA", {num(2)});
  }
  int skip_cell(int row, int column) { return ChartPass(engine).skips(row, column) ? 1 : 0; }
  // Answers 0 for inside, 1 for above the Y maximum, 2 for below the Y minimum and 3 for an X
  // outside its range. The addend is added to the cell before the Y tests.
  int clip_value(int row, int column, double addend) {
    return ChartPass(engine).clip(row, column, addend);
  }
};

TEST_F(ValueFilters, SkipCellByMissingModeLogScaleAndXRange) {
  struct Case {
    int mode;
    double marker;
    double x, y;
    int skip_y, skip_x;
  };
  // Mode 0 skips nothing, 1 skips a cell equal to the marker, 2 one below it and 3 one above it.
  // Mode 4 works like 1 but also skips Y when the row's X is the marker: with marker 5, the row
  // (5, 1) loses both cells and (1, 5) only Y.
  const Case cases[] = {
      {0, 5, 5, 5, 0, 0}, {1, 5, 1, 5, 1, 0},  {1, 5, 5, 1, 0, 1},  {4, 5, 5, 1, 1, 1},
      {4, 5, 1, 5, 1, 0}, {2, 0, 1, -1, 1, 0}, {2, 0, -1, 1, 0, 1}, {3, 2, 1, 3, 1, 0},
      {3, 2, 3, 1, 0, 1}, {2, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Starts the data over, so that the row stored below is row 0 again.
    call("INITDATA", {num(2)});
    call("SET_MISS", {num(c.mode)});
    call("SET_MISVAL", {num(c.marker)});
    call("STORE_DATA", {num(c.x), num(c.y)});
    EXPECT_EQ(skip_cell(0, 1), c.skip_y) << "mode " << c.mode << " y " << c.y;
    EXPECT_EQ(skip_cell(0, 0), c.skip_x) << "mode " << c.mode << " x " << c.x;
  }
}

TEST_F(ValueFilters, OnlyZeroIsSkippedOnALogAxisWithLogScaleOne) {
  call("STORE_DATA", {num(1), num(0)});
  call("STORE_DATA", {num(2), num(-3)});
  EXPECT_EQ(skip_cell(0, 1), 0);
  call("SET_YLOG", {num(1)});
  EXPECT_EQ(skip_cell(0, 1), 1);
  EXPECT_EQ(skip_cell(1, 1), 0) << "negative values pass";
  call("SET_YLOG", {num(2)});
  EXPECT_EQ(skip_cell(0, 1), 0) << "only a log_scale of exactly 1";
}

TEST_F(ValueFilters, XRangeSkipsRowsOutside) {
  call("STORE_DATA", {num(1), num(10)});
  call("STORE_DATA", {num(5), num(10)});
  chart().x_range_on = 1;
  chart().x_range_low = 2;
  chart().x_range_high = 6;
  EXPECT_EQ(skip_cell(0, 1), 1);
  EXPECT_EQ(skip_cell(1, 1), 0);
}

TEST_F(ValueFilters, ClipValueAgainstTheAxisRanges) {
  call("STORE_DATA", {num(5), num(10)});
  call("STORE_DATA", {num(50), num(10)});
  axis(kXAxis).min = 0;
  axis(kXAxis).max = 10;
  axis(kLeftYAxis).min = 0;
  axis(kLeftYAxis).max = 20;
  EXPECT_EQ(clip_value(0, 1, 0.0), 0);
  EXPECT_EQ(clip_value(0, 1, 11.0), 1);
  EXPECT_EQ(clip_value(0, 1, -11.0), 2);
  EXPECT_EQ(clip_value(1, 1, 0.0), 3);
  // Row 1 fails both tests, with X at 50 and Y at 30.5; the answer is the Y one.
  EXPECT_EQ(clip_value(1, 1, 20.5), 1) << "the value tests come first";
}

TEST(ClipSegment, CutsToThePlotRectangle) {
  // Left, right, top, bottom, with rows growing downward.
  const PlotRect rect{100, 500, 50, 300};
  struct Case {
    Segment in;
    int result;
    Segment out;
  };
  // Cut coordinates drop their fraction: the second segment meets x = 500 at 100 + 50 * 300 / 400
  // = 137.5 and ends on row 137.
  const Case cases[] = {
      {{50, 200, 150, 100}, 1, {100, 150, 150, 100}},
      {{200, 100, 600, 150}, 1, {200, 100, 500, 137}},
      {{0, 0, 600, 350}, 1, {100, 58, 500, 291}},
      {{200, 301, 400, 400}, 0, {200, 301, 400, 400}},
      {{80, 60, 110, 30}, 1, {100, 40, 100, 40}},  // past the upper left corner
      {{200, 100, 300, 200}, 1, {200, 100, 300, 200}},
      {{50, 400, 50, 0}, 0, {50, 400, 50, 0}},  // both left
      {{600, 310, 700, 310}, 0, {600, 310, 700, 310}},
      {{150, 310, 150, 200}, 1, {150, 300, 150, 200}},  // vertical, across the bottom
  };
  for (const Case& c : cases) {
    Segment s = c.in;
    EXPECT_EQ(clip_segment(s, rect), c.result) << c.in.x1 << "," << c.in.y1;
    // After a result of 0 the segment's contents are not checked.
    if (c.result == 1) {
      EXPECT_EQ(s, c.out) << c.in.x1 << "," << c.in.y1;
    }
  }
}

// Far-apart points: differences of 16-bit coordinates need 17 bits.
TEST(ClipSegment, FarApartPointsDoNotOverflow) {
  const PlotRect rect{100, 500, 50, 300};
  Segment s{-30000, 175, 30000, 175};
  EXPECT_EQ(clip_segment(s, rect), 1);
  EXPECT_EQ(s, (Segment{100, 175, 500, 175}));
  // Enters through the left edge at (100, 100) and leaves through the bottom at (300, 300), well
  // before the right edge.
  Segment diagonal{-32000, -32000, 32000, 32000};
  EXPECT_EQ(clip_segment(diagonal, rect), 1);
  EXPECT_EQ(diagonal, (Segment{100, 100, 300, 300}));
}

TEST_F(ValueFilters, ClipSegmentUsesTheAxesPixelExtents) {
  axis(kXAxis).pixel_start = 100;
  axis(kXAxis).pixel_end = 500;
  // A Y axis starts at the bottom, so its start is the larger row. The rectangle must come out as
  // 100, 500, 50, 300, which gives the same cut as the first row of the table above.
  axis(kLeftYAxis).pixel_start = 300;
  axis(kLeftYAxis).pixel_end = 50;
  Segment s{50, 200, 150, 100};
  EXPECT_EQ(clip_segment(s, ChartPass(engine).plot_rect()), 1);
  EXPECT_EQ(s, (Segment{100, 150, 150, 100}));
}

}  // namespace
}  // namespace chart
