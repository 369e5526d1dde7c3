#pragma once
// The window on the main thread: presents the program's frames (at most 60
// a second), blinks the text cursor, and turns the keyboard into BIOS keys.
// Between events, frames and blinks it sleeps.

#include <SDL_events.h>
#include <SDL_surface.h>
#include <SDL_video.h>

#include <chrono>
#include <string>

#include "pc/frontend/sdl_module/display_geometry.h"
#include "pc/frontend/window_run/window_system.h"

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
  // The frame the program published, if one waits.
  void take_frame(WindowSide& link);
  // The frame's picture, scaled to fill `area`, into picture_; false when
  // SDL could not.
  bool scale_picture(Rect area);
  // The cursor as it blinks now over the picture in `area`: drawn, or the
  // picture put back; `box` is where.
  void draw_cursor(SDL_Surface* screen, Rect area, SDL_Rect& box);
  // Draws what changed: the whole window, or only the blinking cursor.
  void redraw();

  SDL_Window* window_ = nullptr;
  SDL_Surface* picture_ = nullptr;  // the frame scaled to the picture area, without the cursor
  int scale_ = 1;
  bool full_screen_ = false;
  Frame frame_;
  Size display_;  // the current frame's display size at scale 1
  bool frame_changed_ = true;  // picture_ is to be made anew
  bool cursor_on_ = true;
  bool needs_present_ = true;    // the window is to be drawn again (from picture_)
  bool cursor_blinked_ = false;  // only the cursor's box is to be drawn again
  Clock::time_point blink_start_ = Clock::now();
};

}  // namespace pc::frontend
