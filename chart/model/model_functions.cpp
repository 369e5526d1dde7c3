/*
 * Hands the one function table to each group's register function in turn, so a new group needs its
 * call here.
 */
#include "chart/model/model_functions.h"

#include "chart/engine.h"

namespace chart {

void register_model_functions(FunctionTable& table) {
  register_startup_functions(table);
  register_chart_setup_functions(table);
  register_data_store_functions(table);
  register_string_pool_functions(table);
  register_series_range_functions(table);
  register_property_functions(table);
}

}  // namespace chart
