#include "chart/draw/colour_map.h"

#include "chart/engine.h"

namespace chart {
namespace {

// COLOR_MAP(index, [value]): with exactly two arguments the entry takes the
// low 8 bits of the value; returns the entry, sign-extended. An index outside
// 0..15 changes nothing and returns nothing.
void color_map(Engine& engine) {
  const std::int16_t index = host_param_int(engine, 1);
  if (index < 0 || index >= static_cast<std::int16_t>(engine.drawing.colour_map.entries.size())) {
    return;
  }
  std::int8_t& entry = engine.drawing.colour_map.entries[static_cast<std::size_t>(index)];
  if (host_param_info(engine, 0) == 2) {
    entry = static_cast<std::int8_t>(static_cast<std::uint8_t>(host_param_int(engine, 2)));
  }
  host_return_int(engine, entry);
}

}  // namespace

void register_colour_map_functions(FunctionTable& table) {
  table.add("COLOR_MAP", color_map);
}

}  // namespace chart
