// The window frontend: the program on its own thread, the window on this one.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "pc/files/temporary_files.h"
#include "pc/frontend/headless_host.h"
#include "pc/frontend/stop_signals.h"
#include "pc/frontend/window.h"
#include "pc/frontend/window_run/window_host.h"
#include "pc/frontend/window_run/window_system.h"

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

// Ends the window system's video and sound whatever way run_window leaves.
struct StopWindowSystem {
  WindowSystem& system;
  ~StopWindowSystem() { system.stop(); }
};

std::string window_title(const ProgramInfo& info, const MachineConfig& machine) {
  const std::string& name = info.title.empty() ? info.name : info.title;
  return name + " — " + std::string(adapter_name(machine.adapter));
}

std::unique_ptr<SoundOutput> open_sound(WindowSystem& system) {
  std::string error;
  if (auto sound = system.open_sound(error)) return sound;
  std::cerr << "No sound (" << error << "); the program runs silent.\n";
  return nullptr;
}

}  // namespace

std::optional<std::string> window_unavailable_reason() {
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    return "No display is present (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  }
  std::string error;
  const std::unique_ptr<WindowSystem> system = load_window_system(error);
  if (!system) return "No window can be opened (" + error + ")";
  if (const auto failure = system->start_video()) {
    system->stop();
    return "No window can be opened (" + *failure + ")";
  }
  // The video stays started for run_window: a lone X server (Xvfb without
  // other clients) resets when its last client leaves and refuses the next
  // one a moment.
  return std::nullopt;
}

int run_window(const Options& options, const ProgramInfo& info, KeyScript keys,
               const Program& program) {
  std::string load_error;
  const std::unique_ptr<WindowSystem> system = load_window_system(load_error);
  if (!system) {
    std::cerr << info.name << ": cannot open a window: " << load_error << "\n";
    return kInternalErrorExit;
  }
  const StopWindowSystem stop{*system};
  if (const auto error = system->start_video()) {
    std::cerr << info.name << ": cannot open a window: " << *error << "\n";
    return kInternalErrorExit;
  }
  Machine machine(options.machine);
  WindowSession session(machine, options.program_args, options.named_snapshot_folder());
  WindowLink link;
  const std::unique_ptr<SoundOutput> audio = options.mute ? nullptr : open_sound(*system);
  if (audio) machine.speaker().keep_edges();
  WindowHost host(link, std::move(keys), session, audio.get());

  std::unique_ptr<WindowScreen> window;
  try {
    window = system->open_window(window_title(info, options.machine), options.scale,
                                 WindowHost::frame_of(machine));
  } catch (const std::runtime_error& error) {
    std::cerr << info.name << ": " << error.what() << "\n";
    return kInternalErrorExit;
  }

  machine.set_host(&host);
  int code = 0;
  std::thread program_thread([&] {
    unblock_stop_signals();  // the program's thread takes Ctrl+C, SIGTERM and SIGHUP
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
    remove_temporaries();
    std::_Exit(kClosedExit);
  }
  program_thread.join();
  machine.set_host(nullptr);
  window.reset();
  std::cout.flush();
  return closed ? kClosedExit : code;
}

}  // namespace pc::frontend
