#pragma once
// Everything the display layer keeps per engine: the detected adapter, the
// raster driver's state, the engine's copy of the colour-map rows, the fill
// colours and patterns and the palette tables.

#include "chart/display/adapter_flags.h"
#include "chart/display/colour_resolution.h"
#include "chart/display/driver_state.h"
#include "chart/display/fill_patterns.h"
#include "chart/display/mode_tables.h"
#include "chart/display/palettes.h"

namespace chart {

struct DisplayState {
  AdapterFlags adapter_flags = 0;  // 0 until detected
  DriverState driver;
  ColourMapRows colour_rows = kColourMapRows;
  FillColours fill;
  FillPatterns fill_patterns;
  PaletteTables palettes;
  // A PlanarWriteBracket is open: drawing operations inside it find write
  // mode 2 set already and leave write mode 0 to it.
  bool planar_bracket_open = false;
};

}  // namespace chart
