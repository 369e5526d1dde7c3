/*
 * Searches the table in order by code and class together, since code 6, for one, occurs with two
 * classes.
 */
#include "chart/host/error_table.h"

namespace chart {

const EngineError* find_engine_error(std::int16_t code, ErrorClass error_class) {
  for (const EngineError& error : kErrorTable) {
    if (error.code == code && error.error_class == error_class) return &error;
  }
  return nullptr;
}

}  // namespace chart
