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
  blocks_.push_back(std::move(block));
  ++live_blocks_;
  live_bytes_ += size;
  return FarPtr::host_block(static_cast<std::uint32_t>(blocks_.size()));
}

HostMemory::FreeResult HostMemory::free(FarPtr block) {
  if (!block.is_host() || block.offset != 0) {
    ++bad_frees_;
    return FreeResult::not_a_block;
  }
  if (block.base == 0 || block.base > blocks_.size()) {
    ++bad_frees_;
    return FreeResult::not_a_block;
  }
  Block& freed = blocks_[block.base - 1];
  if (!freed.data) {
    ++bad_frees_;
    return FreeResult::double_free;
  }
  live_bytes_ -= freed.size;
  freed.data.reset();
  --live_blocks_;
  return FreeResult::freed;
}

std::optional<std::uint32_t> HostMemory::block_size(FarPtr at) const {
  const Block* block = find(at);
  if (!block || at.offset > block->size) return std::nullopt;
  return block->size;
}

}  // namespace chart::host
