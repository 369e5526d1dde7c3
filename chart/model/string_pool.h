#pragma once
// The text pool: the text X values of a chart, stored one after another with
// their zero bytes in one host block. Entry k of ChartState's text_table
// points to text k, entry text_count to the next free byte, entry 0 to the
// start of the pool. At most 100 texts.
//
// A text is read only where its entry lies in the live pool block, and never
// past that block's end, so entries left over from a freed pool read as no
// text.

#include <cstddef>
#include <optional>
#include <string_view>

#include "chart/host/far_ptr.h"

namespace chart {

class Engine;
class FunctionTable;

inline constexpr int kMaxTexts = 100;

// Text k (from 0) when it is a stored text of the live pool: k below the
// chart's text_count and its entry inside the pool. Valid until the pool
// changes.
std::optional<std::string_view> stored_text(Engine& engine, int k);

// Appends a text with its zero byte at entry text_count and advances the
// count. False, nothing stored, when there is no pool, the text table is full,
// or used bytes + length would reach pool_bytes.
bool append_text(Engine& engine, std::string_view text);

// Points every entry of the text table nowhere (the pool they pointed into is
// gone) and entry 0 at `pool`.
void reset_text_table(Engine& engine, FarPtr pool);

// QRETRIEVE, QNEXT.
void register_string_pool_functions(FunctionTable& table);

}  // namespace chart
