#pragma once
// Code page 866: the character set of every screen and file of the suite.
// Everything the virtual PC shows is a code page 866 byte; this is the one
// boundary where it meets the UTF-8 of sources, key scripts and text dumps.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The Unicode character a code page 866 byte shows on a PC screen. Codes
// 01h..1Fh and 7Fh are the screen glyphs (faces, arrows, house), not controls;
// 00h shows as a blank.
char32_t cp866_to_unicode(std::uint8_t code);

// The code page 866 byte of a Unicode character, if the code page has one.
// ASCII controls (line breaks, tabs) stay themselves.
std::optional<std::uint8_t> unicode_to_cp866(char32_t ch);

// UTF-8 text to code page 866 bytes. Characters without a code become '?'.
std::string utf8_to_cp866(std::string_view utf8);

// Strict form: the offset of the first character that is malformed UTF-8 or has
// no code page 866 byte, or nothing when the whole text converts.
std::optional<std::size_t> first_unconvertible(std::string_view utf8);

// Code page 866 bytes to UTF-8, each byte as it shows on screen.
std::string cp866_to_utf8(std::string_view cp866);

// Appends the UTF-8 form of one character.
void append_utf8(std::string& out, char32_t ch);

// Decodes one UTF-8 character at text[pos], advancing pos; nothing when malformed.
std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& pos);

}  // namespace pc
