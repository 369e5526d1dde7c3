#include <array>

#include "chart/draw/boxes.h"
#include "chart/draw/coordinate_arguments.h"
#include "chart/engine.h"

namespace chart {
namespace {

// DRAW_BOX(x1, y1, x2, y2, [colour], [extra]): read as DRAW_LINE reads its
// words, the corners in any order. Without four numeric coordinates: (5, 3)
// and nothing drawn.
void draw_box(Engine& engine) {
  if (const auto words = read_coordinate_words(engine, errors::kDrawBoxArguments))
    draw_box_points(engine, *words);
}

}  // namespace

void draw_box_points(Engine& engine, PointList words) {
  PointPairRect box;
  const int used = point_pair_rect(engine, PairOrder::ascending, words, box);
  const std::uint16_t colour =
      resolve_colour(engine, point_word(words, static_cast<std::size_t>(used)));
  draw_rect(engine, box.x1, box.y1, box.x2, box.y2, colour);
}

void draw_box_points(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                     std::int16_t y2, std::int16_t colour) {
  const std::array<std::int16_t, 5> words{x1, y1, x2, y2, colour};
  draw_box_points(engine, words);
}

void register_box_functions(FunctionTable& table) {
  table.add("DRAW_BOX", draw_box);
}

}  // namespace chart
