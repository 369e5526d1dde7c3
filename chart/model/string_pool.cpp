/*
 * Stores and reads zero-terminated texts in one host memory block, addressed by the far pointers
 * of the state's text table. Reading and appending both find the block from entry 0, then turn the
 * entry they need into an offset checked against the block's size before they touch a byte. An
 * append writes where entry text_count points, so entry 0 must be set, as reset_text_table does,
 * before the first text goes in. The script functions read through the same lookup and report an
 * error when it finds no text.
 */
#include "chart/model/string_pool.h"

#include <algorithm>
#include <span>

#include "chart/engine.h"

namespace chart {
namespace {

// The live pool block, from entry 0 to its end; empty when there is none.
std::span<std::uint8_t> pool_bytes_of(Engine& engine, const ChartState& state) {
  const FarPtr start = state.text_table[0];
  if (!start.is_host()) return {};
  return engine_host_memory(engine).bytes_to_end(start);
}

// The offset of a text table entry within the pool, when it points into it.
std::optional<std::uint32_t> pool_offset(const ChartState& state, FarPtr entry,
                                         std::size_t pool_size) {
  const FarPtr start = state.text_table[0];
  // Tested before the subtraction, which would turn an entry below the start into a huge unsigned
  // offset.
  if (!entry.is_host() || entry.base != start.base || entry.offset < start.offset) {
    return std::nullopt;
  }
  const std::uint32_t offset = entry.offset - start.offset;
  // An offset equal to the size passes: it reads as an empty text, and an append there fails the
  // limit test.
  if (offset > pool_size) return std::nullopt;
  return offset;
}

// QRETRIEVE(k): text k, counted from 0.
void qretrieve(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  if (!chart) return;
  const std::optional<std::string_view> text = stored_text(engine, host_param_int(engine, 1));
  if (!text) {
    report_error(engine, errors::kTextIndex);
    return;
  }
  host_return_str(engine, *text);
}

// QNEXT(): the text at the cursor; the cursor moves on.
void qnext(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  if (!chart) return;
  const std::optional<std::string_view> text = stored_text(engine, chart->text_cursor);
  if (!text) {
    report_error(engine, errors::kTextIndex);
    return;
  }
  host_return_str(engine, *text);
  // Reached only after a successful read, so a failing QNEXT leaves the cursor where it is.
  chart->text_cursor = static_cast<std::int16_t>(chart->text_cursor + 1);
}

}  // namespace

std::optional<std::string_view> stored_text(Engine& engine, int k) {
  const ChartState* state = engine.model.state;
  const ChartRecord* chart = chart_record(engine);
  if (!state || !chart || k < 0 || k >= chart->text_count || k >= kMaxTexts) return std::nullopt;
  const std::span<std::uint8_t> pool = pool_bytes_of(engine, *state);
  if (pool.empty()) return std::nullopt;
  const std::optional<std::uint32_t> offset =
      pool_offset(*state, state->text_table[static_cast<std::size_t>(k)], pool.size());
  if (!offset) return std::nullopt;
  const std::span<std::uint8_t> tail = pool.subspan(*offset);
  // Without a zero byte the search stops at the block's end, which then ends the text.
  const auto end = std::find(tail.begin(), tail.end(), std::uint8_t{0});
  return std::string_view(reinterpret_cast<const char*>(tail.data()),
                          static_cast<std::size_t>(end - tail.begin()));
}

bool append_text(Engine& engine, std::string_view text) {
  ChartState* state = engine.model.state;
  ChartRecord* chart = chart_record(engine);
  if (!state || !chart || chart->text_count < 0 || chart->text_count >= kMaxTexts) return false;
  const std::span<std::uint8_t> pool = pool_bytes_of(engine, *state);
  if (pool.empty()) return false;
  const auto count = static_cast<std::size_t>(chart->text_count);
  const std::optional<std::uint32_t> used =
      pool_offset(*state, state->text_table[count], pool.size());
  if (!used) return false;
  // The pool's own size bounds it as well as pool_bytes does, so a text never
  // runs past the block.
  const std::size_t limit = std::min<std::size_t>(state->pool_bytes, pool.size());
  // The zero byte needs room too: with a limit of 10 and 4 bytes used, a text of 5 puts its zero
  // at index 9 and fits, while one of 6 is refused.
  if (*used + text.size() >= limit) return false;
  std::copy(text.begin(), text.end(), pool.begin() + *used);
  pool[*used + text.size()] = 0;
  // The count is at most 99 here, so the last append writes entry 100.
  state->text_table[count + 1] =
      state->text_table[count] + static_cast<std::int32_t>(text.size() + 1);
  chart->text_count = static_cast<std::int16_t>(chart->text_count + 1);
  return true;
}

// Leaves text_count and text_cursor as they are.
void reset_text_table(Engine& engine, FarPtr pool) {
  ChartState* state = engine.model.state;
  if (!state) return;
  state->text_table.fill(FarPtr::null());
  state->text_table[0] = pool;
}

void register_string_pool_functions(FunctionTable& table) {
  table.add("QRETRIEVE", qretrieve);
  table.add("QNEXT", qnext);
}

}  // namespace chart
