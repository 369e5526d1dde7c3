/*
 * Creates the state record once and keeps its pointer, so later calls return the same record.
 */
#include "chart/model/chart_state.h"

#include "chart/engine.h"

namespace chart {

ChartState* ensure_chart_state(Engine& engine) {
  ModelState& model = engine.model;
  if (model.state) return model.state;
  model.state = engine_new_record<ChartState>(engine, model.state_block);
  return model.state;
}

}  // namespace chart
