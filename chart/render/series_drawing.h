#pragma once
// Drawing the data of a chart: markers and bars, the legend and PLOT, with
// their host-callable functions gathered for the engine's list of registrars.

#include "chart/render/legend.h"
#include "chart/render/markers.h"
#include "chart/render/plot.h"

namespace chart {

class FunctionTable;

// G_MARKER, MARK_SIZE, G_HBAR, G_VBAR, LEGEND_SAY, PLOT, X_RANGE.
void register_series_drawing_functions(FunctionTable& table);

}  // namespace chart
