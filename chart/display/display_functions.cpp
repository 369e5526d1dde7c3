// The display layer's host-callable functions, gathered for the engine's
// one list of registrars.
#include "chart/display/display.h"

#include "chart/engine.h"

namespace chart {

void register_display_functions(FunctionTable& table) {
  register_adapter_functions(table);
  register_mode_functions(table);
  register_fill_functions(table);
  register_palette_functions(table);
}

}  // namespace chart
