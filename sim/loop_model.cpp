/*
 * Computes one pass of the loop. The coefficients come from the analog settings or from the
 * caller, ComputeResponse runs the recursion that fills the series, and ComputeStatistics must
 * follow it, since it reads those series and adds the sample times. Both take their sample count
 * from SampleCount, so they index the same range.
 */
#include "sim/loop_model.h"

#include <algorithm>
#include <cmath>

#include "sim/number_text.h"

namespace sim {

int SampleCount(const Parameters& params) {
  return std::clamp<int>(params.N, 0, kLastSample);
}

Coefficients DeriveCoefficients(const Parameters& p) {
  Coefficients q;
  q.Qp = (p.Si * p.To / 2 + p.Sp) + p.Sd / p.To;
  q.Qi = -((p.Sp - p.Si * p.To / 2) + 2 * p.Sd / p.To);
  q.Qd = p.Sd / p.To;
  q.A = std::exp(-p.To / p.T);
  q.B = (1 - q.A) * p.C;
  // Halves round up here: Tau = 5 with To = 2 gives 2.5 and a delay of 3 samples.
  q.L = RoundToInt(p.Tau / p.To);
  return q;
}

void ComputeResponse(const Parameters& p, const Coefficients& q, Samples& s) {
  s = Samples{};
  const int n = SampleCount(p);
  const int delay = std::clamp<std::int32_t>(q.L, 0, kLastSample);
  // With L = 5, U[0] to U[5] hold dU and the recursion starts at sample 6, so i - delay is at
  // least 1.
  for (int k = 0; k <= delay; ++k) s.U[k] = p.dU;
  if (q.L > kLastSample) return;  // no room for the delay: no step runs
  for (int i = delay + 1; i <= n; ++i) {
    // U[i - L] is read before U[i] is set: with L = 0 it is still the cleared 0.
    s.X[i] = q.A * s.X[i - 1] + q.B * s.U[i - delay];
    s.E[i] = p.Xset - s.X[i];
    const double e_before_last = i >= 2 ? s.E[i - 2] : 0;
    s.U[i] = ((s.U[i - 1] + q.Qp * s.E[i]) + q.Qi * s.E[i - 1]) + q.Qd * e_before_last;
    s.XOpen[i] = q.A * s.XOpen[i - 1] + q.B * p.dU;
  }
}

Statistics ComputeStatistics(const Parameters& p, Samples& s,
                             const std::function<void(int sample)>& on_sample) {
  Statistics st;
  // The extremes start reversed so that sample 1 replaces them; with N = 0 they stay reversed.
  st.YLow = st.XMin = 1e10;
  st.YHigh = st.XMax = -1e10;
  st.S2u = st.S2e = 0;
  auto widen_range = [&](double v) {
    if (v < st.YLow) st.YLow = v;
    if (v > st.YHigh) st.YHigh = v;
  };
  const int n = SampleCount(p);
  for (int i = 1; i <= n; ++i) {
    s.SampleTime[i] = (i - 1) * p.To + p.TimeStart;
    widen_range(s.X[i]);
    if (s.X[i] > st.XMax) st.XMax = s.X[i];
    if (s.X[i] < st.XMin) st.XMin = s.X[i];
    widen_range(s.U[i]);
    widen_range(s.XOpen[i]);
    if (on_sample) on_sample(i);
    st.S2e = st.S2e + s.E[i] * s.E[i];
    st.S2u = st.S2u + s.U[i] * s.U[i];
  }
  st.S2u = st.S2u / (n + 1);
  st.S2e = st.S2e / (n + 1);
  return st;
}

}  // namespace sim
