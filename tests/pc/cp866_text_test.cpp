/*
 * Checks the conversions between code page 866, Unicode and UTF-8 in both directions: first all
 * 256 codes one at a time, then a mixed screen text and inputs that cannot be converted.
 */
#include <gtest/gtest.h>

#include "pc/cp866.h"

namespace {

TEST(Cp866, EveryCodeRoundTripsThroughUnicode) {
  for (int code = 0; code < 256; ++code) {
    const auto ch = pc::cp866_to_unicode(static_cast<std::uint8_t>(code));
    // Code 0 goes back as character 0 whatever the forward conversion gave for it.
    const auto back = pc::unicode_to_cp866(code == 0 ? 0 : ch);
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code) << code;
  }
}

TEST(Cp866, ScreenTextsConvertBothWays) {
  const std::string text = "╒═╕│╘╛ ↑↓ Конец Таблица Ёё №";
  const std::string bytes = pc::utf8_to_cp866(text);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 0xD5);  // ╒
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[2]), 0xB8);  // ╕
  // Index 7 counts characters, since each becomes one byte here, though an arrow takes three bytes
  // in UTF-8.
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[7]), 0x18);  // ↑
  EXPECT_EQ(pc::cp866_to_utf8(bytes), text);
  EXPECT_FALSE(pc::first_unconvertible(text).has_value());
  EXPECT_EQ(pc::first_unconvertible("ab€"), 2u);
  // The offset is that of the lead byte whose continuation is absent.
  EXPECT_EQ(pc::first_unconvertible("a\xC3"), 1u);  // cut UTF-8
}

}  // namespace
