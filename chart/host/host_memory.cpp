/*
 * Hands out numbered blocks and takes them back, moving live_bytes_ together with blocks_ so that
 * the capacity test needs no walk.
 */
#include "chart/host/host_memory.h"

#include <algorithm>

namespace chart::host {

FarPtr HostMemory::allocate(std::uint32_t size) {
  // The sum is 64-bit and cannot wrap; with 100 bytes live and a capacity of 150, 50 more pass and
  // 51 are refused.
  if (size >= kRefusedSize || (capacity_ && live_bytes_ + size > *capacity_)) {
    ++refusals_;
    return FarPtr::null();
  }
  Block block{size, std::make_unique<std::uint8_t[]>(size)};
  std::fill_n(block.data.get(), size, kFreshByte);
  blocks_.emplace(++last_number_, std::move(block));
  live_bytes_ += size;
  return FarPtr::host_block(last_number_);
}

HostMemory::FreeResult HostMemory::free(FarPtr block) {
  if (!block.is_host() || block.offset != 0 || block.base == 0 || block.base > last_number_) {
    ++bad_frees_;
    return FreeResult::not_a_block;
  }
  const auto freed = blocks_.find(block.base);
  // Every number up to last_number_ was handed out once, so one missing here was already freed.
  if (freed == blocks_.end()) {
    ++bad_frees_;
    return FreeResult::double_free;
  }
  live_bytes_ -= freed->second.size;
  blocks_.erase(freed);
  return FreeResult::freed;
}

std::optional<std::uint32_t> HostMemory::block_size(FarPtr at) const {
  const Block* block = find(at);
  if (!block || at.offset > block->size) return std::nullopt;
  return block->size;
}

}  // namespace chart::host
