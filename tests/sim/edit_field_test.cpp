/*
 * Types scripted keys into an emulated machine and checks the number each edit call returns. A
 * case queues its keys before the call, which reads them through the key input and echoes on the
 * console. An entry that does not convert or lies outside the limits starts the field again with
 * the value passed in, so those cases carry a second Enter. Other tests check widths, screen rows
 * and the field text alone.
 */
#include "sim/edit_field.h"

#include <gtest/gtest.h>

#include "sim/key_input.h"
#include "sim/text_console.h"
#include "tests/sim/text_memory.h"

namespace {

// Empties a start text such as 1.65320: one digit, the point and five decimals make seven
// characters.
const std::string kClear7 =
    "<Backspace><Backspace><Backspace><Backspace><Backspace><Backspace><Backspace>";

// The result comes from the field's text, not from the value passed in: 1.653201 is shown as
// 1.65320, so Enter alone returns 1.6532.
struct RealCase {
  const char* what;
  double value, min, max;
  std::string keys;
  double result;
};

// In the over-long case -1.595201 starts as the eight characters -1.59520 in a field of width 7.
// Digits are refused until two Backspaces leave -1.595, and the last 7 then gives -1.5957.
TEST(EditField, RealFields) {
  const RealCase cases[] = {
      {"Enter keeps the 5-decimal text", 1.653201, 0, 9999, "<Enter>", 1.6532},
      {"a full field refuses digits", 1.653201, 0, 9999, "5<Enter>", 1.6532},
      {"cleared and typed", 1.653201, 0, 9999, kClear7 + "2.5<Enter>", 2.5},
      {"arrows and letters change nothing", 1.653201, 0, 9999, "<Right>x<Enter>", 1.6532},
      {"below the limit restarts", 1, 0.01, 100, kClear7 + "0.005<Enter><Enter>", 1},
      {"the upper limit is accepted", 1, 0.01, 100, kClear7 + "100<Enter>", 100},
      {"above the limit restarts", 1, 0.01, 100, kClear7 + "100.5<Enter><Enter>", 1},
      {"a late minus does not convert", 1.653201, 0, 9999, kClear7 + "1-<Enter><Enter>", 1.6532},
      {"two points do not convert", 5, 0, 9999, kClear7 + "1.2.<Enter><Enter>", 5},
      {"an empty text does not convert", 5, 0, 9999, kClear7 + "<Enter>3<Enter>", 5},
      {"a negative value", 0, -100, 100, kClear7 + "-2.25<Enter>", -2.25},
      {"an over-long start text takes digits only after Backspace", -1.595201, -9999, 9999,
       "7<Backspace>7<Backspace>7<Enter>", -1.5957},
      {"the restart shows the value it was called with", 6, 0.01, 9999,
       kClear7 + "<Enter><Backspace><Backspace><Backspace><Backspace><Backspace>1<Enter>", 6.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pc::Machine machine;
    sim::TextConsole console(machine);
    sim::KeyInput keys(machine);
    text_memory::push_keys(machine, c.keys);
    EXPECT_DOUBLE_EQ(sim::EditReal(console, keys, c.value, c.min, c.max, 59, 3), c.result);
    // Shows that a restart really happened: had the first Enter been accepted, the second would
    // still be queued.
    EXPECT_TRUE(machine.keyboard().empty()) << "keys left over";
  }
}

// The point is dropped without ending the entry, so the keys 2.5 leave 25, which is within 1 to
// 200 and is accepted.
TEST(EditField, IntegerFields) {
  struct IntCase {
    const char* what;
    std::int32_t value, min, max;
    std::string keys;
    std::int32_t result;
  };
  const IntCase cases[] = {
      {"Enter keeps the value", 35, 1, 200, "<Enter>", 35},
      {"the largest N", 35, 1, 200, "<Backspace><Backspace>200<Enter>", 200},
      {"201 restarts", 35, 1, 200, "<Backspace><Backspace>201<Enter><Enter>", 35},
      {"0 restarts", 35, 1, 200, "<Backspace><Backspace>0<Enter><Enter>", 35},
      {"no decimal point", 35, 1, 200, "<Backspace><Backspace>2.5<Enter>", 25},
      {"four digits at most", 5, 0, 9999, "<Backspace>12345<Enter>", 1234},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pc::Machine machine;
    sim::TextConsole console(machine);
    sim::KeyInput keys(machine);
    text_memory::push_keys(machine, c.keys);
    EXPECT_EQ(sim::EditInt(console, keys, c.value, c.min, c.max, 59, 3), c.result);
    EXPECT_TRUE(machine.keyboard().empty()) << "keys left over";
  }
}

TEST(EditField, WidthsComeFromTheUpperLimit) {
  EXPECT_EQ(sim::RealFieldWidth(9999), 7u);
  EXPECT_EQ(sim::RealFieldWidth(1000), 7u);
  EXPECT_EQ(sim::RealFieldWidth(100), 6u);
  EXPECT_EQ(sim::IntFieldWidth(200), 4u);
  EXPECT_EQ(sim::IntFieldWidth(1000), 4u);
}

TEST(EditField, TheFieldShowsItsTextOverItsWidth) {
  pc::Machine machine;
  sim::TextConsole console(machine);
  sim::KeyInput keys(machine);
  console.clear();
  // The edit position counts from the window's corner: column 40 of a window that starts at 20 is
  // screen column 59.
  console.window(20, 11, 80, 11);
  // The start text 1.00000 is one wider than the field's 6 blanks, so its last
  // digit stays behind a shorter text.
  text_memory::push_keys(machine, kClear7 + "42<Enter>");
  EXPECT_DOUBLE_EQ(sim::EditReal(console, keys, 1, 0.01, 100, 40, 1), 42);
  EXPECT_EQ(text_memory::row_text(machine, 11), text_memory::at_column(59, "42    0"));
}

TEST(EditField, PointsAndMinusesStopAtTheLongestText) {
  sim::FieldText field("1.5", 7, true);
  for (int i = 0; i < 300; ++i) field.press(i % 2 ? '.' : '-');
  EXPECT_EQ(field.text().size(), sim::FieldText::kLongest);
  // A digit reports changed even though the text is full and its length stays the same, so this
  // answer does not mean that the text grew.
  EXPECT_EQ(field.press('1'), sim::FieldText::Key::changed);
  EXPECT_EQ(field.text().size(), sim::FieldText::kLongest);
  EXPECT_EQ(field.press('a'), sim::FieldText::Key::ignored);
  EXPECT_EQ(field.press(0), sim::FieldText::Key::ignored);
  EXPECT_EQ(field.press(13), sim::FieldText::Key::enter);
}

TEST(EditField, LongTextsStayInTheirRowWindow) {
  pc::Machine machine;
  sim::TextConsole console(machine);
  sim::KeyInput keys(machine);
  console.clear();
  console.window(20, 12, 80, 12);
  std::string many(100, '-');
  text_memory::push_keys(machine, many + "<Enter><Enter>");
  // The minuses after 1.00000 do not convert, so the first Enter restarts the field and the second
  // returns 1. From screen column 59 only 22 columns remain, and the overflow must not reach rows
  // 11 and 13.
  EXPECT_DOUBLE_EQ(sim::EditReal(console, keys, 1, -100, 100, 40, 1), 1);
  EXPECT_EQ(text_memory::row_text(machine, 11), std::string(80, ' '));
  EXPECT_EQ(text_memory::row_text(machine, 13), std::string(80, ' '));
}

}  // namespace
