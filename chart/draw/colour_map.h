#pragma once
// COLOR_MAP: a 16-entry table of signed bytes kept for the host. No drawing
// reads it; drawing translates colours through the colour-map row of the
// current mode.

#include <array>
#include <cstdint>

namespace chart {

class FunctionTable;

struct ColourMapTable {
  std::array<std::int8_t, 16> entries{-1, -1, -1, -1, -1, -1, -1, -1,
                                      -1, -1, -1, -1, -1, -1, -1, -1};
};

// COLOR_MAP.
void register_colour_map_functions(FunctionTable& table);

}  // namespace chart
