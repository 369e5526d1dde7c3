/*
 * Defines each error once as a named constant for report_error and gathers copies of the constants
 * in an array that find_engine_error walks. Code and class together identify an error; neither is
 * unique by itself. The array takes its length from its initializer list, so a new constant that
 * is not added there still compiles but is not found by the lookup. Because the array holds
 * copies, a pointer from the lookup is not the address of the named constant.
 */
#pragma once
// The engine's errors: every code and class an engine call reports, in one
// table. A failing call reports one of these through report_error and then
// returns its own failure value.

#include <array>
#include <cstdint>
#include <string_view>

namespace chart {

// The second number of a pair such as (15, 2), which is kBlockRefused. The values are written out
// and have gaps, so a new class needs its own number and must not shift the others.
enum class ErrorClass : std::int16_t {
  video = 1,
  memory = 2,
  parameters = 3,  // an argument missing or of the wrong type
  type = 4,        // a value of a kind the operation cannot take
  degenerate = 5,  // a degenerate value
  range = 6,
  // Covers a full store and also a text index past the stored texts.
  capacity = 8,
  file = 16,
  font = 18,
  // This 39 is a class; the code 39 belongs to kSeriesIndex, whose class is range.
  plot = 39,  // only PLOT before INITDATA
};

// One reportable error. The condition is a view of a string literal, so copies of an entry share
// text that lives as long as the program.
struct EngineError {
  std::int16_t code;
  ErrorClass error_class;
  std::string_view condition;
};

namespace errors {
// clang-format off
inline constexpr EngineError kModeClassTooHigh     {1,  ErrorClass::video,      "a mode class above 6 is requested"};
inline constexpr EngineError kDrawLineArguments    {4,  ErrorClass::parameters, "DRAW_LINE without its four numeric coordinates"};
inline constexpr EngineError kDrawBoxArguments     {5,  ErrorClass::parameters, "DRAW_BOX without its four numeric coordinates"};
inline constexpr EngineError kDrawPolyArguments    {6,  ErrorClass::parameters, "DRAW_POLY with a required argument missing or of the wrong type"};
// Only the class separates this from kDrawPolyArguments. It concerns the point block; a crossing
// buffer refused in fill_polygon is reported as (15, 2) instead.
inline constexpr EngineError kDrawPolyMemory       {6,  ErrorClass::memory,     "DRAW_POLY: its point block cannot be allocated"};
// SET_WINDOW reports this for any argument count other than six as well as for an argument that is
// not numeric.
inline constexpr EngineError kSetWindowArguments   {11, ErrorClass::parameters, "SET_WINDOW with a required argument missing or of the wrong type"};
// Also reported when the width, height or origin is infinite or not a number. A height of 0 is no
// error: it is derived from the width.
inline constexpr EngineError kSetWindowDegenerate  {11, ErrorClass::degenerate, "SET_WINDOW with an empty window"};
// G_SIN, G_COS and G_ATAN2 share the class, so the codes 12, 13 and 14 tell which one failed.
inline constexpr EngineError kSinArguments         {12, ErrorClass::parameters, "G_SIN with a required argument missing or of the wrong type"};
inline constexpr EngineError kCosArguments         {13, ErrorClass::parameters, "G_COS with a required argument missing or of the wrong type"};
inline constexpr EngineError kAtan2Arguments       {14, ErrorClass::parameters, "G_ATAN2 with a required argument missing or of the wrong type"};
// Reported by engine_alloc, and so for engine_calloc and engine_new_record too; the code does not
// tell which of them asked for the block.
inline constexpr EngineError kBlockRefused         {15, ErrorClass::memory,     "the host refused a memory block"};
inline constexpr EngineError kVektInitArguments    {17, ErrorClass::parameters, "VEKT_INIT without a numeric buffer size"};
inline constexpr EngineError kInitDataArguments    {18, ErrorClass::parameters, "INITDATA without a numeric column count"};
// Two columns are the least accepted: 1 is out of range, 2 is not. A column count that is not
// numeric falls under kInitDataArguments, with the same code 18.
inline constexpr EngineError kInitDataColumns      {18, ErrorClass::range,      "INITDATA with fewer than 2 columns"};
// Zero is refused along with negative bounds, because it has no logarithm.
inline constexpr EngineError kLogAxisBound         {19, ErrorClass::range,      "scaling a logarithmic axis with a bound at or below zero"};
inline constexpr EngineError kXScaleArguments      {22, ErrorClass::parameters, "X_SCALE with wrong arguments"};
inline constexpr EngineError kYScaleArguments      {23, ErrorClass::parameters, "Y_SCALE with wrong arguments"};
inline constexpr EngineError kStoreDataKind        {24, ErrorClass::type,       "STORE_DATA: first X value of a kind that cannot be stored"};
// One pair stands for several causes, so a handler cannot tell a full text pool from an absent
// data store by code and class.
inline constexpr EngineError kStoreDataFull        {24, ErrorClass::capacity,   "STORE_DATA: data store, text table or text pool full, or no data store"};
inline constexpr EngineError kTextIndex            {25, ErrorClass::capacity,   "QRETRIEVE index outside the stored texts; QNEXT past the last text"};
inline constexpr EngineError kAtxArguments         {27, ErrorClass::parameters, "ATX with wrong arguments"};
inline constexpr EngineError kAtyArguments         {28, ErrorClass::parameters, "ATY with wrong arguments"};
inline constexpr EngineError kLegendSayArguments   {32, ErrorClass::parameters, "LEGEND_SAY with wrong arguments"};
inline constexpr EngineError kGraphModeUnavailable {34, ErrorClass::range,      "GRAPHMODE: the class is not available on the adapter"};
inline constexpr EngineError kPaletteFixed         {36, ErrorClass::range,      "PAL_ENTRY on a display whose palette cannot be set"};
inline constexpr EngineError kSeriesIndex          {39, ErrorClass::range,      "series property call with a series index outside 0..n-1"};
inline constexpr EngineError kFontSlot64           {64, ErrorClass::font,       "a font slot outside 0..31 or empty"};
inline constexpr EngineError kFontSlotHeight       {65, ErrorClass::font,       "a font slot outside 0..31 or empty (font height)"};
// The class is file even when the cause is that no font slot is free.
inline constexpr EngineError kFontOpen             {66, ErrorClass::file,       "FONT_OPEN: the file cannot be opened or no slot is free"};
// The slot errors share the class font, so the code tells which operation met the bad slot: 65 for
// the font height, 68 for making a font current, 72 for character-cell text.
inline constexpr EngineError kFontSlotSelect       {68, ErrorClass::font,       "a font slot outside 0..31 or empty (making a font current)"};
inline constexpr EngineError kFontSlotCellText     {72, ErrorClass::font,       "a font slot outside 0..31 or empty (character-cell text)"};
// Wrong arguments are class type here, not parameters as for the other calls, so a handler that
// tests for class 3 does not match this one.
inline constexpr EngineError kGSayArguments        {73, ErrorClass::type,       "G_SAY with wrong arguments"};
inline constexpr EngineError kPlotBeforeInitData   {84, ErrorClass::plot,       "PLOT before INITDATA"};
inline constexpr EngineError kCellOutOfRange       {85, ErrorClass::range,      "CELL row or column out of range"};
// The condition text equals that of kFontSlot64; only the code sets the two apart.
inline constexpr EngineError kFontSlot92           {92, ErrorClass::font,       "a font slot outside 0..31 or empty"};
// clang-format on
}  // namespace errors

// Every error the engine reports, for lookups and listings.
inline constexpr std::array kErrorTable{
    errors::kModeClassTooHigh,    errors::kDrawLineArguments,  errors::kDrawBoxArguments,
    errors::kDrawPolyArguments,   errors::kDrawPolyMemory,     errors::kSetWindowArguments,
    errors::kSetWindowDegenerate, errors::kSinArguments,       errors::kCosArguments,
    errors::kAtan2Arguments,      errors::kBlockRefused,       errors::kVektInitArguments,
    errors::kInitDataArguments,   errors::kInitDataColumns,    errors::kLogAxisBound,
    errors::kXScaleArguments,     errors::kYScaleArguments,    errors::kStoreDataKind,
    errors::kStoreDataFull,       errors::kTextIndex,          errors::kAtxArguments,
    errors::kAtyArguments,        errors::kLegendSayArguments, errors::kGraphModeUnavailable,
    errors::kPaletteFixed,        errors::kSeriesIndex,        errors::kFontSlot64,
    errors::kFontSlotHeight,      errors::kFontOpen,           errors::kFontSlotSelect,
    errors::kFontSlotCellText,    errors::kGSayArguments,      errors::kPlotBeforeInitData,
    errors::kCellOutOfRange,      errors::kFontSlot92,
};

// The table's entry for a code and class, if the engine reports that pair.
const EngineError* find_engine_error(std::int16_t code, ErrorClass error_class);

}  // namespace chart
