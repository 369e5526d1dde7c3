#pragma once
// chart/display: adapter detection and graphics modes, colours, palettes and
// fill patterns, the raster driver.

#include "chart/display/adapter_flags.h"
#include "chart/display/colour_resolution.h"
#include "chart/display/display_state.h"
#include "chart/display/driver_arithmetic.h"
#include "chart/display/driver_state.h"
#include "chart/display/fill_patterns.h"
#include "chart/display/mode_switch.h"
#include "chart/display/mode_tables.h"
#include "chart/display/palettes.h"

namespace chart {

class FunctionTable;

// GRAPHMODE, SET_ADAPT, DISP_TYPE, ADAPT_TYPE, SET_DEVICE, SET_FILL,
// DEF_FL_PAT, PAL_ENTRY, SET_CGAPAL.
void register_display_functions(FunctionTable& table);

}  // namespace chart
