#include "chart/draw/polygons.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "chart/engine.h"
#include "chart/render/number_helpers.h"

namespace chart {
namespace {

// Crossing records: x, y and the tag of the edge that stepped the pixel.
constexpr std::uint16_t kCrossingRecordSize = 6;
constexpr std::size_t kX = 0;
constexpr std::size_t kY = 1;
constexpr std::size_t kTag = 2;

bool fill_set(std::uint16_t flags) {
  return (flags & (draw_flag::kSolidFill | draw_flag::kPatternFill)) != 0;
}

struct Crossings {
  std::span<std::uint8_t> bytes;
  std::int16_t get(std::size_t index, std::size_t word) const {
    return record_word(bytes, kCrossingRecordSize, index, word);
  }
  void set(std::size_t index, std::size_t word, std::int16_t value) const {
    set_record_word(bytes, kCrossingRecordSize, index, word, value);
  }
};

struct EdgeTrace {
  std::int64_t total = 0;  // pixels of all edges, unclipped
  bool clipped = false;    // some edge needed clipping
};

// Every edge through line_core, the pattern's phase running on from edge to
// edge so that each shared vertex counts once. For a fill, an edge that
// needed clipping is measured again unclipped (pattern 0 draws nothing).
EdgeTrace trace_edges(Engine& engine, const std::vector<DevicePoint>& points, std::uint16_t colour,
                      std::uint16_t pattern, bool filling) {
  LineClipState& lines = engine.drawing.lines;
  EdgeTrace trace;
  int phase = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const DevicePoint& a = points[i];
    const DevicePoint& b = points[i + 1];
    std::int32_t count = line_core(engine, a.x, a.y, b.x, b.y, colour, pattern, phase);
    phase = mod16(phase + count - 1);
    if (filling && lines.line_clipped != 0) {
      trace.clipped = true;
      lines.clip_enabled = 0;
      count = line_core(engine, a.x, a.y, b.x, b.y, 0, 0, 0);
      lines.clip_enabled = 1;
    }
    trace.total += count;
  }
  return trace;
}

// At the end vertex of an edge that the outline passes through, the edge's
// records on the vertex's row are removed, so that the vertex crosses the
// row once: from the edge's last record backward, or else from its first
// record forward, while the records carry the edge's tag and lie on the row.
void remove_vertex_row(CrossingBuffer& buffer, const Crossings& crossings, std::uint16_t first,
                       std::int16_t tag, std::int16_t row) {
  if (buffer.used == first) return;
  auto removable = [&](std::size_t k) {
    return crossings.get(k, kTag) == tag && crossings.get(k, kY) == row;
  };
  if (crossings.get(buffer.used - 1u, kY) == row) {
    std::uint16_t end = buffer.used;
    while (end > 0 && removable(end - 1u)) --end;
    buffer.used = end;
    return;
  }
  if (crossings.get(first, kY) != row) return;
  std::uint16_t past = first;
  while (past < buffer.used && removable(past)) ++past;
  const std::size_t size = kCrossingRecordSize;
  std::memmove(crossings.bytes.data() + first * size, crossings.bytes.data() + past * size,
               (buffer.used - past) * size);
  buffer.used = static_cast<std::uint16_t>(buffer.used - (past - first));
}

// The recording pass: every pixel of every edge, unclipped, tagged with its
// edge, less the surplus records at the vertices. `after_closing` is the
// point after the closing vertex (the polygon's second point).
void record_crossings(Engine& engine, const std::vector<DevicePoint>& points,
                      DevicePoint after_closing) {
  CrossingBuffer& buffer = engine.drawing.crossings;
  const Crossings crossings{edge_buffer_bytes(engine)};
  std::int32_t previous_rise = 1;
  std::int16_t tag = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const DevicePoint& a = points[i];
    const DevicePoint& b = points[i + 1];
    const DevicePoint& next = i + 2 < points.size() ? points[i + 2] : after_closing;
    const std::uint16_t first = buffer.used;
    line_core(engine, a.x, a.y, b.x, b.y, 0, 0, 0);
    // A level edge after a level edge keeps that edge's tag.
    const std::int32_t rise = a.y - b.y;
    if (!(rise == 0 && previous_rise == 0)) tag = static_cast<std::int16_t>(i);
    for (std::size_t k = first; k < buffer.used; ++k) crossings.set(k, kTag, tag);
    // Arriving and leaving the vertex on the same side of its row (a level
    // leaving counts as up, a level arriving as down) keeps its records;
    // passing through removes them.
    const std::int32_t leave = next.y - b.y;
    if ((rise < 0) != (leave <= 0)) remove_vertex_row(buffer, crossings, first, tag, b.y);
    previous_rise = rise;
  }
}

// The span pass over the sorted records: each row is filled from the first
// crossing to the second, the third to the fourth and so on, each edge
// counted once a row, only where a pixel lies between two crossings.
void fill_rows(Engine& engine, std::size_t edges, bool clipped, std::uint16_t fill_colour) {
  const DriverState& driver = engine.display.driver;
  const Crossings crossings{edge_buffer_bytes(engine)};
  std::size_t first = 0;
  std::size_t end = engine.drawing.crossings.used;
  engine.drawing.spans.span_clip = 0;
  if (clipped) {
    while (first < end && crossings.get(first, kY) < driver.clip_top) ++first;
    while (end > first && crossings.get(end - 1, kY) > driver.max_y) --end;
    engine.drawing.spans.span_clip = 1;
  }
  set_span_inset(engine, -1);
  if (first >= end) return;

  std::vector<std::uint8_t> seen(edges, 0);
  auto mark_seen = [&](std::int16_t tag) {
    if (tag >= 0 && static_cast<std::size_t>(tag) < seen.size())
      seen[static_cast<std::size_t>(tag)] = 1;
  };
  auto was_seen = [&](std::int16_t tag) {
    return tag >= 0 && static_cast<std::size_t>(tag) < seen.size() &&
           seen[static_cast<std::size_t>(tag)] != 0;
  };
  mark_seen(crossings.get(first, kTag));
  int parity = 0;
  PlanarWriteBracket bracket(engine);
  for (std::size_t s = first + 1; s < end; ++s) {
    const std::size_t r = s - 1;
    const std::int16_t row = crossings.get(s, kY);
    const std::int16_t tag = crossings.get(s, kTag);
    if (row != crossings.get(r, kY)) {
      parity = 0;
      std::fill(seen.begin(), seen.end(), 0);
      mark_seen(tag);
      continue;
    }
    if (tag == crossings.get(r, kTag)) continue;
    if (!was_seen(tag)) {
      parity ^= 1;
      const std::int16_t from = crossings.get(r, kX);
      const std::int16_t to = crossings.get(s, kX);
      if (parity == 1 && from + 1 < to && row <= driver.max_y) {
        fill_span(engine, from, row, to, fill_colour);
      }
    }
    mark_seen(tag);
  }
}

// Removes every point but the first and the last that lies on the row of the
// point before it and the point after it, unless `keep(before, point, after)`.
template <class Keep>
void drop_level_points(std::vector<DevicePoint>& points, Keep keep) {
  std::size_t i = 1;
  while (i + 1 < points.size()) {
    const DevicePoint& before = points[i - 1];
    const DevicePoint& point = points[i];
    const DevicePoint& after = points[i + 1];
    if (point.y == before.y && point.y == after.y && !keep(before, point, after)) {
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// The level points the outline can do without: those a level run passes
// through (or repeats) without turning back.
void drop_level_passes(std::vector<DevicePoint>& points) {
  drop_level_points(points, [](DevicePoint before, DevicePoint point, DevicePoint after) {
    const std::int32_t arriving = point.x - before.x;
    const std::int32_t leaving = after.x - point.x;
    return (arriving < 0 && leaving > 0) || (arriving > 0 && leaving < 0);
  });
}

void translate(Engine& engine, std::vector<DevicePoint>& points) {
  const PointState origin = target_point(engine);
  for (DevicePoint& point : points) {
    point.x = saturate_to_int16(point.x + origin.x);
    point.y = saturate_to_int16(point.y + origin.y);
  }
}

void close_polygon(std::vector<DevicePoint>& points) {
  if (!(points.back() == points.front())) points.push_back(points.front());
}

// The polygon of `points`, relative to the current point.
int draw_polygon(Engine& engine, std::span<const DevicePoint> given, std::int16_t colour) {
  DriverState& driver = engine.display.driver;
  const std::uint16_t line_colour = resolve_colour(engine, colour);
  const std::uint16_t flags = driver.draw_flags;
  if (given.size() < 2) return 1;
  std::vector<DevicePoint> outline(given.begin(), given.end());
  translate(engine, outline);
  const std::uint16_t pattern = (flags & draw_flag::kLinePattern)
                                    ? engine.line_patterns.line_pattern_word
                                    : kSolidLinePattern;
  if (!fill_set(flags)) {
    trace_edges(engine, outline, line_colour, pattern, false);
    return 1;
  }

  // The fill works on the points without the flat ones. The outline drops
  // them too (a pattern's dashes then fall as over the level edge drawn
  // whole), except where a level run turns back: dropping that point would
  // lose the stretch it doubles back over.
  std::vector<DevicePoint> points = outline;
  drop_flat_points(points);
  close_polygon(points);
  drop_level_passes(outline);
  close_polygon(outline);
  const DevicePoint after_closing = points[1];
  const FillColours& fill = engine.display.fill;
  const std::uint16_t fill_colour =
      (flags & draw_flag::kPatternFill) ? fill.pattern_colour : fill.fill_colour;

  // Measure, drawing nothing, for the exact size of the crossing buffer.
  driver.draw_flags = flags | draw_flag::kNoDraw;
  const EdgeTrace measured = trace_edges(engine, points, line_colour, pattern, true);
  const auto capacity = static_cast<std::uint32_t>(
      std::min<std::int64_t>(measured.total + 2, std::numeric_limits<std::uint32_t>::max()));
  if (!edge_buffer_open(engine, capacity, kCrossingRecordSize)) {
    driver.draw_flags = flags;
    return 0;
  }
  const std::span<std::uint8_t> bytes = edge_buffer_bytes(engine);
  std::fill(bytes.begin(), bytes.end(), 0);

  driver.draw_flags = flags | draw_flag::kRecordCrossings | draw_flag::kNoDraw;
  engine.drawing.lines.clip_enabled = 0;
  record_crossings(engine, points, after_closing);
  engine.drawing.lines.clip_enabled = 1;
  sort_crossings(bytes, engine.drawing.crossings.used, kCrossingRecordSize);
  driver.draw_flags = flags;

  fill_rows(engine, points.size(), measured.clipped, fill_colour);
  edge_buffer_close(engine);

  // The outline over the fill.
  trace_edges(engine, outline, line_colour, pattern, true);
  return 1;
}

}  // namespace

void drop_flat_points(std::vector<DevicePoint>& points) {
  drop_level_points(points, [](DevicePoint, DevicePoint, DevicePoint) { return false; });
}

void translate_points(Engine& engine, std::vector<DevicePoint>& points) {
  translate(engine, points);
  if (fill_set(engine.display.driver.draw_flags)) drop_flat_points(points);
}

int fill_polygon(Engine& engine, PointList origin, std::span<const DevicePoint> points,
                 std::int16_t colour) {
  read_point_record(engine, origin);
  return draw_polygon(engine, points, colour);
}

int fill_polygon(Engine& engine, DevicePoint origin, std::span<const DevicePoint> points,
                 std::int16_t colour) {
  PointState& current = target_point(engine);
  current.x = origin.x;
  current.y = origin.y;
  return draw_polygon(engine, points, colour);
}

int fill_polygon(Engine& engine, DevicePoint origin, FarPtr points, std::int16_t count,
                 std::int16_t colour) {
  std::vector<DevicePoint> read(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (std::size_t k = 0; k < read.size(); ++k) {
    const FarPtr at = points + static_cast<std::int32_t>(4 * k);
    read[k] = {static_cast<std::int16_t>(peek_word(engine, at)),
               static_cast<std::int16_t>(peek_word(engine, at + 2))};
  }
  return fill_polygon(engine, origin, read, colour);
}

}  // namespace chart
