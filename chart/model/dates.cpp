/*
 * Turns eight date characters into a day count with integer arithmetic alone. The parts are cut
 * out by position, the year is shifted to start in March, and whole centuries, years, months and
 * days are summed.
 */
#include "chart/model/dates.h"

namespace chart {
namespace {

std::int32_t digit(std::string_view digits, std::size_t at) {
  const char ch = at < digits.size() ? digits[at] : '0';
  // Going through unsigned char keeps bytes above 127 positive, whether or not char is signed.
  return static_cast<std::int32_t>(static_cast<unsigned char>(ch)) - 48;
}

std::int32_t number(std::string_view digits, std::size_t first, std::size_t count) {
  std::int32_t value = 0;
  for (std::size_t i = first; i < first + count; ++i) value = value * 10 + digit(digits, i);
  return value;
}

}  // namespace

std::int32_t date_to_day_number(std::string_view digits) {
  std::int32_t year = number(digits, 0, 4);
  const std::int32_t month = number(digits, 4, 2);
  const std::int32_t day = number(digits, 6, 2);
  if (year < 1) year = 1;
  // Count from March, so that the leap day ends the counted year.
  std::int32_t m = 0;
  std::int32_t y = year;
  if (month > 2) {
    m = month - 3;
  } else {
    m = month + 9;
    y = year - 1;
  }
  // 19000101 gives y 1899 and m 10: 657436 + 36159 + 306 + 1 + 1721119 = 2415021, the epoch, so
  // day_number returns 0.
  const std::int32_t century = y / 100;
  const std::int32_t in_century = y - 100 * century;
  return (146097 * century) / 4 + (1461 * in_century) / 4 + (153 * m + 2) / 5 + day + 1721119;
}

double day_number(std::string_view digits) {
  return static_cast<double>(date_to_day_number(digits) - kDayNumberEpoch);
}

}  // namespace chart
