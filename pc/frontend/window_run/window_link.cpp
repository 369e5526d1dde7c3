#include "pc/frontend/window_run/window_link.h"

namespace pc::frontend {
namespace {

// Keys typed ahead of the program wait here; past this many, further keys are
// dropped, as the BIOS's buffer drops them, so that a held key does not run on
// long after it is let go.
constexpr std::size_t kMaxWaitingKeys = 15;

}  // namespace

void WindowLink::publish(Frame frame) {
  std::lock_guard lock(mutex_);
  // Once a frame waits, the window is awake for it: a later one replaces it.
  const bool wake = !frame_;
  frame_ = std::move(frame);
  if (wake && wake_window_) wake_window_();
}

std::optional<KeyPress> WindowLink::poll_key() {
  std::lock_guard lock(mutex_);
  if (keys_.empty()) return std::nullopt;
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<KeyPress> WindowLink::wait_key() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [&] { return closing_ || !keys_.empty(); });
  if (closing_) return std::nullopt;
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

bool WindowLink::sleep_until(Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  wake_.wait_until(lock, deadline, [&] { return closing_; });
  return !closing_;
}

void WindowLink::program_ended() {
  {
    std::lock_guard lock(mutex_);
    program_done_ = true;
    if (wake_window_) wake_window_();
  }
  wake_.notify_all();
}

bool WindowLink::wait_program_done(Clock::duration timeout) {
  std::unique_lock lock(mutex_);
  return wake_.wait_for(lock, timeout, [&] { return program_done_; });
}

std::optional<Frame> WindowLink::take_frame() {
  std::lock_guard lock(mutex_);
  std::optional<Frame> frame = std::move(frame_);
  frame_.reset();
  return frame;
}

void WindowLink::push_key(KeyPress key) {
  {
    std::lock_guard lock(mutex_);
    if (keys_.size() >= kMaxWaitingKeys) return;
    keys_.push_back(key);
  }
  wake_.notify_all();
}

void WindowLink::close() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_all();
}

bool WindowLink::program_done() const {
  std::lock_guard lock(mutex_);
  return program_done_;
}

// The wake is called under the lock: once the window has set it aside, it is
// never called after the window has gone.
void WindowLink::set_wake_window(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_window_ = std::move(wake);
}

bool WindowLink::closing() const {
  std::lock_guard lock(mutex_);
  return closing_;
}

}  // namespace pc::frontend
