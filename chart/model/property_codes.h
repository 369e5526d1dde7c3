#pragma once
// The property codes of the axis, series and chart records, as data: one row
// per code with the field it reaches, the values it accepts and what a store
// does besides. The dispatchers (property_dispatch.h) work from these rows.

#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "chart/model/chart_records.h"

namespace chart {

// How a code takes its value.
enum class Accept : std::uint8_t {
  numeric,          // any number
  number_in_range,  // a finite number whose 16-bit integer (host_param_int) lies in low..high
  number_or_date,   // a number, or a date: its day number on the X axis, 0.0 on a Y axis
  text,             // a character value that fits the field
  read_only,
};

// What a store does besides setting the field, or what a code returns instead.
enum class Effect : std::uint8_t {
  none,
  clear_chart_base,  // the chart's base_value becomes 0.0
  at_least_one,      // a value below 1 is stored as 1
  grid,              // style from argument 2, pattern from argument 3, each on its own
  not_x_column,      // no store into series 0, whose type holds the X kind
  adjacent_bars,     // bar_fraction becomes 1.0 for the value 1, else 0.75
  returns_zero,      // no field: returns 0.0
  axis_pixel,        // reads a pixel extent of an axis record
};

// A field of a record, by its type.
template <class Record>
using FieldRef = std::variant<std::monostate, std::uint8_t Record::*, std::int8_t Record::*,
                              std::int16_t Record::*, std::uint16_t Record::*, double Record::*,
                              std::array<char, 80> Record::*, std::array<char, 21> Record::*>;

template <class Record>
struct PropertyCode {
  std::int16_t code = 0;
  FieldRef<Record> field{};
  Accept accept = Accept::numeric;
  std::int16_t low = 0, high = 0;  // for number_in_range
  FieldRef<Record> set_flag{};     // set to 1 by every store
  Effect effect = Effect::none;
  // For axis_pixel: which axis and which of its fields.
  std::int8_t axis = 0;
  double AxisRecord::*axis_field = nullptr;
};

using AxisCode = PropertyCode<AxisRecord>;
using SeriesCode = PropertyCode<SeriesRecord>;
using ChartCode = PropertyCode<ChartRecord>;

// Row k - 1 holds code k.
extern const std::array<AxisCode, 19> kAxisCodes;
extern const std::array<SeriesCode, 9> kSeriesCodes;
extern const std::array<ChartCode, 29> kChartCodes;

// The row of a code, or null when the table has no such code.
template <class Record, std::size_t N>
const PropertyCode<Record>* find_code(const std::array<PropertyCode<Record>, N>& table, int code) {
  if (code < 1 || code > static_cast<int>(N)) return nullptr;
  return &table[static_cast<std::size_t>(code - 1)];
}

}  // namespace chart
