#pragma once
// The engine's number helpers: the whole part and fraction of a double,
// rounding half away from zero, rounding to decimals, the decade of a value,
// and the conversions of doubles to 32-bit integers and 16-bit pixels.
//
// A double becomes an integer by truncation toward zero through a signed
// 32-bit integer unless round_nearest is named. Values beyond the 32-bit
// range saturate at its ends instead of being undefined, and a value that is
// not a number becomes 0, so no input can reach an undefined conversion.

#include <cstdint>

namespace chart {

// Truncation toward zero to a signed 32-bit integer; saturates beyond the
// range, 0 for NaN.
std::int32_t truncate_to_int32(double x);

// An integer held in a signed 16-bit word, saturating at its ends: a
// position far off the screen stays off the screen.
std::int16_t saturate_to_int16(std::int64_t value);

// A double pixel position as a device pixel: truncated toward zero through a
// signed 32-bit integer, then saturated to 16 bits.
std::int16_t truncate_to_pixel(double x);

// A double pixel position as a device pixel, rounded half away from zero,
// then saturated to 16 bits.
std::int16_t round_to_pixel(double x);

// whole = x truncated toward zero (through a signed 32-bit integer while the
// value fits one; beyond it the exact whole part); returns x - whole, with the
// sign of x. NaN gives NaN for both.
double split_fraction(double x, double& whole);

// x - 0.5 when x < 0, else x + 0.5, truncated toward zero to a signed 32-bit
// integer: halves round away from zero.
std::int32_t round_nearest(double x);

// x rounded half away from zero to n decimals (n may be negative). A place
// beyond the doubles' range leaves x as it is (n above 308) or gives 0 (n
// below -308) instead of dividing by an infinite or zero power.
double round_to_decimals(double x, std::int16_t n);

// The smallest whole k with x <= 10 to the power k, for x > 0, found by the
// engine's stepping through powers of ten. A non-positive or NaN argument is
// a caller's bug; it gives 0.
double decade_exponent(double x);

// 10 to the power n, for the whole numbers n that scaling works with.
double power_of_ten(double n);

}  // namespace chart
