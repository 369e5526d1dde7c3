#pragma once
// The window on the main thread: presents the program's frames at 60 frames a
// second, blinks the text cursor, and turns the keyboard into BIOS keys.

#include <SDL_events.h>
#include <SDL_render.h>
#include <SDL_video.h>

#include <chrono>
#include <string>

#include "pc/frontend/sdl/display_geometry.h"
#include "pc/frontend/window/window_system.h"

namespace pc::frontend {

class SdlWindow final : public WindowScreen {
 public:
  // Opens the window for the first frame at `scale` (0: the largest that fits
  // the desktop). Throws std::runtime_error with SDL's reason when it cannot.
  SdlWindow(const std::string& title, int scale, Frame first);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Shows frames and passes keys until the program ends (false) or the
  // window is closed, or Ctrl+C is pressed in the terminal (true; the program's
  // waits are woken through the link).
  bool run(WindowSide& link) override;

 private:
  using Clock = std::chrono::steady_clock;
  // Handles one event; false when it asks to close.
  bool handle(const SDL_Event& event, WindowSide& link);
  void toggle_full_screen();
  void fit_window_to_frame();
  void redraw();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Size texture_size_;
  int scale_ = 1;
  bool full_screen_ = false;
  Frame frame_;
  Size display_;  // the current frame's display size at scale 1
  bool frame_changed_ = true;
  bool cursor_on_ = true;
  bool needs_present_ = true;
  Clock::time_point blink_start_ = Clock::now();
};

}  // namespace pc::frontend
