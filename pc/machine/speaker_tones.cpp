#include "pc/machine/speaker_tones.h"

#include <cmath>

namespace pc {
namespace {

bool same_period(std::uint64_t period, std::uint64_t first) {
  return std::fabs(static_cast<double>(period) - static_cast<double>(first)) <=
         0.02 * static_cast<double>(first);
}

}  // namespace

void ToneTracker::edge(SpeakerEdge edge) {
  if (edge.high) {
    // A rise ends the period of the cycle before it.
    if (rise_ && fall_) cycle(*rise_, *fall_, edge.time_ns - *rise_);
    rise_ = edge.time_ns;
    fall_.reset();
  } else if (rise_) {
    fall_ = edge.time_ns;
  }
}

void ToneTracker::cycle(std::uint64_t rise, std::uint64_t fall, std::uint64_t period) {
  if (run_.count > 0) {
    // A cycle without a period of its own (two edges at one instant) keeps the tone's.
    const std::uint64_t own = period != 0 ? period : run_.first_period;
    if (same_period(own, run_.first_period)) {
      run_.total_period += own;
      run_.total_high += fall - rise;
      ++run_.count;
      return;
    }
    finish(run_);
    run_ = {};
  }
  if (period == 0) return;  // a lone pulse is no tone
  run_ = {period, period, fall - rise, 1, rise};
}

void ToneTracker::finish(const Run& run) {
  const double period = static_cast<double>(run.total_period);
  finished_[finished_count_ % kKeptTones] = {
      1e9 * static_cast<double>(run.count) / period, period / 1e6,
      static_cast<double>(run.total_high) / period, run.start_ns};
  ++finished_count_;
}

ToneTracker::Run ToneTracker::ended_run() const {
  Run run = run_;
  // The last cycle has no next rise: it takes the tone's period.
  if (run.count > 0 && rise_ && fall_) {
    run.total_period += run.first_period;
    run.total_high += *fall_ - *rise_;
    ++run.count;
  }
  return run;
}

std::uint64_t ToneTracker::count() const {
  return finished_count_ + (run_.count > 0 ? 1 : 0);
}

std::vector<Tone> ToneTracker::recent() const {
  ToneTracker all = *this;
  const Run last = all.ended_run();
  if (last.count > 0) all.finish(last);
  const std::uint64_t kept = std::min<std::uint64_t>(all.finished_count_, kKeptTones);
  std::vector<Tone> tones;
  for (std::uint64_t i = all.finished_count_ - kept; i < all.finished_count_; ++i) {
    tones.push_back(all.finished_[i % kKeptTones]);
  }
  return tones;
}

}  // namespace pc
