// Until the window frontend exists, every program runs headless.
#include "pc/frontend/window.h"

namespace pc::frontend {

std::optional<std::string> window_unavailable_reason() {
  return "This build has no window frontend";
}

int run_window(const Options&, const ProgramInfo&, KeyScript, const Program&) { return 4; }

}  // namespace pc::frontend
