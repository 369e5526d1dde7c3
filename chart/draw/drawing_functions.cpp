// The drawing primitives' host-callable functions, gathered for the engine's
// one list of registrars.
#include "chart/draw/drawing_state.h"

#include "chart/engine.h"

namespace chart {

void register_drawing_functions(FunctionTable& table) {
  register_line_functions(table);
  register_box_functions(table);
  register_polygon_functions(table);
  register_colour_map_functions(table);
}

}  // namespace chart
