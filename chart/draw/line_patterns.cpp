#include "chart/draw/line_patterns.h"

#include "chart/engine.h"

namespace chart {
namespace {

// G_LN_PAT([number], [word]): a numeric number becomes the current line
// pattern, whatever its value; with a numeric word as well and a number of
// 1..10, that pattern is redefined first. Returns the current pattern number.
void g_ln_pat(Engine& engine) {
  ChartState* state = ensure_chart_state(engine);
  const bool number_given = (host_param_info(engine, 1) & kTypeNumeric) != 0;
  const bool word_given = (host_param_info(engine, 2) & kTypeNumeric) != 0;
  const std::int16_t number = host_param_int(engine, 1);
  if (word_given && number >= 1 && number <= kLinePatternCount) {
    engine.line_patterns.words[static_cast<std::size_t>(number - 1)] =
        static_cast<std::uint16_t>(host_param_int(engine, 2));
  }
  if (!state) return;  // no state record: (15, 2) has been reported
  if (number_given) state->line_pattern = number;
  host_return_int(engine, state->line_pattern);
}

}  // namespace

std::uint16_t select_line_pattern(Engine& engine, std::int16_t number) {
  LinePatterns& patterns = engine.line_patterns;
  if (number == 0) {
    patterns.line_pattern_word = kSolidLinePattern;
    return 0;
  }
  if (number >= 1 && number <= kLinePatternCount) {
    patterns.line_pattern_word = patterns.words[static_cast<std::size_t>(number - 1)];
    return kLinePatternFlag;
  }
  return 0;
}

void register_line_pattern_functions(FunctionTable& table) {
  table.add("G_LN_PAT", g_ln_pat);
}

}  // namespace chart
