#pragma once
// Keys of the real keyboard, as SDL reports them, turned into the
// (character, scan code) pairs the virtual PC's BIOS delivers.

#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/machine/keyboard.h"

namespace pc::frontend {

// A key went down (`modifiers` as SDL_Keymod bits). Gives the BIOS key of the
// keys that type no text (Enter, Esc, arrows, F-keys, Ctrl and Alt
// combinations), and nothing for a key whose character arrives as text input.
// The physical key decides, as on the PC, so a keyboard layout changes only
// the typed characters.
std::optional<KeyPress> key_for_sdl_key(SDL_Scancode scancode, std::uint16_t modifiers);

// Text typed through the layout (UTF-8), with the modifiers held meanwhile:
// one key per character that code page 866 has, with the scan code of its key
// on the PC keyboard. Text typed with Ctrl or the left Alt held is dropped:
// those keys already came from key_for_sdl_key.
std::vector<KeyPress> keys_for_sdl_text(std::string_view utf8, std::uint16_t modifiers);

// Keys the window keeps for itself.
enum class WindowCommand { none, toggle_full_screen };
WindowCommand window_command_for(SDL_Scancode scancode, std::uint16_t modifiers);

}  // namespace pc::frontend
