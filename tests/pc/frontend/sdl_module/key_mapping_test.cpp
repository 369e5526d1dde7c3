/*
 * Checks how SDL keyboard input is turned into BIOS key presses. Input comes by two paths:
 * key_for_sdl_key handles keys that type no text, and keys_for_sdl_text handles typed text. Each
 * path leaves to the other what is not its own, because a key taken by both would reach the
 * program twice. A third function picks out the keys that are commands to the window.
 */
#include "pc/frontend/sdl_module/key_mapping.h"

#include <gtest/gtest.h>

namespace {

using pc::KeyPress;
using pc::frontend::key_for_sdl_key;
using pc::frontend::keys_for_sdl_text;
using pc::frontend::window_command_for;
using pc::frontend::WindowCommand;

// An expected nullopt means that the key gives no press on this path, either because its text
// comes separately or because the BIOS has no such key.
struct KeyCase {
  const char* what;
  SDL_Scancode scancode;
  std::uint16_t mod;
  std::optional<KeyPress> expected;
};

TEST(KeyMapping, KeysThatTypeNoTextBecomeBiosKeys) {
  // A KeyPress is the character code, then the scan code; keys without a character have code 0.
  // Ctrl with a letter gives the letter's place in the alphabet, so C is 3 and Z is 26. Shift,
  // Ctrl and Alt move the function keys to scan codes of their own: F1 is 0x3B, but 0x54 with
  // Shift. The right Alt is AltGr, which types characters, so unlike the left Alt it leaves
  // letters to the text path.
  const KeyCase cases[] = {
      {"Enter", SDL_SCANCODE_RETURN, KMOD_NONE, KeyPress{13, 0x1C}},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, KMOD_NUM, KeyPress{13, 0x1C}},
      {"Ctrl+Enter", SDL_SCANCODE_RETURN, KMOD_LCTRL, KeyPress{10, 0x1C}},
      {"Backspace", SDL_SCANCODE_BACKSPACE, KMOD_NONE, KeyPress{8, 0x0E}},
      {"Esc", SDL_SCANCODE_ESCAPE, KMOD_NONE, KeyPress{27, 0x01}},
      {"Tab", SDL_SCANCODE_TAB, KMOD_NONE, KeyPress{9, 0x0F}},
      {"Shift+Tab", SDL_SCANCODE_TAB, KMOD_LSHIFT, KeyPress{0, 0x0F}},
      {"Up", SDL_SCANCODE_UP, KMOD_NONE, KeyPress{0, 0x48}},
      {"Down", SDL_SCANCODE_DOWN, KMOD_NONE, KeyPress{0, 0x50}},
      {"Left", SDL_SCANCODE_LEFT, KMOD_NONE, KeyPress{0, 0x4B}},
      {"Right", SDL_SCANCODE_RIGHT, KMOD_NONE, KeyPress{0, 0x4D}},
      {"Home", SDL_SCANCODE_HOME, KMOD_NONE, KeyPress{0, 0x47}},
      {"End", SDL_SCANCODE_END, KMOD_NONE, KeyPress{0, 0x4F}},
      {"PgUp", SDL_SCANCODE_PAGEUP, KMOD_NONE, KeyPress{0, 0x49}},
      {"PgDn", SDL_SCANCODE_PAGEDOWN, KMOD_NONE, KeyPress{0, 0x51}},
      {"Ins", SDL_SCANCODE_INSERT, KMOD_NONE, KeyPress{0, 0x52}},
      {"Del", SDL_SCANCODE_DELETE, KMOD_NONE, KeyPress{0, 0x53}},
      {"Up with Num Lock on", SDL_SCANCODE_UP, KMOD_NUM, KeyPress{0, 0x48}},
      {"Ctrl+Left", SDL_SCANCODE_LEFT, KMOD_RCTRL, KeyPress{0, 0x73}},
      {"Ctrl+PgUp", SDL_SCANCODE_PAGEUP, KMOD_LCTRL, KeyPress{0, 0x84}},
      {"F1", SDL_SCANCODE_F1, KMOD_NONE, KeyPress{0, 0x3B}},
      {"F10", SDL_SCANCODE_F10, KMOD_NONE, KeyPress{0, 0x44}},
      {"Shift+F1", SDL_SCANCODE_F1, KMOD_RSHIFT, KeyPress{0, 0x54}},
      {"Ctrl+F2", SDL_SCANCODE_F2, KMOD_LCTRL, KeyPress{0, 0x5F}},
      {"Alt+F10", SDL_SCANCODE_F10, KMOD_LALT, KeyPress{0, 0x71}},
      {"keypad 8 without Num Lock is Up", SDL_SCANCODE_KP_8, KMOD_NONE, KeyPress{0, 0x48}},
      {"keypad . without Num Lock is Del", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, KeyPress{0, 0x53}},
      {"keypad 8 with Num Lock types text", SDL_SCANCODE_KP_8, KMOD_NUM, std::nullopt},
      {"Ctrl+C", SDL_SCANCODE_C, KMOD_LCTRL, KeyPress{3, 0x2E}},
      {"Ctrl+Z", SDL_SCANCODE_Z, KMOD_RCTRL, KeyPress{26, 0x2C}},
      {"Alt+X", SDL_SCANCODE_X, KMOD_LALT, KeyPress{0, 0x2D}},
      {"Alt+1", SDL_SCANCODE_1, KMOD_LALT, KeyPress{0, 0x78}},
      {"Alt+0", SDL_SCANCODE_0, KMOD_LALT, KeyPress{0, 0x81}},
      {"a letter types text", SDL_SCANCODE_A, KMOD_NONE, std::nullopt},
      {"a letter with AltGr types text", SDL_SCANCODE_Q, KMOD_RALT, std::nullopt},
      {"Space types text", SDL_SCANCODE_SPACE, KMOD_NONE, std::nullopt},
      {"a lone Shift", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, std::nullopt},
      {"F12 has no BIOS key", SDL_SCANCODE_F12, KMOD_NONE, std::nullopt},
  };
  // All cases run even when one fails, and the case's name tells which.
  for (const KeyCase& c : cases) {
    EXPECT_EQ(key_for_sdl_key(c.scancode, c.mod), c.expected) << c.what;
  }
}

// The expected value is a list, since one piece of text may hold several characters, or none that
// becomes a key.
struct TextCase {
  const char* what;
  const char* utf8;
  std::uint16_t mod;
  std::vector<KeyPress> expected;
};

TEST(KeyMapping, TypedTextBecomesCodePage866KeysWithTheirScanCodes) {
  // The scan code is that of the key which carries the character: й is 0xA9 in code page 866 and
  // shares the key of Q, 0x10. A bad or unknown character is dropped alone and the rest of the
  // text still arrives. Text with Ctrl or the left Alt held is ignored, as the other path has
  // already made a key of it. The malformed string is split in two because b is a hex digit and
  // would join the escape before it.
  const TextCase cases[] = {
      {"a letter", "a", KMOD_NONE, {{'a', 0x1E}}},
      {"a capital", "Q", KMOD_LSHIFT, {{'Q', 0x10}}},
      {"a digit and a space", "7 ", KMOD_NONE, {{'7', 0x08}, {' ', 0x39}}},
      {"a shifted symbol", "?", KMOD_LSHIFT, {{'?', 0x35}}},
      {"Cyrillic letters on their keys", "йЯ", KMOD_NONE, {{0xA9, 0x10}, {0x9F, 0x2C}}},
      {"a letter typed with AltGr", "@", KMOD_RALT, {{'@', 0x03}}},
      {"a character code page 866 lacks is dropped", "€x", KMOD_NONE, {{'x', 0x2D}}},
      {"controls come as keys, not text", "\r\x1b", KMOD_NONE, {}},
      {"text typed with Alt came as a key", "x", KMOD_LALT, {}},
      {"text typed with Ctrl came as a key", "c", KMOD_LCTRL, {}},
      {"malformed UTF-8 is skipped",
       "\xff"
       "b",
       KMOD_NONE,
       {{'b', 0x30}}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(keys_for_sdl_text(c.utf8, c.mod), c.expected) << c.what;
  }
}

TEST(KeyMapping, F11AndAltEnterToggleFullScreenAndReachNoProgram) {
  EXPECT_EQ(window_command_for(SDL_SCANCODE_F11, KMOD_NONE), WindowCommand::toggle_full_screen);
  // Enter is a window command only together with Alt; without it, the key must stay free for the
  // program.
  EXPECT_EQ(window_command_for(SDL_SCANCODE_RETURN, KMOD_LALT), WindowCommand::toggle_full_screen);
  EXPECT_EQ(window_command_for(SDL_SCANCODE_RETURN, KMOD_NONE), WindowCommand::none);
  EXPECT_EQ(window_command_for(SDL_SCANCODE_F10, KMOD_NONE), WindowCommand::none);
}

}  // namespace
