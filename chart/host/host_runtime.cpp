/*
 * Stacks call frames by moving depth_ over a vector that never shrinks.
 */
#include "chart/host/host_runtime.h"

#include <cassert>

namespace chart::host {

Frame& Runtime::push_frame() {
  if (depth_ == frames_.size()) frames_.push_back(std::make_unique<Frame>());
  return *frames_[depth_++];
}

void Runtime::pop_frame() {
  assert(depth_ > 0);
  // With NDEBUG the assert vanishes; this keeps depth_ from wrapping below zero.
  if (depth_ == 0) return;
  Frame& frame = *frames_[--depth_];
  frame.args.clear();
  frame.result = {};
}

void Runtime::run_procedure(std::string_view name) {
  if (procedures_) procedures_->run_procedure(name);
}

}  // namespace chart::host
