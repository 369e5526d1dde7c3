// G_SAY: character-cell text from a script.
#include <algorithm>

#include "chart/engine.h"

namespace chart {
namespace {

bool by_reference(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeByReference) != 0;
}

// G_SAY(row, column, font, colour, background, text): writes the text; its
// length within the grid.
void g_say_write(Engine& engine) {
  const char* text = host_param_str(engine, 6);
  if (!text) {
    report_error(engine, errors::kGSayArguments);
    return;
  }
  const std::size_t length = std::min<std::size_t>(host_param_strlen(engine, 6), INT32_MAX);
  host_return_int(engine, cell_text(engine, host_param_int(engine, 1), host_param_int(engine, 2),
                                    host_param_int(engine, 3), host_param_int(engine, 4),
                                    host_param_int(engine, 5), {text, length},
                                    static_cast<std::int32_t>(length), CellTextMode::write));
}

// G_SAY(@rows, @columns, font[, reference character]): the grid of a font.
void g_say_query(Engine& engine, int count) {
  if (count == 4) engine.text.cell_grid.reference_char = host_param_int(engine, 4);
  const std::int16_t font = host_param_int(engine, 3);
  cell_text(engine, 0, 0, font, -1, -1, {}, 0, CellTextMode::grid);
  // After a bad slot (reported) the arguments keep what the script passed.
  if (font_record_of(engine, font)) {
    const CellGrid& grid = engine.text.cell_grid;
    host_store_int(engine, grid.rows, 1);
    host_store_int(engine, grid.columns, 2);
  }
  host_return_int(engine, 0);
}

void g_say(Engine& engine) {
  const int count = host_param_info(engine, 0);
  if (count == 6) {
    g_say_write(engine);
  } else if (count > 2 && by_reference(engine, 1) && by_reference(engine, 2)) {
    g_say_query(engine, count);
  } else {
    report_error(engine, errors::kGSayArguments);
  }
}

}  // namespace

void register_cell_text_functions(FunctionTable& table) {
  table.add("G_SAY", g_say);
}

}  // namespace chart
