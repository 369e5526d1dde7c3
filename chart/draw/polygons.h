#pragma once
// Polygons: an open polyline when no fill is set, otherwise a filled shape
// with its outline drawn over the fill. The fill is a scan conversion over
// the very pixels that line drawing steps for each edge: every pixel becomes
// a crossing record tagged with its edge; on the rows of vertices that the
// outline merely passes through the surplus records are removed; the records
// are sorted by row and column; each row is filled between alternate
// crossings, counting each edge once per row.

#include <cstdint>
#include <span>
#include <vector>

#include "chart/draw/point_records.h"
#include "chart/host/far_ptr.h"

namespace chart {

class Engine;
class FunctionTable;

// A point of a polygon, in device pixels relative to the polygon's origin.
struct DevicePoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const DevicePoint&) const = default;
};

// Draws the polygon of `points` taken relative to `origin`, a point record
// that becomes the current point (a skip keeps the current point, a relative
// move moves it). Edges are drawn with line_core in the resolved colour, with
// the current line pattern when the line-pattern flag is set, the phase
// running on from edge to edge. A fill is drawn when the solid-fill or the
// pattern-fill flag is set: the polygon is then closed when its last point
// differs from its first, and the fill leaves out the points that lie on the
// row of both their neighbours. So does the outline, so that a pattern's
// dashes fall as on the level edge drawn whole, except where a level run
// turns back there: that point stays, and the outline shows the stretch the
// run doubles back over. Returns 1, or 0 when the crossing buffer was refused
// ((15, 2) reported; nothing drawn, not even the outline). Fewer than two
// points draw nothing. The points are read, never changed.
int fill_polygon(Engine& engine, PointList origin, std::span<const DevicePoint> points,
                 std::int16_t colour);
// The same with an absolute origin.
int fill_polygon(Engine& engine, DevicePoint origin, std::span<const DevicePoint> points,
                 std::int16_t colour);
// The same with the points as `count` (x, y) word pairs in a far block
// (reads past the block give 0); a count below 2 draws nothing.
int fill_polygon(Engine& engine, DevicePoint origin, FarPtr points, std::int16_t count,
                 std::int16_t colour);

// Adds the current point to every point (saturating at the 16-bit range),
// then, when a fill is set, drops the flat points.
void translate_points(Engine& engine, std::vector<DevicePoint>& points);

// Removes every point but the first and the last that lies on the same row
// as the point before it and the point after it.
void drop_flat_points(std::vector<DevicePoint>& points);

// DRAW_POLY.
void register_polygon_functions(FunctionTable& table);

}  // namespace chart
