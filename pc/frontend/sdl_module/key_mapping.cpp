/*
 * Turns SDL's key-downs and typed text into BIOS keys, each a character and a scan code.
 * key_for_sdl_key answers for keys that type nothing and for Ctrl and Alt combinations, while
 * keys_for_sdl_text answers for plain characters. The two have to stay complementary: a press that
 * both answered would reach the program twice.
 */
#include "pc/frontend/sdl_module/key_mapping.h"

#include <array>

#include "pc/cp866.h"

namespace pc::frontend {
namespace {

// Scan codes of the keys that type no character, and of their combinations.
struct ExtendedKey {
  SDL_Scancode scancode;
  std::uint8_t scan;       // plain (or with Shift)
  std::uint8_t ctrl_scan;  // with Ctrl; 0 when the BIOS has no such key
};
constexpr std::array<ExtendedKey, 10> kExtendedKeys = {{
    {SDL_SCANCODE_UP, 0x48, 0x00},
    {SDL_SCANCODE_DOWN, 0x50, 0x00},
    {SDL_SCANCODE_LEFT, 0x4B, 0x73},
    {SDL_SCANCODE_RIGHT, 0x4D, 0x74},
    {SDL_SCANCODE_HOME, 0x47, 0x77},
    {SDL_SCANCODE_END, 0x4F, 0x75},
    {SDL_SCANCODE_PAGEUP, 0x49, 0x84},
    {SDL_SCANCODE_PAGEDOWN, 0x51, 0x76},
    {SDL_SCANCODE_INSERT, 0x52, 0x00},
    {SDL_SCANCODE_DELETE, 0x53, 0x00},
}};

// The keypad with Num Lock off: the same keys as the grey block.
constexpr std::array<std::pair<SDL_Scancode, SDL_Scancode>, 10> kKeypadKeys = {{
    {SDL_SCANCODE_KP_8, SDL_SCANCODE_UP},
    {SDL_SCANCODE_KP_2, SDL_SCANCODE_DOWN},
    {SDL_SCANCODE_KP_4, SDL_SCANCODE_LEFT},
    {SDL_SCANCODE_KP_6, SDL_SCANCODE_RIGHT},
    {SDL_SCANCODE_KP_7, SDL_SCANCODE_HOME},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_END},
    {SDL_SCANCODE_KP_9, SDL_SCANCODE_PAGEUP},
    {SDL_SCANCODE_KP_3, SDL_SCANCODE_PAGEDOWN},
    {SDL_SCANCODE_KP_0, SDL_SCANCODE_INSERT},
    {SDL_SCANCODE_KP_PERIOD, SDL_SCANCODE_DELETE},
}};

// The codes of F1 to F10 run on without a gap in each of these four rows, so the first is enough:
// Shift+F3 is 0x54 + 2 = 0x56.
constexpr std::uint8_t kF1 = 0x3B;
constexpr std::uint8_t kShiftF1 = 0x54;
constexpr std::uint8_t kCtrlF1 = 0x5E;
constexpr std::uint8_t kAltF1 = 0x68;
constexpr std::uint8_t kAlt1 = 0x78;  // Alt+1 .. Alt+9, Alt+0 follow in order

bool shift(std::uint16_t mod) {
  return (mod & KMOD_SHIFT) != 0;
}
bool ctrl(std::uint16_t mod) {
  return (mod & KMOD_CTRL) != 0;
}
// The left Alt only: the right one is AltGr on many layouts and types characters.
bool alt(std::uint16_t mod) {
  return (mod & KMOD_LALT) != 0;
}

// Ctrl+C gives character 3 (index 2 plus 1) and Alt+C gives character 0, both with the scan code
// of the letter. Alt is tested first and wins over Ctrl. Without either there is no key, because
// the letter comes as text.
std::optional<KeyPress> letter_or_digit_key(SDL_Scancode scancode, std::uint16_t mod) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    const int index = scancode - SDL_SCANCODE_A;
    const std::uint8_t scan = key_for_char(static_cast<std::uint8_t>('a' + index)).scan;
    if (alt(mod)) return KeyPress{0, scan};
    if (ctrl(mod)) return KeyPress{static_cast<std::uint8_t>(index + 1), scan};
    return std::nullopt;
  }
  // SDL numbers the digit keys 1 to 9 and then 0, the same order as the BIOS codes, so Alt+0 is
  // 0x78 + 9 = 0x81.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0 && alt(mod)) {
    return KeyPress{0, static_cast<std::uint8_t>(kAlt1 + (scancode - SDL_SCANCODE_1))};
  }
  return std::nullopt;
}

}  // namespace

std::optional<KeyPress> key_for_sdl_key(SDL_Scancode scancode, std::uint16_t mod) {
  // The keypad key is replaced before any lookup, so modifiers act on it as on its grey twin. With
  // Num Lock on it stays as it is, and its digit comes as text.
  if ((mod & KMOD_NUM) == 0) {
    for (const auto& [keypad, grey] : kKeypadKeys) {
      if (keypad == scancode) {
        scancode = grey;
        break;
      }
    }
  }
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return KeyPress{static_cast<std::uint8_t>(ctrl(mod) ? 10 : 13), 0x1C};
    case SDL_SCANCODE_BACKSPACE:
      return KeyPress{static_cast<std::uint8_t>(ctrl(mod) ? 127 : 8), 0x0E};
    case SDL_SCANCODE_ESCAPE:
      return KeyPress{27, 0x01};
    case SDL_SCANCODE_TAB:
      // Character 0 is what tells Shift+Tab from Tab; the scan code is the same.
      return KeyPress{static_cast<std::uint8_t>(shift(mod) ? 0 : 9), 0x0F};
    default:
      break;
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
    const int index = scancode - SDL_SCANCODE_F1;
    // With several modifiers held, Alt goes before Ctrl and Ctrl before Shift.
    const std::uint8_t base = alt(mod) ? kAltF1 : ctrl(mod) ? kCtrlF1 : shift(mod) ? kShiftF1 : kF1;
    return KeyPress{0, static_cast<std::uint8_t>(base + index)};
  }
  for (const ExtendedKey& key : kExtendedKeys) {
    if (key.scancode != scancode) continue;
    if (ctrl(mod)) {
      // Ctrl+Up, for example, gives no key at all rather than a plain Up.
      if (key.ctrl_scan == 0) return std::nullopt;
      return KeyPress{0, key.ctrl_scan};
    }
    return KeyPress{0, key.scan};
  }
  return letter_or_digit_key(scancode, mod);
}

std::vector<KeyPress> keys_for_sdl_text(std::string_view utf8, std::uint16_t mod) {
  std::vector<KeyPress> keys;
  // These combinations come through key_for_sdl_key. Ctrl together with the right Alt is let
  // through, since AltGr can be reported as both and does type characters.
  if (alt(mod) || (ctrl(mod) && (mod & KMOD_RALT) == 0)) return keys;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // The loop relies on decode_utf8 to move pos past a character it decodes; only for a malformed
    // byte does it step on by itself.
    const auto ch = decode_utf8(utf8, pos);
    if (!ch) {
      ++pos;  // a malformed byte: skip it
      continue;
    }
    if (*ch < 0x20 || *ch == 0x7F) continue;  // controls come as keys
    // A character without a code in CP866 is dropped.
    if (const auto code = unicode_to_cp866(*ch)) keys.push_back(key_for_char(*code));
  }
  return keys;
}

// Either Alt counts here, unlike in alt(), so AltGr+Enter switches too.
WindowCommand window_command_for(SDL_Scancode scancode, std::uint16_t mod) {
  if (scancode == SDL_SCANCODE_F11) return WindowCommand::toggle_full_screen;
  if ((mod & KMOD_ALT) != 0 &&
      (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)) {
    return WindowCommand::toggle_full_screen;
  }
  return WindowCommand::none;
}

}  // namespace pc::frontend
