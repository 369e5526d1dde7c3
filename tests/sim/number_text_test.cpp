/*
 * Checks number formatting, rounding and parsing by comparing results with literal expectations.
 * Formatted texts are compared whole, so padding counts as much as digits. The two table-driven
 * formatting tests share one case type but differ on a value too wide for its field: one formatter
 * lets the text grow, the other puts the overflow text in its place. The parsing tests pair
 * accepted spellings with refused ones.
 */
#include "sim/number_text.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

TEST(NumberText, FixedPointTexts) {
  const FixedCase cases[] = {
      {1.653201, 10, 5, "   1.65320"},
      {-1.595201, 10, 5, "  -1.59520"},
      {0, 12, 5, "     0.00000"},
      {-0.0, 10, 5, "   0.00000"},  // no sign on a negative zero
      {-0.107462792, 12, 5, "    -0.10746"},
      {0.7, 9, 4, "   0.7000"},
      {-1.595201, 9, 4, "  -1.5952"},
      {9999, 4, 2, "9999.00"},  // wider than its width: gets the columns
      {123456789.5, 10, 5, "123456789.50000"},
      {0.015625, 10, 5, "   0.01563"},  // exact ties round away from zero,
      {-0.015625, 10, 5, "  -0.01563"},
      {0.125, 5, 2, " 0.13"},
      {2.5, 3, 0, "  3"},
      {0.0149999, 6, 2, "  0.01"},
      {-0.000001, 10, 5, "  -0.00000"},  // negative, so it keeps its "-"
  };
  for (const auto& c : cases) {
    // The binary fractions make the rounding rule visible: 0.125 is stored exactly, so two
    // decimals is a true tie and must give 0.13, where rounding to even would give 0.12.
    EXPECT_EQ(sim::FormatFixed(c.value, c.width, c.decimals), c.text)
        << c.value << " in " << c.width << "." << c.decimals;
  }
  EXPECT_EQ(sim::FormatReal(1.653201), "   1.65320");
}

TEST(NumberText, ValuesBeyondTheRangeOfADoublePrintTheOverflowText) {
  // The overflow text is 9 characters but more bytes in UTF-8, so padding has to count characters:
  // width 12 gets three blanks, width 9 none. Negative infinity shows no sign.
  EXPECT_EQ(sim::FormatFixed(std::numeric_limits<double>::infinity(), 12, 5), "   ПЕРЕПОЛН.");
  EXPECT_EQ(sim::FormatFixed(-std::numeric_limits<double>::infinity(), 10, 5), " ПЕРЕПОЛН.");
  EXPECT_EQ(sim::FormatFixed(std::nan(""), 9, 4), "ПЕРЕПОЛН.");
}

TEST(NumberText, AValueWiderThanItsFieldShowsTheOverflowTextInIt) {
  const FixedCase cases[] = {
      {999999.99999, 12, 5, "999999.99999"},
      {-99999.99999, 12, 5, "-99999.99999"},
      {1000000, 12, 5, "   ПЕРЕПОЛН."},
      {-100000, 12, 5, "   ПЕРЕПОЛН."},
      {-9.99e300, 12, 5, "   ПЕРЕПОЛН."},
      {std::numeric_limits<double>::infinity(), 12, 5, "   ПЕРЕПОЛН."},
      {0.5, 12, 5, "     0.50000"},
  };
  for (const auto& c : cases) {
    // The limit is the printed length: 999999.99999 fills all 12 columns, while 1000000 would need
    // 13 as 1000000.00000. A minus sign takes a column too, so -100000 no longer fits.
    EXPECT_EQ(sim::FormatFixedInField(c.value, c.width, c.decimals), c.text) << c.value;
  }
}

TEST(NumberText, IntegersRightAligned) {
  EXPECT_EQ(sim::FormatInt(35, 5), "   35");
  EXPECT_EQ(sim::FormatInt(-5, 3), " -5");
  EXPECT_EQ(sim::FormatInt(100000, 3), "100000");
}

TEST(NumberText, RoundToIntHalvesAwayFromZero) {
  EXPECT_EQ(sim::RoundToInt(2.5), 3);
  // Adding 0.5 and taking the floor would give -2 here.
  EXPECT_EQ(sim::RoundToInt(-2.5), -3);
  EXPECT_EQ(sim::RoundToInt(2.4999), 2);
  EXPECT_EQ(sim::RoundToInt(0.49), 0);
  // Values outside the 32-bit range clamp to its nearest end, and NaN becomes 0.
  EXPECT_EQ(sim::RoundToInt(1e20), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(sim::RoundToInt(-1e20), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(sim::RoundToInt(std::nan("")), 0);
}

TEST(NumberText, ParseReal) {
  const std::pair<const char*, double> good[] = {
      {"1.65320", 1.6532}, {"  2.5", 2.5}, {"-3", -3},       {"+4", 4},
      {"5.", 5},           {".5", 0.5},    {"0.005", 0.005}, {"-1.59520", -1.5952},
  };
  for (const auto& [text, value] : good) {
    const auto parsed = sim::ParseReal(text);
    // Stops the test on a refused text, before the result is dereferenced.
    ASSERT_TRUE(parsed) << text;
    EXPECT_DOUBLE_EQ(*parsed, value) << text;
  }
  // Leading blanks are accepted but trailing ones are not, a point needs a digit on at least one
  // side, and exponents are refused.
  for (const char* bad :
       {"", " ", "-", ".", "1-", "--1", "1..2", "1.2.3", "1e5", "1 ", "1,5", "x"}) {
    EXPECT_FALSE(sim::ParseReal(bad)) << '"' << bad << '"';
  }
}

TEST(NumberText, ParseInt) {
  EXPECT_EQ(sim::ParseInt("200"), 200);
  EXPECT_EQ(sim::ParseInt(" -5"), -5);
  EXPECT_EQ(sim::ParseInt("0"), 0);
  // The last text is beyond 32 bits and is refused, not clamped as in RoundToInt.
  for (const char* bad : {"", "-", "2.0", "2-", "1 ", "99999999999"}) {
    EXPECT_FALSE(sim::ParseInt(bad)) << '"' << bad << '"';
  }
}

}  // namespace
