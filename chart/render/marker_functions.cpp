// G_MARKER, MARK_SIZE, G_HBAR and G_VBAR: markers and single bars for
// scripts. Each sets the style and colour it is given and leaves them in
// force for the next drawing that does not set its own.
#include "chart/engine.h"
#include "chart/render/markers.h"

namespace chart {
namespace {

// The style of argument `n` and the colour of argument n + 1 as
// current_marker and current_colour; false without the state record ((15, 2)
// reported).
bool take_style_and_colour(Engine& engine, int n) {
  ChartState* state = ensure_chart_state(engine);
  if (!state) return false;
  state->current_marker = host_param_int(engine, n);
  state->current_colour = host_param_int(engine, n + 1);
  return true;
}

// G_MARKER(x, y, style, colour).
void g_marker(Engine& engine) {
  if (!take_style_and_colour(engine, 3)) return;
  draw_marker(engine, host_param_int(engine, 1), host_param_int(engine, 2));
}

// MARK_SIZE(dx, dy): with both arguments by reference they receive the two
// divisors; with both plain numbers the divisors take them; with one by
// reference and one not, or an argument that is not a number, nothing.
void mark_size(Engine& engine) {
  const std::uint16_t first = host_param_info(engine, 1);
  const std::uint16_t second = host_param_info(engine, 2);
  MarkerSizes& sizes = engine.markers;
  const bool first_ref = (first & kTypeByReference) != 0;
  const bool second_ref = (second & kTypeByReference) != 0;
  if (first_ref && second_ref) {
    host_store_int(engine, sizes.marker_div_x, 1);
    host_store_int(engine, sizes.marker_div_y, 2);
  } else if (!first_ref && !second_ref && (first & kTypeNumeric) && (second & kTypeNumeric)) {
    sizes.marker_div_x = host_param_int(engine, 1);
    sizes.marker_div_y = host_param_int(engine, 2);
  }
}

// G_HBAR(x1, x2, y, style, colour, fraction): from column x1 to column x2,
// the share `fraction` of one Y slot thick, centred on row y.
void g_hbar(Engine& engine) {
  if (!chart_record(engine) || !take_style_and_colour(engine, 4)) return;
  const std::int16_t half = hbar_half_thickness(engine, host_param_double(engine, 6));
  const std::int16_t y = host_param_int(engine, 3);
  draw_bar(engine, host_param_int(engine, 1), saturate_to_int16(std::int32_t{y} + half),
           host_param_int(engine, 2), saturate_to_int16(std::int32_t{y} - half));
}

// G_VBAR(y1, y2, x, style, colour, fraction): from row y1 to row y2, the
// share `fraction` of one X slot wide, centred on column x.
void g_vbar(Engine& engine) {
  if (!chart_record(engine) || !take_style_and_colour(engine, 4)) return;
  const std::int16_t half = vbar_half_thickness(engine, host_param_double(engine, 6));
  const std::int16_t x = host_param_int(engine, 3);
  draw_bar(engine, saturate_to_int16(std::int32_t{x} - half), host_param_int(engine, 1),
           saturate_to_int16(std::int32_t{x} + half), host_param_int(engine, 2));
}

}  // namespace

void register_marker_functions(FunctionTable& table) {
  table.add("G_MARKER", g_marker);
  table.add("MARK_SIZE", mark_size);
  table.add("G_HBAR", g_hbar);
  table.add("G_VBAR", g_vbar);
}

}  // namespace chart
