#pragma once
// Everything the text family keeps per engine: the font slots, the text state
// and the character-cell grid.

#include "chart/text/cell_grid.h"
#include "chart/text/font_slots.h"
#include "chart/text/text_state.h"

namespace chart {

class FunctionTable;

struct TextFamilyState {
  FontSlots fonts;
  TextState state;
  CellGrid cell_grid;
};

// FONT_OPEN, CUR_FONT, SEL_FONT, FONT_HGT, TEXT_WIDTH, G_SAY.
void register_text_functions(FunctionTable& table);

}  // namespace chart
