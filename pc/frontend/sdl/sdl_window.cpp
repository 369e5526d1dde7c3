/*
 * Runs the window: an event loop that hands keys to the link, takes the program's frames from it
 * and draws them. run sleeps in SDL until an event arrives or the next frame is due. Events, new
 * frames and blinks do not draw by themselves; they set frame_changed_ when the texture has to be
 * rebuilt, or needs_present_ when showing it again is enough. redraw then does the work once per
 * frame period and clears both flags.
 */
#include "pc/frontend/sdl/sdl_window.h"

#include <SDL.h>

#include <stdexcept>

#include "pc/frontend/sdl/frame_painter.h"
#include "pc/frontend/sdl/key_mapping.h"

namespace pc::frontend {
namespace {

constexpr auto kFramePeriod = std::chrono::microseconds(16'667);
// The cursor blinks as on the hardware: 16 frames on, 16 off.
constexpr auto kBlinkHalfPeriod = std::chrono::milliseconds(267);
// Room left on the desktop for the title bar and panels when choosing the scale.
constexpr int kDesktopMargin = 64;

std::runtime_error sdl_failure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

Size image_size(const Image& image) {
  return {image.width, image.height};
}

}  // namespace

// display_ is computed from the image already moved into frame_, so frame_ must stay declared
// before display_ in the class.
SdlWindow::SdlWindow(const std::string& title, int scale, Frame first)
    : frame_(std::move(first)), display_(display_size(frame_.image.width, frame_.image.height)) {
  scale_ = scale;
  if (scale_ <= 0) {
    SDL_Rect usable{};
    // A usable desktop of 1920x1080 leaves 1016 lines after the margin, so a 640x480 display gets
    // min(3, 2) = 2. When SDL cannot tell the usable area, the scale is 1.
    scale_ = SDL_GetDisplayUsableBounds(0, &usable) == 0
                 ? default_scale(display_, {usable.w, usable.h - kDesktopMargin})
                 : 1;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             display_.width * scale_, display_.height * scale_,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window_) throw sdl_failure("cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    // A constructor that throws does not get its destructor run, so the window is destroyed by
    // hand.
    SDL_DestroyWindow(window_);
    throw sdl_failure("cannot draw into the window");
  }
  // Shown only now: a renderer may have replaced the window with one of its own kind.
  SDL_ShowWindow(window_);
  // Typed characters arrive as SDL_TEXTINPUT events only while text input is on.
  SDL_StartTextInput();
}

// The texture belongs to the renderer and the renderer to the window, so they go in that order.
SdlWindow::~SdlWindow() {
  SDL_StopTextInput();
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void SdlWindow::toggle_full_screen() {
  full_screen_ = !full_screen_;
  SDL_SetWindowFullscreen(window_, full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!full_screen_) fit_window_to_frame();
  needs_present_ = true;
}

// Does nothing in full screen; toggle_full_screen calls it again on the way back, which applies
// any change of display_ made meanwhile. A size the user dragged the window to is replaced.
void SdlWindow::fit_window_to_frame() {
  if (full_screen_) return;
  SDL_SetWindowSize(window_, display_.width * scale_, display_.height * scale_);
}

// One key press can bring both a key-down and a text event; each goes through its own mapping, and
// either may yield no key.
bool SdlWindow::handle(const SDL_Event& event, WindowSide& link) {
  switch (event.type) {
    case SDL_QUIT:  // the window closed, or Ctrl+C (SIGINT) in the terminal
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        frame_changed_ = true;  // the picture area may have moved
      }
      break;
    case SDL_KEYDOWN: {
      const auto scancode = event.key.keysym.scancode;
      const auto mod = event.key.keysym.mod;
      if (window_command_for(scancode, mod) == WindowCommand::toggle_full_screen) {
        // Holding the keys down toggles once. The repeats are still swallowed here, so the program
        // gets no key from them.
        if (!event.key.repeat) toggle_full_screen();
        break;
      }
      if (const auto key = key_for_sdl_key(scancode, mod)) link.push_key(*key);
      break;
    }
    case SDL_TEXTINPUT:
      for (const KeyPress key : keys_for_sdl_text(event.text.text, SDL_GetModState())) {
        link.push_key(key);
      }
      break;
    default:
      break;
  }
  return true;
}

void SdlWindow::redraw() {
  int output_width = 0;
  int output_height = 0;
  SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
  const Rect area = picture_area(display_, {output_width, output_height});
  if (frame_changed_) {
    const Size factors = prescale_factors(image_size(frame_.image), {area.width, area.height});
    // The cursor is painted into the texture, so each blink of a visible cursor needs a rebuild.
    const bool show_cursor = frame_.cursor && cursor_on_;
    const Prescaled pixels =
        prescale(frame_.image, factors, show_cursor ? frame_.cursor : std::nullopt);
    // A texture's size is fixed, so it is replaced only when the prescaled size changes. If
    // creating it fails, the window stays black and the next changed frame tries again.
    if (!texture_ || texture_size_ != pixels.size) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   pixels.size.width, pixels.size.height);
      texture_size_ = pixels.size;
      if (texture_) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    if (texture_) {
      // SDL wants the length of a row in bytes: 1280 pixels make 5120.
      SDL_UpdateTexture(texture_, nullptr, pixels.pixels.data(),
                        pixels.size.width * static_cast<int>(sizeof(std::uint32_t)));
    }
    frame_changed_ = false;
  }
  // Black fills the bars that the picture area leaves free.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_) {
    const SDL_Rect target{area.x, area.y, area.width, area.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
  needs_present_ = false;
}

bool SdlWindow::run(WindowSide& link) {
  auto next_frame = Clock::now();
  while (!link.program_done()) {
    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(next_frame - Clock::now());
    SDL_Event event;
    // The wait is clamped to 0 when a frame is overdue. It is also cut to whole milliseconds, so
    // it may end a little early; the check of now against next_frame below then goes round again.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<long long>(wait.count(), 0)))) {
      // All queued events are handled before any drawing, up to the first one that asks to close.
      bool open = handle(event, link);
      while (open && SDL_PollEvent(&event)) open = handle(event, link);
      if (!open) {
        link.close();
        return true;
      }
    }
    const auto now = Clock::now();
    if (now < next_frame) continue;
    // At 5 ms late the schedule keeps its grid, and the next frame comes 11.667 ms from now. More
    // than one period late, it starts afresh from now, so missed frames are not made up in a
    // burst.
    next_frame = now - next_frame > kFramePeriod ? now + kFramePeriod : next_frame + kFramePeriod;

    if (auto frame = link.take_frame()) {
      const Size display = display_size(frame->image.width, frame->image.height);
      // Has to be compared before the move below overwrites frame_. An identical frame costs no
      // redraw.
      const bool same = frame->image.width == frame_.image.width &&
                        frame->image.pixels == frame_.image.pixels &&
                        frame->cursor == frame_.cursor;
      frame_ = std::move(*frame);
      if (!same) frame_changed_ = true;
      if (display != display_) {
        display_ = display;
        fit_window_to_frame();
      }
    }
    // On from 0 to 266 ms and off from 267 to 533; at 600 ms the quotient is 2, so the cursor is
    // on again.
    const bool cursor_on = ((now - blink_start_) / kBlinkHalfPeriod) % 2 == 0;
    if (cursor_on != cursor_on_) {
      cursor_on_ = cursor_on;
      if (frame_.cursor) frame_changed_ = true;
    }
    if (frame_changed_ || needs_present_) redraw();
  }
  return false;
}

}  // namespace pc::frontend
