// The window frontend: the program on its own thread, the window on this one.
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "pc/frontend/headless_host.h"
#include "pc/frontend/window.h"
#include "pc/frontend/window/audio_stream.h"
#include "pc/frontend/window/sdl_window.h"
#include "pc/frontend/window/window_host.h"

namespace pc::frontend {
namespace {

constexpr int kInternalErrorExit = 4;
// How long a closed window waits for the program to unwind. Only a program
// that computes without ever waiting or reading a key takes longer.
constexpr auto kUnwindGrace = std::chrono::seconds(2);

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

// Starts SDL's video (again, if it runs: SDL counts the starts); the reason
// when no window can be opened. Drivers that show nothing on a screen do not
// count as a window.
std::optional<std::string> start_video() {
  choose_video_driver();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    return "no display answers; SDL offers only its " + driver + " driver";
  }
  return std::nullopt;
}

// Ends SDL whatever way run_window leaves; SDL_Quit also puts back the
// signal handlers SDL set (Ctrl+C).
struct SdlQuit {
  ~SdlQuit() { SDL_Quit(); }
};

std::string window_title(const ProgramInfo& info, const MachineConfig& machine) {
  const std::string& name = info.title.empty() ? info.name : info.title;
  return name + " — " + std::string(adapter_name(machine.adapter));
}

std::unique_ptr<AudioStream> open_sound() {
  std::string error;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
  } else if (auto audio = AudioStream::open(error)) {
    return audio;
  }
  std::cerr << "No sound (" << error << "); the program runs silent.\n";
  return nullptr;
}

}  // namespace

std::optional<std::string> window_unavailable_reason() {
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    return "No display is present (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  }
  if (const auto error = start_video()) {
    SDL_Quit();
    return "No window can be opened (" + *error + ")";
  }
  // SDL stays started for run_window: a lone X server (Xvfb without other
  // clients) resets when its last client leaves and refuses the next one a moment.
  return std::nullopt;
}

int run_window(const Options& options, const ProgramInfo& info, KeyScript keys,
               const Program& program) {
  const SdlQuit sdl;
  if (const auto error = start_video()) {
    std::cerr << info.name << ": cannot open a window: " << *error << "\n";
    return kInternalErrorExit;
  }
  Machine machine(options.machine);
  WindowSession session(machine, options.program_args, options.snapshots);
  WindowLink link;
  const std::unique_ptr<AudioStream> audio = options.mute ? nullptr : open_sound();
  WindowHost host(link, std::move(keys), session, audio.get());

  std::unique_ptr<SdlWindow> window;
  try {
    window = std::make_unique<SdlWindow>(window_title(info, options.machine), options.scale,
                                         WindowHost::frame_of(machine));
  } catch (const std::runtime_error& error) {
    std::cerr << info.name << ": " << error.what() << "\n";
    return kInternalErrorExit;
  }

  machine.set_host(&host);
  int code = 0;
  std::thread program_thread([&] {
    const auto messages = [](std::string_view text) { std::cerr << text << std::flush; };
    try {
      code = run_to_exit(machine, session, program, messages);
      if (!link.closing()) host.finish(machine);
      if (code == 0 && host.snapshot_failed()) code = kSnapshotFailedExit;
    } catch (const ProgramExit& exit) {  // an exit while the last snapshots were taken
      code = exit.code;
    } catch (...) {
      messages("internal error: an unknown exception\n");
      code = kInternalErrorExit;
    }
    link.program_ended();
  });

  const bool closed = window->run(link);
  if (closed && !link.wait_program_done(kUnwindGrace)) {
    // The program computes on without ever looking up: end the process now.
    std::cerr << info.name << ": the program does not stop; ending it.\n";
    std::cout.flush();
    std::_Exit(kClosedExit);
  }
  program_thread.join();
  machine.set_host(nullptr);
  window.reset();
  std::cout.flush();
  return closed ? kClosedExit : code;
}

}  // namespace pc::frontend
