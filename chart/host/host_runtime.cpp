#include "chart/host/host_runtime.h"

#include <cassert>

namespace chart::host {

void Runtime::push_frame(std::vector<Argument> args) {
  if (depth_ == frames_.size()) frames_.push_back(std::make_unique<Frame>());
  Frame& frame = *frames_[depth_++];
  frame.args = std::move(args);
  frame.result = {};
}

Frame Runtime::pop_frame() {
  assert(depth_ > 0);
  if (depth_ == 0) return {};
  return std::move(*frames_[--depth_]);
}

void Runtime::run_procedure(std::string_view name) {
  if (procedures_) procedures_->run_procedure(name);
}

}  // namespace chart::host
