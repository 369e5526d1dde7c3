#pragma once
// The host script runtime, as the chart engine sees it: call frames with the
// arguments and result of each call, the memory manager, and script procedures
// run by name. A script binding (script/) fills the frames from its own values;
// tests fill them directly.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "chart/host/host_memory.h"
#include "chart/host/host_value.h"

namespace chart::host {

// The arguments and the result of one call of an engine function.
struct Frame {
  std::vector<Argument> args;
  Result result;
};

// Runs script procedures by name for the runtime. A procedure may call engine
// functions, each in a frame of its own above the caller's.
class ProcedureRunner {
 public:
  virtual ~ProcedureRunner() = default;
  virtual void run_procedure(std::string_view name) = 0;
};

class Runtime {
 public:
  HostMemory& memory() { return memory_; }
  const HostMemory& memory() const { return memory_; }

  // --- Call frames: one per call, the innermost on top. A frame stays at its
  // address while calls nest above it, so pointers into its values (strings
  // handed out by host_param_str) stay valid for the whole call. The runtime
  // keeps each frame for the next call at its depth, with the capacity of its
  // argument vector: a caller that fills the frame in place (FrameScope)
  // takes no allocation for a call in the steady state.
  //
  // Pushes the kept frame of the next depth, emptied, for the call's arguments.
  Frame& push_frame();
  // Pops the innermost frame and empties it (its capacity stays).
  void pop_frame();
  // The frame of the innermost call, or null outside every call.
  Frame* current_frame() { return depth_ == 0 ? nullptr : frames_[depth_ - 1].get(); }
  std::size_t depth() const { return depth_; }

  // --- Script procedures. Without a runner a procedure is nothing to run.
  void set_procedure_runner(ProcedureRunner* runner) { procedures_ = runner; }
  void run_procedure(std::string_view name);

 private:
  HostMemory memory_;
  std::vector<std::unique_ptr<Frame>> frames_;  // the first depth_ are in use
  std::size_t depth_ = 0;
  ProcedureRunner* procedures_ = nullptr;
};

// A call frame for as long as the scope lasts: pushed when it starts, for the
// caller to fill with the call's arguments and to read after the call, and
// popped when it ends, by an exception too.
class FrameScope {
 public:
  explicit FrameScope(Runtime& runtime) : runtime_(runtime), frame_(runtime.push_frame()) {}
  ~FrameScope() { runtime_.pop_frame(); }
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

  Frame& frame() { return frame_; }

 private:
  Runtime& runtime_;
  Frame& frame_;
};

}  // namespace chart::host
