/*
 * Converts axis values to pixels and compares the results with worked coordinates. The table test
 * builds axis records by hand and passes them straight to AxisMapping, with the Y and logarithmic
 * flags stated for each case. The fixture tests go through an engine instead: SetUp prepares a
 * chart and overwrites the records of axes 0 and 1, and value_to_pixel then has to choose between
 * linear and logarithmic from log_scale and the series type. Fractions are cut off, not rounded,
 * so a position of 399.64 is expected as 399.
 */
#include "chart/render/value_to_pixel.h"

#include <cmath>

#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

AxisRecord axis_of(double pixel_start, double pixel_end, double min, double max,
                   std::int16_t inset = 0, std::uint8_t reversed = 0) {
  AxisRecord axis{};
  axis.pixel_start = pixel_start;
  axis.pixel_end = pixel_end;
  axis.min = min;
  axis.max = max;
  axis.inset = inset;
  axis.reversed = reversed;
  return axis;
}

struct MapCase {
  const char* what;
  AxisRecord axis;
  bool y_axis;
  bool logarithmic;
  double value;
  std::int16_t pixel;
};

TEST(ValueToPixel, LinearLogarithmicReversedAndInset) {
  const AxisRecord x = axis_of(100, 600, 0, 10);
  const AxisRecord x_inset = axis_of(100, 600, 0, 10, 20);
  const AxisRecord x_odd_inset = axis_of(100, 600, 0, 10, 21);
  const AxisRecord x_reversed = axis_of(100, 600, 0, 10, 0, 1);
  const AxisRecord y = axis_of(400, 50, 0, 100);
  const AxisRecord y_inset = axis_of(400, 50, 0, 100, 20);
  const AxisRecord log_y = axis_of(400, 0, 1, 10000);
  const AxisRecord log_y_inset = axis_of(400, 0, 1, 10000, 20);
  const AxisRecord log_y_reversed = axis_of(400, 0, 1, 10000, 0, 1);
  // Linear: value 5 of 0..10 on 100..600 gives 100 + 0.5 x 500 = 350. An inset of 20 takes 10
  // pixels from each end, one of 21 takes 10 and 11. Logarithmic: 1..10000 is four decades on 400
  // pixels, so each factor of ten moves 100. Values without a logarithm give -1, but equal bounds
  // are tested first and give the middle, 200, even for -3.
  const MapCase cases[] = {
      {"middle", x, false, false, 5, 350},
      {"maximum", x, false, false, 10, 600},
      {"minimum", x, false, false, 0, 100},
      {"beyond the range", x, false, false, 12, 700},
      {"inset, minimum", x_inset, false, false, 0, 110},
      {"inset, maximum", x_inset, false, false, 10, 590},
      {"odd inset: one more at the far end", x_odd_inset, false, false, 10, 589},
      {"reversed, minimum", x_reversed, false, false, 0, 600},
      {"reversed, maximum", x_reversed, false, false, 10, 100},
      {"Y middle", y, true, false, 50, 225},
      {"Y inset, minimum", y_inset, true, false, 0, 390},
      {"Y inset, maximum", y_inset, true, false, 100, 60},
      {"equal bounds: the middle", axis_of(100, 600, 5, 5), false, false, 123, 350},
      {"zero-length extent: its start", axis_of(300, 300, 0, 10), false, false, 7, 300},
      {"maximum below minimum", axis_of(100, 600, 10, 0), false, false, 5, -1150},
      {"log 10", log_y, true, true, 10, 300},
      {"log 100", log_y, true, true, 100, 200},
      {"log 1000", log_y, true, true, 1000, 100},
      {"log 0", log_y, true, true, 0, -1},
      {"log negative", log_y, true, true, -3, -1},
      {"log inset, lowest", log_y_inset, true, true, 1, 390},
      {"log inset, highest: no inset", log_y_inset, true, true, 10000, 0},
      {"log reversed", log_y_reversed, true, true, 10, 100},
      {"degenerate before the log test", axis_of(400, 0, 5, 5), true, true, -3, 200},
      {"far off the axis saturates", x, false, false, 1e6, 32767},
      {"far below saturates", x, false, false, -1e12, -32768},
  };
  for (const MapCase& c : cases) {
    EXPECT_EQ(AxisMapping(c.axis, c.y_axis, c.logarithmic).pixel(c.value), c.pixel) << c.what;
  }
}

class ValueToPixelOnTheChart : public testing::ModelTest {
 protected:
  void SetUp() override {
    open_buffers(8000);
    call("INITDATA", {num(2)});
    axis(0) = axis_of(100, 600, 1, 10000);
    axis(1) = axis_of(400, 0, 1, 10000);
  }
};

// A position depends on the ratio of two logarithms, log 10 / log 10000 = 1/4, so the base cancels
// out. The base does show in log_ratio_value: 8 gives 3 in base 2, and base 0 selects the natural
// logarithm.
TEST_F(ValueToPixelOnTheChart, EveryLogBaseGivesTheSamePixels) {
  axis(1).log_scale = 1;
  for (double base : {0.0, 10.0, 2.0, 1.0, -3.0}) {
    call("AXIS_VALUE", {num(1), num(base)});
    EXPECT_EQ(value_to_pixel(engine, 10, 1), 300) << base;
    EXPECT_EQ(value_to_pixel(engine, 100, 1), 200) << base;
    EXPECT_EQ(value_to_pixel(engine, 1000, 1), 100) << base;
  }
  call("AXIS_VALUE", {num(1), num(2)});
  EXPECT_DOUBLE_EQ(log_ratio_value(engine, 8, 1), 3.0);
  call("AXIS_VALUE", {num(1), num(0)});
  EXPECT_DOUBLE_EQ(log_ratio_value(engine, 8, 1), std::log(8.0));
}

TEST_F(ValueToPixelOnTheChart, OnlyALogScaleOfExactlyOneMapsLogarithmically) {
  axis(1).log_scale = 2;
  // 400 - 9 / 9999 x 400 = 399.64, cut to 399; a logarithmic axis would give 300.
  EXPECT_EQ(value_to_pixel(engine, 10, 1), 399) << "linear";
  EXPECT_EQ(value_to_pixel(engine, -3, 1), 400) << "linear: no refusal";
}

TEST_F(ValueToPixelOnTheChart, OnlyANumberXAxisIsLogarithmic) {
  axis(0).log_scale = 1;
  // log 20 / log 10000 = 0.3253, and 100 + 0.3253 x 500 = 262.6. The linear position below is
  // 100.95, cut to 100.
  EXPECT_EQ(value_to_pixel(engine, 20, 0), 262) << "number X: logarithmic";
  series(0).type = kXDate;
  EXPECT_EQ(value_to_pixel(engine, 20, 0), 100) << "date X: linear";
  series(0).type = kXText;
  EXPECT_EQ(value_to_pixel(engine, 20, 0), 100) << "text X: linear";
}

TEST_F(ValueToPixelOnTheChart, NoAxisGivesZero) {
  EXPECT_EQ(value_to_pixel(engine, 5, 3), 0);
  EXPECT_EQ(value_to_pixel(engine, 5, -1), 0);
}

}  // namespace
}  // namespace chart
