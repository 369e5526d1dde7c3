#pragma once
// Angles in tenths of a degree: G_SIN and G_COS give the sine and cosine of
// such an angle, G_ATAN2 the angle of a vector. The scaled text renderer
// turns text with the same sine and cosine. The routines use their own fixed
// approximations and constants, so their results differ from exact values in
// the seventh to ninth significant digit (the arctangent of a vector just
// below the positive x axis is 3600, not 0); those differences are intended.

#include <cstdint>

namespace chart {

class FunctionTable;

// Radians per tenth of a degree, with pi taken as 3.141593: 3.141593 / 1800.
inline constexpr double kRadiansPerTenth = 0.0017453294444444445;

// The sine of x radians, by the engine's polynomial over -pi/2..pi/2.
double sine_core(double x);
// sine_core(x + pi/2).
double cosine_core(double x);

// The angle of the vector (x, y), counter-clockwise from the positive x axis
// with y upward, in tenths of a degree 0..3600, rounded half away from zero.
// (0, 0) gives 0; a component that is not a number gives 0.
std::int16_t atan2_core(double x, double y);

// G_SIN, G_COS, G_ATAN2.
void register_angle_functions(FunctionTable& table);

}  // namespace chart
