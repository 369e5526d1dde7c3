/*
 * Scales one pass to the screen and draws it. ComputeGraphScale fits the value range and the last
 * time to the screen, and DevicePixel turns each scaled position into a bounded pixel.
 * PlotResponse draws the frame, zero line and grid before the curves, so the curves land on top. A
 * NaN becomes an empty optional and drops only the segments or the dot that need it.
 */
#include "sim/response_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sim/graphics.h"
#include "sim/number_text.h"

namespace sim {
namespace {

constexpr int kGreen = 2;
constexpr int kLightGrey = 7;
constexpr int kLightCyan = 11;
// The frame and the grid are laid out for a 640x350 screen.
constexpr int kFrameRight = 639;
constexpr int kFrameBottom = 349;
constexpr int kGridStep = 50;
constexpr int kGridEnd = 590;

struct Point {
  int x, y;
};

}  // namespace

GraphScale ComputeGraphScale(int max_x, int max_y, double last_time, double YLow, double YHigh) {
  GraphScale scale;
  const double range = YHigh - YLow;
  // The reversed extremes of a pass with N = 0 give a negative range, which also takes the other
  // branch and puts the zero line on the bottom row.
  if (range > 0 && std::isfinite(range)) {
    scale.ky = max_y / range;
    // A value v lands on row y0 - ky * v. For values from -1 to 1 and max_y = 349, ky and y0 are
    // both 174.5, so 1 falls on row 0 and -1 on row 349.
    scale.y0 = scale.ky * YHigh;
  } else {
    scale.y0 = max_y;
  }
  if (last_time > 0 && std::isfinite(last_time)) scale.kx = max_x / last_time;
  return scale;
}

std::optional<std::int16_t> DevicePixel(double position) {
  if (std::isnan(position)) return std::nullopt;
  constexpr double kLow = std::numeric_limits<std::int16_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int16_t>::max();
  // The clamp must precede the cast, because converting a double outside the 16-bit range is
  // undefined; infinities end at the limits.
  return static_cast<std::int16_t>(std::clamp(std::round(position), kLow, kHigh));
}

void PlotResponse(Graphics& graphics, Variant variant, Series SampleTime, Series X, Series XOpen,
                  Series U, int N, double YLow, double YHigh) {
  graphics.open();
  const int max_x = graphics.max_x();
  const int max_y = graphics.max_y();
  N = std::clamp(N, 0, kLastSample);
  const GraphScale scale = ComputeGraphScale(max_x, max_y, SampleTime[N], YLow, YHigh);
  // The zero line and the grid rows, each rounded on its own.
  auto row = [&](double offset) { return int{DevicePixel(scale.y0 + offset).value_or(0)}; };
  const int y0 = row(0);

  graphics.line(0, 0, kFrameRight, 0);
  graphics.line(kFrameRight, 0, kFrameRight, kFrameBottom);
  graphics.line(kFrameRight, max_y, 0, max_y);
  graphics.line(0, max_y, 0, 0);
  graphics.line(0, 0, 0, max_y);
  graphics.line(0, y0, kFrameRight, y0);

  graphics.set_colour(kLightGrey);
  // k is both a column and a distance from the zero line, running 1, 51, up to 551.
  for (int k = 1; k < kGridEnd; k += kGridStep) {
    graphics.line(k, 0, k, max_y);
    graphics.line(0, row(k), kFrameRight, row(k));
    graphics.line(0, row(-k), kFrameRight, row(-k));
  }

  // A sample's pixel; nothing when a value is NaN (an overflowed loop).
  auto at = [&](double time, double value) -> std::optional<Point> {
    const auto x = DevicePixel(scale.kx * time);
    const auto y = DevicePixel(scale.y0 - scale.ky * value);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
  };
  auto line = [&](std::optional<Point> from, std::optional<Point> to) {
    if (from && to) graphics.line(from->x, from->y, to->x, to->y);
  };
  const int dot_colour = variant == Variant::tez5 ? kLightGrey : kLightCyan;
  for (int i = 1; i <= N; ++i) {
    graphics.set_colour(kWhite);
    line(at(SampleTime[i], X[i]), at(SampleTime[i - 1], X[i - 1]));
    if (const auto dot = at(SampleTime[i], XOpen[i]))
      graphics.put_pixel(dot->x, dot->y, dot_colour);
    graphics.set_colour(kGreen);
    // U is drawn as a step: vertically at the previous sample's time, then level up to this
    // sample's time.
    line(at(SampleTime[i - 1], U[i - 1]), at(SampleTime[i - 1], U[i]));
    line(at(SampleTime[i - 1], U[i]), at(SampleTime[i], U[i]));
  }
  graphics.set_colour(kLightGrey);
}

}  // namespace sim
