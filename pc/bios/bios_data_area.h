#pragma once
// Addresses of the BIOS data area (segment 0040h) and of the BIOS ROM.

#include <cstdint>

namespace pc::bda {

inline constexpr std::uint16_t kSegment = 0x0040;
inline constexpr std::uint16_t kEquipment = 0x10;       // word
inline constexpr std::uint16_t kVideoMode = 0x49;       // byte
inline constexpr std::uint16_t kColumns = 0x4A;         // word
inline constexpr std::uint16_t kPageSize = 0x4C;        // word
inline constexpr std::uint16_t kPageStart = 0x4E;       // word
inline constexpr std::uint16_t kCursorPositions = 0x50; // 8 words: column low, row high
inline constexpr std::uint16_t kCursorShape = 0x60;     // word: end line low, start line high
inline constexpr std::uint16_t kActivePage = 0x62;      // byte
inline constexpr std::uint16_t kCrtcPort = 0x63;        // word: 3B4h or 3D4h
inline constexpr std::uint16_t kModeSelect = 0x65;      // byte: last CGA/MDA mode register value
inline constexpr std::uint16_t kCgaPalette = 0x66;      // byte: last CGA colour register value
inline constexpr std::uint16_t kRows = 0x84;            // byte: rows - 1 (EGA/VGA)
inline constexpr std::uint16_t kCharHeight = 0x85;      // word (EGA/VGA)
inline constexpr std::uint16_t kEgaInfo = 0x87;         // byte: bit 3 set = EGA not active
inline constexpr std::uint16_t kEgaSwitches = 0x88;     // byte

// Equipment word bits 4-5: the initial video mode.
inline constexpr std::uint16_t kEquipmentVideoMask = 0x0030;
inline constexpr std::uint16_t kEquipmentEgaVga = 0x0000;
inline constexpr std::uint16_t kEquipmentColour80 = 0x0020;
inline constexpr std::uint16_t kEquipmentMono80 = 0x0030;

}  // namespace pc::bda

namespace pc::rom {

// The 8x8 glyphs of characters 0..127 in every PC's BIOS ROM.
inline constexpr std::uint16_t kFont8x8Segment = 0xF000;
inline constexpr std::uint16_t kFont8x8Offset = 0xFA6E;

}  // namespace pc::rom
