#include <algorithm>
#include <limits>

#include "chart/draw/polygons.h"
#include "chart/engine.h"

namespace chart {
namespace {

constexpr std::uint32_t kPointBytes = 4;

bool numeric(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeNumeric) != 0;
}

// DRAW_POLY(ox, oy, points, colour, [count]): the polygon of the array's
// element pairs (x, y), closed when its last point differs from its first,
// drawn relative to the absolute origin (ox, oy). count, when numeric, is the
// number of elements to use, at most the array's length; a lone last element
// is left out. Without numeric ox, oy and colour and an array: (6, 3). When
// the point block is refused: (15, 2), then (6, 2). Nothing is drawn then.
void draw_poly(Engine& engine) {
  if (!numeric(engine, 1) || !numeric(engine, 2) || !(host_param_info(engine, 3) & kTypeArray) ||
      !numeric(engine, 4)) {
    report_error(engine, errors::kDrawPolyArguments);
    return;
  }
  const std::size_t length = host_array_len(engine, 3);
  std::size_t elements = length;
  if (numeric(engine, 5)) {
    const std::int16_t count = host_param_int(engine, 5);
    elements = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), length);
  }
  const std::size_t pairs = elements / 2;

  // Room for 3 x pairs + 4 words, zero-filled; requests beyond 32 bits are
  // asked for as the largest, which the host refuses.
  const std::uint64_t words = 3 * static_cast<std::uint64_t>(pairs) + 4;
  const std::uint64_t bytes = 2 * words;
  const auto request = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(bytes, std::numeric_limits<std::uint32_t>::max()));
  const FarPtr block = engine_alloc(engine, request);
  if (block.is_null()) {
    report_error(engine, errors::kDrawPolyMemory);
    return;
  }
  fill_bytes(engine, block, request, 0);

  // A granted block holds fewer than 64505 bytes, so the pairs fit 16 bits.
  auto point_at = [&](std::size_t k) { return block + static_cast<std::int32_t>(kPointBytes * k); };
  for (std::size_t k = 0; k < pairs; ++k) {
    const int element = static_cast<int>(2 * k + 1);
    poke_word(engine, point_at(k), static_cast<std::uint16_t>(host_param_int(engine, 3, element)));
    poke_word(engine, point_at(k) + 2,
              static_cast<std::uint16_t>(host_param_int(engine, 3, element + 1)));
  }
  std::size_t count = pairs;
  if (pairs > 0) {
    const std::uint16_t first_x = peek_word(engine, point_at(0));
    const std::uint16_t first_y = peek_word(engine, point_at(0) + 2);
    if (peek_word(engine, point_at(pairs - 1)) != first_x ||
        peek_word(engine, point_at(pairs - 1) + 2) != first_y) {
      poke_word(engine, point_at(pairs), first_x);
      poke_word(engine, point_at(pairs) + 2, first_y);
      ++count;
    }
  }

  // The origin is an absolute point, whatever its x: fill_polygon's point
  // record form would read an x of -2415 or -1347 as a marker.
  const DevicePoint origin{host_param_int(engine, 1), host_param_int(engine, 2)};
  fill_polygon(engine, origin, block, static_cast<std::int16_t>(count), host_param_int(engine, 4));
  engine_free(engine, block);
}

}  // namespace

void register_polygon_functions(FunctionTable& table) {
  table.add("DRAW_POLY", draw_poly);
}

}  // namespace chart
