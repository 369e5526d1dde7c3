// A run's memory does not grow with what it does over and over: beeps and
// the snapshots of a program's own run (the headless tour) leave nothing
// behind.
#include <gtest/gtest.h>

#include <functional>
#include <streambuf>

#include "pc/frontend/frontend.h"
#include "tests/pc/heap_in_use.h"
#include "tests/pc/video_test_support.h"

namespace {

// Discards what is written to it: the tour prints every snapshot's text.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// Standard output discarded for the object's life.
class DiscardedOutput {
 public:
  DiscardedOutput() : saved_(std::cout.rdbuf(&discard_)) {}
  ~DiscardedOutput() { std::cout.rdbuf(saved_); }

 private:
  Discard discard_;
  std::streambuf* saved_;
};

// One beep of the engine's error sound: two tones of 30 cycles each.
void beep(pc::Machine& machine) {
  for (const auto& [high, low] : {std::pair{900u, 900u}, std::pair{1100u, 600u}}) {
    for (int i = 0; i < 30; ++i) {
      machine.out8(0x61, 0x02);
      machine.busy_wait(high);
      machine.out8(0x61, 0x00);
      machine.busy_wait(low);
    }
  }
}

// Runs `events` events of one kind, calling `after(i)` after the i-th (from 1).
using Events = void (*)(int events, const std::function<void(int)>& after);

void beeps(int events, const std::function<void(int)>& after) {
  pc::Machine machine;
  for (int i = 1; i <= events; ++i) {
    beep(machine);
    after(i);
  }
  EXPECT_EQ(machine.speaker().tone_count(), 2u * static_cast<unsigned>(events));
}

// The tour of a program that shows a 640x480 screen and waits for a key,
// over and over, as run_main runs it headless: each wait a snapshot of its
// own name.
void tour_snapshots(int events, const std::function<void(int)>& after) {
  std::string tour;
  for (int i = 1; i <= events; ++i) tour += "{snap screen-" + std::to_string(i) + "}x";
  const pc::frontend::ProgramInfo info{"tour", "Tour", "", tour};
  const pc::frontend::Program program = [&](pc::Machine& machine, pc::frontend::Session&) {
    video_test::set_mode(machine, 0x12);
    video_test::put_planar_pixel(machine, 10, 10, 15);
    for (int i = 1; i <= events; ++i) {
      machine.read_key();  // the i-th snapshot is taken here
      after(i);
    }
  };
  const DiscardedOutput discarded;
  char name[] = "tour";
  char headless[] = "--headless";
  char* argv[] = {name, headless, nullptr};
  EXPECT_EQ(pc::frontend::run_main(2, argv, info, program), 0);
}

TEST(BoundedMemory, RepeatedEventsLeaveNothingBehind) {
  struct Case {
    const char* what;
    Events run;
    int warm_up;  // events before the first measurement
    int events;
  };
  // Far below what a kept copy of each event would take (a beep's edges are
  // about 2 KB, a snapshot's picture 900 KB).
  constexpr std::size_t kAllowedGrowth = 256 * 1024;
  for (const Case& c :
       {Case{"beeps", beeps, 100, 3000}, Case{"tour snapshots", tour_snapshots, 5, 40}}) {
    SCOPED_TRACE(c.what);
    std::size_t after_warm_up = 0;
    std::size_t at_end = 0;
    c.run(c.events, [&](int i) {
      if (i == c.warm_up) after_warm_up = labtest::heap_in_use();
      if (i == c.events) at_end = labtest::heap_in_use();
    });
    ASSERT_GT(after_warm_up, 0u);
    EXPECT_LT(at_end, after_warm_up + kAllowedGrowth)
        << "grew by " << (at_end - after_warm_up) << " bytes over " << (c.events - c.warm_up)
        << " events";
  }
}

}  // namespace
