#pragma once
// The host runtime's memory manager: far blocks of at most 64504 bytes, each
// tracked, so that a test can see a leak, a double free or an access outside
// a block.
//
// Block numbers are never reused: a far pointer into a freed block stays
// dead, whatever is allocated after it. Only live blocks are kept (a hash of
// their numbers), so a long run's scratch blocks cost nothing once freed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>

#include "chart/host/far_ptr.h"

namespace chart::host {

class HostMemory {
 public:
  // Requests of this many bytes or more are always refused.
  static constexpr std::uint32_t kRefusedSize = 64505;
  // What a fresh block holds: its contents are undefined, and this makes a
  // reader that relies on zeros show up.
  static constexpr std::uint8_t kFreshByte = 0xCC;

  // A block of `size` bytes, or null when refused.
  FarPtr allocate(std::uint32_t size);

  enum class FreeResult { freed, double_free, not_a_block };
  // Returns a block. Anything but the start of a live block is counted as a
  // bad free and otherwise ignored.
  FreeResult free(FarPtr block);

  // The `count` bytes at `at`, when they lie wholly inside a live block;
  // else an empty span.
  std::span<std::uint8_t> bytes(FarPtr at, std::uint32_t count) {
    const Block* block = find(at);
    if (!block || at.offset > block->size || count > block->size - at.offset) return {};
    return {block->data.get() + at.offset, count};
  }
  // From `at` to the end of its block; empty when `at` is not inside a live
  // block (a pointer to the very end gives an empty span too).
  std::span<std::uint8_t> bytes_to_end(FarPtr at) {
    const Block* block = find(at);
    if (!block || at.offset > block->size) return {};
    return {block->data.get() + at.offset, block->size - at.offset};
  }
  // The size of the live block that `at` points into, if any.
  std::optional<std::uint32_t> block_size(FarPtr at) const;

  // A record of type T at `at`, or null when it does not fit the block or is
  // misaligned. T is a plain record: trivially copyable, so the block's bytes
  // are its object representation.
  template <class T>
  T* object(FarPtr at) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    const auto span = bytes(at, sizeof(T));
    if (span.empty() || reinterpret_cast<std::uintptr_t>(span.data()) % alignof(T) != 0) {
      return nullptr;
    }
    return reinterpret_cast<T*>(span.data());
  }
  // The entries of a table of T that starts at `at`: those that lie wholly
  // inside its block; none when `at` is not inside a live block or the table
  // is misaligned.
  template <class T>
  std::span<T> table(FarPtr at) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    const auto span = bytes_to_end(at);
    if (reinterpret_cast<std::uintptr_t>(span.data()) % alignof(T) != 0) return {};
    return {reinterpret_cast<T*>(span.data()), span.size() / sizeof(T)};
  }
  // Entry `index` of that table, or null.
  template <class T>
  T* entry(FarPtr at, std::uint32_t index) {
    const std::span<T> entries = table<T>(at);
    return index < entries.size() ? &entries[index] : nullptr;
  }

  // Bookkeeping, for tests and the end of a run.
  std::size_t live_blocks() const { return blocks_.size(); }
  std::uint64_t live_bytes() const { return live_bytes_; }
  std::size_t bad_frees() const { return bad_frees_; }
  std::size_t refusals() const { return refusals_; }
  // Reads or writes through a pointer outside every live block.
  std::size_t stray_accesses() const { return stray_accesses_; }
  void note_stray_access() { ++stray_accesses_; }

  // Refuse any block that would take the live total above `bytes` (to test
  // what callers do when memory runs out); nothing: no limit but the size.
  void set_capacity(std::optional<std::uint64_t> bytes) { capacity_ = bytes; }

 private:
  struct Block {
    std::uint32_t size = 0;
    std::unique_ptr<std::uint8_t[]> data;
  };
  // The live block that `at` points into, or null.
  const Block* find(FarPtr at) const {
    if (!at.is_host()) return nullptr;
    const auto found = blocks_.find(at.base);
    return found == blocks_.end() ? nullptr : &found->second;
  }

  std::unordered_map<std::uint32_t, Block> blocks_;  // the live blocks by number
  std::uint32_t last_number_ = 0;                    // the newest block's number
  std::uint64_t live_bytes_ = 0;
  std::size_t bad_frees_ = 0;
  std::size_t refusals_ = 0;
  std::size_t stray_accesses_ = 0;
  std::optional<std::uint64_t> capacity_;
};

}  // namespace chart::host
