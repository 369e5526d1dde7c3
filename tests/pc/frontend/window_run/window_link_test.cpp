#include "pc/frontend/window_run/window_link.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using pc::frontend::WindowLink;

TEST(WindowLink, ClosingWakesAProgramWaitingForAKeyOrSleeping) {
  WindowLink link;
  std::optional<pc::KeyPress> key = pc::KeyPress{1, 1};
  bool slept_through = true;
  std::thread program([&] {
    key = link.wait_key();
    slept_through = link.sleep_until(WindowLink::Clock::now() + 1h);
  });
  std::this_thread::sleep_for(20ms);
  link.close();
  program.join();
  EXPECT_EQ(key, std::nullopt);
  EXPECT_FALSE(slept_through);
}

TEST(WindowLink, KeysTypedAheadWaitInOrderUpToTheBiosBufferSize) {
  WindowLink link;
  for (int i = 0; i < 20; ++i) link.push_key({static_cast<std::uint8_t>('a' + i), 0});
  std::string typed;
  while (const auto key = link.poll_key()) typed += static_cast<char>(key->ascii);
  EXPECT_EQ(typed, "abcdefghijklmno");
  link.push_key({'z', 0x2C});
  EXPECT_EQ(link.wait_key(), (pc::KeyPress{'z', 0x2C}));
}

TEST(WindowLink, TheWindowTakesOnlyTheLatestFrameOnce) {
  WindowLink link;
  link.publish({pc::Image(1, 1), std::nullopt});
  link.publish({pc::Image(2, 2), std::nullopt});
  const auto frame = link.take_frame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->image.width, 2);
  EXPECT_FALSE(link.take_frame());
}

// The window sleeps until it is woken: once for a frame that comes to wait
// (not again for one that replaces it before it is taken), and when the
// program ends; never once it has set the wake aside.
TEST(WindowLink, AFrameThatComesToWaitAndTheProgramsEndWakeTheWindow) {
  WindowLink link;
  int wakes = 0;
  link.set_wake_window([&] { ++wakes; });
  link.publish({pc::Image(1, 1), std::nullopt});
  link.publish({pc::Image(2, 2), std::nullopt});
  EXPECT_EQ(wakes, 1);
  link.take_frame();
  link.publish({pc::Image(3, 3), std::nullopt});
  EXPECT_EQ(wakes, 2);
  link.program_ended();
  EXPECT_EQ(wakes, 3);
  link.set_wake_window(nullptr);
  link.take_frame();
  link.publish({pc::Image(4, 4), std::nullopt});
  EXPECT_EQ(wakes, 3);
}

}  // namespace
