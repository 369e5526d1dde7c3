/*
 * Turns a property code into a field access: the code selects a table row, the row says which
 * argument values its field takes, and the field's value goes back to the host. The axis, series
 * and chart dispatchers share this path through store_with_flag and return_field; they differ in
 * how they find their record and in the row effects they handle. Each of the three first has the
 * chart records created if its own block is missing. GRF_COLORS and AXIS_VALUE bypass the code
 * tables and create no records.
 */
#include "chart/model/property_dispatch.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "chart/engine.h"

namespace chart {
namespace {

// The chart size a property call sets up when it finds no records.
constexpr std::int16_t kDefaultColumns = 7;

template <class T>
inline constexpr bool kIsText = false;
// Matches a character array of whatever length, so the 80-byte and 21-byte fields share one text
// branch.
template <std::size_t N>
inline constexpr bool kIsText<std::array<char, N>> = true;

bool is_numeric(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeNumeric) != 0;
}
bool is_date(Engine& engine, int n) {
  return (host_param_info(engine, n) & kTypeDate) != 0;
}

// An integer into a field of type T: bytes keep the low 8 bits.
template <class T>
T to_field(std::int32_t value) {
  // In an unsigned byte 300 becomes 44; in a signed byte 200 becomes -56.
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    return low_byte(value);
  } else if constexpr (std::is_same_v<T, std::int8_t>) {
    return low_byte_signed(value);
  } else {
    return static_cast<T>(value);
  }
}

// Stores argument `arg` into the row's field when it has the type and range
// the row accepts; true when stored. `x_axis`: a date becomes its day number
// (on the X axis) rather than 0.0.
template <class Record>
bool store_argument(Engine& engine, Record& record, const PropertyCode<Record>& row, int arg,
                    bool x_axis) {
  // Refused before the argument is looked at, so a value passed to a read-only code has no effect
  // and the call still returns the field.
  if (row.accept == Accept::read_only) return false;
  // The visitor is compiled once for each field type a row can name, and the type tests inside
  // pick the branch for it. A row without a field stores nothing.
  return std::visit(
      [&](auto field) -> bool {
        if constexpr (std::is_same_v<decltype(field), std::monostate>) {
          return false;
        } else {
          auto& target = record.*field;
          using T = std::remove_cvref_t<decltype(target)>;
          if constexpr (kIsText<T>) {
            const char* text = host_param_str(engine, arg);
            if (row.accept != Accept::text || !text) return false;
            // The zero byte needs room too: an 80-byte field takes 79 characters, and a text of 80
            // is refused whole, not cut.
            return set_record_text(target, std::string_view(text, host_param_strlen(engine, arg)));
          } else if constexpr (std::is_same_v<T, double>) {
            if (row.accept == Accept::number_or_date && is_date(engine, arg)) {
              // The 0.0 on a Y axis is a real store: it replaces the old value, and the true
              // result makes the caller set the row's flag.
              target = x_axis ? day_number(host_param_date(engine, arg)) : 0.0;
              return true;
            }
            if (!is_numeric(engine, arg)) return false;
            target = host_param_double(engine, arg);
            return true;
          } else {
            if (!is_numeric(engine, arg)) return false;
            std::int32_t value = host_param_int(engine, arg);
            if (row.accept == Accept::number_in_range) {
              // Range-tested as the host reads it: 65541 is 5.
              const std::optional<std::int16_t> read = host_param_int_finite(engine, arg);
              // A number outside the range is refused and not clamped, so the field keeps its old
              // value.
              if (!read || *read < row.low || *read > row.high) return false;
            }
            // This effect clamps where the range test refuses: 0 or -3 is stored as 1.
            if (row.effect == Effect::at_least_one && value < 1) value = 1;
            target = to_field<T>(value);
            return true;
          }
        }
      },
      row.field);
}

template <class Record>
void set_flag(Record& record, const PropertyCode<Record>& row) {
  // A row without a flag names no field and falls through. The integral test is needed because the
  // visitor must also compile for text and double fields, which can't serve as flags.
  std::visit(
      [&](auto field) {
        if constexpr (!std::is_same_v<decltype(field), std::monostate>) {
          using T = std::remove_cvref_t<decltype(record.*field)>;
          if constexpr (std::is_integral_v<T>) record.*field = T{1};
        }
      },
      row.set_flag);
}

// The field's value as the call's result: an integer for bytes and words, a
// double for doubles, a string for texts.
template <class Record>
void return_field(Engine& engine, const Record& record, const PropertyCode<Record>& row) {
  // The result type follows the field's type, not the argument's. For a row without a field no
  // result is set here.
  std::visit(
      [&](auto field) {
        if constexpr (!std::is_same_v<decltype(field), std::monostate>) {
          const auto& value = record.*field;
          using T = std::remove_cvref_t<decltype(value)>;
          if constexpr (kIsText<T>) {
            host_return_str(engine, record_text(value));
          } else if constexpr (std::is_same_v<T, double>) {
            host_return_double(engine, value);
          } else {
            host_return_int(engine, value);
          }
        }
      },
      row.field);
}

// Stores, sets the row's flag on a store, and returns the field.
template <class Record>
bool store_with_flag(Engine& engine, Record& record, const PropertyCode<Record>& row, int arg,
                     bool x_axis) {
  const bool stored = store_argument(engine, record, row, arg, x_axis);
  // A call that merely reads the field stores nothing and so leaves the flag alone; the flag tells
  // a value that was given from one that was not.
  if (stored) set_flag(record, row);
  return stored;
}

// The series index of argument 1, read as a 16-bit integer (65538 is
// series 2), when it names a column of the chart.
std::optional<int> series_index(Engine& engine) {
  const ChartRecord* chart = chart_record(engine);
  const std::optional<std::int16_t> index = host_param_int_finite(engine, 1);
  // With 7 columns the valid indexes are 0 to 6. The failures share one empty result, which
  // series_property turns into the error report.
  if (!chart || !index || *index < 0 || *index >= chart->columns) return std::nullopt;
  return *index;
}

}  // namespace

void axis_property(Engine& engine, int code, int axis) {
  // A non-zero result from init_chart_records means the records could not be set up, and the call
  // ends without setting a result.
  if (engine.model.axis_records.is_null() && init_chart_records(engine, kDefaultColumns) != 0) {
    return;
  }
  const AxisCode* row = find_code(kAxisCodes, code);
  AxisRecord* record = axis_record(engine, axis);
  if (!row || !record) return;
  // The grid code has its values in arguments 2 and 3, so it can't use the shared store, which
  // takes a single argument. Either value can be given without the other.
  if (row->effect == Effect::grid) {
    if (is_numeric(engine, 2)) record->grid_style = low_byte(host_param_int(engine, 2));
    if (is_numeric(engine, 3)) record->grid_pattern = low_byte(host_param_int(engine, 3));
    return_field(engine, *record, *row);
    return;
  }
  // The store is attempted whatever the effect is. The chart's base value is reset only after a
  // successful store, so reading the property leaves it alone.
  if (store_with_flag(engine, *record, *row, 1, axis == kXAxis) &&
      row->effect == Effect::clear_chart_base) {
    if (ChartRecord* chart = chart_record(engine)) chart->base_value = 0.0;
  }
  return_field(engine, *record, *row);
}

void series_property(Engine& engine, int code) {
  if (engine.model.series_table.is_null() && init_chart_records(engine, kDefaultColumns) != 0) {
    return;
  }
  const std::optional<int> index = series_index(engine);
  SeriesRecord* record = index ? series_record(engine, *index) : nullptr;
  // The index is judged before the code is looked up, so a bad index is reported even when the
  // code is unknown too.
  if (!record) {
    report_error(engine, errors::kSeriesIndex);
    host_return_int(engine, -1);
    return;
  }
  const SeriesCode* row = find_code(kSeriesCodes, code);
  if (!row) return;
  // STORE_DATA and x_axis_argument rely on the X kind in series 0's type. The store is skipped for
  // that series, but the value is still returned below.
  if (!(row->effect == Effect::not_x_column && *index == 0)) {
    // Argument 1 was the series index, so the value is argument 2.
    store_with_flag(engine, *record, *row, 2, false);
  }
  return_field(engine, *record, *row);
}

void chart_property(Engine& engine, int code) {
  if (engine.model.chart_record.is_null() && init_chart_records(engine, kDefaultColumns) != 0) {
    return;
  }
  const ChartCode* row = find_code(kChartCodes, code);
  ChartRecord* chart = chart_record(engine);
  if (!row || !chart) return;
  // The two effects that return inside the switch ignore the value argument and store nothing.
  switch (row->effect) {
    case Effect::returns_zero:
      host_return_double(engine, 0.0);
      return;
    case Effect::axis_pixel:
      if (const AxisRecord* axis = axis_record(engine, row->axis)) {
        // The row names both the axis and the member to read, so one case serves all such codes.
        host_return_double(engine, axis->*(row->axis_field));
      }
      return;
    default:
      break;
  }
  if (store_with_flag(engine, *chart, *row, 1, false) && row->effect == Effect::adjacent_bars) {
    // Worked out from the field as stored, not from the argument, and left alone when the call
    // only reads.
    chart->bar_fraction = chart->adjacent_bars == 1 ? 1.0 : 0.75;
  }
  return_field(engine, *chart, *row);
}

void grf_colors(Engine& engine) {
  ChartRecord* chart = chart_record(engine);
  if (!chart) return;
  for (int k = 1; k <= kColourSlots; ++k) {
    const std::uint16_t info = host_param_info(engine, k);
    // A skipped or non-numeric argument leaves its slot alone, so a single colour can be changed
    // by its position.
    if ((info & kTypeNumeric) == 0) continue;
    std::int16_t& slot = chart->colours[static_cast<std::size_t>(k - 1)];
    // By reference the value flows the other way, from the slot into the caller's variable. That
    // variable must already be numeric to get past the test above.
    if ((info & kTypeByReference) != 0) {
      host_store_int(engine, slot, k);
    } else {
      slot = host_param_int(engine, k);
    }
  }
}

void axis_value(Engine& engine) {
  AxisRecord* axis = axis_record(engine, host_param_int(engine, 1));
  if (!axis) return;
  if (is_numeric(engine, 2)) axis->log_base = host_param_double(engine, 2);
  // Read after the store, so a call that sets the base returns the new one.
  host_return_double(engine, axis->log_base);
}

}  // namespace chart
