/*
 * Decodes and encodes the trace payload: a little-endian count, N big-endian sample words in
 * reverse order, and four trailing bytes.
 */
#include "acquisition/link/trace_decoder.h"

namespace dorvane {
namespace {

constexpr std::size_t kCountBytes = 2;
constexpr std::size_t kTrailerBytes = 4;

}  // namespace

std::optional<std::vector<std::int16_t>> DecodeTrace(std::span<const std::uint8_t> payload, int sum) {
  const std::size_t size = payload.size();
  // The smallest payload, 8 bytes, holds one sample; a 10-byte payload holds two and must carry
  // count 3 or the marker.
  if (size % 2 != 0 || size < kCountBytes + 2 + kTrailerBytes) return std::nullopt;
  const unsigned count = payload[0] | payload[1] << 8;
  const std::size_t n = (size - kCountBytes - kTrailerBytes) / 2;
  if (count != n + 1 && count != kAnyCountMarker) return std::nullopt;
  // The stacking sum raises every word by 512 per stack. With sum 4 the offset is 2048, so word
  // 2050 gives 2 and word 2040 wraps through 65528 to -8.
  const auto offset = static_cast<std::uint32_t>(kSweepZeroLevel) * static_cast<std::uint32_t>(sum);
  std::vector<std::int16_t> samples(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint32_t word = payload[kCountBytes + 2 * k] << 8 | payload[kCountBytes + 2 * k + 1];
    samples[n - 1 - k] = static_cast<std::int16_t>(static_cast<std::uint16_t>(word - offset));
  }
  return samples;
}

std::vector<std::uint8_t> EncodeTracePayload(std::span<const std::int16_t> samples, int sum) {
  const std::size_t n = samples.size();
  std::vector<std::uint8_t> payload;
  payload.reserve(kCountBytes + 2 * n + kTrailerBytes);
  payload.push_back(static_cast<std::uint8_t>((n + 1) & 0xFF));
  payload.push_back(static_cast<std::uint8_t>(((n + 1) >> 8) & 0xFF));
  const auto offset = static_cast<std::uint32_t>(kSweepZeroLevel) * static_cast<std::uint32_t>(sum);
  for (std::size_t k = 0; k < n; ++k) {
    // Adding the offset modulo 65536 mirrors the decoder's subtraction, so encoding and then
    // decoding with the same sum returns the samples.
    const auto word = static_cast<std::uint16_t>(static_cast<std::uint16_t>(samples[n - 1 - k]) + offset);
    payload.push_back(static_cast<std::uint8_t>(word >> 8));
    payload.push_back(static_cast<std::uint8_t>(word & 0xFF));
  }
  payload.insert(payload.end(), kTrailerBytes, 0);
  return payload;
}

}  // namespace dorvane
