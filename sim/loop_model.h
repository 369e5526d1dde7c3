#pragma once
// The simulated loop: a digital PID controller in incremental form on a
// first-order plant with a dead time of L samples, its parameters, the sample
// series of one pass and their statistics.

#include <array>
#include <cstdint>
#include <functional>

namespace sim {

// TEZ5 takes the analog controller and plant and derives the digital
// coefficients on every pass; TEZ6 has the digital coefficients edited directly.
enum class Variant { tez5, tez6 };

// Samples 0..200; index 0 is the state before the first sample.
inline constexpr int kLastSample = 200;
using Series = std::array<double, kLastSample + 1>;

struct Parameters {
  double Sp = 1.653201;  // analog controller: proportional,
  double Si = 0.116;     // integral
  double Sd = 0;         // and derivative settings
  double C = 0.7;        // plant gain
  double T = 6;          // plant time constant
  double Tau = 5;        // plant dead time
  double To = 1;         // sampling period
  double dU = 1;         // step disturbance on the plant input
  std::int16_t N = 35;   // samples computed, 1..200
  double Xset = 0;       // set point ("X*")
  double TimeStart = 0;  // added to every sample time
};

struct Coefficients {
  double Qp = 0, Qi = 0, Qd = 0;  // controller, on E[i], E[i-1], E[i-2]
  double A = 0, B = 0;            // plant, on X[i-1] and on the delayed control
  // The delay in samples. Wider than the loop's other integers: Tau/To reaches
  // 100000 within the accepted ranges, and it must not wrap.
  std::int32_t L = 0;
};

struct Samples {
  Series SampleTime{};
  Series X{};      // plant output
  Series E{};      // control error Xset - X
  Series U{};      // control signal, the plant input
  Series XOpen{};  // the plant driven by dU alone, without the controller
};

struct Statistics {
  double XMax = 0, XMin = 0;   // extremes of X over samples 1..N
  double YLow = 0, YHigh = 0;  // extremes over X, U and XOpen: the graph's range
  double S2u = 0, S2e = 0;     // mean squares of U and E
};

// Everything a simulator run keeps from pass to pass.
struct LoopState {
  Parameters params;
  Coefficients coeffs;
  Samples samples;
  Statistics stats;
};

// The digital controller and the discrete plant of the analog settings.
Coefficients DeriveCoefficients(const Parameters& params);

// Clears every series and fills X, E, U and XOpen for samples 0..N. A delay
// beyond the series holds the step on all of them and computes no step.
void ComputeResponse(const Parameters& params, const Coefficients& coeffs, Samples& samples);

// Sets SampleTime[1..N] and returns the statistics; `on_sample(i)` runs once
// per sample, in order (the progress display and its pacing).
Statistics ComputeStatistics(const Parameters& params, Samples& samples,
                             const std::function<void(int sample)>& on_sample);

// The samples of a pass: N held within the series.
int SampleCount(const Parameters& params);

}  // namespace sim
