#pragma once
// The chart engine: one object holds all engine-wide state and refers to the
// virtual PC it draws on and the host runtime that calls it.
//
// Each family of the engine keeps its state in a struct of its own header and
// appears here as one member; its host-callable functions are registered from
// its own file by a registrar that register_engine_functions calls. A family
// added later adds one include and one member here, and one line to
// chart/function_registry.cpp.

#include <string_view>
#include <vector>

#include "chart/display/display.h"
#include "chart/draw/draw.h"
#include "chart/host/host.h"
#include "chart/model/model.h"
#include "chart/render/render.h"
#include "chart/text/text.h"
#include "pc/pc.h"

namespace chart {

class Engine {
 public:
  Engine(pc::Machine& machine, host::Runtime& runtime);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  pc::Machine& machine() { return machine_; }
  host::Runtime& runtime() { return runtime_; }
  FunctionTable& functions() { return functions_; }
  const FunctionTable& functions() const { return functions_; }

  // Runs a host-callable function in a call frame of its own, above any frame
  // of a call in progress, and returns the frame after the call: its result
  // and the arguments as the call left them (integers stored into by-reference
  // arguments). A program exit unwinds through here with the frame removed.
  host::Frame call(const HostFunctionEntry& function, std::vector<host::Argument> args);
  // The same by name (the first 10 characters count); an unknown name is a
  // bug of the caller and throws std::out_of_range.
  host::Frame call(std::string_view name, std::vector<host::Argument> args = {});
  // The same in the frame that `scope` holds, which the caller filled and
  // reads after the call; it must be the innermost. The steady-state path: the
  // frame's vectors are the runtime's, kept from call to call.
  void call(const HostFunctionEntry& function, host::FrameScope& scope);

  // --- Engine-wide state, one member per family.
  ErrorState errors;                  // chart/host: the error callback and the last error
  InterruptGateState interrupt_gate;  // chart/host: the pending data segment
  ModelState model;                   // chart/model: ChartState and the record pointers
  PointRecordState points;            // chart/draw: the current point and coordinate routine
  LinePatterns line_patterns;         // chart/draw: the pattern table and the current word
  DisplayState display;               // chart/display: adapter, driver state, colours, fills, palettes
  WorldWindow world_window;           // chart/draw: the world window
  TextFamilyState text;               // chart/text: font slots, text state, character-cell grid
  DrawingState drawing;               // chart/draw: line clipping, crossing buffer, spans, COLOR_MAP
  MarkerSizes markers;                // chart/render: the marker divisors of MARK_SIZE

 private:
  pc::Machine& machine_;
  host::Runtime& runtime_;
  FunctionTable functions_;
};

// Registers every family's host-callable functions.
void register_engine_functions(FunctionTable& table);

}  // namespace chart
