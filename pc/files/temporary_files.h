#pragma once
// The hidden temporaries of the output files being written, kept where a
// signal handler can remove them before the process ends (a snapshot cut
// off by Ctrl+C leaves no temporary behind). Signals are the process's, so
// this registry is too: a few fixed slots, read by remove_temporaries()
// without locks, allocation or anything else a signal handler may not do.

#include <filesystem>

namespace pc {

// A temporary file's registration, for the life of the object: from before
// the file is made until it is renamed into place or removed.
class TemporaryFileEntry {
 public:
  TemporaryFileEntry() = default;
  ~TemporaryFileEntry() { reset(); }
  TemporaryFileEntry(const TemporaryFileEntry&) = delete;
  TemporaryFileEntry& operator=(const TemporaryFileEntry&) = delete;

  // Registers `path` in place of what this entry held. A path too long for a
  // slot, or no free slot, goes unregistered: the file is still written.
  void set(const std::filesystem::path& path);
  void reset();

 private:
  int slot_ = -1;
};

// Removes every registered temporary. Async-signal-safe; safe too from a
// thread other than the one registering (a torn read is detected and left).
void remove_temporaries();

}  // namespace pc
