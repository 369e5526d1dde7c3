/*
 * Keeps the stack of call frames and passes procedure names to the runner, if one is set.
 */
#include "chart/host/host_runtime.h"

#include <cassert>

namespace chart::host {

void Runtime::push_frame(std::vector<Argument> args) {
  // Each frame has its own heap allocation, so growth of the vector moves only the pointers.
  auto frame = std::make_unique<Frame>();
  frame->args = std::move(args);
  frames_.push_back(std::move(frame));
}

Frame Runtime::pop_frame() {
  assert(!frames_.empty());
  if (frames_.empty()) return {};
  Frame frame = std::move(*frames_.back());
  frames_.pop_back();
  return frame;
}

void Runtime::run_procedure(std::string_view name) {
  if (procedures_) procedures_->run_procedure(name);
}

}  // namespace chart::host
