/*
 * Collects host arguments into a fixed word list, stopping at the first missing required one.
 */
#include "chart/draw/coordinate_arguments.h"

#include "chart/engine.h"

namespace chart {

std::optional<CoordinateWords> read_coordinate_words(Engine& engine, const EngineError& error) {
  constexpr int kRequired = 4;
  CoordinateWords words{};
  for (int n = 1; n <= static_cast<int>(words.size()); ++n) {
    const bool numeric = (host_param_info(engine, n) & kTypeNumeric) != 0;
    if (!numeric && n <= kRequired) {
      report_error(engine, error);
      return std::nullopt;
    }
    // Only arguments 5 and 6 can reach the 0, since the required ones have already returned.
    words[static_cast<std::size_t>(n - 1)] = numeric ? host_param_int(engine, n) : 0;
  }
  return words;
}

}  // namespace chart
