#include "pc/frontend/window_run/speaker_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using pc::SpeakerEdge;
using pc::frontend::SpeakerSound;

constexpr int kRate = 48000;

// A square wave of `cycles` periods starting at `start_ns`.
std::vector<SpeakerEdge> square_wave(std::uint64_t start_ns, std::uint64_t period_ns,
                                     std::uint64_t high_ns, int cycles) {
  std::vector<SpeakerEdge> edges;
  for (int i = 0; i < cycles; ++i) {
    const std::uint64_t rise = start_ns + static_cast<std::uint64_t>(i) * period_ns;
    edges.push_back({rise, true});
    edges.push_back({rise + high_ns, false});
  }
  return edges;
}

// Upward zero crossings, as sample indices.
std::vector<std::size_t> rising_crossings(const std::vector<float>& samples) {
  std::vector<std::size_t> at;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] <= 0 && samples[i] > 0) at.push_back(i);
  }
  return at;
}

TEST(SpeakerSound, ATonePlaysAtItsPitchAndTimeAndFallsSilentAfter) {
  // 1 kHz for 100 ms, starting at 50 ms.
  const auto edges = square_wave(50'000'000, 1'000'000, 500'000, 100);
  SpeakerSound sound(kRate);
  std::vector<float> samples;
  EXPECT_FALSE(sound.render(edges, 400'000'000, samples));
  ASSERT_EQ(samples.size(), 400u * kRate / 1000);
  const auto crossings = rising_crossings(samples);
  ASSERT_GE(crossings.size(), 99u);
  EXPECT_NEAR(static_cast<double>(crossings.front()), 50.0 * kRate / 1000, 2);
  // 99 periods between the first and the last rise: 1 ms each.
  EXPECT_NEAR(static_cast<double>(crossings.back() - crossings.front()) / (crossings.size() - 1),
              kRate / 1000.0, 0.05);
  for (std::size_t i = 0; i < 49 * kRate / 1000; ++i) ASSERT_EQ(samples[i], 0.0f) << i;
  EXPECT_LT(std::fabs(samples.back()), 1e-3);
  // Once the filter has settled, with nothing moving, the sound is silence.
  sound.render({}, 800'000'000, samples);
  samples.clear();
  EXPECT_TRUE(sound.render({}, 1'200'000'000, samples));
  EXPECT_EQ(samples.size(), 400u * kRate / 1000);
}

TEST(SpeakerSound, DutyCycleShowsInTheShareOfTimeAboveTheMean) {
  for (const double duty : {0.25, 0.5, 0.75}) {
    const auto high = static_cast<std::uint64_t>(2'000'000 * duty);
    const auto edges = square_wave(0, 2'000'000, high, 200);
    SpeakerSound sound(kRate);
    std::vector<float> samples;
    sound.render(edges, 400'000'000, samples);
    // Skip the filter's settling; a high-passed square wave stays in two bands.
    std::size_t above = 0;
    std::size_t counted = 0;
    for (std::size_t i = 200 * kRate / 1000; i < 390 * kRate / 1000; ++i, ++counted) {
      if (samples[i] > 0) ++above;
    }
    EXPECT_NEAR(static_cast<double>(above) / static_cast<double>(counted), duty, 0.03) << duty;
  }
}

TEST(SpeakerSound, RenderingInPiecesGivesTheSameSamples) {
  const auto edges = square_wave(1'234'567, 760'000, 380'000, 300);
  SpeakerSound whole(kRate);
  SpeakerSound pieces(kRate);
  std::vector<float> a;
  std::vector<float> b;
  whole.render(edges, 300'000'000, a);
  // The edges handed over as they come: those of each piece's time.
  auto next = edges.begin();
  for (std::uint64_t t = 7'000'001;; t += 7'000'001) {
    const std::uint64_t until = std::min<std::uint64_t>(t, 300'000'000);
    const auto end =
        std::find_if(next, edges.end(), [&](const auto& e) { return e.time_ns >= until; });
    pieces.render({next, end}, until, b);
    next = end;
    if (until == 300'000'000) break;
  }
  EXPECT_EQ(a, b);
  EXPECT_LE(pieces.rendered_until_ns(), 300'000'000u);
}

}  // namespace
