// LEGEND_SAY(x, y, vertical, [h_align], [v_align], [margin], [gap]).
#include "chart/engine.h"
#include "chart/render/legend.h"

namespace chart {
namespace {

bool numeric(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeNumeric) != 0;
}

// An optional integer argument: its value when numeric, else `fallback`.
std::int32_t optional_int(Engine& engine, int n, std::int32_t fallback) {
  return numeric(engine, n) ? host_param_int(engine, n) : fallback;
}

// Without the chart record, or with x, y or vertical not numeric: (32, 3)
// and nothing drawn.
void legend_say(Engine& engine) {
  if (!chart_record(engine) || !numeric(engine, 1) || !numeric(engine, 2) || !numeric(engine, 3)) {
    report_error(engine, errors::kLegendSayArguments);
    return;
  }
  LegendPlacement placement;
  placement.x = host_param_int(engine, 1);
  placement.y = host_param_int(engine, 2);
  placement.vertical = host_param_int(engine, 3) != 0;
  placement.h_align = optional_int(engine, 4, 0);
  placement.v_align = optional_int(engine, 5, 0);
  placement.margin = optional_int(engine, 6, 0);
  placement.extra_gap = optional_int(engine, 7, 0);
  draw_legend(engine, placement);
}

}  // namespace

void register_legend_functions(FunctionTable& table) {
  table.add("LEGEND_SAY", legend_say);
}

}  // namespace chart
