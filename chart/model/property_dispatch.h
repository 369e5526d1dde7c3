#pragma once
// The three dispatchers behind the property entry points. Each stores its
// value argument into the field of the code when the argument has the
// accepted type and range (else, silently, nothing), then returns the field's
// value: so every entry point is its setting's getter as well. The records are
// created as a 7-column chart when the one needed does not exist yet.

#include <cstdint>

namespace chart {

class Engine;
class FunctionTable;

// Axis code 1..19 of axis 0 (X), 1 (left Y) or 2 (second Y); the value is
// argument 1 (code 13: arguments 2 and 3). Another axis or code does nothing.
void axis_property(Engine& engine, int code, int axis);

// Series code 1..9 of series argument 1; the value is argument 2. The index
// and the range-checked values are read as 16-bit integers (host_param_int)
// and then range-tested. A series index that is not numeric, not finite or
// outside 0..columns-1 reports (39, 6) and returns -1.
void series_property(Engine& engine, int code);

// Chart code 1..29; the value is argument 1. Another code does nothing.
void chart_property(Engine& engine, int code);

// GRF_COLORS(c1, ..., c7): each numeric argument sets its colour slot, or,
// passed by reference, receives the slot's value; other arguments leave their
// slot. Nothing without the chart record.
void grf_colors(Engine& engine);

// AXIS_VALUE(axis, [value]): a numeric value becomes the axis's log_base;
// returns log_base. Nothing for an axis outside 0..2 or without axis records.
void axis_value(Engine& engine);

// GRF_COLORS, AXIS_VALUE and every property entry point.
void register_property_functions(FunctionTable& table);

}  // namespace chart
