/*
 * Keeps one reusable outcome per nesting depth, so a call made during another never overwrites the
 * outer call's results or error.
 */
#include "script/call_outcome.h"

namespace script {

void CallOutcome::reset() {
  status = Status::ok;
  results.clear();
  ref_stores.clear();
  message.clear();
  add_location = true;
}

CallOutcome& CallOutcomes::open() {
  if (depth_ == kept_.size()) {
    kept_.push_back(std::make_unique<CallOutcome>());
    kept_.back()->depth_ = depth_;
  }
  CallOutcome& outcome = *kept_[depth_++];
  outcome.reset();
  return outcome;
}

}  // namespace script
