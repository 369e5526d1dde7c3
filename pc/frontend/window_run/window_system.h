#pragma once
// The window frontend's SDL side (pc/frontend/sdl_module/) is a module of its
// own, loaded when a window is about to open: a headless run never loads SDL and
// the audio, X11 and Wayland libraries behind it. These are the interfaces
// the program's side reaches it through; both are built together from these
// headers. Every class here is defined inline, so neither side needs a symbol
// of the other.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "pc/frontend/window_run/window_link.h"

namespace pc::frontend {

// A queue of samples (mono, -1..1) that the sound card plays out.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual int sample_rate() const = 0;
  // Safe from any thread.
  virtual std::size_t queued_samples() const = 0;
  virtual void queue(std::span<const float> samples) = 0;
  virtual void clear() = 0;
};

// The window on the main thread.
class WindowScreen {
 public:
  virtual ~WindowScreen() = default;
  // Shows frames and passes keys until the program ends (false) or the
  // window is closed, or Ctrl+C is pressed in the terminal (true; the
  // program's waits are woken through the link).
  virtual bool run(WindowSide& link) = 0;
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Starts the video (again, if it runs: starts are counted); the reason when
  // no window can be opened.
  virtual std::optional<std::string> start_video() = 0;
  // Starts the sound and opens the default output; nothing, with `error`
  // set, when there is none.
  virtual std::unique_ptr<SoundOutput> open_sound(std::string& error) = 0;
  // Opens the window for the first frame at `scale` (0: the largest that
  // fits the desktop). Throws std::runtime_error with the reason when it cannot.
  virtual std::unique_ptr<WindowScreen> open_window(const std::string& title, int scale,
                                                    Frame first) = 0;
  // Ends every start, and puts back the signal handlers the video took (Ctrl+C).
  virtual void stop() = 0;
};

// The module's file (beside the program, or in its folder of an installed
// tree), and the function it offers: a new WindowSystem, which the caller owns.
inline constexpr const char* kWindowModuleFile = "sdl_frontend.so";
inline constexpr const char* kWindowModuleEntry = "labsuite_window_system";
using WindowModuleEntry = WindowSystem* (*)();

// Loads the module (it stays loaded to the end of the process) and gives its
// WindowSystem; nothing, with `error` saying why, when it cannot.
std::unique_ptr<WindowSystem> load_window_system(std::string& error);

}  // namespace pc::frontend
