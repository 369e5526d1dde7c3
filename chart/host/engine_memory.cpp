/*
 * Wraps the host's allocator: engine_calloc goes through engine_alloc, so a refusal is reported
 * once, there, and engine_calloc only tests for null.
 */
#include "chart/host/engine_memory.h"

#include <algorithm>

#include "chart/engine.h"

namespace chart {

host::HostMemory& engine_host_memory(Engine& engine) {
  return engine.runtime().memory();
}

FarPtr engine_alloc(Engine& engine, std::uint32_t size) {
  const FarPtr block = host_alloc(engine, size);
  if (block.is_null()) report_error(engine, errors::kBlockRefused);
  return block;
}

FarPtr engine_calloc(Engine& engine, std::uint16_t count, std::uint16_t size) {
  // The cast keeps the product unsigned in 32 bits: 65535 x 65535 is 4294836225, which still fits.
  const std::uint32_t bytes = static_cast<std::uint32_t>(count) * size;
  const FarPtr block = engine_alloc(engine, bytes);
  if (!block.is_null() && bytes != 0) fill_bytes(engine, block, bytes, 0);
  return block;
}

void engine_free(Engine& engine, FarPtr block) {
  if (!block.is_null()) host_free(engine, block);
}

}  // namespace chart
