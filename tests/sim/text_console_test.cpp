/*
 * Writes through the text console to a virtual machine and compares the result with what stands in
 * its text memory. The fixture joins the console and the key input to one machine and clears the
 * screen before a test. Cursor positions count from 1 inside the current window, while the rows
 * read back count from 1 on the whole screen.
 */
#include "sim/text_console.h"

#include <gtest/gtest.h>

#include "sim/frame.h"
#include "sim/key_input.h"
#include "tests/sim/text_memory.h"

namespace {

using text_memory::at_column;
using text_memory::row_text;

class TextConsoleTest : public ::testing::Test {
 protected:
  // Must stay the first member, as the console and the keys are constructed from it.
  pc::Machine machine;
  sim::TextConsole console{machine};
  sim::KeyInput keys{machine};

  void SetUp() override { console.clear(); }
};

TEST_F(TextConsoleTest, TextWrapsAtTheWindowEdgeAndTheLastLineScrolls) {
  // The window is 5 wide and 2 high. The 11 letters need three lines, so "abcde" scrolls away.
  console.window(20, 5, 24, 6);
  console.write("abcdefghijk");
  EXPECT_EQ(row_text(machine, 5), at_column(20, "fghij"));
  EXPECT_EQ(row_text(machine, 6), at_column(20, "k"));
  EXPECT_EQ(row_text(machine, 7), at_column(1, ""));
  EXPECT_EQ(console.column(), 2);
  EXPECT_EQ(console.row(), 2);
}

TEST_F(TextConsoleTest, AFullRowMovesTheCursorToTheNextLine) {
  // Columns 2 to 16 hold exactly the 15 characters of the first text, so write alone moves the
  // cursor down.
  console.window(2, 2, 16, 14);
  console.write("Измените значе-");
  console.write_line("ния, если это ");
  EXPECT_EQ(row_text(machine, 2), at_column(2, "Измените значе-"));
  EXPECT_EQ(row_text(machine, 3), at_column(2, "ния, если это "));
  EXPECT_EQ(console.row(), 3);
  EXPECT_EQ(console.column(), 1);
}

TEST_F(TextConsoleTest, OneRowWindowScrollsItselfOnly) {
  console.go_to(1, 4);
  console.write("above");
  console.window(20, 5, 24, 5);
  console.write("123456");
  EXPECT_EQ(row_text(machine, 4), at_column(1, "above"));
  EXPECT_EQ(row_text(machine, 5), at_column(20, "6"));
}

TEST_F(TextConsoleTest, PositionsOutsideTheWindowAreIgnored) {
  console.window(10, 10, 20, 12);
  console.go_to(3, 2);
  console.go_to(12, 1);
  // The window has 11 columns and 3 rows, so column 12 and row 4 are refused and the cursor stays
  // at (3, 2).
  console.go_to(1, 4);
  EXPECT_EQ(console.column(), 3);
  EXPECT_EQ(console.row(), 2);
  console.window(0, 1, 80, 25);  // not on the screen: the window stays
  console.write("x");
  EXPECT_EQ(row_text(machine, 11), at_column(12, "x"));
}

TEST_F(TextConsoleTest, ClearPaintsTheBackgroundColour) {
  console.set_background(7);
  console.window(20, 7, 60, 17);
  console.clear();
  console.set_background(0);
  // The high half of the attribute is the background, the low half the text colour.
  EXPECT_EQ(text_memory::attribute_at(machine, 20, 7), 0x77);
  EXPECT_EQ(text_memory::attribute_at(machine, 60, 17), 0x77);
  EXPECT_EQ(text_memory::attribute_at(machine, 61, 17), 0x07);
  EXPECT_EQ(text_memory::attribute_at(machine, 19, 7), 0x07);
}

TEST_F(TextConsoleTest, LineInputEchoesAndTakesBackWithBackspace) {
  // Left adds nothing to the line, and Backspace removes the "b".
  text_memory::push_keys(machine, "ab<Backspace>c<Left>d<Enter>");
  console.go_to(5, 3);
  EXPECT_EQ(console.read_line(keys), "acd");
  EXPECT_EQ(row_text(machine, 3), at_column(5, "acd"));
  EXPECT_EQ(console.row(), 4);
  EXPECT_EQ(console.column(), 1);
}

TEST_F(TextConsoleTest, FrameEdgesAndCorners) {
  sim::DrawFrame(console, 30, 10, 50, 14);
  EXPECT_EQ(row_text(machine, 10), at_column(
                                       30, "╒" + [] {
                                         std::string s;
                                         for (int i = 0; i < 19; ++i) s += "═";
                                         return s;
                                       }() + "╕"));
  EXPECT_EQ(row_text(machine, 12), at_column(30, "│" + std::string(19, ' ') + "│"));
  // The 29 blanks take one byte each, so "╘" starts at byte 29 and fills three.
  EXPECT_EQ(row_text(machine, 14).substr(29 * 1, 3), "╘");
  // The window is the frame's inside.
  console.go_to(4, 2);
  // The inside starts at column 31, row 11, so (4, 2) is column 34, row 12.
  console.write("До свидания");
  EXPECT_EQ(row_text(machine, 12), at_column(30, "│   До свидания     │"));
}

}  // namespace
