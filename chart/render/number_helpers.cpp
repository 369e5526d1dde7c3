#include "chart/render/number_helpers.h"

#include <cmath>
#include <limits>

namespace chart {
namespace {

// The doubles whose truncation fits a signed 32-bit integer lie strictly
// between these two.
constexpr double kInt32Below = -2147483649.0;
constexpr double kInt32Above = 2147483648.0;

}  // namespace

std::int32_t truncate_to_int32(double x) {
  if (std::isnan(x)) return 0;
  if (x <= kInt32Below) return std::numeric_limits<std::int32_t>::min();
  if (x >= kInt32Above) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(x);
}

std::int16_t saturate_to_int16(std::int64_t value) {
  if (value < std::numeric_limits<std::int16_t>::min())
    return std::numeric_limits<std::int16_t>::min();
  if (value > std::numeric_limits<std::int16_t>::max())
    return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(value);
}

std::int16_t truncate_to_pixel(double x) {
  return saturate_to_int16(truncate_to_int32(x));
}

std::int16_t round_to_pixel(double x) {
  return saturate_to_int16(round_nearest(x));
}

double split_fraction(double x, double& whole) {
  // Through a 32-bit integer where one holds the value, as the engine's
  // arithmetic does (so -0.5 has the whole part +0.0); beyond that range the
  // exact whole part, which the 32-bit route cannot represent.
  if (x > kInt32Below && x < kInt32Above) {
    whole = static_cast<double>(static_cast<std::int32_t>(x));
  } else {
    whole = std::trunc(x);
  }
  return x - whole;
}

std::int32_t round_nearest(double x) {
  return truncate_to_int32(x < 0 ? x - 0.5 : x + 0.5);
}

double round_to_decimals(double x, std::int16_t n) {
  const double p = power_of_ten(n);
  // Places beyond the doubles: every double already has that many decimals,
  // and every one lies below half a unit of a place above 10^308.
  if (std::isinf(p)) return x;
  if (p == 0.0) return std::isfinite(x) ? 0.0 : x;
  const double y = x < 0 ? x * p - 0.5 : x * p + 0.5;
  double whole = 0.0;
  split_fraction(y, whole);
  return whole / p;
}

double decade_exponent(double x) {
  if (!(x > 0.0)) return 0.0;
  double k = 1.0;
  double p = 1.0;
  if (x > 1.0) {
    while (x / p > 10.0) {
      p *= 10.0;
      k += 1.0;
    }
  } else {
    // Ends at the latest when p underflows to 0 and x / p is infinite.
    while (x / p <= 1.0) {
      p /= 10.0;
      k -= 1.0;
    }
  }
  return k;
}

double power_of_ten(double n) {
  return std::pow(10.0, n);
}

}  // namespace chart
