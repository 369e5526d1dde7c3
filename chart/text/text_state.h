#pragma once
// The engine's text state: how the next text is placed and whether it is
// drawn or only measured, what the last text covered, the current font, and
// the one level of saved attributes that a chart text call restores.

#include <array>
#include <cstdint>

#include "chart/display/rotations.h"
#include "chart/draw/point_records.h"
#include "chart/text/font_record.h"

namespace chart {

// Directions of writing.
namespace text_direction {
inline constexpr std::int16_t kLeftward = 0;
inline constexpr std::int16_t kRightward = 1;
inline constexpr std::int16_t kUpward = 2;
inline constexpr std::int16_t kDownward = 3;
}  // namespace text_direction

// Where a text stands relative to its position.
namespace justification {
inline constexpr std::int16_t kStart = 0;   // the text starts at the position
inline constexpr std::int16_t kCentre = 1;  // centred on it
inline constexpr std::int16_t kEnd = 2;     // it ends at it
}  // namespace justification

struct TextBox {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  bool operator==(const TextBox&) const = default;
};

// The current font: its slot and a copy of its record's header.
struct CurrentFont {
  std::int16_t slot = 1;
  FontRecord header = rom_font_record(1);
};

// What push_text_attrs saved for pop_text_attrs. The narrow fields are
// signed 8-bit, as the save area holds them.
struct TextAttrsSave {
  std::int16_t previous_slot = 0;
  std::int16_t selected_slot = 0;
  std::int8_t colour = 0;
  std::int8_t background = 0;
  std::int8_t vertical_alignment = 0;
  std::int8_t direction = 0;
  std::int8_t justification = 0;
  std::int16_t angle = 0;
  std::int16_t x_multiplier = 0;
  std::int16_t y_multiplier = 0;
};

using TurningRoutines = std::array<RotationRoutine, 4>;

struct TextState {
  // 1 draw, 0 measure only.
  std::int16_t draw_flag = 1;
  std::int16_t direction = text_direction::kRightward;
  std::int16_t justification = justification::kStart;
  // The current text position in device pixels.
  PointState position;
  // The extent of the text last rendered or measured, along x and along y.
  std::int16_t extent_x = 0;
  std::int16_t extent_y = 0;
  // What the last drawn text (or character-cell text) covered.
  TextBox box;
  CurrentFont current;
  bool rom_fonts_fetched = false;
  // The raster driver's glyph-turning routines; null until the first
  // quarter-turned text.
  const TurningRoutines* turning_routines = nullptr;
  TextAttrsSave save;
};

}  // namespace chart
