#pragma once
// The arguments of DRAW_LINE and DRAW_BOX as one word list: four coordinates
// that must be numeric, then a colour and one more word, 0 when not numeric.

#include <array>
#include <cstdint>
#include <optional>

namespace chart {

class Engine;
struct EngineError;

using CoordinateWords = std::array<std::int16_t, 6>;

// The six words; nothing (and `error` reported) at the first of arguments
// 1 to 4 that is missing or not numeric.
std::optional<CoordinateWords> read_coordinate_words(Engine& engine, const EngineError& error);

}  // namespace chart
