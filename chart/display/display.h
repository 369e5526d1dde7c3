#pragma once
// chart/display: adapter detection and graphics modes, colours, palettes and
// fill patterns, the raster driver.

#include "chart/display/adapter_flags.h"
#include "chart/display/clip_rect.h"
#include "chart/display/colour_resolution.h"
#include "chart/display/crossing_sort.h"
#include "chart/display/display_state.h"
#include "chart/display/driver_arithmetic.h"
#include "chart/display/driver_state.h"
#include "chart/display/fill_patterns.h"
#include "chart/display/glyph_blit.h"
#include "chart/display/line_stepper.h"
#include "chart/display/mode_switch.h"
#include "chart/display/mode_tables.h"
#include "chart/display/palettes.h"
#include "chart/display/pattern_widening.h"
#include "chart/display/pixel_address.h"
#include "chart/display/pixels.h"
#include "chart/display/planar_write_bracket.h"
#include "chart/display/rom_font_fetch.h"
#include "chart/display/rotations.h"
#include "chart/display/spans.h"
#include "chart/display/video_memory.h"

namespace chart {

class FunctionTable;

// GRAPHMODE, SET_ADAPT, DISP_TYPE, ADAPT_TYPE, SET_DEVICE, SET_FILL,
// DEF_FL_PAT, PAL_ENTRY, SET_CGAPAL.
void register_display_functions(FunctionTable& table);

}  // namespace chart
