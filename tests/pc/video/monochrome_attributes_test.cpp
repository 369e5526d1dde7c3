// Every attribute of the monochrome text mode (MDA and Hercules card) as the
// decoded screen shows it: foreground, background and underline.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "pc/pc.h"
#include "tests/pc/video_test_support.h"

namespace {

using namespace video_test;

// One string per high nibble of the attribute, one letter per low nibble:
// . blank, n normal, b bright, u normal underlined, U bright underlined,
// r reverse (black on normal), R black on bright.
using AttributeTable = std::array<std::string_view, 16>;

constexpr AttributeTable kBlinking = {
    ".unnnnnn.Ubbbbbb",  // 0x
    "nunnnnnnbUbbbbbb",  // 1x: a foreground of 0 on backgrounds 1..6 is lit
    "nunnnnnnbUbbbbbb",  // 2x
    "nunnnnnnbUbbbbbb",  // 3x
    "nunnnnnnbUbbbbbb",  // 4x
    "nunnnnnnbUbbbbbb",  // 5x
    "nunnnnnnbUbbbbbb",  // 6x
    "runnnnnnrUbbbbbb",  // 7x
    ".unnnnnn.Ubbbbbb",  // 8x: bit 7 blinks, shown in the visible phase
    "nunnnnnnbUbbbbbb",  // 9x
    "nunnnnnnbUbbbbbb",  // Ax
    "nunnnnnnbUbbbbbb",  // Bx
    "nunnnnnnbUbbbbbb",  // Cx
    "nunnnnnnbUbbbbbb",  // Dx
    "nunnnnnnbUbbbbbb",  // Ex
    "runnnnnnrUbbbbbb",  // Fx
};

// With blinking off, bit 7 brightens the background of reverse video.
constexpr AttributeTable kNotBlinking = {
    ".unnnnnn.Ubbbbbb", "nunnnnnnbUbbbbbb", "nunnnnnnbUbbbbbb", "nunnnnnnbUbbbbbb",
    "nunnnnnnbUbbbbbb", "nunnnnnnbUbbbbbb", "nunnnnnnbUbbbbbb", "runnnnnnrUbbbbbb",
    ".unnnnnn.Ubbbbbb", "nunnnnnnbUbbbbbb", "nunnnnnnbUbbbbbb", "nunnnnnnbUbbbbbb",
    "nunnnnnnbUbbbbbb", "nunnnnnnbUbbbbbb", "nunnnnnnbUbbbbbb", "RunnnnnnRUbbbbbb",
};

struct Look {
  char code;
  pc::Rgb foreground;
  pc::Rgb background;
  bool underline;
};

constexpr Look kLooks[] = {
    {'.', pc::kMonoBlack, pc::kMonoBlack, false},  {'n', pc::kMonoNormal, pc::kMonoBlack, false},
    {'b', pc::kMonoBright, pc::kMonoBlack, false}, {'u', pc::kMonoNormal, pc::kMonoBlack, true},
    {'U', pc::kMonoBright, pc::kMonoBlack, true},  {'r', pc::kMonoBlack, pc::kMonoNormal, false},
    {'R', pc::kMonoBlack, pc::kMonoBright, false},
};

// The look of a letter of the tables; null for a letter they do not use.
const Look* expected_look(char code) {
  const auto* look = std::find_if(std::begin(kLooks), std::end(kLooks),
                                  [code](const Look& l) { return l.code == code; });
  return look == std::end(kLooks) ? nullptr : look;
}

constexpr int kCellWidth = 9;
constexpr int kCellHeight = 14;
constexpr int kUnderlineLine = 13;
constexpr std::uint8_t kLeftHalfBlock = 0xDD;  // ▌: lit on the left, dark on the right
constexpr int kLitColumn = 1;
constexpr int kDarkColumn = 6;
constexpr int kGlyphLine = 6;

struct Case {
  pc::Adapter adapter;
  bool blink;
  const AttributeTable* table;
};

TEST(MonochromeAttributes, EveryAttributeShowsItsForegroundBackgroundAndUnderline) {
  const auto glyph = pc::rom_font_8x14().subspan(kLeftHalfBlock * kCellHeight, kCellHeight);
  ASSERT_TRUE(glyph[kGlyphLine] & (0x80 >> kLitColumn));
  ASSERT_FALSE(glyph[kGlyphLine] & (0x80 >> kDarkColumn));
  ASSERT_FALSE(glyph[kUnderlineLine] & (0x80 >> kDarkColumn));

  for (const Case& c :
       {Case{pc::Adapter::mda, true, &kBlinking}, Case{pc::Adapter::mda, false, &kNotBlinking},
        Case{pc::Adapter::hercules, true, &kBlinking},
        Case{pc::Adapter::hercules, false, &kNotBlinking}}) {
    SCOPED_TRACE(std::string(pc::adapter_name(c.adapter)) +
                 (c.blink ? ", blinking" : ", not blinking"));
    pc::Machine machine({.adapter = c.adapter});
    ASSERT_EQ(bios_mode(machine), 7);
    if (!c.blink) machine.out8(0x3B8, 0x08);  // text, display on, bit 7 not blinking
    for (int attribute = 0; attribute < 256; ++attribute) {
      poke_text(machine, 0xB000, attribute % 80, attribute / 80,
                std::string(1, static_cast<char>(kLeftHalfBlock)),
                static_cast<std::uint8_t>(attribute));
    }
    const pc::Image image = pc::render_screen(machine);
    for (int attribute = 0; attribute < 256; ++attribute) {
      const Look* look = expected_look((*c.table)[attribute >> 4][attribute & 0x0F]);
      ASSERT_NE(look, nullptr) << "attribute " << std::hex << attribute << "h";
      const Look& want = *look;
      const int left = attribute % 80 * kCellWidth;
      const int top = attribute / 80 * kCellHeight;
      const pc::Rgb under = want.underline ? want.foreground : want.background;
      EXPECT_EQ(image.at(left + kLitColumn, top + kGlyphLine), want.foreground)
          << "attribute " << std::hex << attribute << "h";
      EXPECT_EQ(image.at(left + kDarkColumn, top + kGlyphLine), want.background)
          << "attribute " << std::hex << attribute << "h";
      EXPECT_EQ(image.at(left + kDarkColumn, top + kUnderlineLine), under)
          << "attribute " << std::hex << attribute << "h";
    }
  }
}

}  // namespace
