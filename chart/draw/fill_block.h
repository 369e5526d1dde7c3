#pragma once
// Solid blocks of pixels, also the solid horizontal lines and spans.

#include <cstdint>

namespace chart {

class Engine;

// Fills width x height pixels from (x, y) rightward and downward in a
// resolved colour; no clipping (callers clip), nothing for a width or height
// below 1. Blocks narrower than 8 pixels are drawn row by row as solid
// stepped runs, wider ones by the raster driver's block fill. In the planar
// modes the caller brackets the drawing with gc_write_mode2 and
// gc_write_mode0.
void fill_block(Engine& engine, std::int16_t x, std::int16_t y, std::int16_t width,
                std::int16_t height, std::uint16_t colour);

}  // namespace chart
