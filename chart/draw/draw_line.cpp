#include "chart/draw/draw_line.h"

#include <array>

#include "chart/draw/coordinate_arguments.h"
#include "chart/engine.h"

namespace chart {
namespace {

// DRAW_LINE(x1, y1, x2, y2, [colour], [extra]): the six values as one word
// list of point records and a colour, arguments 5 and 6 as 0 when not
// numeric. Without four numeric coordinates: (4, 3) and nothing drawn.
void draw_line(Engine& engine) {
  if (const auto words = read_coordinate_words(engine, errors::kDrawLineArguments))
    draw_line_points(engine, *words);
}

}  // namespace

void draw_line_points(Engine& engine, PointList words) {
  PointPairRect line;
  const int used = point_pair_rect(engine, PairOrder::as_given, words, line);
  const std::uint16_t colour =
      resolve_colour(engine, point_word(words, static_cast<std::size_t>(used)));
  const std::uint16_t pattern = (engine.display.driver.draw_flags & draw_flag::kLinePattern)
                                    ? engine.line_patterns.line_pattern_word
                                    : kSolidLinePattern;
  line_core(engine, line.x1, line.y1, line.x2, line.y2, colour, pattern, 0);
}

void draw_line_points(Engine& engine, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                      std::int16_t y2, std::int16_t colour) {
  const std::array<std::int16_t, 5> words{x1, y1, x2, y2, colour};
  draw_line_points(engine, words);
}

void register_line_functions(FunctionTable& table) {
  table.add("DRAW_LINE", draw_line);
}

}  // namespace chart
