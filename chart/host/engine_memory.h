#pragma once
// The engine's allocation wrappers over the host's memory manager: a refused
// block is reported as (15, 2).

#include <cstdint>
#include <span>
#include <type_traits>

#include "chart/host/far_ptr.h"
#include "chart/host/host_memory.h"

namespace chart {

class Engine;

// host_alloc(size); on refusal reports (15, 2) and gives null. Contents are
// undefined.
FarPtr engine_alloc(Engine& engine, std::uint32_t size);
// count x size zero bytes. The product is formed in 32 bits, so a request of
// 64505 bytes or more is refused like any other, never wrapped to a small one.
// A zero product gives a block of no bytes, into which nothing is written.
FarPtr engine_calloc(Engine& engine, std::uint16_t count, std::uint16_t size);
// host_free(block); null is ignored.
void engine_free(Engine& engine, FarPtr block);

// The record of type T that a block holds at `at` (see HostMemory::object).
host::HostMemory& engine_host_memory(Engine& engine);
template <class T>
T* engine_object(Engine& engine, FarPtr at) {
  return engine_host_memory(engine).object<T>(at);
}

// The table of T at `block`, and its entry `index` (see HostMemory::table).
template <class T>
std::span<T> engine_table(Engine& engine, FarPtr block) {
  return engine_host_memory(engine).table<T>(block);
}
template <class T>
T* engine_table_entry(Engine& engine, FarPtr block, std::uint32_t index) {
  return engine_host_memory(engine).entry<T>(block, index);
}

// A zero-filled block for one record of type T: its pointer goes to `block`,
// the record is returned; null (and (15, 2) reported) when refused.
template <class T>
T* engine_new_record(Engine& engine, FarPtr& block) {
  static_assert(sizeof(T) < host::HostMemory::kRefusedSize);
  block = engine_calloc(engine, 1, static_cast<std::uint16_t>(sizeof(T)));
  return block.is_null() ? nullptr : engine_object<T>(engine, block);
}

}  // namespace chart
