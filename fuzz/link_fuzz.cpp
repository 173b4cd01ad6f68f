// Fuzz target: the control unit's byte stream arriving in chunks of any size, through the packet matcher and
// the trace decoder. Input: stacking count, clock step, then chunks each led by its length byte.
#include <cstdint>
#include <span>

#include "acquisition/link/packet_matcher.h"
#include "acquisition/link/trace_decoder.h"

namespace {

void Decode(const dorvane::TPacket& packet, int sum) {
  if (packet.payload.size() > dorvane::TPacketMatcher::kPayloadLimit) __builtin_trap();
  if (packet.kind != dorvane::TPacketKind::Trace) return;
  const auto samples = dorvane::DecodeTrace(packet.payload, sum);
  if (samples && samples->size() * 2 + 6 != packet.payload.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int sum = data[0];
  const std::int64_t stepMs = std::int64_t{data[1]} * 1000;
  std::span<const std::uint8_t> rest(data + 2, size - 2);
  dorvane::TPacketMatcher matcher;
  std::int64_t nowMs = 0;
  while (!rest.empty()) {
    const std::size_t length = std::min<std::size_t>(rest[0], rest.size() - 1);
    for (const dorvane::TPacket& packet : matcher.Feed(rest.subspan(1, length), nowMs)) Decode(packet, sum);
    rest = rest.subspan(1 + length);
    nowMs += stepMs;
    matcher.Expire(nowMs);
  }
  return 0;
}
