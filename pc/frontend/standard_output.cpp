#include "pc/frontend/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace pc::frontend {

bool flush_standard_output(std::string_view program_name) {
  // std::cout writes through C's stdout (they are kept in step), so one flush
  // covers both; the reason is known only when this last write fails.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int reason = errno;
  // A write that failed earlier in the run leaves the stream's error flag.
  if (flushed && !std::ferror(stdout) && std::cout.good()) return true;
  std::cerr << program_name << ": cannot write the standard output";
  if (!flushed && reason != 0) std::cerr << ": " << std::strerror(reason);
  std::cerr << "\n";
  return false;
}

}  // namespace pc::frontend
