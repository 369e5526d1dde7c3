// Scales and clipping of the graph, without a screen.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "sim/line_clip.h"
#include "sim/response_graph.h"

namespace {

TEST(GraphGeometry, StartValuesOnA640x350Screen) {
  const auto scale = sim::ComputeGraphScale(639, 349, 34, 0, 1);
  EXPECT_DOUBLE_EQ(scale.ky, 349);
  EXPECT_DOUBLE_EQ(scale.y0, 349);
  EXPECT_DOUBLE_EQ(scale.kx, 639.0 / 34);
  const int columns[] = {0, 19, 38, 56};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(*sim::DevicePixel(scale.kx * i), columns[i]) << i;
  EXPECT_EQ(*sim::DevicePixel(scale.kx * 34), 639);
}

// The range of 2 gives 174.5 rows per unit, and a low of -1 lifts the zero line by that much from
// row 349.
TEST(GraphGeometry, NegativeLowRaisesTheZeroLine) {
  const auto scale = sim::ComputeGraphScale(639, 349, 34, -1, 1);
  EXPECT_DOUBLE_EQ(scale.y0, 349.0 / 2);
}

// An empty or infinite range must give a factor of 0 instead of a division by zero, and y0 must
// stay 349 even where infinity times 0 would give NaN.
TEST(GraphGeometry, DegenerateScalesPutTheCurvesOnTheZeroLineAtColumnZero) {
  for (const auto& [low, high] :
       {std::pair{0.0, 0.0}, std::pair{0.0, HUGE_VAL}, std::pair{-HUGE_VAL, HUGE_VAL}}) {
    const auto scale = sim::ComputeGraphScale(639, 349, 0, low, high);
    EXPECT_EQ(scale.ky, 0);
    EXPECT_EQ(scale.kx, 0);
    EXPECT_EQ(scale.y0, 349);
  }
}

// Halves round away from zero, where rounding to even would give 18 and 0. Infinities are clamped
// like other large values, but NaN has no pixel.
TEST(GraphGeometry, PixelsAreRoundedAndHeldTo16Bits) {
  EXPECT_EQ(*sim::DevicePixel(18.5), 19);
  EXPECT_EQ(*sim::DevicePixel(-0.5), -1);
  EXPECT_EQ(*sim::DevicePixel(1e300), 32767);
  EXPECT_EQ(*sim::DevicePixel(-HUGE_VAL), -32768);
  EXPECT_FALSE(sim::DevicePixel(std::nan("")));
}

// On the last diagonal x + y is -1 throughout, so it misses pixel 0,0 by one; on the one before it
// the sum is 349, which gives the ends 0,349 and 349,0.
TEST(GraphGeometry, Clipping) {
  using sim::Segment;
  struct Case {
    Segment in;
    std::optional<Segment> out;
  };
  const Case cases[] = {
      {{0, 0, 639, 349}, Segment{0, 0, 639, 349}},  // inside: unchanged
      {{0, 449, 639, 449}, std::nullopt},           // a grid row below the screen
      {{0, 200, 639, 200}, Segment{0, 200, 639, 200}},
      {{639, 0, 639, 349}, Segment{639, 0, 639, 349}},
      {{-10, 5, 700, 5}, Segment{0, 5, 639, 5}},       // horizontal, exact
      {{5, -32768, 5, 32767}, Segment{5, 0, 5, 349}},  // vertical, exact
      {{-100, -100, -1, -1}, std::nullopt},
      {{0, 0, 1278, 698}, Segment{0, 0, 639, 349}},  // diagonal, through a corner
      {{-300, 649, 700, -351}, Segment{0, 349, 349, 0}},
      {{-32768, 32767, 32767, -32768}, std::nullopt},  // passes just off the corner
  };
  for (const auto& c : cases) {
    const auto out = sim::ClipSegment(c.in, 639, 349);
    EXPECT_EQ(out.has_value(), c.out.has_value()) << c.in.x1 << "," << c.in.y1;
    if (out && c.out) {
      EXPECT_EQ(*out, *c.out) << out->x1 << "," << out->y1 << " " << out->x2 << "," << out->y2;
    }
  }
}

}  // namespace
