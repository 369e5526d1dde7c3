/*
 * Builds the title as a list of complete text lines and writes them to the console. TitleLines
 * first makes an empty box, then replaces the lines that carry text, padding them so that the
 * right edge stays aligned. The padding counts characters instead of bytes, since the text is
 * UTF-8.
 */
#include "sim/title_screen.h"

#include <span>

#include "sim/text_console.h"

namespace sim {
namespace {

constexpr int kLines = 24;
constexpr int kInside = 67;   // columns 7..73
constexpr int kLeftEdge = 6;  // the box's left edge

// Line and column count from 1 on the screen. A text has to start at column 7 or later and end by
// column 73, or the unsigned padding lengths would wrap round.
struct TitleText {
  int line;
  int column;
  const char* text;
};

constexpr TitleText kTez5Title[] = {
    {11, 8, "\"ИССЛЕДОВАНИЕ КАЧЕСТВА ПЕРЕХОДНЫХ ПРОЦЕССОВ В ОДНОКОНТУРНЫХ АСР"},
    {12, 28, "С ЦИФРОВЫМИ РЕГУЛЯТОРАМИ\""},
    {14, 27, "ЛАБОРАТОРНАЯ РАБОТА N5"},
    {15, 31, "(Версия 2.01)"},
    {16, 21, "по дисциплине ГЛИВ для спец. 47.15"},
};

constexpr TitleText kTez6Title[] = {
    {12, 8, "\"ИССЛЕДОВАНИЕ КАЧЕСТВА ПЕРЕХОДНЫХ ПРОЦЕССОВ В ОДНОКОНТУРНЫХ АСР"},
    {13, 28, "С ЦИФРОВЫМИ РЕГУЛЯТОРАМИ\""},
    {15, 27, "ЛАБОРАТОРНАЯ РАБОТА N6"},
    {16, 21, "по дисциплине ГЛИВ для спец. 58.16"},
};

std::string repeat(const char* piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

std::size_t characters(const std::string& utf8) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte Cyrillic letter
  // counts once.
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::vector<std::string> TitleLines(Variant variant) {
  const std::string margin(kLeftEdge - 1, ' ');
  std::vector<std::string> lines;
  lines.push_back(margin + "╔" + repeat("═", kInside) + "╗ ");
  for (int line = 2; line < kLines; ++line)
    lines.push_back(margin + "║" + std::string(kInside, ' ') + "║ ");
  lines.push_back(margin + "╚" + repeat("═", kInside) + "╝ ");
  for (const TitleText& t : variant == Variant::tez5 ? std::span<const TitleText>(kTez5Title)
                                                     : std::span<const TitleText>(kTez6Title)) {
    std::string text = t.text;
    // For the 25 characters at column 28 this adds 74 - 28 - 25 = 21 spaces; with 21 on the left
    // the inside is 67 again.
    text += std::string(
        static_cast<std::size_t>(kLeftEdge + kInside + 1 - t.column) - characters(text), ' ');
    lines[static_cast<std::size_t>(t.line - 1)] =
        margin + "║" + std::string(static_cast<std::size_t>(t.column - kLeftEdge - 1), ' ') + text +
        "║ ";
  }
  return lines;
}

void ShowTitle(TextConsole& console, Variant variant) {
  // Started at the top of the screen, 24 line breaks leave the cursor on row 25 without scrolling.
  for (const std::string& line : TitleLines(variant)) console.write_line(line);
}

}  // namespace sim
