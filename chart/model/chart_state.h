#pragma once
// ChartState, the engine's single state record, and the engine-wide pointers
// to the data store and the chart records.

#include <array>
#include <cstddef>
#include <cstdint>

#include "chart/host/far_ptr.h"

namespace chart {

class Engine;

// Entries of the text table: where each stored text starts in the text pool,
// plus one for where the next text goes.
inline constexpr std::size_t kTextTableEntries = 101;

// Created zero-filled by the first VEKT_INIT (or the first call that needs
// it) and never freed. Field widths are those of the record.
struct ChartState {
  // The mode class (or 8000h + BIOS mode) that GRAPH_ON and PLOT switch to.
  std::int16_t mode_class;
  // 0 while the screen is not in the engine's graphics mode; else the
  // mode_class last switched to.
  std::int16_t graphics_active;
  // SeriesRecord entries in the current series table.
  std::int16_t series_allocated;
  // Foreground colour handed to the palette set-up after a mode switch.
  std::int16_t palette_foreground;
  std::int16_t cga_background;
  std::int16_t cga_palette;
  // The chart layer's drawing state: colour of markers, bars and areas; marker
  // style (also the fill pattern of bars); fill pattern 0..10; line pattern
  // 0 (solid) or 1..10.
  std::int16_t current_colour;
  std::int16_t current_marker;
  std::int16_t fill_pattern;
  std::int16_t line_pattern;
  // Sizes of the data store and of the text pool in bytes.
  std::uint16_t buffer_bytes;
  std::uint16_t pool_bytes;
  // Entry k: where text k starts in the text pool; entry text_count: where the
  // next text goes; entry 0: the start of the pool block.
  std::array<FarPtr, kTextTableEntries> text_table;
};

// ChartState and the record pointers, all null until created.
struct ModelState {
  FarPtr state_block;
  ChartState* state = nullptr;  // the record in state_block
  FarPtr data_store;
  FarPtr chart_record;
  FarPtr axis_records;
  FarPtr series_table;
};

// The state record, created zero-filled when it does not exist yet; null when
// the host refuses its block ((15, 2) has been reported). Creating it is the
// first step of VEKT_INIT; a family whose state needs a value other than zero
// once the record exists sets it here.
ChartState* ensure_chart_state(Engine& engine);

}  // namespace chart
