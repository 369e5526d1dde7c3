#pragma once
// The two buffers behind a chart: the data store (zero-filled) and the text
// pool, allocated together with the sizes a script gives and freed together.

#include <cstdint>

namespace chart {

class Engine;

enum class OpenBuffers : std::int8_t {
  opened = 0,
  already_open = -2,  // a data store exists: nothing changed
  refused = -3,       // a block was refused ((15, 2) reported); no buffer kept
};

// Stores the sizes in ChartState and allocates the text pool (when
// pool_bytes is not 0) and the data store (when buffer_bytes is not 0); a
// size of 0 leaves that buffer absent. A pool left from a call that made no
// store is freed first, and this call's pool is freed again when the store is
// refused. The chart's capacity then counts rows of the new store; texts of a
// freed pool are gone. Needs the state record.
OpenBuffers open_data_buffers(Engine& engine, std::uint16_t buffer_bytes, std::uint16_t pool_bytes);

// Frees the text pool and the data store; the sizes keep their values, the
// chart then has no capacity and no texts.
void close_data_buffers(Engine& engine);

}  // namespace chart
