#include <gtest/gtest.h>

#include "chart/model/dates.h"

namespace chart {
namespace {

TEST(DayNumbers, CountDaysFrom1900) {
  struct Case {
    const char* digits;
    double day;
  };
  const Case cases[] = {
      {"19000101", 0.0},     {"19000228", 58.0}, {"19000301", 59.0},
      {"19001231", 364.0},   {"19000102", 1.0},  {"20000229", 36583.0},
      {"20000301", 36584.0}, {"18991231", -1.0}, {"19900315", 32945.0},
  };
  for (const Case& c : cases) EXPECT_EQ(day_number(c.digits), c.day) << c.digits;
  EXPECT_EQ(date_to_day_number("19000101"), 2415021);
}

TEST(DayNumbers, AnyEightBytesGiveADefinedNumber) {
  // Unchecked digits and a year below 1 still compute without overflow.
  EXPECT_EQ(date_to_day_number("00000101"), date_to_day_number("00010101"));
  // The sanitizer build catches any overflow in these.
  EXPECT_EQ(date_to_day_number("        "), 1715834);
  EXPECT_GT(date_to_day_number("\xff\xff\xff\xff\xff\xff\xff\xff"), 0);
  EXPECT_EQ(date_to_day_number("1900"), date_to_day_number("19000000"));
}

}  // namespace
}  // namespace chart
