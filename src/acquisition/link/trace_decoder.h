// Turns a trace packet's payload into the samples of one trace: count check, stacking offset removed,
// sample order reversed so that sample 0 is the shallowest.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dorvane {

constexpr int kSweepZeroLevel = 512;
constexpr int kAnyCountMarker = 2048;

// nullopt when the payload is odd, holds no sample, or its count fits neither rule.
std::optional<std::vector<std::int16_t>> DecodeTrace(std::span<const std::uint8_t> payload, int sum);

// The unit's side: the payload that decodes to `samples` (count N + 1, big-endian words, 4 trailing bytes).
std::vector<std::uint8_t> EncodeTracePayload(std::span<const std::int16_t> samples, int sum);

}  // namespace dorvane
