// Axis lines, tick marks, grid lines, base-value lines and the label
// procedures, on axes set up by hand over the plot area 100..500 x 100..400.
#include <cmath>

#include "tests/chart/render/frame_fixture.h"

namespace chart::testing {
namespace {

constexpr std::int16_t kLeft = 100, kRight = 500, kTop = 100, kBottom = 400;

class AxisTicks : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    chart(3);
    for (int a = 0; a < 3; ++a) {
      axis(a).pixel_start = a == 0 ? kLeft : kBottom;
      axis(a).pixel_end = a == 0 ? kRight : kTop;
    }
    state().current_colour = 15;
  }
  void scale(int a, double min, double max, double step, double tick_count, std::uint8_t log = 0) {
    axis(a).min = min;
    axis(a).max = max;
    axis(a).step = step;
    axis(a).tick_count = tick_count;
    axis(a).log_scale = log;
  }
  // The axis as the frame draws it over the plot rectangle.
  void draw(int a) {
    draw_axis_ticks(engine, kLeft - 1, kRight - kLeft + 2, kBottom + 1, kBottom - kTop + 2, a,
                    a != 0);
  }
  // Rows of the left Y axis's tick marks, and of its grid lines.
  std::vector<int> left_tick_rows() const { return lit_rows(kLeft - 3, kTop, kBottom); }
  std::vector<int> grid_rows() const { return lit_rows(300, kTop, kBottom); }
};

TEST_F(AxisTicks, LinearTicksGridAndEveryOtherLabel) {
  scale(1, 0, 0.4, 0.05, 8);
  axis(1).grid_style = 1;
  axis(1).label_every = 2;
  draw(1);
  const std::vector<int> ticks{100, 137, 175, 212, 250, 287, 325, 362, 400};
  EXPECT_EQ(left_tick_rows(), ticks);
  EXPECT_EQ(grid_rows(), std::vector<int>(ticks.begin() + 1, ticks.end() - 1));
  // The axis line on column left - 1, the tick marks out to left - 4.
  EXPECT_EQ(lit_rows(kLeft - 1, kTop - 1, kBottom + 1).size(), 303u);
  EXPECT_EQ(lit_columns(250, kLeft - 6, kLeft + 1), (std::vector<int>{96, 97, 98, 99, 100, 101}));
  EXPECT_EQ(labels.values("DRAWYSCALE").size(), 5u);
  for (const LabelCall& call : labels.calls) EXPECT_EQ(call.side, 1);
  // The labelled values are the running sum of the step.
  const double step = 0.05;
  EXPECT_EQ(labels.values("DRAWYSCALE")[3], step + step + step + step + step + step);
  EXPECT_EQ(series(0).axis, 1);
}

TEST_F(AxisTicks, TickValuesAreARunningSum) {
  scale(1, 0, 0.8, 0.1, 8);
  draw(1);
  const std::vector<double> values = labels.values("DRAWYSCALE");
  ASSERT_EQ(values.size(), 9u);
  double sum = 0.0;
  for (int i = 0; i < 8; ++i) sum += 0.1;
  EXPECT_EQ(values[8], sum);
  EXPECT_NE(values[8], 8 * 0.1);
  EXPECT_EQ(record().tick_value, values.back());
}

struct LabelRule {
  const char* what;
  std::int16_t label_every;
  std::uint8_t labels_off;
  std::uint8_t axis_line;
  std::vector<double> labelled;
  std::size_t tick_marks;
};

TEST_F(AxisTicks, LabelEveryLabelsOffAndNoAxisLine) {
  const LabelRule rules[] = {
      {"every third tick: the top one unlabelled", 3, 0, 1, {0, 3, 6}, 9},
      {"labels off: ticks as usual, no procedure", 1, 1, 1, {}, 9},
      {"no axis line: no line and no marks, labels as usual",
       1,
       0,
       0,
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       0},
  };
  for (const LabelRule& rule : rules) {
    SCOPED_TRACE(rule.what);
    clear();
    labels.calls.clear();
    scale(1, 0, 8, 1, 8);
    axis(1).grid_style = 1;
    axis(1).label_every = rule.label_every;
    axis(1).labels_off = rule.labels_off;
    axis(1).axis_line = rule.axis_line;
    draw(1);
    EXPECT_EQ(labels.values("DRAWYSCALE"), rule.labelled);
    EXPECT_EQ(left_tick_rows().size(), rule.tick_marks);
    EXPECT_EQ(lit_rows(kLeft - 1, 150, 160).empty(), rule.axis_line == 0);
    EXPECT_EQ(grid_rows().size(), 7u);
  }
}

TEST_F(AxisTicks, LogarithmicDecadesWithTopTick) {
  scale(1, 1, 1000, 3, 1, 1);
  axis(1).grid_style = 1;
  record().colours[0] = 14;
  draw(1);
  const std::vector<int> ticks = left_tick_rows();
  EXPECT_EQ(ticks.size(), 28u);
  EXPECT_EQ(ticks.front(), kTop);
  EXPECT_EQ(ticks.back(), kBottom);
  EXPECT_EQ(grid_rows().size(), 26u);
  EXPECT_EQ(labels.values("DRAWYSCALE"),
            (std::vector<double>{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}));
  // Decade ticks in the frame colour slot, the top tick in the current colour.
  EXPECT_EQ(at(kLeft - 3, ticks[ticks.size() - 2]), vga_colour(14));
  EXPECT_EQ(at(kLeft - 3, kTop), vga_colour(15));
}

TEST_F(AxisTicks, LogarithmicFromAHundredth) {
  scale(1, 0.01, 1000, 5, 0.01, 1);
  draw(1);
  const double expected[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1,   2,
                             5,    10,   20,   50,  100, 200, 500, 1000};
  const std::vector<double> values = labels.values("DRAWYSCALE");
  ASSERT_EQ(values.size(), std::size(expected));
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_NEAR(values[i], expected[i], expected[i] * 1e-12) << i;
}

TEST_F(AxisTicks, LogarithmicWithoutAxisLineHasNoTopTick) {
  scale(1, 1, 1000, 3, 1, 1);
  axis(1).axis_line = 0;
  draw(1);
  EXPECT_EQ(labels.values("DRAWYSCALE").back(), 500);
  EXPECT_TRUE(left_tick_rows().empty());
}

TEST_F(AxisTicks, TextXAxisGetsAGridLineAtEveryCategory) {
  series(0).type = kXText;
  scale(0, 0, 11, 1, 11);
  axis(0).inset = 33;
  axis(0).grid_style = 1;
  draw(0);
  EXPECT_EQ(lit_columns(250, kLeft, kRight).size(), 12u);
  EXPECT_EQ(labels.values("DRAWXSCALE").size(), 12u);
}

TEST_F(AxisTicks, XAxisLineMarksAndGridRows) {
  scale(0, 0, 4, 1, 4);
  axis(0).grid_style = 1;
  draw(0);
  // The line on row bottom + 1 from left - 1 to right + 1, marks down to
  // bottom + 4, grid lines from row bottom up to row top at the inner ticks.
  EXPECT_EQ(lit_columns(kBottom + 1, kLeft - 2, kRight + 2).size(), 403u);
  EXPECT_EQ(lit_columns(kBottom + 4, kLeft - 2, kRight + 2),
            (std::vector<int>{100, 200, 300, 400, 500}));
  EXPECT_TRUE(lit_columns(kBottom + 5, kLeft - 2, kRight + 2).empty());
  EXPECT_EQ(lit_columns(250, kLeft, kRight), (std::vector<int>{200, 300, 400}));
  EXPECT_EQ(lit_rows(200, kTop - 1, kBottom).front(), kTop);
  EXPECT_EQ(labels.values("DRAWXSCALE"), (std::vector<double>{0, 1, 2, 3, 4}));
}

TEST_F(AxisTicks, SecondYAxisOnTheRightEdge) {
  scale(2, 0, 4, 1, 4);
  axis(2).grid_style = 1;
  draw(2);
  // Axis line on column right + 1, marks out to right + 4; grid lines from
  // column right + 2 to column left - 2.
  EXPECT_EQ(lit_rows(kRight + 1, kTop - 1, kBottom + 1).size(), 303u);
  EXPECT_EQ(lit_columns(kBottom, kRight - 1, kRight + 6), (std::vector<int>{501, 502, 503, 504}));
  const std::vector<int> grid = lit_columns(325, kLeft - 5, kRight + 6);
  EXPECT_EQ(grid.front(), kLeft - 2);
  EXPECT_EQ(grid.back(), kRight + 4);
  EXPECT_TRUE(lit_rows(kLeft - 3, kTop, kBottom).empty());
  for (const LabelCall& call : labels.calls) EXPECT_EQ(call.side, 2);
}

TEST_F(AxisTicks, BaseValueLineWhereZeroIsInside) {
  series(0).line_pattern = 0;
  scale(1, -4, 8, 1, 12);
  axis(1).axis_line = 0;
  draw(1);
  // Zero lies at row 400 - 300 * 4 / 12 = 300; the line spans the rectangle.
  EXPECT_EQ(lit_rows(250, kTop, kBottom), (std::vector<int>{300}));
  EXPECT_EQ(lit_columns(300, kLeft - 2, kRight + 2).size(), 403u);
  EXPECT_EQ(state().line_pattern, 0);

  clear();
  scale(1, 0, 8, 1, 8);
  draw(1);
  EXPECT_TRUE(lit_rows(250, kTop, kBottom).empty()) << "0 is the minimum: no line";
}

TEST_F(AxisTicks, GridInItsPatternAndColour) {
  scale(1, 0, 2, 1, 2);
  axis(1).axis_line = 0;
  axis(1).grid_style = 1;
  axis(1).grid_pattern = 1;  // 8888h
  record().colours[1] = 12;
  state().line_pattern = 0;
  draw(1);
  EXPECT_EQ(DrawTest::row(250, kLeft, kLeft + 7), "#...#...");
  EXPECT_EQ(at(kLeft, 250), vga_colour(12));
  EXPECT_EQ(state().line_pattern, 0);
}

// A label step below 1 in the record labels every tick rather than dividing
// by zero; a tick count beyond the 16-bit counter stops at its end.
TEST_F(AxisTicks, DegenerateLabelStepAndTickCount) {
  scale(1, 0, 4, 1, 4);
  axis(1).label_every = 0;
  draw(1);
  EXPECT_EQ(labels.values("DRAWYSCALE").size(), 5u);

  labels.calls.clear();
  scale(1, 0, 1, 1e-9, 1e9);
  axis(1).axis_line = 0;
  draw(1);
  EXPECT_EQ(labels.values("DRAWYSCALE").size(), 32768u);
}

// The procedure may draw, change the records or start another chart: the
// ticks of the axis being drawn stay those it had when its first tick came.
TEST_F(AxisTicks, ProceduresCannotChangeTheTicksInFlight) {
  scale(1, 0, 4, 1, 4);
  labels.action = [&](const LabelCall&) {
    axis(1).tick_count = 100;
    axis(1).step = 0;
    call("INITDATA", {num(12)});
  };
  draw(1);
  EXPECT_EQ(labels.values("DRAWYSCALE"), (std::vector<double>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace chart::testing
