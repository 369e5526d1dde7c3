#include "chart/display/clip_rect.h"

#include <utility>

#include "chart/display/driver_state.h"

namespace chart {
namespace {

// One axis: false when the pair lies wholly outside low..high (the pair is
// then left as it was), else the pair ordered and clamped, with the ends
// moved counted.
bool clip_pair(std::int16_t& a, std::int16_t& b, std::int16_t low, std::int16_t high, int& moved) {
  std::int16_t first = a;
  std::int16_t second = b;
  if (first > second) std::swap(first, second);
  if (second < low || first > high) return false;
  if (first < low) {
    first = low;
    ++moved;
  }
  if (second > high) {
    second = high;
    ++moved;
  }
  a = first;
  b = second;
  return true;
}

}  // namespace

int clip_rect(const DriverState& driver, PointPairRect& rect) {
  int moved = 0;
  if (!clip_pair(rect.x1, rect.x2, driver.clip_left, driver.max_x, moved)) return kRectOutside;
  if (!clip_pair(rect.y1, rect.y2, driver.clip_top, driver.max_y, moved)) return kRectOutside;
  return moved;
}

}  // namespace chart
