#include "chart/text/font_slots.h"

#include "chart/engine.h"

namespace chart {
namespace {

FontSlots& slots_of(Engine& engine) {
  return engine.text.fonts;
}

// A ROM slot whose table the video BIOS cannot give (no font service, as on
// the CGA and the Hercules card) shows the 8x8 ROM font with that font's
// metrics, so that text in the start-up font stays visible and is laid out
// by the glyphs it is drawn with. It keeps its own attributes.
void substitute_8x8(FontRecord& record, const FontRecord& rom_8x8) {
  const TextAttrs attrs = record.attrs;
  record = rom_8x8;
  record.attrs = attrs;
}

}  // namespace

FontRecord* font_record_of(Engine& engine, std::int16_t slot) {
  FontSlots& slots = slots_of(engine);
  if (slot < 0 || slot >= kFontSlotCount) return nullptr;
  if (slot < kRomFontSlots) return &slots.rom[static_cast<std::size_t>(slot)];
  const FarPtr block = slots.loaded[static_cast<std::size_t>(slot)];
  if (block.is_null()) return nullptr;
  return engine_object<FontRecord>(engine, block);
}

FontRecord* font_slot(Engine& engine, std::int16_t slot, const EngineError& error) {
  FontRecord* record = font_record_of(engine, slot);
  if (!record) report_error(engine, error);
  return record;
}

std::int16_t make_font_current(Engine& engine, std::int16_t slot) {
  TextState& text = engine.text.state;
  if (slot == kSlotNotGiven) return text.current.slot;
  if (slot <= 0) return 0;
  ensure_rom_fonts(engine);
  const FontRecord* record = font_slot(engine, slot, errors::kFontSlotSelect);
  if (!record) return 0;
  text.current.header = *record;
  text.current.slot = slot;
  return slot;
}

void refresh_current_font(Engine& engine, std::int16_t slot) {
  if (slot == engine.text.state.current.slot) make_font_current(engine, slot);
}

TextAttrs* font_attrs(Engine& engine, std::int16_t slot, const EngineError& error) {
  if (slot == 0) return &slots_of(engine).default_attrs;
  FontRecord* record = font_slot(engine, slot, error);
  return record ? &record->attrs : nullptr;
}

std::int16_t free_font_slot(Engine& engine) {
  const FontSlots& slots = slots_of(engine);
  for (int slot = kFirstLoadedSlot; slot < kFontSlotCount; ++slot) {
    if (slots.loaded[static_cast<std::size_t>(slot)].is_null()) return static_cast<std::int16_t>(slot);
  }
  return 0;
}

void init_rom_fonts(Engine& engine) {
  const AdapterFlags flags = engine.display.adapter_flags;
  // Before detection the flags cannot tell which tables exist; no text can be
  // drawn then either, so the fetch waits for the first call after it.
  if (flags == 0) return;
  TextState& text = engine.text.state;
  FontSlots& slots = slots_of(engine);
  text.rom_fonts_fetched = true;

  slots.upper_8x8_table = rom_font(engine, rom_font_code::k8x8Upper);
  // Without a video BIOS to give it (CGA, Hercules), the table is the one the
  // machine's start-up loaded for characters 128..255, when vector 1Fh is set.
  if (slots.upper_8x8_table.is_null()) slots.upper_8x8_table = graphics_characters_table(engine);
  if (flags & (adapter_bits::kEgaAdapter | adapter_bits::kVgaAdapter)) {
    slots.rom[1].glyph_data = rom_font(engine, rom_font_code::k8x14);
  }
  if (flags & adapter_bits::kVgaAdapter) {
    slots.rom[2].glyph_data = rom_font(engine, rom_font_code::k8x16);
  }
  // The 8x8 font draws characters 128..255 from the upper table where there
  // is one; without it they lie outside the font and are skipped.
  FontRecord& rom_8x8 = slots.rom[0];
  if (!slots.upper_8x8_table.is_null()) {
    rom_8x8.upper_glyph_data = slots.upper_8x8_table;
    rom_8x8.last_char = 255;
  }
  for (std::size_t slot = 1; slot < kRomFontSlots; ++slot) {
    if (slots.rom[slot].glyph_data.is_null()) substitute_8x8(slots.rom[slot], rom_8x8);
  }
  if (text.current.slot == 1 || text.current.slot == 2) make_font_current(engine, text.current.slot);
}

void ensure_rom_fonts(Engine& engine) {
  if (!engine.text.state.rom_fonts_fetched) init_rom_fonts(engine);
}

std::int16_t scaled_font_height(Engine& engine, std::int16_t slot) {
  ensure_rom_fonts(engine);
  const FontRecord* record = font_slot(engine, slot, errors::kFontSlotHeight);
  if (!record) return 0;
  if (!record->scalable()) return record->glyph_height;
  const double world_height = engine.world_window.height;
  if (world_height == 0.0) return 0;
  const double pixels = static_cast<double>(engine.display.driver.device_height) *
                        record->glyph_height / world_height * record->attrs.y_multiplier / 1000.0;
  return saturate_to_int16(truncate_to_int32(pixels));
}

}  // namespace chart
