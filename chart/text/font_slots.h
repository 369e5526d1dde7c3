#pragma once
// The 32 font slots: 0..2 the video BIOS's ROM fonts (8x8, 8x14, 8x16), 3
// never filled, 4..31 fonts loaded from font files, first free slot first.
// Fonts are read-only once loaded, and no slot is ever freed.

#include <array>
#include <cstdint>

#include "chart/host/error_table.h"
#include "chart/host/far_ptr.h"
#include "chart/text/font_record.h"
#include "chart/text/text_attrs.h"

namespace chart {

class Engine;

inline constexpr int kFontSlotCount = 32;
inline constexpr int kRomFontSlots = 3;      // 0..2
inline constexpr int kFirstLoadedSlot = 4;   // 3 stays empty
inline constexpr std::int16_t kSlotNotGiven = -14232;

struct FontSlots {
  // Slots 0..2: the ROM fonts' records, which exist from program start.
  std::array<FontRecord, kRomFontSlots> rom{rom_font_record(0), rom_font_record(1),
                                            rom_font_record(2)};
  // Slots 4..31: the host block of each loaded font's record; null = empty.
  // Entries 0..3 stay null.
  std::array<FarPtr, kFontSlotCount> loaded{};
  // The 8x8 glyphs of characters 128..255: the video BIOS's, or where it has
  // no font service the table interrupt vector 1Fh points at; null when
  // there is neither.
  FarPtr upper_8x8_table;
  // Seeds every loaded font; takes a call's attributes when its font is refused.
  TextAttrs default_attrs = kDefaultTextAttrs;
};

// The record of a slot, or null after reporting (code, 18) for a slot outside
// 0..31 or an empty one. `error` is the caller's code (65, 68, 72, ...).
FontRecord* font_slot(Engine& engine, std::int16_t slot, const EngineError& error);
// The record of a slot, or null, reporting nothing.
FontRecord* font_record_of(Engine& engine, std::int16_t slot);

// Makes a font current: -14232 returns the current slot and changes nothing;
// a slot <= 0 returns 0 and changes nothing (slot 0 is never current);
// otherwise the slot's header is copied into the current font and the slot
// returned, or 0 after (68, 18) for a bad slot.
std::int16_t make_font_current(Engine& engine, std::int16_t slot);
// When `slot` is current, copies its header again, so that changes made to
// the record's attributes reach the copy.
void refresh_current_font(Engine& engine, std::int16_t slot);
// The attributes of a slot's record; slot 0 gives the default block. Null
// after (code, 18) for a bad slot.
TextAttrs* font_attrs(Engine& engine, std::int16_t slot, const EngineError& error);
// The lowest empty slot in 4..31, or 0 when all are taken.
std::int16_t free_font_slot(Engine& engine);

// Fetches the ROM font pointers from the video BIOS, once (see the source for
// what slots 1 and 2 and characters 128..255 show on adapters without the
// BIOS font service). Waits, doing nothing, until the adapter is known.
void init_rom_fonts(Engine& engine);
// init_rom_fonts unless that has happened.
void ensure_rom_fonts(Engine& engine);

// A font's height in pixels: a bitmap font's glyph height; for a scalable
// font screen height x glyph height / world height x y multiplier / 1000,
// truncated. 0 after (65, 18) for a bad slot.
std::int16_t scaled_font_height(Engine& engine, std::int16_t slot);

}  // namespace chart
