/*
 * Checks the script functions for sine, cosine and arctangent, whose angles are in tenths of a
 * degree, so 3600 is a full turn. Most cases call them by name through the fixture and then
 * inspect the result or the error left behind. The last test calls the numeric cores directly with
 * extreme values.
 */
#include "chart/text/angle_functions.h"

#include <cmath>
#include <limits>

#include "tests/chart/model/model_fixture.h"

namespace chart {
namespace {

class AngleFunctions : public testing::ModelTest {};

TEST_F(AngleFunctions, SineAndCosineOfTenthsOfADegree) {
  struct Case {
    const char* name;
    double angle, result, tolerance;
  };
  // The results are approximations and pinned as such: the peak is slightly above 1, and the sine
  // of 1800 is -3.5e-7 with a tolerance too narrow to admit 0.
  const Case cases[] = {
      {"G_SIN", 300, 0.50000005, 5e-9},     {"G_SIN", 900, 1.0000000053, 1e-10},
      {"G_SIN", 1800, -3.5e-7, 0.05e-7},    {"G_SIN", -900, -1.0000000053, 1e-10},
      {"G_SIN", 2700, -1.0000000053, 1e-9}, {"G_COS", 0, 1.0000000053, 1e-10},
      {"G_COS", 900, -1.7e-7, 0.05e-7},     {"G_COS", 600, 0.5, 1e-6},
  };
  for (const Case& c : cases) {
    const std::optional<double> result = double_result(c.name, {num(c.angle)});
    ASSERT_TRUE(result) << c.name << " " << c.angle;
    EXPECT_NEAR(*result, c.result, c.tolerance) << c.name << " " << c.angle;
  }
  EXPECT_NEAR(*double_result("G_SIN", {num(4500)}), *double_result("G_SIN", {num(900)}), 1e-12)
      << "angles outside 0..3600 are reduced";
}

TEST_F(AngleFunctions, ArctangentInTenthsOfADegree) {
  struct Case {
    double x, y, angle;
  };
  // (1, -0.0001) lies just below the x axis: it rounds up to a full turn.
  const Case cases[] = {
      {1, 1, 450},   {-1, 1, 1350},  {-1, -1, 2250}, {1, -1, 3150},      {3, 4, 531},
      {-1, 0, 1800}, {0, 1, 900},    {0, -1, 2700},  {1, 0, 0},          {0, 0, 0},
      {1, 10, 843},  {-3, -4, 2331}, {10, -1, 3543}, {1, -0.0001, 3600},
  };
  for (const Case& c : cases) {
    // The result is an optional, so a call that returned nothing fails this comparison too. Angles
    // are rounded to whole tenths: (1, 10) is 84.289 degrees, hence 843.
    EXPECT_EQ(double_result("G_ATAN2", {num(c.x), num(c.y)}), c.angle) << c.x << ", " << c.y;
  }
}

TEST_F(AngleFunctions, WrongArgumentsReportAndReturnNothing) {
  struct Case {
    const char* name;
    std::vector<host::Argument> args;
    int code;
  };
  const Case cases[] = {
      {"G_SIN", {str("300")}, 12},
      {"G_SIN", {num(300), num(1)}, 12},
      {"G_SIN", {}, 12},
      {"G_COS", {nil()}, 13},
      {"G_COS", {}, 13},
      {"G_ATAN2", {num(1)}, 14},
      {"G_ATAN2", {num(1), str("2")}, 14},
      {"G_ATAN2", {num(1), num(2), num(3)}, 14},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(no_result(c.name, c.args)) << c.name;
    // The first number tells the functions apart; taking the error also clears it, so each case
    // must report its own.
    EXPECT_EQ(take_error(), std::make_pair(c.code, 3)) << c.name;
  }
}

TEST_F(AngleFunctions, HugeAnglesEndAndStayInRange) {
  // The reduction steps alone would never end for these.
  EXPECT_LE(std::fabs(sine_core(1e300)), 1.0000001);
  EXPECT_LE(std::fabs(sine_core(-1e17)), 1.0000001);
  EXPECT_TRUE(std::isnan(sine_core(std::numeric_limits<double>::infinity())));
  // This is 10000 full turns plus 900. The bound sits just above 1 because the approximation may
  // overshoot it.
  EXPECT_LE(std::fabs(*double_result("G_SIN", {num(36000900)})), 1.0000001);
  EXPECT_EQ(atan2_core(std::nan(""), 1), 0);
  EXPECT_EQ(atan2_core(std::numeric_limits<double>::infinity(), 1), 0);
}

}  // namespace
}  // namespace chart
