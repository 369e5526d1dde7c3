/*
 * Scales a frame once into picture_, without its cursor, and copies that to the window's surface,
 * so a blink needs no new scaling. The loop in run() sleeps until an event or the next deadline;
 * handle() and take_frame() note what changed in frame_changed_, needs_present_ and
 * cursor_blinked_, and redraw() does the smallest drawing that covers those flags. Keys go the
 * other way, from handle() into the link. A flag is cleared after its work succeeds, so a failed
 * redraw is tried again a frame period later.
 */
#include "pc/frontend/sdl_module/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "pc/frontend/sdl_module/frame_painter.h"
#include "pc/frontend/sdl_module/key_mapping.h"

namespace pc::frontend {
namespace {

// Frames show at most 60 times a second, however often the program publishes.
constexpr auto kFramePeriod = std::chrono::microseconds(16'667);
// The cursor blinks as on the hardware: 16 frames on, 16 off.
constexpr auto kBlinkHalfPeriod = std::chrono::milliseconds(267);
// The longest the window sleeps with nothing to do: a Ctrl+C that the system
// hands to another thread is seen by then.
constexpr auto kLongestSleep = std::chrono::milliseconds(500);
// Room left on the desktop for the title bar and panels when choosing the scale.
constexpr int kDesktopMargin = 64;

std::runtime_error sdl_failure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

Size image_size(const Image& image) {
  return {image.width, image.height};
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int scale, Frame first)
    : frame_(std::move(first)), display_(display_size(frame_.image.width, frame_.image.height)) {
  // On X11 the window's surface is then the server's shared image, updated
  // rectangle by rectangle: a blink sends the cursor's box, not the window.
  // (Elsewhere, SDL's own choice.)
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    // Has to come before the first SDL_GetWindowSurface, which settles how the surface reaches the
    // screen. The default priority lets a value set in the environment win.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  }
  scale_ = scale;
  if (scale_ <= 0) {
    SDL_Rect usable{};
    scale_ = SDL_GetDisplayUsableBounds(0, &usable) == 0
                 ? default_scale(display_, {usable.w, usable.h - kDesktopMargin})
                 : 1;
  }
  window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       display_.width * scale_, display_.height * scale_, SDL_WINDOW_RESIZABLE);
  if (!window_) throw sdl_failure("cannot open a window");
  if (!SDL_GetWindowSurface(window_)) {
    // The message is built first, as destroying the window may replace SDL's error text. The
    // window is destroyed by hand because a constructor that throws gets no destructor call.
    const auto failure = sdl_failure("cannot draw into the window");
    SDL_DestroyWindow(window_);
    throw failure;
  }
  SDL_StartTextInput();
}

// The window's own surface goes with the window; only picture_ is freed separately.
SdlWindow::~SdlWindow() {
  SDL_StopTextInput();
  if (picture_) SDL_FreeSurface(picture_);
  SDL_DestroyWindow(window_);
}

// Frames of another size may have arrived during full screen, when fit_window_to_frame does
// nothing, so the window is fitted on the way back.
void SdlWindow::toggle_full_screen() {
  full_screen_ = !full_screen_;
  SDL_SetWindowFullscreen(window_, full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!full_screen_) fit_window_to_frame();
  needs_present_ = true;
}

void SdlWindow::fit_window_to_frame() {
  if (full_screen_) return;
  SDL_SetWindowSize(window_, display_.width * scale_, display_.height * scale_);
}

bool SdlWindow::handle(const SDL_Event& event, WindowSide& link) {
  switch (event.type) {
    case SDL_QUIT:  // the window closed, or Ctrl+C (SIGINT) in the terminal
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        frame_changed_ = true;  // the picture area may have moved
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        needs_present_ = true;
      }
      break;
    case SDL_KEYDOWN: {
      const auto scancode = event.key.keysym.scancode;
      const auto mod = event.key.keysym.mod;
      if (window_command_for(scancode, mod) == WindowCommand::toggle_full_screen) {
        // Auto-repeat is swallowed: a held key switches once and does not reach the program
        // either.
        if (!event.key.repeat) toggle_full_screen();
        break;
      }
      if (const auto key = key_for_sdl_key(scancode, mod)) link.push_key(*key);
      break;
    }
    case SDL_TEXTINPUT:
      // A text event carries no modifiers, so the current keyboard state is asked for.
      for (const KeyPress key : keys_for_sdl_text(event.text.text, SDL_GetModState())) {
        link.push_key(key);
      }
      break;
    default:
      break;
  }
  return true;
}

// Scales in two steps: whole-number repetition up to the area, then a smooth stretch to its exact
// size.
bool SdlWindow::scale_picture(Rect area) {
  const Size factors = prescale_factors(image_size(frame_.image), {area.width, area.height});
  Prescaled pixels = prescale(frame_.image, factors);
  // This surface borrows the memory of `pixels`, which must outlive it.
  SDL_Surface* prescaled = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.pixels.data(), pixels.size.width, pixels.size.height, 32,
      pixels.size.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (!prescaled) return false;
  if (!picture_ || picture_->w != area.width || picture_->h != area.height) {
    if (picture_) SDL_FreeSurface(picture_);
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(area.width, 1), std::max(area.height, 1),
                                              32, SDL_PIXELFORMAT_ARGB8888);
    if (picture_) SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_NONE);  // copied, not blended
  }
  const bool scaled = picture_ && SDL_SoftStretchLinear(prescaled, nullptr, picture_, nullptr) == 0;
  SDL_FreeSurface(prescaled);
  return scaled;
}

// Needs frame_.cursor to be set; both callers test it.
void SdlWindow::draw_cursor(SDL_Surface* screen, Rect area, SDL_Rect& box) {
  const Rect cursor = area_of_part(frame_.cursor->area, image_size(frame_.image), area);
  box = {cursor.x, cursor.y, cursor.width, cursor.height};
  if (cursor_on_) {
    const Rgb colour = frame_.cursor->colour;
    SDL_FillRect(screen, &box, SDL_MapRGB(screen->format, colour.r, colour.g, colour.b));
  } else {
    // Window coordinates become picture coordinates: with area.x 40 and box.x 100, the copy starts
    // at column 60 of picture_.
    SDL_Rect from{box.x - area.x, box.y - area.y, box.w, box.h};
    // SDL writes the clipped rectangle back into its destination argument; the copy keeps `box`
    // intact for the caller.
    SDL_Rect to = box;
    SDL_BlitSurface(picture_, &from, screen, &to);
  }
}

void SdlWindow::redraw() {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);  // anew after a resize
  if (!screen) return;
  const Rect area = picture_area(display_, {screen->w, screen->h});
  // The size test also catches a resize whose event has not been handled yet.
  if (frame_changed_ || !picture_ || picture_->w != area.width || picture_->h != area.height) {
    if (!scale_picture(area)) return;
    frame_changed_ = false;
    needs_present_ = true;
  }
  SDL_Rect box{};
  if (!needs_present_) {  // only the cursor blinked
    if (frame_.cursor) {
      draw_cursor(screen, area, box);
      SDL_UpdateWindowSurfaceRects(window_, &box, 1);
    }
    cursor_blinked_ = false;
    return;
  }
  // Black goes over the whole surface first, so the borders around the picture keep nothing of an
  // older layout.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  SDL_Rect target{area.x, area.y, area.width, area.height};
  SDL_BlitSurface(picture_, nullptr, screen, &target);
  // An unlit cursor needs no work here, as the picture just copied has none.
  if (frame_.cursor && cursor_on_) draw_cursor(screen, area, box);
  SDL_UpdateWindowSurface(window_);
  needs_present_ = false;
  cursor_blinked_ = false;
}

void SdlWindow::take_frame(WindowSide& link) {
  auto frame = link.take_frame();
  if (!frame) return;
  const Size display = display_size(frame->image.width, frame->image.height);
  // Compared before frame_ is overwritten below. A frame with the same pixels skips the scaling,
  // and one that moves only the cursor asks just for a new presentation.
  const bool same_picture =
      frame->image.width == frame_.image.width && frame->image.pixels == frame_.image.pixels;
  if (!same_picture) frame_changed_ = true;
  if (frame->cursor != frame_.cursor) needs_present_ = true;
  frame_ = std::move(*frame);
  if (display != display_) {
    display_ = display;
    fit_window_to_frame();
  }
}

bool SdlWindow::run(WindowSide& link) {
  // The program's thread wakes the window with an event of its own.
  const Uint32 wake_event = SDL_RegisterEvents(1);
  if (wake_event != static_cast<Uint32>(-1)) {
    link.set_wake_window([wake_event] {
      SDL_Event wake{};
      wake.type = wake_event;
      SDL_PushEvent(&wake);
    });
  }
  // Takes the wake function out of the link on every way out of run(), so the program's thread
  // posts no events for a loop that has ended.
  struct StopWaking {
    WindowSide& link;
    ~StopWaking() { link.set_wake_window(nullptr); }
  } stop_waking{link};

  // Starts true because a frame published before the wake function was set has sent no event.
  bool frame_waiting = true;
  auto next_redraw = Clock::now();  // the earliest, a frame period after the last
  while (!link.program_done()) {
    // Asleep until an event, or a frame's turn, or the cursor's next blink.
    auto now = Clock::now();
    // Half periods completed so far: 600 ms after the start gives 2, an even count, so the cursor
    // is on and the next blink is due at 3 * 267 = 801 ms.
    const auto blinks = (now - blink_start_) / kBlinkHalfPeriod;
    auto wake_at = now + kLongestSleep;
    if (frame_waiting || frame_changed_ || needs_present_ || cursor_blinked_) {
      wake_at = std::min(wake_at, next_redraw);
    }
    if (frame_.cursor) wake_at = std::min(wake_at, blink_start_ + (blinks + 1) * kBlinkHalfPeriod);
    // Rounded up, since a wait cut to whole milliseconds would end just before the deadline and
    // the loop would spin on zero waits. A deadline already past is held at 0, as SDL takes -1 for
    // no limit.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake_at - now).count();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<long long>(wait, 0)))) {
      // The queue is emptied before drawing, so a burst of events costs one redraw.
      do {
        if (event.type == wake_event) {
          frame_waiting = true;
        } else if (!handle(event, link)) {
          link.close();
          return true;
        }
      } while (SDL_PollEvent(&event));
    }
    now = Clock::now();
    // Too early to draw: the flags stay set, and the next pass sleeps until next_redraw.
    if (now < next_redraw) continue;
    if (frame_waiting) {
      frame_waiting = false;
      take_frame(link);
    }
    const bool cursor_on = ((now - blink_start_) / kBlinkHalfPeriod) % 2 == 0;
    if (cursor_on != cursor_on_) {
      cursor_on_ = cursor_on;
      if (frame_.cursor) cursor_blinked_ = true;
    }
    if (frame_changed_ || needs_present_ || cursor_blinked_) {
      redraw();
      next_redraw = now + kFramePeriod;
    }
  }
  return false;
}

}  // namespace pc::frontend
