#pragma once
// An X server without a screen (Xvfb) for end-to-end tests of the window,
// and the X tools that drive it: xdotool types, xwd takes screenshots.

#include <sys/types.h>

#include <optional>
#include <string>

#include "pc/video/image.h"

namespace labtest {

// The tools a test under Xvfb needs that are not installed, or "" when all are.
std::string missing_x_tools();

class VirtualDisplay {
 public:
  // Starts Xvfb on a free display number; `error()` tells why when it could not.
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool running() const { return pid_ > 0 && !name_.empty(); }
  const std::string& name() const { return name_; }  // for DISPLAY, as ":N"
  const std::string& error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string error_;
};

// Runs a shell command and gives what it printed (stdout), or nothing when it failed.
std::optional<std::string> run_command(const std::string& command);

// A screenshot as xwd writes it (24 or 32 bits a pixel, true colour).
std::optional<pc::Image> read_xwd(const std::string& bytes);

}  // namespace labtest
