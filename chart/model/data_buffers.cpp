#include "chart/model/data_buffers.h"

#include "chart/engine.h"

namespace chart {
namespace {

// After a buffer came or went: the capacity counts the store as it is, and
// the texts of a pool that is gone are no longer there.
void buffers_changed(Engine& engine, FarPtr pool) {
  reset_text_table(engine, pool);
  if (ChartRecord* chart = chart_record(engine)) {
    chart->text_count = 0;
    chart->text_cursor = 0;
  }
  refresh_capacity(engine);
}

void free_pool(Engine& engine, ChartState& state) {
  engine_free(engine, state.text_table[0]);
  state.text_table[0] = FarPtr::null();
}

}  // namespace

OpenBuffers open_data_buffers(Engine& engine, std::uint16_t buffer_bytes,
                              std::uint16_t pool_bytes) {
  ChartState* state = engine.model.state;
  if (!state) return OpenBuffers::refused;
  ModelState& model = engine.model;
  if (!model.data_store.is_null()) return OpenBuffers::already_open;

  // Without a store a pool may be left from an earlier call: it goes first.
  free_pool(engine, *state);
  state->buffer_bytes = buffer_bytes;
  state->pool_bytes = pool_bytes;

  FarPtr pool = FarPtr::null();
  if (pool_bytes != 0) {
    pool = engine_alloc(engine, pool_bytes);
    if (pool.is_null()) {
      buffers_changed(engine, pool);
      return OpenBuffers::refused;
    }
  }
  if (buffer_bytes != 0) {
    model.data_store = engine_calloc(engine, 1, buffer_bytes);
    if (model.data_store.is_null()) {
      engine_free(engine, pool);
      buffers_changed(engine, FarPtr::null());
      return OpenBuffers::refused;
    }
  }
  buffers_changed(engine, pool);
  return OpenBuffers::opened;
}

void close_data_buffers(Engine& engine) {
  ModelState& model = engine.model;
  if (model.state) free_pool(engine, *model.state);
  engine_free(engine, model.data_store);
  model.data_store = FarPtr::null();
  buffers_changed(engine, FarPtr::null());
}

}  // namespace chart
