// The synthetic profile of the benchmarks: traces of 512 samples, a decaying wave with a little pattern.
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "profile/profile_container.h"

namespace dorvane::bench {

constexpr int kSamples = 512;

inline std::vector<std::int16_t> Trace(int t) {
  std::vector<std::int16_t> trace(kSamples);
  for (int s = 0; s < kSamples; ++s)
    trace[s] = static_cast<std::int16_t>(600 * std::sin(s * 0.07 + t * 0.01) * std::exp(-s / 300.0) + (t * 7 + s * 13) % 41);
  return trace;
}

inline TProfileEnvironment& Environment() {
  static TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  return environment;
}

inline std::unique_ptr<T2Dview> MakeProfile(int traces) {
  auto profile = std::make_unique<T2Dview>(&Environment());
  for (int t = 0; t < traces; ++t) profile->AppendTrace(Trace(t));
  return profile;
}

}  // namespace dorvane::bench
