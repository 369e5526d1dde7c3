#pragma once
// Drawing colours: a colour 0..15 (or -14232, the default colour) becomes the
// value the raster driver writes in the current mode, through the colour-map
// row of the mode; resolving also rebuilds the draw flags and the effective
// fill colours that lines, boxes and polygons act on.

#include <cstdint>

namespace chart {

class Engine;

// A drawing colour or SET_FILL colour that is not given.
inline constexpr std::int16_t kColourNotGiven = -14232;
// A pattern background that is not drawn.
inline constexpr std::uint16_t kTransparentBackground = 0x8000;

struct FillColours {
  // SET_FILL's settings; kColourNotGiven follows the drawing colour.
  std::int16_t solid = kColourNotGiven;
  std::int16_t pattern_foreground = kColourNotGiven;
  std::int16_t pattern_background = static_cast<std::int16_t>(kTransparentBackground);
  // Set by resolve_colour: the fill colour (the solid colour, or the pattern
  // background, possibly kTransparentBackground) and the pattern foreground.
  // Both are used unmapped, masked to the range of the mode's pixel format.
  std::uint16_t fill_colour = 0;
  std::uint16_t pattern_colour = 0;
};

// The colour to write for drawing colour `colour`; rebuilds draw_flags from
// ChartState's fill and line pattern and, for a fill, the effective fill
// colours.
std::uint16_t resolve_colour(Engine& engine, std::int16_t colour);

// A fill colour as the current pixel format can hold it: 0..3 in the
// four-colour layout, 0..1 in the two-colour layouts, 0..15 in the planar
// modes (the transparent background passes unchanged).
std::uint16_t fill_colour_in_range(Engine& engine, std::uint16_t colour);

}  // namespace chart
