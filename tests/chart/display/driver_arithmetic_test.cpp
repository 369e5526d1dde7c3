/*
 * Checks the 16-bit integer helpers the display driver computes with: scaled and plain division to
 * nearest, bit reversal, modulo 16 and word rotation. Each case sits on an edge such as a half, a
 * negative operand, a zero divisor or a wrap.
 */
#include "chart/display/driver_arithmetic.h"

#include <gtest/gtest.h>

namespace chart {
namespace {

TEST(DriverArithmetic, MulDivNearestRoundsHalvesAwayFromZero) {
  struct Case {
    std::int16_t a, b, d, expected;
  };
  const Case cases[] = {
      {1000, 800, 1920, 417},    // 640x200
      {1000, 1400, 1920, 729},   // 640x350
      {1000, 1920, 1920, 1000},  // 640x480
      {1000, 800, 960, 833},     // 320x200
      {1000, 1392, 2160, 644},   // 720x348
      {7, 1, 2, 4},              // 3.5 goes up
      {-7, 1, 2, -4},            // -3.5 goes down
      {5, 1, -2, -3},
      {5, 1, 3, 2},
      {1, 1, 0, 0},              // no quotient for d = 0
      {300, 300, 1, 24464},      // 90000 wraps to 16 bits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mul_div_nearest(c.a, c.b, c.d), c.expected) << c.a << "*" << c.b << "/" << c.d;
  }
}

TEST(DriverArithmetic, DivNearestAndBitReversal) {
  EXPECT_EQ(div_nearest(7, 2), 4);
  EXPECT_EQ(div_nearest(5, 3), 2);
  // Rounding adds half the divisor first: 65535 + 1 = 65536, halved to 32768. Held in 16 bits,
  // that sum would be 0.
  EXPECT_EQ(div_nearest(65535, 2), 32768) << "the sum may not wrap";
  EXPECT_EQ(div_nearest(1, 0), 0);
  EXPECT_EQ(reverse_bits16(0x8000), 0x0001);
  EXPECT_EQ(reverse_bits16(0xF0A0), 0x050F);
  EXPECT_EQ(reverse_bits16(0xFFFF), 0xFFFF);
}

TEST(DriverArithmetic, PhasesStayInRangeForNegativeOperands) {
  EXPECT_EQ(mod16(-1), 15);
  EXPECT_EQ(mod16(-16), 0);
  EXPECT_EQ(mod16(-17), 15);
  EXPECT_EQ(mod16(33), 1);
  EXPECT_EQ(rotate_left16(0x8001, 1), 0x0003);
  // A negative count turns right: bit 0 of 0x8001 re-enters at bit 15, giving 0xC000.
  EXPECT_EQ(rotate_left16(0x8001, -1), 0xC000);
  EXPECT_EQ(rotate_left16(0x1234, 16), 0x1234);
}

}  // namespace
}  // namespace chart
