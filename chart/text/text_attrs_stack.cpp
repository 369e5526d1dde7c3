// The one level of text attributes that a chart text call sets and restores.
#include "chart/engine.h"
#include "chart/text/text_render.h"

namespace chart {

// Bitmap text at angle 1 is not drawn while this table pointer is null. pop_text_attrs leaves it
// set.
void enable_rotated_glyphs(Engine& engine) {
  engine.text.state.turning_routines = &kRotationTable;
}

// Saves into the single area in TextState, so a second push before the pop overwrites the first.
// The call's values go into the font's own record, and pop_text_attrs must run to put the old ones
// back.
std::int16_t push_text_attrs(Engine& engine, const TextCallAttrs& call, const EngineError& error) {
  TextState& text = engine.text.state;
  TextAttrsSave& save = text.save;
  // Must be read before make_font_current replaces the current font.
  save.previous_slot = text.current.slot;
  save.selected_slot = make_font_current(engine, call.font);
  TextAttrs* attrs = font_attrs(engine, save.selected_slot, error);
  if (!attrs) attrs = &engine.text.fonts.default_attrs;
  // The save area keeps the narrow values as signed bytes.
  save.colour = static_cast<std::int8_t>(attrs->colour);
  // The byte is signed, so kNoBackground comes back as -1.
  save.background = static_cast<std::int8_t>(attrs->background);
  save.vertical_alignment = static_cast<std::int8_t>(attrs->vertical_alignment);
  save.direction = static_cast<std::int8_t>(text.direction);
  save.justification = static_cast<std::int8_t>(text.justification);
  save.angle = attrs->angle;
  save.x_multiplier = attrs->x_multiplier;
  save.y_multiplier = attrs->y_multiplier;

  attrs->colour = call.colour;
  attrs->background = call.background;
  attrs->vertical_alignment = call.vertical_alignment;
  attrs->angle = call.angle;
  // A multiplier not given leaves the font's own in force; pop restores both either way.
  if (call.x_multiplier != kTextNotGiven) attrs->x_multiplier = call.x_multiplier;
  if (call.y_multiplier != kTextNotGiven) attrs->y_multiplier = call.y_multiplier;
  if (call.angle > 0) enable_rotated_glyphs(engine);
  text.direction = call.direction;
  text.justification = call.justification;
  // Rendering reads the copied header, so this has to follow the last attribute change.
  refresh_current_font(engine, save.selected_slot);
  return save.previous_slot;
}

// Writes the saved values to the slot chosen by the push, then selects the earlier slot. That
// order matters when both are the same slot: selecting it copies the header with its restored
// attributes.
std::int16_t pop_text_attrs(Engine& engine, const EngineError& error) {
  TextState& text = engine.text.state;
  const TextAttrsSave& save = text.save;
  TextAttrs* attrs = font_attrs(engine, save.selected_slot, error);
  if (!attrs) attrs = &engine.text.fonts.default_attrs;
  attrs->colour = save.colour;
  attrs->background = save.background;
  attrs->vertical_alignment = save.vertical_alignment;
  attrs->angle = save.angle;
  attrs->x_multiplier = save.x_multiplier;
  attrs->y_multiplier = save.y_multiplier;
  text.direction = save.direction;
  text.justification = save.justification;
  return make_font_current(engine, save.previous_slot);
}

}  // namespace chart
