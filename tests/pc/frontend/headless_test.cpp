/*
 * Runs small programs on the virtual PC without a window and checks what comes back: exit code,
 * messages, console text and snapshots. The key script drives each run: the program's read_key
 * calls use up its keys, and the snapshots named between them are taken on the way. The tests
 * cover a script that is used up in order, one that runs out, one that cannot be parsed, and
 * snapshots the program asks for itself.
 */
#include <gtest/gtest.h>

#include "pc/frontend/frontend.h"
#include "tests/test_folder.h"

namespace {

using pc::frontend::HeadlessRun;
using pc::frontend::run_headless;

// Writes a line of text into text memory, so that snapshots have something to show.
void show_line(pc::Machine& machine, std::string_view utf8) {
  const std::string text = pc::utf8_to_cp866(utf8);
  // Only the character bytes at even offsets are written; the attributes between them keep the
  // values they had.
  for (std::size_t i = 0; i < text.size(); ++i) {
    machine.write8(0xB800, static_cast<std::uint16_t>(2 * i), static_cast<std::uint8_t>(text[i]));
  }
}

TEST(Headless, KeysReachTheProgramAndSnapshotsAreTakenWhenReached) {
  std::string typed;
  const auto result = run_headless(
      {.keys = "ab{snap first}<Enter>{snap last}"}, [&](pc::Machine& machine, auto&) {
        // "first" stands between b and Enter in the script, so it is taken once both letters are
        // read and the program asks for a third key.
        typed += static_cast<char>(machine.read_key().ascii);
        typed += static_cast<char>(machine.read_key().ascii);
        show_line(machine, "after b");
        typed += static_cast<char>(machine.read_key().ascii);
        show_line(machine, "the end");
      });
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(typed, "ab\r");
  EXPECT_EQ(result.snapshot_order, (std::vector<std::string>{"first", "last"}));
  // The trailing snapshot is taken when the program ends.
  ASSERT_TRUE(result.snapshots.count("last"));
  EXPECT_GT(result.snapshots.at("first").image.width, 0);
}

TEST(Headless, SpentKeyScriptEndsWithCode3AndAMessage) {
  // The script has one key, so the second read_key finds nothing left and ends the run instead of
  // waiting forever.
  const auto result = run_headless({.keys = "x"}, [](pc::Machine& machine, auto&) {
    machine.read_key();
    machine.read_key();
  });
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_NE(result.messages.find("key script is spent"), std::string::npos);
}

TEST(Headless, MalformedKeyScriptIsRefusedBeforeTheProgramRuns) {
  bool ran = false;
  const auto result = run_headless({.keys = "ab<Nope>"}, [&](pc::Machine&, auto&) { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(result.exit_code, 2);
  // Positions count from 1: a is 1, b is 2 and the unknown key's bracket is 3.
  EXPECT_NE(result.messages.find("position 3"), std::string::npos) << result.messages;
}

TEST(Headless, ProgramExitCodeAndConsoleOutput) {
  const auto result = run_headless({}, [](pc::Machine& machine, auto&) {
    for (const char c : pc::utf8_to_cp866("Ошибка\n")) {
      pc::Regs regs;
      // DOS function 02h, chosen by AH, prints the character in DL. The text goes in as code page
      // 866, one byte a letter, and the console result is UTF-8 again.
      regs.ax = 0x0200;
      regs.dx = static_cast<std::uint8_t>(c);
      machine.interrupt(0x21, regs);
    }
    machine.exit(1);
  });
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.console, "Ошибка\n");
}

TEST(Headless, SnapshotFilesAreWrittenToTheFolder) {
  const labtest::TestFolder folder;
  const auto result = run_headless({.keys = "{snap one}", .snapshot_folder = folder.path()},
                                   [](pc::Machine&, auto& session) {
                                     // An empty result means the snapshot was taken; a value means
                                     // it was refused, here for a name that would lead out of the
                                     // folder. The refusal does not change the exit code.
                                     EXPECT_FALSE(session.snapshot("two").has_value());
                                     EXPECT_TRUE(session.snapshot("../three").has_value());
                                   });
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "one.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "two.png"));
  const auto png = pc::read_png(folder / "two.png");
  ASSERT_TRUE(png.image) << png.error;
  EXPECT_EQ(png.image->width, result.snapshots.at("two").image.width);
}

}  // namespace
