/*
 * Converts between code page 866 bytes and Unicode, with its own UTF-8 encoder and decoder. Both
 * directions rest on the same two glyph tables, since the reverse lookup searches through the
 * forward one. decode_utf8 moves the position only on success and leaves the handling of a failure
 * to its caller: utf8_to_cp866 writes a question mark and steps over one byte, while
 * first_unconvertible stops and reports the offset.
 */
#include "pc/cp866.h"

#include <array>

namespace pc {
namespace {

// Codes 00h..1Fh as screen glyphs.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

// Codes 80h..FFh.
constexpr std::array<char32_t, 128> kHighGlyphs = {
    // 80h..9Fh: capital letters
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я',
    // A0h..AFh
    U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з', U'и', U'й', U'к', U'л', U'м', U'н', U'о', U'п',
    // B0h..DFh: shades, box drawing, blocks
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    // E0h..EFh
    U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э', U'ю', U'я',
    // F0h..FFh
    U'Ё', U'ё', U'Є', U'є', U'Ї', U'ї', U'Ў', U'ў', U'°', U'∙', U'·', U'√', U'№', U'¤', U'■',
    U'\u00A0'};

}  // namespace

char32_t cp866_to_unicode(std::uint8_t code) {
  if (code < 0x20) return kLowGlyphs[code];
  if (code < 0x7F) return code;
  if (code == 0x7F) return U'\u2302';  // ⌂
  return kHighGlyphs[code - 0x80];
}

std::optional<std::uint8_t> unicode_to_cp866(char32_t ch) {
  // ASCII, controls included, is itself; the screen glyphs of 01h..1Fh and 7Fh
  // also lead back to their codes.
  if (ch < 0x80) return static_cast<std::uint8_t>(ch);
  for (int code = 1; code < 256; ++code) {
    // Codes 20h..7Eh stand for ASCII characters, which have already returned above. U+0416, for
    // example, is found at 86h.
    if (code >= 0x20 && code < 0x7F) continue;
    if (cp866_to_unicode(static_cast<std::uint8_t>(code)) == ch) {
      return static_cast<std::uint8_t>(code);
    }
  }
  return std::nullopt;
}

void append_utf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    // The lead byte's high bits tell the length and each later byte carries six bits: U+0416
    // becomes D0h 96h.
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t ch = 0;
  if (lead < 0x80) {
    ch = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    ch = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    ch = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    ch = lead & 0x07;
  } else {
    // A continuation byte (80h..BFh) or a byte from F8h up cannot start a character.
    return std::nullopt;
  }
  for (int i = 1; i <= extra; ++i) {
    // A sequence cut off by the end of the text fails here with pos still on its lead byte.
    if (pos + i >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (next & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not UTF-8;
  // letting them through would give one character two spellings.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // The number of continuation bytes selects the smallest value allowed: C0h 80h decodes to 0,
  // which is below 80h for a two-byte form, and is refused.
  if (ch < kSmallest[extra] || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) {
    return std::nullopt;
  }
  pos += extra + 1;
  return ch;
}

std::string utf8_to_cp866(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto ch = decode_utf8(utf8, pos);
    if (!ch) {
      out += '?';
      // The decoder did not move pos, so this step keeps the loop from standing still. Each failed
      // byte gives its own question mark: a text ending in E2h 94h yields two.
      ++pos;
      continue;
    }
    const auto code = unicode_to_cp866(*ch);
    out += code ? static_cast<char>(*code) : '?';
  }
  return out;
}

std::optional<std::size_t> first_unconvertible(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Decoding moves pos past a well-formed character, so its first byte is remembered in case the
    // code page lacks it.
    const std::size_t start = pos;
    const auto ch = decode_utf8(utf8, pos);
    if (!ch || !unicode_to_cp866(*ch)) return start;
  }
  return std::nullopt;
}

std::string cp866_to_utf8(std::string_view cp866) {
  std::string out;
  // Two bytes per character is only an estimate; box-drawing characters take three and the string
  // then grows by itself.
  out.reserve(cp866.size() * 2);
  // Control codes come out as glyphs too: a 0Ah byte becomes U+25D9, not a line break.
  for (const char c : cp866) append_utf8(out, cp866_to_unicode(static_cast<std::uint8_t>(c)));
  return out;
}

}  // namespace pc
