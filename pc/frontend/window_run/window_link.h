#pragma once
// What passes between the program's thread and the window's: the latest
// frame one way, typed keys the other, and the window's closing, which wakes
// a program waiting for a key or sleeping.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "pc/frontend/window_run/cursor_box.h"
#include "pc/machine/keyboard.h"
#include "pc/video/image.h"

namespace pc::frontend {

// A picture of the screen as the program left it, rendered on its thread.
struct Frame {
  Image image;
  std::optional<CursorBox> cursor;
};

// The window's side of the link, as the window module sees it.
class WindowSide {
 public:
  // The frame published since the last call, if any.
  virtual std::optional<Frame> take_frame() = 0;
  virtual void push_key(KeyPress key) = 0;
  // The window is closing: the program's waits wake and it unwinds.
  virtual void close() = 0;
  virtual bool program_done() const = 0;
  // What wakes the sleeping window, called on the program's thread when a
  // frame comes to wait for it and when the program ends; empty: nothing.
  virtual void set_wake_window(std::function<void()> wake) = 0;

 protected:
  ~WindowSide() = default;
};

class WindowLink final : public WindowSide {
 public:
  using Clock = std::chrono::steady_clock;

  // --- The program's side.
  void publish(Frame frame);
  // The next typed key, without waiting.
  std::optional<KeyPress> poll_key();
  // Waits for a typed key; nothing once the window is closing.
  std::optional<KeyPress> wait_key();
  // Sleeps until `deadline`; false when woken because the window is closing.
  bool sleep_until(Clock::time_point deadline);
  // The program has ended (returned, exited or failed).
  void program_ended();

  // --- The window's side.
  std::optional<Frame> take_frame() override;
  void push_key(KeyPress key) override;
  void close() override;
  bool program_done() const override;
  void set_wake_window(std::function<void()> wake) override;
  // Waits up to `timeout` for the program to end; whether it did.
  bool wait_program_done(Clock::duration timeout);

  bool closing() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Frame> frame_;
  std::function<void()> wake_window_;
  std::deque<KeyPress> keys_;
  bool closing_ = false;
  bool program_done_ = false;
};

}  // namespace pc::frontend
