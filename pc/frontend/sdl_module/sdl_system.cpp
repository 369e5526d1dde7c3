// The window module's entry: SDL started and stopped, the window and the
// sound output opened, for the program's side of the window frontend.
#include <SDL.h>

#include <cstdlib>

#include "pc/frontend/sdl_module/audio_stream.h"
#include "pc/frontend/sdl_module/quiet_alsa.h"
#include "pc/frontend/sdl_module/sdl_window.h"
#include "pc/frontend/window_run/window_system.h"

namespace pc::frontend {
namespace {

bool set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Offers SDL only the display servers that are there (unless SDL_VIDEODRIVER
// chooses): a missing one is then a plain failure, not a fall-back to a
// window nobody sees, and an absent Wayland prints no complaints.
void choose_video_driver() {
  const char* drivers =
      set("WAYLAND_DISPLAY") ? (set("DISPLAY") ? "wayland,x11" : "wayland") : "x11";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
}

class SdlSystem final : public WindowSystem {
 public:
  // Drivers that show nothing on a screen do not count as a window.
  std::optional<std::string> start_video() override {
    choose_video_driver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
      SDL_Quit();
      return "no display answers; SDL offers only its " + driver + " driver";
    }
    return std::nullopt;
  }

  // Without a sound device, the caller's notice is all that shows.
  std::unique_ptr<SoundOutput> open_sound(std::string& error) override {
    quiet_alsa_diagnostics();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    return AudioStream::open(error);
  }

  std::unique_ptr<WindowScreen> open_window(const std::string& title, int scale,
                                            Frame first) override {
    return std::make_unique<SdlWindow>(title, scale, std::move(first));
  }

  void stop() override { SDL_Quit(); }
};

}  // namespace
}  // namespace pc::frontend

extern "C" __attribute__((visibility("default"))) pc::frontend::WindowSystem*
labsuite_window_system() {
  return new pc::frontend::SdlSystem;
}
