// The result table keeps every value in its own field and row, whatever the
// settings, and each page starts on a clean screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "pc/cp866.h"
#include "sim/number_text.h"
#include "tests/sim/scenario.h"

namespace {

using scenario::at_column;
using scenario::backspaces;
using scenario::fields;
using scenario::kToGraph;
using scenario::row;
using scenario::run;
using scenario::shot;
using sim::Variant;

const std::string kPrompt = "Н А Ж М И Т Е ; [Enter]";

// Blanks, an optional "-", digits, a point and 5 decimals.
bool is_fixed_number(std::string_view text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || text.size() - point != 6) return false;
  const std::string_view decimals = text.substr(point + 1);
  std::string_view whole = text.substr(0, point);
  whole.remove_prefix(std::min(whole.find_first_not_of(' '), whole.size()));
  if (whole.starts_with('-')) whole.remove_prefix(1);
  return !whole.empty() && std::all_of(whole.begin(), whole.end(), is_digit) &&
         std::all_of(decimals.begin(), decimals.end(), is_digit);
}

// What is wrong with a table row (one cp866 character a column): the sample
// number in 3 columns, five fields of 12 columns each holding a number with
// 5 decimals or the overflow text, blanks after them.
std::string row_fault(const std::string& utf8, int sample) {
  const std::string line = pc::utf8_to_cp866(utf8);
  if (line.size() != 80) return "not 80 columns wide";
  std::string number = std::to_string(sample);
  if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
  if (line.substr(0, 3) != number) return "sample number";
  const std::string overflow = "   " + pc::utf8_to_cp866(sim::kOverflowText);
  for (int field = 0; field < 5; ++field) {
    const std::string text = line.substr(3 + 12 * static_cast<std::size_t>(field), 12);
    if (text != overflow && !is_fixed_number(text)) {
      return "field " + std::to_string(field + 1) + " is '" + pc::cp866_to_utf8(text) + "'";
    }
  }
  if (line.find_first_not_of(' ', 63) != std::string::npos) return "text after the fields";
  return {};
}

std::string enters(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "<Enter>";
  return keys;
}

// TEZ6 with A = -9999 and B = 9999 over 200 samples: values grow to hundreds
// of digits and then beyond a double's range.
TEST(TableFields, HugeValuesStayInTheirFieldsOnEveryPage) {
  const std::string huge = backspaces(7) + "9999<Enter>";
  std::string pages;
  for (int page = 1; page <= 14; ++page) {
    pages += "{snap page-" + std::to_string(page) + "}<Enter>";
  }
  const auto result =
      run(Variant::tez6, kToGraph + "<Enter>" +
                             fields(Variant::tez6, {{"A", backspaces(7) + "-9999<Enter>"},
                                                    {"B", huge},
                                                    {"N", "<Backspace><Backspace>200<Enter>"}}) +
                             "<Esc><Down><Enter>" + pages);
  bool saw_overflow = false;
  for (int page = 1; page <= 14; ++page) {
    const auto& screen = shot(result, "page-" + std::to_string(page));
    EXPECT_TRUE(row(screen, 6).starts_with("  i     Время")) << "page " << page;
    for (int r = 1; r <= 15; ++r) {
      const int sample = (page - 1) * 15 + r;
      const std::string line = row(screen, 6 + r);
      if (sample > 200) {
        EXPECT_EQ(line, std::string(80, ' ')) << "sample " << sample;
      } else {
        EXPECT_EQ(row_fault(line, sample), "") << "sample " << sample << ": " << line;
        saw_overflow |= line.find(sim::kOverflowText) != std::string::npos;
      }
    }
    EXPECT_EQ(row(screen, 22), at_column(1, kPrompt)) << "page " << page;
    for (int r = 23; r <= 25; ++r) EXPECT_EQ(row(screen, r), std::string(80, ' ')) << page;
  }
  EXPECT_TRUE(saw_overflow);
  // The numbers that fit are printed as they are, a full field's too.
  EXPECT_EQ(row(shot(result, "page-1"), 12),
            at_column(1, "  6     5.00000  9999.00000 -9999.00000-17109.28880  9999.00000"));
}

// What was typed at a page's prompt is gone from the next page.
TEST(TableFields, EachPageIsClearedFully) {
  const auto result =
      run(Variant::tez5, kToGraph + "<Down><Enter>" + "abc" + enters(1) + "{snap page-2}");
  const auto& page2 = shot(result, "page-2");
  EXPECT_EQ(row(page2, 22), at_column(1, kPrompt));
  for (int r = 23; r <= 25; ++r) EXPECT_EQ(row(page2, r), std::string(80, ' ')) << r;
  EXPECT_EQ(row(page2, 7).substr(0, 3), " 16");
}

}  // namespace
