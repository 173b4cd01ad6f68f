/*
 * Checks that a trace payload decodes as a two-byte little-endian count, big-endian 16-bit sample
 * words and four trailing bytes. It also checks that the samples come out reversed with 512 × sum
 * removed from each, and that malformed payloads give no trace.
 */
#include <gtest/gtest.h>

#include "acquisition/link/trace_decoder.h"

namespace dorvane {
namespace {

// A payload of `size` bytes with count `count`, every sample word `fill`.
std::vector<std::uint8_t> Payload(std::size_t size, unsigned count, std::uint16_t fill = 0x0200) {
  // Words fill bytes 2 up to size − 5, so a payload of `size` bytes carries (size − 6) / 2
  // samples; for 1024 bytes that is 509.
  std::vector<std::uint8_t> p(size, 0);
  p[0] = count & 0xFF;
  p[1] = (count >> 8) & 0xFF;
  for (std::size_t i = 2; i + 4 + 1 < size; i += 2) {
    p[i] = fill >> 8;
    p[i + 1] = fill & 0xFF;
  }
  return p;
}

TEST(TraceDecoder, CountRules) {
  // A count of samples + 1 is accepted and a smaller one is refused; a larger count such as 2048
  // is accepted, and the length still comes from the payload size.
  EXPECT_EQ(DecodeTrace(Payload(1024, 510), 1)->size(), 509u);
  EXPECT_FALSE(DecodeTrace(Payload(1024, 509), 1));
  EXPECT_EQ(DecodeTrace(Payload(1024, 2048), 1)->size(), 509u);
}

TEST(TraceDecoder, OddTinyAndEmptyPayloadsAreDropped) {
  // 1025 bytes cannot hold whole words, and four bytes cannot hold the count plus the tail.
  EXPECT_FALSE(DecodeTrace(Payload(1025, 510), 1));
  EXPECT_FALSE(DecodeTrace(std::vector<std::uint8_t>{2, 0, 0, 0}, 1));
  EXPECT_FALSE(DecodeTrace(std::vector<std::uint8_t>{}, 1));
  EXPECT_FALSE(DecodeTrace(Payload(6, 1), 1));  // no sample at all
  // Eight bytes hold exactly one sample with count 2.
  EXPECT_EQ(DecodeTrace(Payload(8, 2), 1)->size(), 1u);
}

TEST(TraceDecoder, StackingOffsetIsRemoved) {
  struct {
    std::uint16_t word;
    int sum;
    std::int16_t sample;
  } cases[] = {{0x0200, 1, 0}, {0x01FF, 1, -1}, {0x0400, 2, 0}, {0x0000, 1, -512}, {0xFFFF, 1, -513}, {0x0600, 3, 0}};
  for (const auto& c : cases) {
    const auto trace = DecodeTrace(Payload(10, 3, c.word), c.sum);
    ASSERT_TRUE(trace);
    EXPECT_EQ((*trace)[0], c.sample) << std::hex << c.word << " sum " << c.sum;
  }
}

TEST(TraceDecoder, OrderIsReversed) {
  std::vector<std::uint8_t> p = Payload(12, 4);
  p[2] = 0x12, p[3] = 0x34;  // first sample on the wire
  p[6] = 0x02, p[7] = 0x02;  // last sample
  const auto trace = DecodeTrace(p, 1);
  ASSERT_EQ(trace->size(), 3u);
  // The last word on the wire becomes sample 0.
  EXPECT_EQ((*trace)[0], 0x0202 - 512);
  EXPECT_EQ((*trace)[2], 0x1234 - 512);
}

TEST(TraceDecoder, EncodeDecodeRoundTrip) {
  const std::vector<std::int16_t> samples = {0, -1, 32767, -32768, 1234, -600};
  for (int sum : {1, 3, 64}) {
    const auto payload = EncodeTracePayload(samples, sum);
    EXPECT_EQ(payload.size(), 2 + 2 * samples.size() + 4);
    // The extremes 32767 and −32768 must survive each sum, including 64.
    EXPECT_EQ(DecodeTrace(payload, sum), samples);
  }
}

}  // namespace
}  // namespace dorvane
