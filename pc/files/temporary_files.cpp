#include "pc/files/temporary_files.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <string>
#include <system_error>

namespace pc {
namespace {

constexpr int kSlots = 8;

// A path written under a sequence lock: the generation is odd while it
// changes, so a reader that sees the same even generation before and after
// its copy has read a whole path.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<unsigned> generation{0};
  std::atomic<bool> registered{false};
  std::array<std::atomic<char>, PATH_MAX> path{};
};
static_assert(std::atomic<bool>::is_always_lock_free &&
              std::atomic<unsigned>::is_always_lock_free && std::atomic<char>::is_always_lock_free);

// Process-wide, as the signals whose handler reads it.
std::array<Slot, kSlots> slots;

void write_path(Slot& slot, const char* path, std::size_t length) {
  slot.registered.store(false);
  slot.generation.fetch_add(1);
  for (std::size_t i = 0; i < length; ++i) slot.path[i].store(path[i], std::memory_order_relaxed);
  slot.path[length].store('\0', std::memory_order_relaxed);
  slot.generation.fetch_add(1);
  slot.registered.store(true);
}

}  // namespace

void TemporaryFileEntry::set(const std::filesystem::path& path) {
  // Whole, so that nothing depends on the current folder when it is removed.
  std::error_code error;
  const std::string text = std::filesystem::absolute(path, error).native();
  if (error || text.size() >= PATH_MAX) {
    reset();
    return;
  }
  if (slot_ < 0) {
    for (int i = 0; i < kSlots && slot_ < 0; ++i) {
      bool free = false;
      if (slots[i].taken.compare_exchange_strong(free, true)) slot_ = i;
    }
    if (slot_ < 0) return;
  }
  write_path(slots[slot_], text.c_str(), text.size());
}

void TemporaryFileEntry::reset() {
  if (slot_ < 0) return;
  slots[slot_].registered.store(false);
  slots[slot_].taken.store(false);
  slot_ = -1;
}

void remove_temporaries() {
  for (Slot& slot : slots) {
    const unsigned before = slot.generation.load();
    if ((before & 1) != 0 || !slot.registered.load()) continue;
    char path[PATH_MAX];
    std::size_t i = 0;
    for (; i + 1 < PATH_MAX; ++i) {
      path[i] = slot.path[i].load(std::memory_order_relaxed);
      if (path[i] == '\0') break;
    }
    path[i] = '\0';
    std::atomic_thread_fence(std::memory_order_acquire);
    if (slot.generation.load() == before && slot.registered.load()) ::unlink(path);
  }
}

}  // namespace pc
