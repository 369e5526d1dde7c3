/*
 * Passes one function table to the marker, legend and plot registrars in turn.
 */
#include "chart/render/series_drawing.h"

#include "chart/engine.h"

namespace chart {

void register_series_drawing_functions(FunctionTable& table) {
  register_marker_functions(table);
  register_legend_functions(table);
  register_plot_functions(table);
}

}  // namespace chart
