/*
 * Checks the conversion between code page 866 and Unicode in both directions: chosen codes against
 * known characters, then codes 1 to 255 for uniqueness and a lossless round trip, and last the
 * handling of text that has no code.
 */
#include "pc/cp866.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Cp866, KnownCodesShowTheirCharacters) {
  const struct {
    std::uint8_t code;
    char32_t ch;
  } cases[] = {
      {0x01, U'☺'}, {0x18, U'↑'}, {0x19, U'↓'},      {0x1F, U'▼'}, {0x41, U'A'}, {0x7F, U'⌂'},
      {0x80, U'А'}, {0x9F, U'Я'}, {0xA0, U'а'},      {0xAF, U'п'}, {0xB0, U'░'}, {0xB3, U'│'},
      {0xB8, U'╕'}, {0xC4, U'─'}, {0xCD, U'═'},      {0xDA, U'┌'}, {0xDB, U'█'}, {0xDF, U'▀'},
      {0xE0, U'р'}, {0xEF, U'я'}, {0xF0, U'Ё'},      {0xF1, U'ё'}, {0xF9, U'∙'}, {0xFA, U'·'},
      {0xFC, U'№'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc::cp866_to_unicode(c.code), c.ch) << int{c.code};
  }
}

// Every code but 00h (a blank, like the space) shows a character of its own,
// so screen text converts to UTF-8 and back without loss.
TEST(Cp866, EveryCodeRoundTrips) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t ch = pc::cp866_to_unicode(static_cast<std::uint8_t>(code));
    // insert() reports false in second when the character was already there.
    EXPECT_TRUE(seen.insert(ch).second) << "code " << code << " repeats a character";
    EXPECT_EQ(pc::unicode_to_cp866(ch), code);
  }
  std::string all;
  for (int code = 1; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(pc::utf8_to_cp866(pc::cp866_to_utf8(all)), all);
}

// Each text begins with a good "a", so the bad sequence is found at byte offset 1 and the first
// replacement follows as "?". The overlong forms would decode to "/", the surrogate to U+D800 and
// the last one to U+110000.
TEST(Cp866, RefusesMalformedUtf8) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"lone continuation", "a\x80"},  {"cut short", "a\xD0"},
      {"overlong slash", "a\xC0\xAF"}, {"overlong three bytes", "a\xE0\x80\xAF"},
      {"surrogate", "a\xED\xA0\x80"},  {"past U+10FFFF", "a\xF4\x90\x80\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc::first_unconvertible(c.text), 1u) << c.name;
    // Only two characters are compared, so the number of replacements per bad sequence stays open.
    EXPECT_EQ(pc::utf8_to_cp866(c.text).substr(0, 2), "a?") << c.name;
  }
  EXPECT_EQ(pc::first_unconvertible("Ж ╕ ↑"), std::nullopt);
  EXPECT_EQ(pc::first_unconvertible("a€"), 1u);  // well formed, but no code
}

}  // namespace
