#pragma once
// Pixel-placed text: render_text draws or measures a text in the current
// font with its attributes, at the text position of TextState, by the
// direction and justification there. Bitmap glyphs are drawn upright or
// turned a quarter turn counter-clockwise (angle 1); a scalable font goes to
// the scaled renderer.

#include <cstdint>
#include <string_view>

#include "chart/draw/point_records.h"
#include "chart/host/error_table.h"

namespace chart {

class Engine;

// Draws the text (TextState draw flag 1) or measures it (0): at most `count`
// bytes up to a zero byte; a scalable font takes the whole text up to its
// zero byte. Characters outside the font are skipped without advancing.
// Sets the extent and, when drawing, the text box; with justification 0 a
// drawn text moves the text position by its extent. Returns 1, or 0 when a
// turned text or one with multipliers other than 1 was not drawn.
int render_text(Engine& engine, std::string_view text, std::int32_t count);

// Makes the text position the target of the coordinate routine, applies the
// point record to it, restores the target and renders the text.
int text_at_point(Engine& engine, PointList record, std::string_view text, std::int32_t count);

// Stores the raster driver's glyph-turning routines in TextState.
void enable_rotated_glyphs(Engine& engine);

// The attributes of one chart text call.
struct TextCallAttrs {
  std::int16_t font = 1;
  std::int16_t colour = 7;
  std::int16_t background = -1;
  std::int16_t vertical_alignment = 0;
  std::int16_t angle = 0;
  std::int16_t direction = 1;
  std::int16_t x_multiplier = -14232;  // -14232: the font's own
  std::int16_t y_multiplier = -14232;
  std::int16_t justification = 0;
};

// Selects the call's font and gives it the call's attributes, saving what
// they replace (one level: calls do not nest). A font that cannot be
// selected leaves the previous one current and the call's attributes go to
// the default block. Returns the slot that was current before.
std::int16_t push_text_attrs(Engine& engine, const TextCallAttrs& call, const EngineError& error);
// Writes the saved values back and makes the saved slot current again;
// returns it.
std::int16_t pop_text_attrs(Engine& engine, const EngineError& error);

}  // namespace chart
