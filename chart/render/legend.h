#pragma once
// The legend: a box at a point the script chooses, listing every plotted
// series that has a legend text, each as a sample of how it is drawn (a
// marker, a dash or a bar) and its text in the series colour, one under the
// other or all in one line. PLOT draws none; LEGEND_SAY draws it after.
//
// One entry, from its left edge cx:  a bar sample over cx .. cx + 6, or a
// marker sample centred on cx + 3; the text from cx + 12. Entries one under
// the other are fhS + gap rows apart (fhS the height of the scale font);
// in one line the next entry begins at cx + text width + gap.

#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

// The gap between entries when the script adds none.
inline constexpr std::int32_t kLegendGapVertical = 4;
inline constexpr std::int32_t kLegendGapInLine = 32;

struct LegendPlacement {
  std::int32_t x = 0;  // the device point the entries are aligned to
  std::int32_t y = 0;
  bool vertical = true;        // entries one under the other; else in one line
  std::int32_t h_align = 0;    // 0 x is the entries' left edge, 1 their centre, 2 their right edge
  std::int32_t v_align = 0;    // 0 y is their top, 1 their middle, 2 their bottom
  std::int32_t margin = 0;     // between the entries and the box; not 0: the box is outlined
  std::int32_t extra_gap = 0;  // added to the default gap
};

// The width and height of the list of entries, without the margin.
struct LegendSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const LegendSize&) const = default;
};

// Measures the entries without drawing (the first of the legend's two
// passes). Sets current_colour and current_marker as the drawing does.
LegendSize measure_legend(Engine& engine, const LegendPlacement& placement);

// Measures, then draws the legend: the background box when colours slot 6 is
// 0 or more, the outline in slot 1 when there is a margin, and the entries.
// Leaves current_colour and current_marker those of the last listed series,
// fill_pattern and line_pattern 0. Nothing without the chart record or the
// state record.
void draw_legend(Engine& engine, const LegendPlacement& placement);

// LEGEND_SAY.
void register_legend_functions(FunctionTable& table);

}  // namespace chart
