/*
 * Holds the fill settings: the colours and pattern number that SET_FILL takes, the pattern bytes
 * that DEF_FL_PAT rewrites, and the lookup that gives the bits for a screen row.
 * select_fill_pattern must run before current_pattern_row, because the lookup takes no pattern
 * number and reads the selection stored in the engine's display state. The selection is an index
 * and a copied geometry, while the row bytes stay in the table, so redefining the selected pattern
 * shows in the next row looked up.
 */
#include "chart/display/fill_patterns.h"

#include <algorithm>

#include "chart/engine.h"

namespace chart {
namespace {

bool numeric(Engine& engine, int n) { return (host_param_info(engine, n) & kTypeNumeric) != 0; }

// SET_FILL([pattern], [solid colour], [pattern foreground], [pattern
// background]): the three colours start again from "not given" and
// transparent; each numeric argument then sets its value. Returns the fill
// pattern.
void set_fill(Engine& engine) {
  FillColours& fill = engine.display.fill;
  fill.solid = kColourNotGiven;
  fill.pattern_foreground = kColourNotGiven;
  fill.pattern_background = static_cast<std::int16_t>(kTransparentBackground);
  if (numeric(engine, 2)) fill.solid = host_param_int(engine, 2);
  if (numeric(engine, 3)) fill.pattern_foreground = host_param_int(engine, 3);
  if (numeric(engine, 4)) fill.pattern_background = host_param_int(engine, 4);
  // The colours are already stored at this point, so a failure here loses only the pattern number
  // and the return value.
  ChartState* state = ensure_chart_state(engine);
  if (!state) return;  // (15, 2) has been reported
  if (numeric(engine, 1)) state->fill_pattern = host_param_int(engine, 1);
  host_return_int(engine, state->fill_pattern);
}

// DEF_FL_PAT(pattern 2..10, [array of 8 numbers], [byte 1], [byte 2]).
void def_fl_pat(Engine& engine) {
  if (!numeric(engine, 1)) return;
  const std::int16_t pattern = host_param_int(engine, 1);
  if (pattern < kFirstFillPattern || pattern > kLastFillPattern) return;
  FillPattern& record = fill_pattern_record(engine, pattern);
  // An array of any length other than eight leaves the row bytes as they were, and the two single
  // bytes below are still taken. Host array elements count from 1, hence i + 1.
  if ((host_param_info(engine, 2) & kTypeArray) && host_array_len(engine, 2) == record.row_bytes.size()) {
    for (std::size_t i = 0; i < record.row_bytes.size(); ++i) {
      record.row_bytes[i] =
          static_cast<std::uint8_t>(host_param_int(engine, 2, static_cast<int>(i + 1)));
    }
  }
  if (numeric(engine, 3)) record.stored[0] = static_cast<std::uint8_t>(host_param_int(engine, 3));
  if (numeric(engine, 4)) record.stored[1] = static_cast<std::uint8_t>(host_param_int(engine, 4));
}

}  // namespace

FillPattern& fill_pattern_record(Engine& engine, std::int16_t pattern) {
  // The index is not checked: pattern 2 is record 0 and pattern 10 record 8, so callers test the
  // range first.
  return engine.display.fill_patterns.records[static_cast<std::size_t>(pattern - kFirstFillPattern)];
}

std::uint16_t select_fill_pattern(Engine& engine, std::int16_t pattern) {
  if (pattern == kSolidFill) return draw_flag::kSolidFill;
  if (pattern < kFirstFillPattern || pattern > kLastFillPattern) return 0;
  FillPatterns& patterns = engine.display.fill_patterns;
  const FillPattern& record = fill_pattern_record(engine, pattern);
  // Only a pattern fill moves the selection; no fill and solid fill return above and leave the
  // previous one in place.
  patterns.current = static_cast<std::uint8_t>(pattern - kFirstFillPattern);
  patterns.bytes_per_row = record.bytes_per_row;
  patterns.rows = record.rows;
  return draw_flag::kPatternFill;
}

std::span<const std::uint8_t> current_pattern_row(Engine& engine, std::int16_t y) {
  const FillPatterns& patterns = engine.display.fill_patterns;
  const FillPattern& record = patterns.records[patterns.current];
  // A geometry that would reach past the eight row bytes is cut to them.
  const std::size_t size = record.row_bytes.size();
  const std::size_t bytes =
      patterns.bytes_per_row == 0 ? 1 : std::min<std::size_t>(patterns.bytes_per_row, size);
  // Zero rows count as one, since the remainder below would otherwise divide by zero.
  const int rows = patterns.rows == 0 ? 1 : patterns.rows;
  // The second remainder keeps rows above the screen in range: y = -3 with 8 rows gives -3, then
  // 5, and so row 5.
  const std::size_t row = static_cast<std::size_t>(((y % rows) + rows) % rows);
  // With 2 bytes per row, row 5 would start at byte 10; it is held at 6, the last start that
  // leaves two bytes.
  const std::size_t start = std::min(row * bytes, size - bytes);
  return std::span<const std::uint8_t>(record.row_bytes).subspan(start, bytes);
}

void register_fill_functions(FunctionTable& table) {
  table.add("SET_FILL", set_fill);
  table.add("DEF_FL_PAT", def_fl_pat);
}

}  // namespace chart
