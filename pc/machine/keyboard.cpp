/*
 * Turns key names and code page 866 characters into the character and scan code pairs that the
 * keyboard buffer holds. Names are looked up in one table; characters go through a few fixed
 * control keys, then the US rows, then, converted to Unicode, the Russian rows. Both layouts share
 * one set of row starts, so a scan code is the row's start plus the position in the row, and the
 * tables must stay aligned by row and index.
 */
#include "pc/machine/keyboard.h"

#include <array>

#include "pc/cp866.h"

namespace pc {
namespace {

using namespace std::string_view_literals;

constexpr std::array<NamedKey, 25> kNamedKeys = {{
    {"Enter", {13, 0x1C}},   {"Backspace", {8, 0x0E}}, {"Esc", {27, 0x01}},
    {"Tab", {9, 0x0F}},      {"Space", {' ', 0x39}},   {"Up", {0, 0x48}},
    {"Down", {0, 0x50}},     {"Left", {0, 0x4B}},      {"Right", {0, 0x4D}},
    {"Home", {0, 0x47}},     {"End", {0, 0x4F}},       {"PgUp", {0, 0x49}},
    {"PgDn", {0, 0x51}},     {"Ins", {0, 0x52}},       {"Del", {0, 0x53}},
    {"F1", {0, 0x3B}},       {"F2", {0, 0x3C}},        {"F3", {0, 0x3D}},
    {"F4", {0, 0x3E}},       {"F5", {0, 0x3F}},        {"F6", {0, 0x40}},
    {"F7", {0, 0x41}},       {"F8", {0, 0x42}},        {"F9", {0, 0x43}},
    {"F10", {0, 0x44}},
}};

// Scan codes of the US layout's keys, by the characters they type.
constexpr std::string_view kRows[] = {
    "1234567890-=",   // 02h..0Dh
    "qwertyuiop[]",   // 10h..1Bh
    "asdfghjkl;'`",   // 1Eh..29h
    "\\zxcvbnm,./",   // 2Bh..35h
};
constexpr std::string_view kShiftedRows[] = {
    "!@#$%^&*()_+",
    "QWERTYUIOP{}",
    "ASDFGHJKL:\"~",
    "|ZXCVBNM<>?",
};
// Position 1 of the row starting at 1Eh is "s", so its scan code is 1Fh; "ы" at the same position
// gets 1Fh too.
constexpr std::uint8_t kRowStart[] = {0x02, 0x10, 0x1E, 0x2B};

// The Russian layout on the same keys, in row order as above.
constexpr std::u32string_view kCyrillicRows[] = {
    U"",
    U"йцукенгшщзхъ",
    U"фывапролджэё",
    U"\0ячсмитьбю"sv,  // sv: the leading \0 (the \ key) must not end the row
};
constexpr std::u32string_view kCyrillicShiftedRows[] = {
    U"",
    U"ЙЦУКЕНГШЩЗХЪ",
    U"ФЫВАПРОЛДЖЭЁ",
    U"\0ЯЧСМИТЬБЮ"sv,
};

}  // namespace

std::span<const NamedKey> named_keys() { return kNamedKeys; }

// The match is exact and case-sensitive: "Esc" is found, "esc" gives nullopt.
std::optional<KeyPress> named_key(std::string_view name) {
  for (const auto& key : named_keys()) {
    if (key.name == name) return key.key;
  }
  return std::nullopt;
}

KeyPress key_for_char(std::uint8_t cp866) {
  if (cp866 == ' ') return {cp866, 0x39};
  if (cp866 == 13) return {13, 0x1C};
  if (cp866 == 8) return {8, 0x0E};
  if (cp866 == 27) return {27, 0x01};
  if (cp866 == 9) return {9, 0x0F};
  for (int row = 0; row < 4; ++row) {
    for (std::size_t i = 0; i < kRows[row].size(); ++i) {
      const auto scan = static_cast<std::uint8_t>(kRowStart[row] + i);
      if (static_cast<std::uint8_t>(kRows[row][i]) == cp866 ||
          static_cast<std::uint8_t>(kShiftedRows[row][i]) == cp866) {
        return {cp866, scan};
      }
    }
  }
  const char32_t ch = cp866_to_unicode(cp866);
  // Row 0 has no Russian letters, and its digits and signs were matched above.
  for (int row = 1; row < 4; ++row) {
    for (std::size_t i = 0; i < kCyrillicRows[row].size(); ++i) {
      // The placeholder is no letter; without this skip a character that converts to 0 would match
      // it.
      if (kCyrillicRows[row][i] == 0) continue;
      if (kCyrillicRows[row][i] == ch || kCyrillicShiftedRows[row][i] == ch) {
        return {cp866, static_cast<std::uint8_t>(kRowStart[row] + i)};
      }
    }
  }
  return {cp866, 0};
}

}  // namespace pc
