#pragma once
// The window frontend's side on the program's thread: keys from the window
// (after the key script, if one was given), waits paced in real time, the
// speaker played, and frames rendered at the program's natural points for
// the window to show.

#include <chrono>
#include <cstdint>
#include <vector>

#include "pc/frontend/frontend.h"
#include "pc/frontend/headless_host.h"
#include "pc/frontend/window_run/speaker_sound.h"
#include "pc/frontend/window_run/window_link.h"
#include "pc/frontend/window_run/window_system.h"

namespace pc::frontend {

// Exit code of a program ended by closing its window (or by Ctrl+C).
inline constexpr int kClosedExit = 130;

// Snapshots as in a headless run, for programs that take them in a window.
class WindowSession final : public Session {
 public:
  WindowSession(Machine& machine, std::vector<std::string> args, std::filesystem::path folder)
      : snapshots_(machine, std::move(args), std::move(folder)) {}
  const std::vector<std::string>& args() const override { return snapshots_.args(); }
  std::optional<std::string> snapshot(const std::string& name) override {
    return snapshots_.snapshot(name);
  }
  bool headless() const override { return false; }

 private:
  HeadlessSession snapshots_;
};

class WindowHost final : public HostIo {
 public:
  // `audio` may be null (muted, or no sound card).
  WindowHost(WindowLink& link, KeyScript script, Session& session, SoundOutput* audio);

  KeyPress wait_key(Machine& machine) override;
  std::optional<KeyPress> poll_key(Machine& machine) override;
  void waited(Machine& machine, std::uint64_t ns) override;
  void console_out(std::uint8_t ch) override;

  // The screen as the window should show it now.
  static Frame frame_of(const Machine& machine);
  // The program has returned: plays what is left of its sound and takes the
  // key script's snapshots that stand next.
  void finish(Machine& machine);
  // Whether a snapshot of the key script could not be saved.
  bool snapshot_failed() const { return script_.snapshot_failed(); }

 private:
  using Clock = std::chrono::steady_clock;
  [[noreturn]] static void unwind(Machine& machine) { machine.exit(kClosedExit); }
  void publish(const Machine& machine);
  void publish_now_and_then(const Machine& machine);
  void play_sound(Machine& machine);

  WindowLink& link_;
  HeadlessHost script_;  // plays the key script, snapshots included
  SoundOutput* audio_;
  std::optional<SpeakerSound> sound_;
  std::vector<float> samples_;
  std::vector<SpeakerEdge> edges_;  // taken from the speaker, for the sound
  Clock::time_point deadline_{};  // the real time the virtual waits so far should end at
  Clock::time_point last_frame_{};
};

}  // namespace pc::frontend
