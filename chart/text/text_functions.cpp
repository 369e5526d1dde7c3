// The text family's registrar.
#include "chart/engine.h"

namespace chart {

void register_text_functions(FunctionTable& table) {
  register_font_functions(table);
  register_cell_text_functions(table);
  register_chart_text_functions(table);
}

}  // namespace chart
