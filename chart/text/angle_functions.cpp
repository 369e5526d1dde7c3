#include "chart/text/angle_functions.h"

#include <cmath>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"

namespace chart {
namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kThreeHalvesPi = 4.71238898038469;
// The polynomial's variable is x over this.
constexpr double kSineScale = 1.57079632679;
// Beyond this many turns the range reduction steps would take too long (and
// for huge angles never end, x + 2 pi being x): such angles are reduced by
// the remainder first.
constexpr double kSteppedTurnsLimit = 1000.0 * kTwoPi;

// The arctangent's own constants: pi/2, pi/4, pi as 3.141593, 2 pi as
// 6.283185307, tan(3 pi/8), tan(pi/8), and tenths per radian (1800 / 3.141593).
constexpr double kAtanHalfPi = 1.5707963267949;
constexpr double kAtanQuarterPi = 0.78539816339745;
constexpr double kAtanPi = 3.141593;
constexpr double kAtanTwoPi = 6.283185307;
constexpr double kTanThreeEighthsPi = 2.4142135623731;
constexpr double kTanEighthPi = 0.4142135623731;
constexpr double kTenthsPerRadian = 572.9577319531843;

// The arctangent of a reduced q, |q| <= tan(pi/8).
double atan_rational(double q) {
  const double s = q * q;
  return q *
         (((12.888383034157 * s + 132.70239816398) * s + 322.662070011325) * s + 216.06230789724) /
         ((((s + 38.501486508351) * s + 221.05088302842) * s + 394.68283931228) * s +
          216.06230789724);
}

// Reads argument 1..count as numbers; false unless exactly `count` numbers
// were passed.
bool numeric_arguments(Engine& engine, int count) {
  if (host_param_info(engine, 0) != count) return false;
  for (int n = 1; n <= count; ++n) {
    if ((host_param_info(engine, n) & kTypeNumeric) == 0) return false;
  }
  return true;
}

void g_sin(Engine& engine) {
  if (!numeric_arguments(engine, 1)) {
    report_error(engine, errors::kSinArguments);
    return;
  }
  host_return_double(engine, sine_core(host_param_double(engine, 1) * kRadiansPerTenth));
}

void g_cos(Engine& engine) {
  if (!numeric_arguments(engine, 1)) {
    report_error(engine, errors::kCosArguments);
    return;
  }
  host_return_double(engine, cosine_core(host_param_double(engine, 1) * kRadiansPerTenth));
}

void g_atan2(Engine& engine) {
  if (!numeric_arguments(engine, 2)) {
    report_error(engine, errors::kAtan2Arguments);
    return;
  }
  const double x = host_param_double(engine, 1);
  const double y = host_param_double(engine, 2);
  host_return_double(engine, atan2_core(x, y));
}

}  // namespace

double sine_core(double x) {
  if (!(std::fabs(x) <= kSteppedTurnsLimit)) x = std::fmod(x, kTwoPi);  // NaN stays NaN
  double sign = 1.0;
  while (x < -kHalfPi) x += kTwoPi;
  while (x > kThreeHalvesPi) x -= kTwoPi;
  if (x > kHalfPi) {
    x -= kPi;
    sign = -1.0;
  }
  const double t = x / kSineScale;
  const double u = t * t;
  const double p =
      t * ((((0.00015148419 * u - 0.00467376557) * u + 0.07968967928) * u - 0.64596371106) * u +
           1.57079631847);
  return sign < 0 ? -p : p;
}

double cosine_core(double x) {
  return sine_core(x + kAtanHalfPi);
}

std::int16_t atan2_core(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return 0;
  double r = 0.0;
  if (x == 0.0 && y == 0.0) {
    r = 0.0;
  } else if (y == 0.0) {
    r = x < 0.0 ? kAtanPi : 0.0;
  } else if (x == 0.0) {
    r = y > 0.0 ? kAtanHalfPi : kAtanHalfPi + kAtanPi;
  } else {
    double q = std::fabs(y / x);
    int k = 0;
    if (q > kTanThreeEighthsPi) {
      q = -1.0 / q;
      k = 2;
    } else if (q > kTanEighthPi) {
      q = 1.0 - 2.0 / (q + 1.0);
      k = 1;
    }
    r = atan_rational(q);
    if (k == 1) r += kAtanQuarterPi;
    if (k == 2) r += kAtanHalfPi;
    if (y / x < 0.0) r = -r;
    if (x < 0.0) {
      r += kAtanPi;
    } else if (y < 0.0) {
      r += kAtanTwoPi;
    }
  }
  return saturate_to_int16(round_nearest(r * kTenthsPerRadian));
}

void register_angle_functions(FunctionTable& table) {
  table.add("G_SIN", g_sin);
  table.add("G_COS", g_cos);
  table.add("G_ATAN2", g_atan2);
}

}  // namespace chart
