/*
 * Decodes point records by moving one shared current point in place. Each read returns the words
 * it took, which is how the next record is found. Records must be read in list order, because a
 * relative move or a skip builds on the point left by the one before.
 */
#include "chart/draw/point_records.h"

#include <utility>

#include "chart/engine.h"

namespace chart {
namespace {

// The sum wraps modulo 65536 instead of saturating: 32767 + 1 gives -32768.
std::int16_t add_wrapping(std::int16_t a, std::int16_t b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a) + static_cast<std::uint16_t>(b));
}

}  // namespace

PointState& target_point(Engine& engine) {
  PointRecordState& points = engine.points;
  return points.target ? *points.target : points.current;
}

std::int16_t point_word(PointList list, std::size_t i) {
  return i < list.size() ? list[i] : 0;
}

PointList point_list_after(PointList list, std::size_t count) {
  // The bound check is needed because subspan past the end is undefined.
  return count < list.size() ? list.subspan(count) : PointList{};
}

int transform_point(Engine& engine, PointList record) {
  PointState& point = target_point(engine);
  const std::int16_t first = point_word(record, 0);
  if (first == kPointSkip) return 1;
  if (first == kPointRel) {
    point.x = add_wrapping(point.x, point_word(record, 1));
    point.y = add_wrapping(point.y, point_word(record, 2));
    return 3;
  }
  point.x = first;
  point.y = point_word(record, 1);
  return 2;
}

int read_point_record(Engine& engine, PointList record) {
  // The routine every mode installs, called directly so that it is inlined:
  // PLOT reads two records for every segment of a series.
  const CoordinateRoutine routine = engine.points.coordinate_routine;
  return routine == transform_point ? transform_point(engine, record) : routine(engine, record);
}

int point_pair_rect(Engine& engine, PairOrder order, PointList list, PointPairRect& rect) {
  const int first = read_point_record(engine, list);
  // Copied, not referenced, since the second read overwrites the same state. Words 10, 20,
  // kPointRel, 5, 0 give (10, 20) and (15, 20), and 5 is returned.
  const PointState a = target_point(engine);
  const int second =
      read_point_record(engine, point_list_after(list, static_cast<std::size_t>(first)));
  const PointState b = target_point(engine);
  rect = {a.x, a.y, b.x, b.y};
  if (order == PairOrder::ascending) {
    // Each axis is swapped on its own: (9, 2), (4, 7) becomes (4, 2), (9, 7).
    if (rect.x1 > rect.x2) std::swap(rect.x1, rect.x2);
    if (rect.y1 > rect.y2) std::swap(rect.y1, rect.y2);
  }
  return first + second;
}

}  // namespace chart
