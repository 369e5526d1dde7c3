/*
 * Converts text between the script's UTF-8 and the engine's CP866.
 */
#include "script/lua_text.h"

#include "pc/cp866.h"

namespace script {

std::string to_engine_text(std::string_view utf8) {
  return pc::utf8_to_cp866(utf8);
}

std::string to_script_text(std::string_view cp866) {
  std::string text;
  text.reserve(cp866.size());
  for (const char c : cp866) {
    const auto byte = static_cast<unsigned char>(c);
    // ASCII is the same in both encodings; other bytes go through Unicode.
    if (byte < 0x80) {
      text += c;
    } else {
      pc::append_utf8(text, pc::cp866_to_unicode(byte));
    }
  }
  return text;
}

}  // namespace script
