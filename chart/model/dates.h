#pragma once
// Dates enter as eight digits (year, month, day) and are stored as day
// numbers counted from 1900-01-01, day 0.

#include <cstdint>
#include <string_view>

namespace chart {

// The Julian day number of 1900-01-01.
inline constexpr std::int32_t kDayNumberEpoch = 2415021;

// The Julian day number of a Gregorian date given as eight characters year,
// month, day. Each digit is its character code minus 48, unchecked, and a
// year below 1 counts as 1, so any eight bytes give a defined number; missing
// characters (a shorter text) count as '0'.
std::int32_t date_to_day_number(std::string_view digits);

// The day number the engine stores for a date: days since 1900-01-01.
double day_number(std::string_view digits);

}  // namespace chart
