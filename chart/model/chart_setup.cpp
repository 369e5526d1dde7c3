/*
 * Creates the records of a chart and puts them into a known state. INITDATA checks its argument
 * and calls init_chart_records, which obtains the state, chart and axis records, then the series
 * table, and last clears data and statistics. VKT_RESET only restores settings, through the same
 * reset that follows a new series table. The chart's column count steers the reset loop, so it
 * must be set before the reset runs.
 */
#include "chart/model/chart_setup.h"

#include "chart/engine.h"

namespace chart {
namespace {

// Colour slots 1 to 5 start at 15; -1 and 0 in the last two mean no legend background and no
// plot-area background.
constexpr std::array<std::int16_t, kColourSlots> kDefaultColours{15, 15, 15, 15, 15, -1, 0};

// A record's size as the 16-bit size the allocator takes.
template <class T>
constexpr std::uint16_t record_size() {
  // Without this check the cast would cut a larger size to 16 bits and the block would come out
  // too small.
  static_assert(sizeof(T) <= 0xFFFF);
  return static_cast<std::uint16_t>(sizeof(T));
}

// The chart and axis records, created together: when either is refused,
// neither is kept.
bool ensure_chart_and_axes(Engine& engine) {
  ModelState& model = engine.model;
  if (!model.chart_record.is_null() && !model.axis_records.is_null()) return true;
  const bool new_chart = model.chart_record.is_null();
  if (new_chart) {
    model.chart_record = engine_calloc(engine, 1, record_size<ChartRecord>());
    if (model.chart_record.is_null()) return false;
  }
  model.axis_records = engine_calloc(engine, kAxisCount, record_size<AxisRecord>());
  if (model.axis_records.is_null()) {
    // Only a chart record made by this call is undone; one that existed before stays.
    if (new_chart) {
      engine_free(engine, model.chart_record);
      model.chart_record = FarPtr::null();
    }
    return false;
  }
  return true;
}

// A new zero-filled series table of n entries in place of the old one. On
// refusal there is no table and no column.
bool replace_series_table(Engine& engine, ChartState& state, ChartRecord& chart,
                          std::int16_t columns) {
  ModelState& model = engine.model;
  // The old table goes before the new one is requested, so its settings are lost even on refusal,
  // and SeriesRecord pointers into it end here.
  engine_free(engine, model.series_table);
  model.series_table =
      engine_calloc(engine, static_cast<std::uint16_t>(columns), record_size<SeriesRecord>());
  if (model.series_table.is_null()) {
    state.series_allocated = 0;
    // Zero columns keep the loops over columns away from the missing table.
    chart.columns = 0;
    chart.capacity = 0;
    return false;
  }
  state.series_allocated = columns;
  chart.columns = columns;
  return true;
}

// The style of column i: 0 for the X column, then 1..10 repeating.
std::int8_t default_style(int column) {
  // In C++ -1 % 10 is -1, so column 0 gives 0; column 10 gives 10 and column 11 gives 1.
  return static_cast<std::int8_t>(((column - 1) % 10) + 1);
}

// The colour of column i: 15, 14, ..., 1, then again from 15.
std::int16_t default_colour(int column) {
  // Column 0 gives 15, column 14 gives 1 and column 15 gives 15 again, so colour 0 does not occur.
  return static_cast<std::int16_t>(15 - column % 15);
}

void initdata(Engine& engine) {
  if ((host_param_info(engine, 1) & kTypeNumeric) == 0) {
    report_error(engine, errors::kInitDataArguments);
    return;
  }
  const std::int16_t columns = host_param_int(engine, 1);
  // The X column counts, so 2 is the least that leaves a data series.
  if (columns < 2) {
    report_error(engine, errors::kInitDataColumns);
    return;
  }
  if (init_chart_records(engine, columns) != 0) host_return_int(engine, -1);
}

void vkt_reset(Engine& engine) {
  reset_chart_settings(engine);
}

}  // namespace

int init_chart_records(Engine& engine, std::int16_t columns) {
  ChartState* state = ensure_chart_state(engine);
  if (!state || !ensure_chart_and_axes(engine)) return -1;
  ChartRecord& chart = *chart_record(engine);
  ModelState& model = engine.model;

  // The test uses the columns in use, not series_allocated. Going from 5 to 3 keeps table and
  // settings; going back to 5 then replaces the table, although it has 5 entries.
  if (model.series_table.is_null() || chart.columns < columns) {
    if (!replace_series_table(engine, *state, chart, columns)) return -1;
    reset_chart_settings(engine);
  }

  // Clears the whole block, not just the stored rows, because STORE_DATA skips non-numeric
  // arguments and such cells must read 0 rather than an old value.
  if (!model.data_store.is_null()) {
    fill_bytes(engine, model.data_store,
               engine_host_memory(engine).block_size(model.data_store).value_or(0), 0);
  }
  chart.columns = columns;
  // Rows per store depend on the column count: 8000 bytes with 4 columns of 8-byte cells give 250
  // rows.
  chart.capacity = store_capacity(engine, columns);

  chart.text_count = 0;
  chart.text_cursor = 0;
  chart.first_limit = 0;
  chart.last_limit = 0;
  chart.frame_drawn = 0;
  chart.rows = 0;
  chart.x_range_on = 0;

  for (int a = 0; a < kAxisCount; ++a) {
    AxisRecord& axis = *axis_record(engine, a);
    // Only scaling results are cleared here; titles and the user scale survive unless the reset
    // above ran.
    axis.min = axis.max = axis.step = 0.0;
    axis.label_width = axis.label_decimals = axis.tick_count = 0.0;
    axis.label_every = 1;
  }

  // Series statistics over no rows; entries beyond the columns in use too.
  for (int i = 0; i < state->series_allocated; ++i) {
    if (SeriesRecord* series = series_record(engine, i)) {
      series->count = 0;
      series->sum = series->max = series->min = 0.0;
    }
  }
  series_ranges(engine);
  return 0;
}

void reset_chart_settings(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  if (!chart) return;
  // Covers the columns in use; table entries beyond them keep their old settings.
  for (int i = 0; i < chart->columns; ++i) {
    SeriesRecord* series = series_record(engine, i);
    if (!series) break;
    // For column 0 this field is the X kind, so X becomes numeric until STORE_DATA fixes the kind
    // with a first row.
    series->type = 0;
    series->colour = default_colour(i);
    series->style = default_style(i);
    series->axis = kLeftYAxis;
    series->line_pattern = 0;
    series->legend.fill('\0');
  }

  chart->title.fill('\0');
  chart->title_font = chart->label_font = chart->scale_font = 1;
  chart->stagger_labels = 1;
  chart->stagger_rows = 1;
  chart->bar_fraction = 0.75;
  chart->plot_outline = 1;
  chart->colours = kDefaultColours;
  chart->area_left = chart->area_top = 0.0;
  chart->area_right = chart->area_bottom = 100.0;
  chart->fixed_bar_width = 0;
  chart->missing_mode = 0;
  chart->missing_marker = 0.0;
  // Makes the zero below count as a given base value.
  chart->base_given = 1;
  chart->base_value = 0.0;

  for (int a = 0; a < kAxisCount; ++a) {
    AxisRecord* axis = axis_record(engine, a);
    if (!axis) break;
    axis->title.fill('\0');
    axis->log_scale = axis->labels_off = axis->reversed = 0;
    axis->grid_style = axis->grid_pattern = axis->user_scale = 0;
    axis->user_min_set = axis->user_max_set = axis->user_step_set = 0;
    axis->axis_line = 1;
    axis->user_min = axis->user_max = axis->user_step = 0.0;
    axis->width_override = axis->decimals_override = 0.0;
    axis->inset = 0;
  }

  chart->chart_value_10 = chart->chart_value_11 = chart->chart_value_12 = 0;
  chart->chart_value_15 = 0.0;
  chart->chart_value_16 = 10;
}

void register_chart_setup_functions(FunctionTable& table) {
  table.add("INITDATA", initdata);
  table.add("VKT_RESET", vkt_reset);
}

}  // namespace chart
