#include "pc/frontend/window_run/window_host.h"

#include <iostream>

namespace pc::frontend {
namespace {

constexpr auto kFrameInterval = std::chrono::microseconds(16'667);
// Waits shorter than this add up before the thread sleeps: sleeping is coarse.
constexpr auto kMinSleep = std::chrono::milliseconds(1);
// How far behind real time the waits may fall and still catch up (a sleep
// that overslept, a short computation); beyond it, pacing starts afresh.
constexpr auto kCatchUp = std::chrono::milliseconds(20);
// Sound is rendered in batches of this much virtual time at least.
constexpr std::uint64_t kSoundBatchNs = 10'000'000;
// Silence queued ahead of a sound that starts from an empty queue, so that
// the program's scheduling jitter does not break it up.
constexpr int kSoundCushionMs = 30;
// A queue longer than this means the sound fell out of step: start afresh.
constexpr int kMaxQueuedMs = 500;

}  // namespace

WindowHost::WindowHost(WindowLink& link, KeyScript script, Session& session, SoundOutput* audio)
    : link_(link),
      script_(
          std::move(script), session,
          [](std::string_view text) { std::cout << text << std::flush; },
          [](std::string_view text) { std::cerr << text << std::flush; }),
      audio_(audio) {
  if (audio_) sound_.emplace(audio_->sample_rate());
}

Frame WindowHost::frame_of(const Machine& machine) {
  Frame frame{render_screen(machine), std::nullopt};
  if (const auto text = text_cells(machine)) {
    frame.cursor = cursor_box(*text, frame.image, machine.config().adapter);
  }
  return frame;
}

void WindowHost::publish(const Machine& machine) {
  link_.publish(frame_of(machine));
  last_frame_ = Clock::now();
}

void WindowHost::publish_now_and_then(const Machine& machine) {
  if (Clock::now() - last_frame_ >= kFrameInterval) publish(machine);
}

void WindowHost::play_sound(Machine& machine) {
  if (!audio_) return;
  edges_.clear();
  machine.speaker().take_edges(edges_);
  const bool silent = sound_->render(edges_, machine.clock().now_ns(), samples_);
  std::size_t queued = audio_->queued_samples();
  const auto rate = static_cast<std::size_t>(audio_->sample_rate());
  if (queued > rate * kMaxQueuedMs / 1000) {
    audio_->clear();
    queued = 0;
  }
  if (!(silent && queued == 0)) {
    if (queued == 0) {
      const std::vector<float> cushion(rate * kSoundCushionMs / 1000, 0.0f);
      audio_->queue(cushion);
    }
    audio_->queue(samples_);
  }
  samples_.clear();
}

KeyPress WindowHost::wait_key(Machine& machine) {
  if (link_.closing()) unwind(machine);
  if (const auto key = script_.poll_key(machine)) return *key;
  play_sound(machine);
  publish(machine);
  const auto key = link_.wait_key();
  if (!key) unwind(machine);
  return *key;
}

std::optional<KeyPress> WindowHost::poll_key(Machine& machine) {
  if (link_.closing()) unwind(machine);
  if (const auto key = script_.poll_key(machine)) return key;
  publish_now_and_then(machine);
  return link_.poll_key();
}

void WindowHost::waited(Machine& machine, std::uint64_t ns) {
  if (link_.closing()) unwind(machine);
  const auto now = Clock::now();
  if (deadline_ + kCatchUp < now) deadline_ = now;
  deadline_ += std::chrono::nanoseconds(ns);
  const bool sleep = deadline_ > now + kMinSleep;
  if (sound_ &&
      (sleep || machine.clock().now_ns() - sound_->rendered_until_ns() >= kSoundBatchNs)) {
    play_sound(machine);
  }
  // Before a long sleep the window gets the screen as it stands, however recent the last frame.
  if (sleep && deadline_ - now >= kFrameInterval) {
    publish(machine);
  } else {
    publish_now_and_then(machine);
  }
  if (sleep && !link_.sleep_until(deadline_)) unwind(machine);
}

void WindowHost::console_out(std::uint8_t ch) {
  script_.console_out(ch);
}

void WindowHost::finish(Machine& machine) {
  script_.take_pending_snapshots();
  if (!audio_) return;
  // A beep just before the end is heard out (the window stays meanwhile).
  play_sound(machine);
  const auto give_up = Clock::now() + std::chrono::milliseconds(kMaxQueuedMs);
  while (audio_->queued_samples() > 0 && Clock::now() < give_up) {
    if (!link_.sleep_until(Clock::now() + std::chrono::milliseconds(10))) return;
  }
}

}  // namespace pc::frontend
