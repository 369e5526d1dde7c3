/*
 * Checks the chart's number conversions against fixed inputs and results: rounding, splitting off
 * a fraction, finding a decade and fitting pixels into 16 bits. The tests share no state and need
 * no engine, so their order does not matter. The table loops stream the input into the failure
 * message, which identifies the failing row.
 */
#include "chart/render/number_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace chart {
namespace {

TEST(NumberHelpers, RoundNearestTakesHalvesAwayFromZero) {
  struct Case {
    double x;
    std::int32_t rounded;
  };
  // The negative halves tell this rule from floor(x + 0.5), which turns -2.5 into -2 instead of
  // -3.
  const Case cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {-0.4, 0},
      {0.49, 0},
      {159.75, 160},
      {-1.5, -2},
      {7.0, 7},
      // Beyond 32 bits the result saturates; not a number gives 0.
      {1e12, std::numeric_limits<std::int32_t>::max()},
      {-1e12, std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max()},
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(round_nearest(c.x), c.rounded) << c.x;
}

TEST(NumberHelpers, RoundToDecimals) {
  struct Case {
    double x;
    std::int16_t n;
    double rounded;
  };
  // A negative n rounds left of the decimal point: -1250 with n = -2 is -12.5 hundreds, which
  // becomes -13 hundreds.
  const Case cases[] = {
      {1.25, 1, 1.3},
      {-1.25, 1, -1.3},
      {1.24, 1, 1.2},
      {3.14159, 3, 3.142},
      {1234.5, -2, 1200.0},
      {-1250.0, -2, -1300.0},
      {2.5, 0, 3.0},
      // Places beyond the doubles: no division by an infinite or zero power.
      {1.25, 400, 1.25},
      {1e300, -400, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(round_to_decimals(c.x, c.n), c.rounded) << c.x;
}

TEST(NumberHelpers, SplitFractionKeepsTheSignOfX) {
  struct Case {
    double x, whole, fraction;
  };
  const Case cases[] = {
      {3.75, 3.0, 0.75},
      {-3.75, -3.0, -0.75},
      {12.0, 12.0, 0.0},
      {0.0, 0.0, 0.0},
      // Beyond the 32-bit range the exact whole part, not a wrapped one.
      {1e12 + 0.5, 1e12, 0.5},
      {-1e300, -1e300, 0.0},
  };
  for (const Case& c : cases) {
    // No row expects -1, so a call that leaves whole unwritten fails.
    double whole = -1.0;
    EXPECT_DOUBLE_EQ(split_fraction(c.x, whole), c.fraction) << c.x;
    EXPECT_DOUBLE_EQ(whole, c.whole) << c.x;
  }
  double whole = 0.0;
  split_fraction(-0.5, whole);
  // Comparing with 0.0 would also accept -0.0, so the sign bit is tested.
  EXPECT_FALSE(std::signbit(whole)) << "the whole part comes through an integer: +0";
}

TEST(NumberHelpers, DecadeExponentIsTheSmallestPowerNotBelowX) {
  struct Case {
    double x, k;
  };
  // Exact powers keep their own exponent, 1000 giving 3, while 300 moves up to 3 and 0.002 to -2.
  const Case cases[] = {
      {1, 0}, {10, 1},  {11, 2},   {0.1, -1},   {0.05, -1},  {0.01, -2},
      {2, 1}, {300, 3}, {1000, 3}, {0.002, -2}, {123456, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(decade_exponent(c.x), c.k) << c.x;
  // Outside what callers may pass: ends, with 0.
  EXPECT_EQ(decade_exponent(0.0), 0.0);
  EXPECT_EQ(decade_exponent(-5.0), 0.0);
  EXPECT_EQ(decade_exponent(std::nan("")), 0.0);
}

TEST(NumberHelpers, PixelsSaturateAtTheSixteenBitEnds) {
  EXPECT_EQ(truncate_to_pixel(350.9), 350);
  // Truncation goes towards zero; rounding down would give -1151.
  EXPECT_EQ(truncate_to_pixel(-1150.7), -1150);
  // Wrapping to 16 bits would turn 40000 into -25536.
  EXPECT_EQ(truncate_to_pixel(40000.0), 32767) << "not wrapped onto the screen";
  EXPECT_EQ(truncate_to_pixel(-1e20), -32768);
  EXPECT_EQ(truncate_to_pixel(std::nan("")), 0);
  EXPECT_EQ(round_to_pixel(119.5), 120);
  EXPECT_EQ(round_to_pixel(-70000.0), -32768);
}

}  // namespace
}  // namespace chart
