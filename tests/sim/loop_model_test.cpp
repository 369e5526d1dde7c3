/*
 * Checks the loop calculation from settings to printed figures: coefficients first, then the
 * sampled response, then the statistics over it. run_pass chains the three stages and keeps their
 * results together with the progress indices reported on the way, while some tests call the stages
 * directly. Reference passes are compared as printed text, and the edge cases pin zero delay,
 * delays past the series, a single sample and overflow. Samples count from 1, and sample 1 lies at
 * time 0.
 */
#include "sim/loop_model.h"

#include <cmath>

#include <gtest/gtest.h>

#include "sim/number_text.h"
#include "tests/sim/loop_cases.h"

namespace {

struct Pass {
  sim::Coefficients coeffs;
  sim::Samples samples;
  sim::Statistics stats;
  std::vector<int> progress;
};

// The data fixes the order: the response needs the coefficients, and the statistics need the
// samples. The callback holds pass by reference, so it must not be kept after ComputeStatistics
// returns.
Pass run_pass(const sim::Parameters& params) {
  Pass pass;
  pass.coeffs = sim::DeriveCoefficients(params);
  sim::ComputeResponse(params, pass.coeffs, pass.samples);
  pass.stats =
      sim::ComputeStatistics(params, pass.samples, [&](int i) { pass.progress.push_back(i); });
  return pass;
}

// The text must hold a non-blank character; for blanks alone the search gives npos and substr
// throws.
std::string trimmed(const std::string& text) {
  return text.substr(text.find_first_not_of(' '));
}

TEST(LoopModel, StartValuesGiveTheWorkedCoefficients) {
  const auto q = sim::DeriveCoefficients({});
  // Qp fits Sp + Si*To/2 = 1.653201 + 0.058 and Qi fits -Sp + Si*To/2. The sums are not exact in
  // binary, hence the tolerance.
  EXPECT_NEAR(q.Qp, 1.711201, 1e-12);
  EXPECT_NEAR(q.Qi, -1.595201, 1e-12);
  EXPECT_EQ(q.Qd, 0);
  EXPECT_DOUBLE_EQ(q.A, std::exp(-1.0 / 6));
  EXPECT_EQ(sim::FormatFixed(q.A, 10, 7), " 0.8464817");
  EXPECT_EQ(sim::FormatFixed(q.B, 10, 7), " 0.1074628");
  EXPECT_EQ(q.L, 5);
}

TEST(LoopModel, DerivativeSettingMovesAllThreeCoefficients) {
  sim::Parameters p;
  p.Sd = 0.5;
  p.To = 0.5;
  // Uses the same To as p, so the Si share cancels in the differences and only Sd/To = 0.5/0.5 = 1
  // is left.
  const auto base = sim::DeriveCoefficients({.Sp = p.Sp, .Si = p.Si, .To = p.To});
  const auto q = sim::DeriveCoefficients(p);
  EXPECT_DOUBLE_EQ(q.Qp - base.Qp, 1.0);   // + Sd/To
  EXPECT_DOUBLE_EQ(q.Qi - base.Qi, -2.0);  // - 2 Sd/To
  EXPECT_DOUBLE_EQ(q.Qd, 1.0);
}

TEST(LoopModel, DelayIsTauOverToRoundedHalfAwayFromZero) {
  const std::tuple<double, double, int> cases[] = {
      {5, 1, 5}, {2.5, 1, 3}, {2.4999, 1, 2}, {0.49, 1, 0}, {1000, 0.01, 100000}, {1, 0.4, 3}};
  // 1/0.4 is a tie as well, 2.5 giving 3. The delay of 100000 shows that L is not cut to the
  // length of the series.
  for (const auto& [tau, to, delay] : cases) {
    EXPECT_EQ(sim::DeriveCoefficients({.Tau = tau, .To = to}).L, delay) << tau << "/" << to;
  }
}

TEST(LoopModel, ReferencePassesPrintAsTheTableAndPanelShowThem) {
  for (const auto& c : loop_cases::cases()) {
    SCOPED_TRACE(c.name);
    sim::Parameters params;
    params.Tau = c.Tau;
    const Pass pass = run_pass(params);
    EXPECT_EQ(pass.coeffs.L, c.L);
    EXPECT_EQ(trimmed(sim::FormatReal(pass.stats.XMax)), c.XMax);
    EXPECT_EQ(trimmed(sim::FormatReal(pass.stats.XMin)), c.XMin);
    EXPECT_EQ(trimmed(sim::FormatReal(pass.stats.S2u)), c.S2u);
    EXPECT_EQ(trimmed(sim::FormatReal(pass.stats.S2e)), c.S2e);
    EXPECT_EQ(pass.stats.YLow, 0);
    EXPECT_EQ(pass.stats.YHigh, 1);
    // Time is (i - 1) * To, here (35 - 1) * 1.
    EXPECT_EQ(pass.samples.SampleTime[35], 34);
    for (const auto& row : c.rows) {
      const auto& s = pass.samples;
      const loop_cases::Row got{row.i,
                                trimmed(sim::FormatFixed(s.SampleTime[row.i], 12, 5)),
                                trimmed(sim::FormatFixed(s.X[row.i], 12, 5)),
                                trimmed(sim::FormatFixed(s.E[row.i], 12, 5)),
                                trimmed(sim::FormatFixed(s.U[row.i], 12, 5)),
                                trimmed(sim::FormatFixed(s.XOpen[row.i], 12, 5))};
      EXPECT_EQ(loop_cases::table_row(got), loop_cases::table_row(row));
    }
    EXPECT_EQ(pass.progress.size(), 35u);
    EXPECT_EQ(pass.progress.back(), 35);
  }
}

TEST(LoopModel, ZeroDelayKeepsOutputAndErrorAtZeroAndTheControlAtTheStep) {
  sim::Parameters params;
  params.Tau = 0.4;
  params.dU = 2;
  const Pass pass = run_pass(params);
  for (int i = 0; i <= 35; ++i) {
    EXPECT_EQ(pass.samples.X[i], 0) << i;
    EXPECT_EQ(pass.samples.E[i], 0) << i;
    EXPECT_EQ(pass.samples.U[i], 2) << i;
  }
  // 35 squares of 2 make 140, divided by N + 1 = 36; U[0] is not in the sum.
  EXPECT_DOUBLE_EQ(pass.stats.S2u, 35 * 4.0 / 36);
}

TEST(LoopModel, DelaysBeyondTheSeriesHoldTheStepAndRunNoStep) {
  for (const double tau : {200.0, 200.5, 1000.0}) {
    sim::Parameters params;
    params.Tau = tau;
    // N has to reach kLastSample, since U past N is cleared to 0 and would fail the check for 1.
    params.N = 200;
    const Pass pass = run_pass(params);
    SCOPED_TRACE(tau);
    for (int i = 0; i <= sim::kLastSample; ++i) {
      ASSERT_EQ(pass.samples.U[i], 1) << i;
      ASSERT_EQ(pass.samples.X[i], 0) << i;
      ASSERT_EQ(pass.samples.XOpen[i], 0) << i;
    }
    EXPECT_EQ(pass.stats.XMax, 0);
    EXPECT_EQ(pass.stats.XMin, 0);
    EXPECT_EQ(pass.stats.S2e, 0);
  }
}

TEST(LoopModel, EverySeriesIsClearedPastTheLastSample) {
  sim::Parameters params;
  params.N = 14;
  sim::Samples samples;
  // Stale values from an earlier pass are imitated with 7, so a series that is merely left alone
  // past N fails.
  samples.X.fill(7);
  samples.SampleTime.fill(7);
  sim::ComputeResponse(params, sim::DeriveCoefficients(params), samples);
  sim::ComputeStatistics(params, samples, {});
  for (int i = 15; i <= sim::kLastSample; ++i) {
    ASSERT_EQ(samples.X[i], 0);
    ASSERT_EQ(samples.U[i], 0);
    ASSERT_EQ(samples.SampleTime[i], 0);
  }
}

TEST(LoopModel, OneSampleLiesAtTimeZero) {
  sim::Parameters params;
  params.N = 1;
  const Pass pass = run_pass(params);
  EXPECT_EQ(pass.samples.SampleTime[1], 0);
  EXPECT_EQ(pass.progress, std::vector<int>{1});
  EXPECT_DOUBLE_EQ(pass.stats.S2u, 0.5);  // one term over N + 1
}

TEST(LoopModel, UnstableSettingsOverflowWithoutHarm) {
  sim::Parameters params;
  params.Sp = 9999;
  params.Si = 9999;
  params.C = 9999;
  params.Tau = 1;
  params.N = 200;
  const Pass pass = run_pass(params);
  bool overflowed = false;
  // isfinite is false for infinities and for NaN, so either counts as overflow.
  for (int i = 1; i <= 200; ++i) overflowed |= !std::isfinite(pass.samples.U[i]);
  EXPECT_TRUE(overflowed);
  EXPECT_EQ(sim::FormatReal(pass.stats.S2u), sim::FormatFixed(INFINITY, 10, 5));
}

}  // namespace
