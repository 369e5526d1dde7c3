/*
 * Checks how an axis gets its bounds, step, tick count and label format. The first tests call
 * linear_ticks and log_ticks directly on a bare axis record. The AxisScaling tests go the whole
 * way: rows are stored, series_ranges gathers the statistics, and scale_axis combines them with
 * the user settings and writes the axis record. That record keeps its values between calls, so
 * several tests scale twice to see what is replaced and what stays.
 */
#include "chart/render/axis_scaling.h"

#include <cmath>

#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

// What scaling leaves in an axis record.
struct Scaled {
  // All fields are doubles, so one braced list can hold the expected values whatever types the
  // record uses. On a logarithmic axis two fields change meaning: step holds the number of decades
  // and tick_count the value of the decade where the ticks start.
  double min, max, step, tick_count, label_decimals, label_width;
};

// Bounds, step and ticks are compared with a tolerance because they come from floating-point
// division, while decimals and width must match exactly.
void expect_scaled(const AxisRecord& axis, const Scaled& expected, const std::string& what) {
  EXPECT_NEAR(axis.min, expected.min, 1e-9) << what;
  EXPECT_NEAR(axis.max, expected.max, 1e-9) << what;
  EXPECT_NEAR(axis.step, expected.step, 1e-9) << what;
  EXPECT_NEAR(axis.tick_count, expected.tick_count, 1e-9) << what;
  EXPECT_EQ(axis.label_decimals, expected.label_decimals) << what;
  EXPECT_EQ(axis.label_width, expected.label_width) << what;
}

// A step of 0 asks for an automatic step; any other value is a step set by the user.
struct TickCase {
  double min, max, step;
  Scaled scaled;
};

TEST(LinearTicks, AutomaticAndUserSteps) {
  // Automatic scaling moves the bounds outwards to multiples of the step: for 0 to 37 the step is
  // 5, the maximum becomes 40 and there are 40 / 5 = 8 ticks. The width covers the longest label
  // with sign, point and decimals, so -0.40 needs 5. With a user step the bounds stay, and 10 /
  // 0.25 gives 40 ticks.
  const TickCase cases[] = {
      {0, 0.37, 0, {0, 0.4, 0.05, 8, 2, 4}},
      {-3.2, 7.9, 0, {-4, 8, 1, 12, 0, 2}},
      {0, 150, 0, {0, 160, 20, 8, 0, 3}},
      {0, 37, 0, {0, 40, 5, 8, 0, 2}},
      {3, 3.5, 0, {3, 3.5, 0.1, 5, 2, 4}},  // u came down from 50: the decimals stay
      {-0.37, 0, 0, {-0.4, 0, 0.05, 8, 2, 5}},
      {5, 6, 0, {5, 6, 0.1, 10, 1, 3}},
      {0, 1, 0, {0, 1, 0.1, 10, 1, 3}},
      {-1500, -20, 0, {-1600, 0, 200, 8, 0, 5}},
      // User steps: bounds kept, ticks not rounded, decimals searched.
      {0, 10, 0.25, {0, 10, 0.25, 40, 2, 5}},
      {0, 10, 1.0 / 3.0, {0, 10, 1.0 / 3.0, 30, 4, 7}},
      {0, 10, 1500.5, {0, 10, 1500.5, 10 / 1500.5, 0, 2}},
      {-2, 7, 3, {-2, 7, 3, 3, 0, 2}},
  };
  for (const TickCase& c : cases) {
    AxisRecord axis{};
    EXPECT_EQ(linear_ticks(axis, c.min, c.max, c.step, false), 0);
    expect_scaled(axis, c.scaled, std::to_string(c.min) + ".." + std::to_string(c.max));
  }
}

TEST(LinearTicks, DeclinesUnlessTheMinimumLiesBelowTheMaximum) {
  // NaN compares false with everything, so it is declined only if the test asks whether min is
  // below max, not whether min is at or above max.
  for (const auto& [min, max] : {std::pair{5.0, 5.0}, {7.0, 2.0}, {std::nan(""), 1.0}}) {
    AxisRecord axis{};
    // Distinct values are put in first, so that a write to any of these fields before the decline
    // shows up below.
    axis.min = 1, axis.max = 2, axis.step = 3, axis.tick_count = 4;
    axis.label_decimals = 5, axis.label_width = 6;
    EXPECT_EQ(linear_ticks(axis, min, max, 0, false), -1);
    expect_scaled(axis, {1, 2, 3, 4, 5, 6}, "nothing changed, not even the decimals");
  }
}

TEST(LinearTicks, DateLabelsAreFiveWide) {
  AxisRecord axis{};
  linear_ticks(axis, 32000, 32001, 0, true);
  // With one decimal a label such as 32000.0 would need 7 places; date labels take a fixed 5
  // instead.
  expect_scaled(axis, {32000, 32001, 0.1, 10, 1, 5}, "one day apart");
  linear_ticks(axis, -3.2, 7.9, 0, true);
  EXPECT_EQ(axis.label_width, 6) << "a negative bound adds the sign";
}

TEST(LinearTicks, RangesBeyondTheDoublesEndWithoutHanging) {
  // A range whose quotient overflows, a negative user step, a denormal range:
  // no endless band or decimals search.
  AxisRecord axis{};
  // The difference of these bounds, 2e308, is above the largest double and becomes infinite. The
  // call must still return.
  EXPECT_EQ(linear_ticks(axis, -1e308, 1e308, 0, false), 0);
  EXPECT_EQ(linear_ticks(axis, 0, 10, -1.0 / 3.0, false), 0);
  EXPECT_EQ(axis.label_decimals, 4) << "the decimals of the step's magnitude";
  EXPECT_EQ(linear_ticks(axis, 0, 1e-320, 0, false), 0);
  EXPECT_EQ(linear_ticks(axis, 0, 10, std::nan(""), false), 0);
}

TEST(LogTicks, WholeDecades) {
  // Bounds widen to whole powers of ten: 0.05 to 300 becomes 0.01 to 1000, which is 5 decades. A
  // user step counts decades from the bound that is given: 1000 with step 3 starts at 1000 / 10^3
  // = 1, and 20 with step 2 runs from 10 to 1000. With 2 and 3000 both given the step of 2 is
  // replaced by 4, the decades from 1 to 10000. The width is one more than the digits of the top
  // decade, so 1000 gives 5.
  const TickCase cases[] = {
      {0.05, 300, 0, {0.01, 1000, 5, 0.01, 2, 5}},
      {1, 1000, 0, {1, 1000, 3, 1, 0, 5}},
      {2, 3, 0, {1, 10, 1, 1, 0, 3}},
      {10, 10, 0, {10, 10, 1, 10, 0, 3}},  // no decade spanned: one step
      // User steps: the number of decades from a bound of exactly 0 ...
      {0, 1000, 3, {1, 1000, 3, 1, 0, 5}},
      {20, 0, 2, {10, 1000, 2, 10, 0, 5}},
      // ... and with both bounds given, the given bounds with ticks from the
      // decade below the lower one.
      {2, 3000, 2, {2, 3000, 4, 1, 0, 6}},
  };
  for (const TickCase& c : cases) {
    AxisRecord axis{};
    EXPECT_EQ(log_ticks(axis, c.min, c.max, c.step), 0);
    expect_scaled(axis, c.scaled, std::to_string(c.min) + ".." + std::to_string(c.max));
  }
}

TEST(LogTicks, RefusesBoundsWithoutADecade) {
  struct Bounds {
    double min, max, step;
  };
  // Without a user step any bound at or below 0; with one, a negative bound,
  // both bounds 0, or a negative step with a bound not positive: no decade
  // could be taken, so these are refused as well.
  const Bounds cases[] = {{0, 1000, 0}, {-1, 10, 0}, {5, 0, 0},   {-1, 10, 2},
                          {0, 0, 2},    {5, -3, 2},  {0, 10, -1}, {-4, -2, 3}};
  for (const Bounds& c : cases) {
    AxisRecord axis{};
    axis.min = 1, axis.max = 2, axis.step = 3, axis.tick_count = 4;
    axis.label_decimals = 5, axis.label_width = 6;
    EXPECT_EQ(log_ticks(axis, c.min, c.max, c.step), -1) << c.min << ".." << c.max;
    expect_scaled(axis, {1, 2, 3, 4, 5, 6}, "nothing changed");
  }
}

// Scaling from stored data, as the chart frame does it.
class AxisScaling : public testing::ModelTest {
 protected:
  // A chart of `columns` columns whose series 1.. are plotted lines.
  void make_chart(int columns) {
    open_buffers(8000);
    call("INITDATA", {num(columns)});
    // INITDATA alone does not make a series count for its axis; type 1 does, and type 0 takes it
    // out again.
    for (int i = 1; i < columns; ++i) call("SET_TYPE", {num(i), num(1)});
  }
  void store(std::vector<host::Argument> row) { call("STORE_DATA", std::move(row)); }
  // The statistics must be gathered first, otherwise the scaling would not see rows, types or
  // limits changed since the last call. The result is the number of series on the axis, or -1 on
  // failure.
  int scale(int axis) {
    series_ranges(engine);
    return scale_axis(engine, axis);
  }
};

TEST_F(AxisScaling, YAxesTakeTheirPlottedSeries) {
  make_chart(4);
  call("SET_AXIS", {num(3), num(2)});
  store({num(1), num(-3.2), num(0), num(7)});
  store({num(2), num(2), num(7.9), num(7)});
  // Series 1 runs from -3.2 to 2 and series 2 from 0 to 7.9, so the axis has to cover -3.2 to 7.9.
  EXPECT_EQ(scale(1), 2) << "two series on the left axis";
  expect_scaled(axis(1), {-4, 8, 1, 12, 0, 2}, "left axis");
  EXPECT_EQ(scale(2), 1);
  // Linear ticks need a minimum below the maximum, so a Y axis with a single value gets its
  // maximum raised by 1.
  expect_scaled(axis(2), {7, 8, 0.1, 10, 1, 3}, "one value: the range becomes 7..8");

  call("SET_TYPE", {num(2), num(0)});
  EXPECT_EQ(scale(1), 1) << "a series not plotted does not count";
  expect_scaled(axis(1), {-4, 2, 1, 6, 0, 2}, "left axis from series 1 alone");
}

TEST_F(AxisScaling, AnAxisWithoutSeriesKeepsItsLastScaling) {
  make_chart(3);
  store({num(1), num(0), num(0)});
  store({num(2), num(0), num(150)});
  call("SET_AXIS", {num(2), num(2)});
  ASSERT_EQ(scale(2), 1);
  // Moving the only series away leaves axis 2 without data. The result is 0, and the earlier
  // scaling must survive.
  call("SET_AXIS", {num(2), num(1)});
  EXPECT_EQ(scale(2), 0);
  expect_scaled(axis(2), {0, 160, 20, 8, 0, 3}, "untouched");
}

// Unlike a Y axis, the X axis does not widen a single value, so linear ticks decline. The bounds
// are written before that happens, and the result is still 1, so it does not tell a caller that
// new ticks exist.
TEST_F(AxisScaling, EqualXValuesDeclineAndKeepThePreviousTicks) {
  make_chart(2);
  store({num(4), num(1)});
  store({num(4), num(2)});
  EXPECT_EQ(scale(0), 1);
  expect_scaled(axis(0), {4, 4, 0, 0, 0, 0}, "min = max stored; the rest as INITDATA left it");

  // An X of 9 beside the 4s gives a real range, so there are ticks whose survival can be checked
  // below.
  store({num(9), num(3)});
  ASSERT_EQ(scale(0), 1);
  const double ticks = axis(0).tick_count;
  call("SET_XUSER", {num(1)});
  call("SET_XMIN", {num(6)});
  call("SET_XMAX", {num(6)});
  call("SET_XSTEP", {num(0.5)});
  scale(0);
  EXPECT_EQ(axis(0).min, 6);
  EXPECT_EQ(axis(0).step, 0.5) << "the user values are stored";
  EXPECT_EQ(axis(0).tick_count, ticks) << "but the earlier ticks stay";
}

TEST_F(AxisScaling, UserValuesOnlyWithUserScaling) {
  make_chart(2);
  store({num(1), num(3)});
  store({num(2), num(37)});
  call("SET_YMIN", {num(0)});
  call("SET_YSTEP", {num(0.25)});
  scale(1);
  expect_scaled(axis(1), {0, 40, 5, 8, 0, 2}, "user values not used yet");
  call("SET_YUSER", {num(1)});
  scale(1);
  // Each user value replaces its own part of the range. No maximum was set, so the data maximum of
  // 37 is used, and 37 / 0.25 = 148 ticks.
  expect_scaled(axis(1), {0, 37, 0.25, 148, 2, 5}, "user minimum and step, data maximum");
}

TEST_F(AxisScaling, TextXAxisHasOneTickPerPlottedRow) {
  make_chart(2);
  const char* names[] = {"Jan",  "Feb", "Mar", "Apr", "May", "June",
                         "July", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int r = 0; r < 12; ++r) store({str(names[r]), num(r)});
  // User scaling, a minimum of 3 and a log scale are all set to show that a text axis ignores
  // them: its range comes from the row numbers alone.
  call("SET_XUSER", {num(1)});
  call("SET_XMIN", {num(3)});
  call("SET_XLOG", {num(1)});
  EXPECT_EQ(scale(0), 1);
  // Twelve rows span 11 steps. Label width follows the neighbour rule, (4 + 4 + 1) / 2 = 4 for
  // June and July.
  expect_scaled(axis(0), {0, 11, 1, 11, 0, 4}, "rows 0..11; the widest pair is June, July");

  // Limits count from 1, so rows 3 to 8 are indexes 2 to 7 and leave 5 steps. June and July are
  // still among them.
  call("BUFF_LIMIT", {num(3), num(8)});
  scale(0);
  expect_scaled(axis(0), {2, 7, 1, 5, 0, 4}, "rows 2..7");
}

TEST_F(AxisScaling, DateXAxisMakesEveryLabelFiveWide) {
  make_chart(3);
  call("SET_AXIS", {num(2), num(2)});
  store({date("19900315"), num(0), num(-3.2)});
  store({date("19900316"), num(150), num(7.9)});
  scale(0);
  scale(1);
  scale(2);
  // Dates are stored as day numbers, so two consecutive days differ by 1 and are scaled like any
  // linear range.
  expect_scaled(axis(0), {32945, 32946, 0.1, 10, 1, 5}, "one day apart");
  // The same data without a date X would give widths 3 and 2; the date sets 5 on both Y axes, plus
  // 1 for the negative bound.
  expect_scaled(axis(1), {0, 160, 20, 8, 0, 5}, "left Y axis");
  expect_scaled(axis(2), {-4, 8, 1, 12, 0, 6}, "second Y axis, with a sign");
}

TEST_F(AxisScaling, WidthOverrideReplacesWidthAndDecimals) {
  make_chart(2);
  store({num(1), num(0)});
  store({num(2), num(0.37)});
  call("SET_YDEC", {num(3)});
  scale(1);
  EXPECT_EQ(axis(1).label_width, 4) << "a decimals override alone has no effect";
  EXPECT_EQ(axis(1).label_decimals, 2);
  // The size setting is what switches the override on. Once it is there, the 3 decimals set
  // earlier take effect too.
  call("SET_YSIZE", {num(8)});
  scale(1);
  EXPECT_EQ(axis(1).label_width, 8);
  EXPECT_EQ(axis(1).label_decimals, 3);

  store({num(3), num(0.37)});
  call("SET_XSIZE", {num(7)});
  call("SET_XDEC", {num(1)});
  call("SET_XUSER", {num(1)});
  // Equal user bounds make the ticks decline, which shows that the override is applied after the
  // ticks and does not depend on their success.
  call("SET_XMIN", {num(9)});
  call("SET_XMAX", {num(9)});
  scale(0);
  EXPECT_EQ(axis(0).label_width, 7) << "also when the ticks decline";
  EXPECT_EQ(axis(0).label_decimals, 1);
}

TEST_F(AxisScaling, LogarithmicAxis) {
  make_chart(2);
  store({num(1), num(0.05)});
  store({num(2), num(300)});
  call("SET_YLOG", {num(1)});
  EXPECT_EQ(scale(1), 1);
  expect_scaled(axis(1), {0.01, 1000, 5, 0.01, 2, 5}, "data 0.05 to 300");

  call("SET_YUSER", {num(1)});
  call("SET_YMIN", {num(0)});
  call("SET_YMAX", {num(1000)});
  // A minimum of 0 has no logarithm, but with a step of 3 decades it is derived from the maximum:
  // 1000 / 10^3 = 1. No error may be left behind.
  call("SET_YSTEP", {num(3)});
  EXPECT_EQ(scale(1), 1);
  expect_scaled(axis(1), {1, 1000, 3, 1, 0, 5}, "user minimum 0 with a user step");
  EXPECT_EQ(take_error(), std::make_pair(0, 0));
}

TEST_F(AxisScaling, LogarithmicAxisWithABoundAtZeroFails) {
  make_chart(2);
  store({num(1), num(5)});
  store({num(2), num(50)});
  call("SET_YLOG", {num(1)});
  call("SET_YUSER", {num(1)});
  // No user step is set here, so the minimum of 0 cannot be derived from the maximum and the
  // scaling is refused. The range is written to the record before that, so after a failure the
  // bounds are new but not usable for ticks.
  call("SET_YMIN", {num(0)});
  const std::size_t beeps_before = beeps();
  EXPECT_EQ(scale(1), -1);
  EXPECT_EQ(take_error(), std::make_pair(19, 6));
  EXPECT_EQ(beeps(), beeps_before + 1);
  EXPECT_EQ(axis(1).min, 0) << "the values of the range stay";
  EXPECT_EQ(axis(1).max, 50);
  EXPECT_EQ(axis(1).step, 0);

  call("SET_YSIZE", {num(9)});
  scale(1);
  // The second call fails as well and returns before the override, so the width of 9 must not
  // appear.
  EXPECT_NE(axis(1).label_width, 9) << "no override after the failure";
}

TEST_F(AxisScaling, NothingWithoutTheRecords) {
  // No chart exists yet at this point. Afterwards the indexes 3 and -1 lie outside the axes 0 to
  // 2, and both cases give 0 rather than the -1 of a failed scaling.
  EXPECT_EQ(scale_axis(engine, 1), 0);
  make_chart(2);
  EXPECT_EQ(scale_axis(engine, 3), 0);
  EXPECT_EQ(scale_axis(engine, -1), 0);
}

}  // namespace
}  // namespace chart
