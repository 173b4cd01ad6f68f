// The small profile the tool fuzz targets run their tools over: 20 traces of 64 samples.
#pragma once
#include <cstdint>
#include <vector>

#include "profile/profile_container.h"

namespace dorvane::fuzz {

inline void FillSampleProfile(T2Dview& profile) {
  profile.Settings().SetLongTrace(64);
  for (int trace = 0; trace < 20; ++trace) {
    std::vector<std::int16_t> samples(64);
    for (int s = 0; s < 64; ++s) samples[s] = static_cast<std::int16_t>(((trace * 31 + s * 17) % 401) - 200);
    profile.AppendTrace(samples);
  }
}

}  // namespace dorvane::fuzz
