// The window frontend on an X server of its own (Xvfb): keys typed with
// xdotool reach the program, and the window shows what a headless run of the
// same keys renders, scaled.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "pc/frontend/frontend.h"
#include "pc/frontend/sdl_module/display_geometry.h"
#include "pc/frontend/window.h"
#include "tests/pc/frontend/virtual_display.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using namespace std::chrono_literals;
using pc::frontend::KeyScript;
using pc::frontend::Options;
using pc::frontend::ProgramInfo;

constexpr int kClosedExit = 130;

// Runs the program in a window. The X and D-Bus client libraries behind SDL
// keep allocations for the life of the process (and SDL unloads them, which
// hides their stacks), so the leak checker leaves what they allocate here out.
int run_in_window(const Options& options, const ProgramInfo& info, KeyScript keys,
                  const pc::frontend::Program& program) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler not_checked;
#endif
  return pc::frontend::run_window(options, info, std::move(keys), program);
}

std::optional<std::string> window_unavailable_reason() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan::ScopedDisabler not_checked;
#endif
  return pc::frontend::window_unavailable_reason();
}
constexpr auto kMatchTimeout = 15s;

void write_text(pc::Machine& machine, int column, int row, std::string_view utf8,
                std::uint8_t attribute) {
  const std::string text = pc::utf8_to_cp866(utf8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto offset = static_cast<std::uint16_t>(2 * (row * 80 + column + static_cast<int>(i)));
    machine.write8(0xB800, offset, static_cast<std::uint8_t>(text[i]));
    machine.write8(0xB800, static_cast<std::uint16_t>(offset + 1), attribute);
  }
}

// Shows each key it reads on a line of its own, until Esc. Bands of coloured
// blocks give the screenshot large areas of one colour to compare.
struct KeyEchoProgram {
  std::optional<pc::TextScreen>* last_screen = nullptr;  // the screen at the last key wait

  void operator()(pc::Machine& machine, pc::frontend::Session&) const {
    pc::Regs regs;
    regs.ax = 0x0003;
    machine.interrupt(0x10, regs);
    write_text(machine, 0, 0, "Окно: клавиши, Esc — конец", 0x1F);
    for (int colour = 0; colour < 16; ++colour) {
      write_text(machine, colour * 5, 22, "█████", static_cast<std::uint8_t>(colour));
      write_text(machine, colour * 5, 23, "▓▓▓▓▓", static_cast<std::uint8_t>(colour << 4 | 0x0F));
    }
    for (int row = 2;; ++row) {
      machine.delay(30);  // a paced wait: frames are published meanwhile
      if (last_screen) *last_screen = pc::text_cells(machine);
      const pc::KeyPress key = machine.read_key();
      if (key.ascii == 27) return;
      char line[40];
      std::snprintf(line, sizeof line, "%02X %02X", key.ascii, key.scan);
      write_text(machine, 2, row % 20 + 2, line, static_cast<std::uint8_t>(0x0A + row % 5));
    }
  }
};

// Whether the screenshot shows `expected`, scaled into its picture area. The
// width scales by a whole factor, exactly; the height is stretched to 4:3 with
// smoothing, which blends rows at their borders, so every pixel with the same
// colour above and below it must match. The cursor's cell, which blinks, is
// left out.
std::string compare(const pc::Image& shot, const pc::Image& expected,
                    const std::optional<pc::TextScreen>& text) {
  const auto display = pc::frontend::display_size(expected.width, expected.height);
  if (shot.width != display.width || shot.height != display.height) {
    return "the window is " + std::to_string(shot.width) + "x" + std::to_string(shot.height) +
           ", not " + std::to_string(display.width) + "x" + std::to_string(display.height);
  }
  const auto area = pc::frontend::picture_area(display, {shot.width, shot.height});
  const int factor = area.width / expected.width;
  int compared = 0;
  for (int y = 1; y + 1 < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      if (text && text->columns > 0 && text->rows > 0 &&
          x / (expected.width / text->columns) == text->cursor_column &&
          y / (expected.height / text->rows) == text->cursor_row) {
        continue;
      }
      const pc::Rgb want = expected.at(x, y);
      if (expected.at(x, y - 1) != want || expected.at(x, y + 1) != want) continue;
      const int sy = area.y + static_cast<int>((y + 0.5) * area.height / expected.height);
      for (int copy = 0; copy < factor; ++copy) {
        const pc::Rgb got = shot.at(area.x + x * factor + copy, sy);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
        if (!near(got.r, want.r) || !near(got.g, want.g) || !near(got.b, want.b)) {
          return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
        }
      }
      ++compared;
    }
  }
  if (compared == 0) return "nothing to compare";
  return "";
}

TEST(WindowAvailability, NoDisplayOrADisplayThatDoesNotAnswerMeansNoWindow) {
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("DISPLAY");
  const auto none = window_unavailable_reason();
  ASSERT_TRUE(none);
  EXPECT_NE(none->find("No display"), std::string::npos) << *none;
  setenv("DISPLAY", ":65531", 1);  // nobody serves it
  EXPECT_TRUE(window_unavailable_reason());
}

class WindowEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = labtest::missing_x_tools();
    if (!missing.empty()) {
      GTEST_SKIP() << "not installed: " << missing << " (scripts/setup.sh installs them)";
    }
    display_.emplace();
    if (!display_->running()) GTEST_SKIP() << "no X server for the test: " << display_->error();
    setenv("DISPLAY", display_->name().c_str(), 1);
    // A shell that starts the tests in the background may have set SIGINT
    // aside; a program run from a terminal has it, and SDL takes it over.
    signal(SIGINT, SIG_DFL);
    unsetenv("WAYLAND_DISPLAY");
    ASSERT_EQ(window_unavailable_reason(), std::nullopt);
  }

  // The id of the window whose title starts with `title`, once it shows. A
  // search that meets a window vanishing under it (SDL may replace its first
  // window while it starts) fails, so it is tried again.
  static std::optional<std::string> find_window(const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < deadline) {
      const auto id = labtest::run_command(
          "timeout 5 xdotool search --sync --onlyvisible --name '^" + title + "' 2>/dev/null");
      if (id && !id->empty()) return id->substr(0, id->find('\n'));
      std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
  }

  static bool xdotool(const std::string& args) {
    return labtest::run_command("timeout 10 xdotool " + args + " >/dev/null 2>&1").has_value();
  }

  static void close_window() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }

  static Options options() {
    Options options;
    options.scale = 1;
    options.mute = true;
    return options;
  }

  std::optional<labtest::VirtualDisplay> display_;
};

TEST_F(WindowEndToEnd, TypedKeysShowInTheWindowAsInAHeadlessRun) {
  std::optional<pc::TextScreen> headless_screen;
  const auto headless = pc::frontend::run_headless({.keys = "ab<Up>{snap shot}<Esc>"},
                                                   KeyEchoProgram{&headless_screen});
  ASSERT_EQ(headless.exit_code, 0) << headless.messages;
  const pc::Image& expected = headless.snapshots.at("shot").image;

  std::string failure = "the window did not show";
  std::thread driver([&] {
    const auto id = find_window("Key echo");
    if (!id) return close_window();
    if (!xdotool("windowfocus --sync " + *id) || !xdotool("type --delay 40 ab") ||
        !xdotool("key Up")) {
      failure = "xdotool could not type into the window";
      return close_window();
    }
    const auto deadline = std::chrono::steady_clock::now() + kMatchTimeout;
    do {
      std::this_thread::sleep_for(100ms);
      const auto bytes = labtest::run_command("xwd -silent -id " + *id);
      const auto shot = bytes ? labtest::read_xwd(*bytes) : std::nullopt;
      failure = shot ? compare(*shot, expected, headless_screen) : "no screenshot";
    } while (!failure.empty() && std::chrono::steady_clock::now() < deadline);
    if (!failure.empty()) return close_window();
    if (!xdotool("key Escape")) close_window();
  });
  const int code =
      run_in_window(options(), {"keyecho", "Key echo", "", ""}, KeyScript{}, KeyEchoProgram{});
  driver.join();
  EXPECT_EQ(failure, "");
  EXPECT_EQ(code, 0);
}

// The screen of a long computation's progress: a line, then a wait.
void show_progress(pc::Machine& machine) {
  pc::Regs regs;
  regs.ax = 0x0003;
  machine.interrupt(0x10, regs);
  write_text(machine, 10, 12, "Расчёт… ░░░▒▒▒▓▓▓███", 0x4E);
}

TEST_F(WindowEndToEnd, WaitsRunInRealTimeAndTheScreenShowsMeanwhile) {
  const auto headless =
      pc::frontend::run_headless({.keys = "{snap progress}"}, [](pc::Machine& machine, auto&) {
        show_progress(machine);
        machine.read_key();
      });
  const pc::Image& expected = headless.snapshots.at("progress").image;

  std::string failure = "the window did not show";
  std::thread driver([&] {
    if (const auto id = find_window("Progress")) {
      const auto deadline = std::chrono::steady_clock::now() + kMatchTimeout;
      do {
        std::this_thread::sleep_for(100ms);
        const auto bytes = labtest::run_command("xwd -silent -id " + *id);
        const auto shot = bytes ? labtest::read_xwd(*bytes) : std::nullopt;
        failure = shot ? compare(*shot, expected, std::nullopt) : "no screenshot";
      } while (!failure.empty() && std::chrono::steady_clock::now() < deadline);
    }
    close_window();
  });
  std::chrono::steady_clock::duration waits{};
  const int code = run_in_window(options(), {"progress", "Progress", "", ""}, KeyScript{},
                                 [&](pc::Machine& machine, auto&) {
                                   const auto start = std::chrono::steady_clock::now();
                                   for (int i = 0; i < 50; ++i)
                                     machine.busy_wait(4000);  // 4 ms each
                                   machine.delay(100);
                                   waits = std::chrono::steady_clock::now() - start;
                                   show_progress(machine);
                                   for (;;) machine.delay(1000);  // until the window closes
                                 });
  driver.join();
  EXPECT_EQ(failure, "");
  EXPECT_EQ(code, kClosedExit);
  EXPECT_GE(waits, 290ms);
  EXPECT_LT(waits, 3s);
}

// Notes when the program's frames unwind.
struct Unwound {
  std::atomic<bool>& flag;
  ~Unwound() { flag = true; }
};

TEST_F(WindowEndToEnd, ClosingTheWindowEndsAProgramWaitingForAKeyWithCode130) {
  std::atomic<bool> unwound = false;
  std::thread driver([] {
    find_window("Waits");
    close_window();
  });
  const int code = run_in_window(options(), {"waits", "Waits", "", ""}, KeyScript{},
                                 [&](pc::Machine& machine, auto&) {
                                   Unwound note{unwound};
                                   for (;;) machine.read_key();
                                 });
  driver.join();
  EXPECT_EQ(code, kClosedExit);
  EXPECT_TRUE(unwound);
}

TEST_F(WindowEndToEnd, CtrlCInTheTerminalEndsASleepingProgramWithCode130) {
  std::atomic<bool> unwound = false;
  std::atomic<bool> ended = false;
  std::atomic<bool> closed_instead = false;
  std::thread driver([&] {
    find_window("Sleeps");
    kill(getpid(), SIGINT);
    for (int i = 0; i < 100 && !ended; ++i) std::this_thread::sleep_for(50ms);
    if (!ended) {  // fail rather than hang
      closed_instead = true;
      close_window();
    }
  });
  const int code = run_in_window(options(), {"sleeps", "Sleeps", "", ""}, KeyScript{},
                                 [&](pc::Machine& machine, auto&) {
                                   Unwound note{unwound};
                                   for (;;) machine.delay(1000);
                                 });
  ended = true;
  driver.join();
  EXPECT_FALSE(closed_instead) << "Ctrl+C did not end the program";
  EXPECT_EQ(code, kClosedExit);
  EXPECT_TRUE(unwound);
}

TEST_F(WindowEndToEnd, AKeyScriptPlaysFirstThenTheKeyboardTakesOver) {
  std::string typed;
  std::thread driver([] {
    const auto id = find_window("Script");
    if (!id || !xdotool("windowfocus --sync " + *id) || !xdotool("type z")) close_window();
  });
  auto script = pc::frontend::parse_key_script("xy");
  const int code = run_in_window(options(), {"script", "Script", "", ""},
                                 std::get<KeyScript>(script), [&](pc::Machine& machine, auto&) {
                                   for (int i = 0; i < 3; ++i)
                                     typed += static_cast<char>(machine.read_key().ascii);
                                 });
  driver.join();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(typed, "xyz");
}

}  // namespace
