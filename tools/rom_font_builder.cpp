#include "tools/rom_font_builder.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <utility>

#include "pc/cp866.h"
#include "tools/font_error.h"
#include "tools/glyph_derivation.h"

namespace font_gen {
namespace {

constexpr int kGlyphCount = 256;
constexpr char32_t kSingleLine = U'─';
constexpr char32_t kDoubleLine = U'═';

// Shown as blank cells whatever the fonts draw for them.
bool is_blank_code(std::uint8_t code) {
  return code == 0x00 || code == 0xFF;
}

// Box drawing and block elements: strokes that must meet the cell edges.
bool is_frame_character(char32_t ch) {
  return ch >= 0x2500 && ch <= 0x259F;
}

// Stand-ins, best first, for characters that some console fonts draw under a
// neighbouring code point.
std::vector<char32_t> look_alikes(char32_t ch) {
  switch (ch) {
    case U'►':
      return {U'▶', U'▸'};
    case U'◄':
      return {U'◀', U'◂'};
    case U'∙':
      return {U'·', U'•'};
    case U'·':
      return {U'∙', U'•'};
    case U'•':
      return {U'∙', U'●'};
    case U'▬':
      return {U'■'};
    default:
      return {};
  }
}

std::string describe(char32_t ch) {
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X ", static_cast<unsigned>(ch));
  std::string text = number;
  pc::append_utf8(text, ch);
  return text;
}

std::string hex_code(std::uint8_t code) {
  char text[8];
  std::snprintf(text, sizeof text, "%02Xh", code);
  return text;
}

class TableBuilder {
 public:
  TableBuilder(const std::array<const PsfFont*, 3>& fonts, BuildReport& report)
      : fonts_(fonts), report_(report) {
    for (std::size_t size = 0; size < fonts_.size(); ++size) {
      assert(fonts_[size]->height() == kRomFontHeights[size]);
      frame_rows_[size] =
          frame_rows(fonts_[size]->find(kSingleLine), fonts_[size]->find(kDoubleLine));
    }
  }

  RomFontTables build() {
    RomFontTables tables;
    for (std::size_t size = 0; size < fonts_.size(); ++size) {
      tables.glyphs[size].assign(static_cast<std::size_t>(kGlyphCount * kRomFontHeights[size]), 0);
    }
    for (int code = 0; code < kGlyphCount; ++code) {
      const auto byte = static_cast<std::uint8_t>(code);
      if (is_blank_code(byte)) continue;
      const char32_t drawn = choose_character(byte);
      for (std::size_t size = 0; size < fonts_.size(); ++size) {
        const auto rows = glyph_for(byte, drawn, size);
        std::copy(rows.begin(), rows.end(),
                  tables.glyphs[size].begin() + code * kRomFontHeights[size]);
      }
    }
    return tables;
  }

 private:
  bool any_font_has(char32_t ch) const {
    for (const PsfFont* font : fonts_) {
      if (font->has(ch)) return true;
    }
    return false;
  }

  // The character whose glyphs show this code: its own, or a stand-in when no
  // font draws it.
  char32_t choose_character(std::uint8_t code) {
    const char32_t ch = pc::cp866_to_unicode(code);
    if (any_font_has(ch)) return ch;
    auto candidates = look_alikes(ch);
    candidates.push_back(U'?');
    for (const char32_t candidate : candidates) {
      if (!any_font_has(candidate)) continue;
      report_.warnings.push_back("no font has " + describe(ch) + " (code " + hex_code(code) +
                                 "); drawn as " + describe(candidate));
      return candidate;
    }
    throw FontError(fonts_[0]->path(), "none of the fonts has " + describe(ch) + " nor '?'");
  }

  // The size nearest in height that has ch; the taller one on a tie, as it
  // has more detail to give.
  std::optional<std::size_t> nearest_size_with(char32_t ch, std::size_t size) const {
    // Smaller is better: distance in height first, then the taller font.
    const auto cost = [&](std::size_t other) {
      return std::pair(std::abs(kRomFontHeights[other] - kRomFontHeights[size]),
                       -kRomFontHeights[other]);
    };
    std::optional<std::size_t> best;
    for (std::size_t other = 0; other < fonts_.size(); ++other) {
      if (other == size || !fonts_[other]->has(ch)) continue;
      if (!best || cost(other) < cost(*best)) best = other;
    }
    return best;
  }

  std::vector<std::uint8_t> glyph_for(std::uint8_t code, char32_t ch, std::size_t size) {
    const auto own = fonts_[size]->find(ch);
    if (!own.empty()) return {own.begin(), own.end()};
    const auto from = nearest_size_with(ch, size);
    // choose_character picked a character that some font has.
    if (!from) throw FontError(fonts_[size]->path(), "no glyph for " + describe(ch));
    report_.derived.push_back({code, ch, kRomFontHeights[size], kRomFontHeights[*from]});
    const auto src = fonts_[*from]->find(ch);
    if (is_frame_character(ch)) {
      return scale_frame_glyph(src, kRomFontHeights[size], frame_rows_[*from], frame_rows_[size]);
    }
    return scale_glyph(src, kRomFontHeights[size]);
  }

  const std::array<const PsfFont*, 3>& fonts_;
  BuildReport& report_;
  std::array<FrameRows, 3> frame_rows_;
};

}  // namespace

RomFontTables build_rom_font_tables(const std::array<const PsfFont*, 3>& fonts,
                                    BuildReport& report) {
  return TableBuilder(fonts, report).build();
}

}  // namespace font_gen
