// The host-callable font functions.
#include "chart/engine.h"

namespace chart {
namespace {

// FONT_OPEN(name): the slot the font file was loaded into, or -1.
void font_open(Engine& engine) {
  const char* name = host_param_str(engine, 1);
  if (!name) {
    report_error(engine, errors::kFontOpen);
    host_return_int(engine, -1);
    return;
  }
  host_return_int(engine, load_font_file(engine, {name, host_param_strlen(engine, 1)}));
}

// CUR_FONT(): the current slot.
void cur_font(Engine& engine) {
  host_return_int(engine, engine.text.state.current.slot);
}

// SEL_FONT(slot): the slot now current, or 0 when refused.
void sel_font(Engine& engine) {
  host_return_int(engine, make_font_current(engine, host_param_int(engine, 1)));
}

// FONT_HGT(slot): the font's height in pixels.
void font_hgt(Engine& engine) {
  host_return_int(engine, scaled_font_height(engine, host_param_int(engine, 1)));
}

}  // namespace

void register_font_functions(FunctionTable& table) {
  table.add("FONT_OPEN", font_open);
  table.add("CUR_FONT", cur_font);
  table.add("SEL_FONT", sel_font);
  table.add("FONT_HGT", font_hgt);
}

}  // namespace chart
