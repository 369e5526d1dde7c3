// The one list of every family's registrar of host-callable functions.
#include "chart/engine.h"

namespace chart {

void register_engine_functions(FunctionTable& table) {
  register_error_functions(table);
  register_line_pattern_functions(table);
  register_display_functions(table);
  register_model_functions(table);
  register_world_window_functions(table);
  register_drawing_functions(table);
  register_angle_functions(table);
  register_text_functions(table);
  register_series_drawing_functions(table);
  register_tick_label_functions(table);
  register_coordinate_query_functions(table);
}

}  // namespace chart
