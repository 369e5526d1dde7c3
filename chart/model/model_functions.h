#pragma once
// The host-callable functions of the chart model, all registered at once.

namespace chart {

class FunctionTable;

// Start-up, chart set-up, data store, text pool, row limits and properties.
void register_model_functions(FunctionTable& table);

}  // namespace chart
