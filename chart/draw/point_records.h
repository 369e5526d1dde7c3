#pragma once
// Point records: how the drawing primitives take their positions, as a list
// of signed 16-bit words holding absolute points, relative moves and skips.
//
//   absolute       x, y                  the current point becomes (x, y)
//   relative move  kPointRel, dx, dy     the current point moves by (dx, dy)
//   skip           kPointSkip            the current point stays
//
// A first word of kPointRel or kPointSkip is always a marker, so no absolute
// point has one of them as its x. Lists are bounded: a record that the list
// ends in the middle of reads its missing words as 0.

#include <cstddef>
#include <cstdint>
#include <span>

namespace chart {

class Engine;

inline constexpr std::int16_t kPointRel = -2415;   // F691h
inline constexpr std::int16_t kPointSkip = -1347;  // FABDh

// A current point in device pixels: x to the right, y downward from the
// top-left pixel.
struct PointState {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const PointState&) const = default;
};

// Words of point records, from the record to read to the end of the list.
using PointList = std::span<const std::int16_t>;

// Reads one record into the target point state; returns the words it took
// (1, 2 or 3), whether or not the list held them all.
int transform_point(Engine& engine, PointList record);

// The routine through which every point record is read; mode loading
// installs transform_point.
using CoordinateRoutine = int (*)(Engine& engine, PointList record);

struct PointRecordState {
  // The current point of lines, boxes and polygons; it persists between calls.
  PointState current;
  // Where records are applied: null means `current`. The text renderer points
  // it at a point state of its own while it reads a text's position.
  PointState* target = nullptr;
  CoordinateRoutine coordinate_routine = transform_point;
};

// The point state that records are applied to now.
PointState& target_point(Engine& engine);

// Reads one record through the engine's coordinate routine.
int read_point_record(Engine& engine, PointList record);

// Word i of a list; 0 past its end.
std::int16_t point_word(PointList list, std::size_t i);

// The rest of a list after `count` words (empty when the list is shorter).
PointList point_list_after(PointList list, std::size_t count);

// How point_pair_rect orders the two points.
enum class PairOrder : std::int16_t {
  as_given = 1,     // line endpoints
  ascending = 100,  // box corners: x1 <= x2 and y1 <= y2
};

struct PointPairRect {
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const PointPairRect&) const = default;
};

// Reads two records: the current point after the first is the first point,
// after the second the second point. Returns the words both took; the caller's
// next word (a colour, say) stands at that index of the list.
int point_pair_rect(Engine& engine, PairOrder order, PointList list, PointPairRect& rect);

}  // namespace chart
