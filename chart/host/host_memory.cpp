#include "chart/host/host_memory.h"

#include <algorithm>

namespace chart::host {

FarPtr HostMemory::allocate(std::uint32_t size) {
  if (size >= kRefusedSize || (capacity_ && live_bytes_ + size > *capacity_)) {
    ++refusals_;
    return FarPtr::null();
  }
  Block block{size, std::make_unique<std::uint8_t[]>(size)};
  std::fill_n(block.data.get(), size, kFreshByte);
  const std::uint32_t number = next_block_++;
  blocks_.emplace(number, std::move(block));
  ++generation_;
  live_bytes_ += size;
  return FarPtr::host_block(number);
}

HostMemory::FreeResult HostMemory::free(FarPtr block) {
  if (!block.is_host() || block.offset != 0) {
    ++bad_frees_;
    return FreeResult::not_a_block;
  }
  const auto it = blocks_.find(block.base);
  if (it == blocks_.end()) {
    ++bad_frees_;
    return block.base != 0 && block.base < next_block_ ? FreeResult::double_free
                                                       : FreeResult::not_a_block;
  }
  live_bytes_ -= it->second.size;
  blocks_.erase(it);
  ++generation_;
  return FreeResult::freed;
}

const HostMemory::Block* HostMemory::find(FarPtr at) const {
  if (!at.is_host()) return nullptr;
  const auto it = blocks_.find(at.base);
  return it == blocks_.end() ? nullptr : &it->second;
}

std::span<std::uint8_t> HostMemory::bytes(FarPtr at, std::uint32_t count) {
  const Block* block = find(at);
  if (!block || at.offset > block->size || count > block->size - at.offset) return {};
  return {block->data.get() + at.offset, count};
}

std::span<std::uint8_t> HostMemory::bytes_to_end(FarPtr at) {
  const Block* block = find(at);
  if (!block || at.offset > block->size) return {};
  return {block->data.get() + at.offset, block->size - at.offset};
}

std::optional<std::uint32_t> HostMemory::block_size(FarPtr at) const {
  const Block* block = find(at);
  if (!block || at.offset > block->size) return std::nullopt;
  return block->size;
}

}  // namespace chart::host
