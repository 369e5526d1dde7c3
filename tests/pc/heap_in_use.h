#pragma once
// The bytes the process has allocated and not yet freed, for tests that a
// run's memory stays bounded. A sanitizer build has an allocator of its own.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace labtest {

inline std::size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

}  // namespace labtest
