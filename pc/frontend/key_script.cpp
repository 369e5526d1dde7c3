/*
 * Parses a key script in one pass from left to right into the list of keys and snap points that
 * the frontends play in order. Each turn of the loop handles one item and moves pos past it; the
 * first error ends the parse and gives its byte position.
 */
#include <string>

#include "pc/frontend/frontend.h"

namespace pc::frontend {
namespace {

constexpr std::size_t kMaxSnapshotName = 64;

KeyScriptError error_at(std::size_t position, std::string message) {
  return KeyScriptError{position, std::move(message)};
}

}  // namespace

bool valid_snapshot_name(std::string_view name) {
  // Separators such as '/' fail the character test below and a leading '.' fails here, so a name
  // can't step out of the snapshot folder.
  if (name.empty() || name.size() > kMaxSnapshotName || name.front() == '.') return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::variant<KeyScript, KeyScriptError> parse_key_script(std::string_view text) {
  KeyScript script;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char c = text[pos];
    if (c == '<') {
      const std::size_t close = text.find('>', pos + 1);
      if (close == std::string_view::npos) return error_at(start, "'<' without a closing '>'");
      const std::string_view name = text.substr(pos + 1, close - pos - 1);
      const auto key = named_key(name);
      if (!key) return error_at(start, "unknown key <" + std::string(name) + ">");
      script.items.emplace_back(*key);
      pos = close + 1;
      continue;
    }
    if (c == '{') {
      const std::size_t close = text.find('}', pos + 1);
      if (close == std::string_view::npos) return error_at(start, "'{' without a closing '}'");
      const std::string_view body = text.substr(pos + 1, close - pos - 1);
      constexpr std::string_view kSnap = "snap ";
      if (body.substr(0, kSnap.size()) != kSnap) {
        return error_at(start, "unknown command {" + std::string(body) + "}; expected {snap NAME}");
      }
      const std::string_view name = body.substr(kSnap.size());
      if (!valid_snapshot_name(name)) {
        // Points at the name, not the brace: in "{snap a/b}" at position 0 this is 6, the 'a'.
        return error_at(start + 1 + kSnap.size(),
                        "bad snapshot name '" + std::string(name) +
                            "' (letters, digits, '_', '-', '.'; not starting with '.')");
      }
      script.items.emplace_back(SnapPoint{std::string(name)});
      pos = close + 1;
      continue;
    }
    if (c == '>' || c == '}') {
      return error_at(start, std::string("stray '") + c + "'; write \\" + c + " for the character");
    }
    if (c == '\\') {
      // Stepping over the backslash drops the next character into the plain path below, past the
      // tests for '<', '{' and the closers.
      ++pos;
      if (pos >= text.size()) return error_at(start, "'\\' at the end of the script");
    }
    if (text[pos] == '\n' || text[pos] == '\r') {  // line breaks only lay out a script file
      ++pos;
      continue;
    }
    // decode_utf8 moves pos past the character, so its start is saved for the two errors below.
    const std::size_t char_start = pos;
    const auto ch = decode_utf8(text, pos);
    if (!ch) return error_at(char_start, "malformed UTF-8");
    const auto code = unicode_to_cp866(*ch);
    if (!code) return error_at(char_start, "a character that code page 866 lacks");
    script.items.emplace_back(key_for_char(*code));
  }
  return script;
}

}  // namespace pc::frontend
