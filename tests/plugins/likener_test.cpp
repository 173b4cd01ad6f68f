/*
 * Tests the likener's adaptive filter on single traces, the two-byte store of its horizontal and
 * vertical bases, and the parsing of whole numbers typed into its edit field. Expected outputs
 * show what happens at the trace ends, with a short trace, and with base zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plugins/likener/adaptive_filter.h"

namespace dorvane::likener {
namespace {

// Runs FilterTrace on a copy and returns a new output vector of the same length.
std::vector<TSample> Filtered(const std::vector<TSample>& trace, int base) {
  std::vector<TSample> out(trace.size());
  FilterTrace(trace.data(), out.data(), trace.size(), base);
  return out;
}

TEST(AdaptiveFilter, SpikeWithBaseFive) {
  const std::vector<TSample> trace{0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0};
  // Only the two end samples lie exactly 5 from the spike, and each takes -5, half the spike with
  // its sign flipped.
  EXPECT_EQ(Filtered(trace, 5), (std::vector<TSample>{-5, 0, 0, 0, 0, 10, 0, 0, 0, 0, -5}));
}

TEST(AdaptiveFilter, TraceShorterThanTheBaseKeepsItsSamples) {
  const std::vector<TSample> trace{3, -1, 7};
  EXPECT_EQ(Filtered(trace, 5), trace);
}

TEST(AdaptiveFilter, ConstantTraceVanishesInsideAndHalvesNearTheEnds) {
  const std::vector<TSample> trace(12, 8.0L);
  // With base 3, the three samples at each end keep half the constant (8 becomes 4), and every
  // inside sample cancels to 0.
  EXPECT_EQ(Filtered(trace, 3), (std::vector<TSample>{4, 4, 4, 0, 0, 0, 0, 0, 0, 4, 4, 4}));
}

TEST(AdaptiveFilter, BaseZeroGivesZeros) {
  EXPECT_EQ(Filtered({1.5L, -2, 9}, 0), (std::vector<TSample>{0, 0, 0}));
}

TEST(AdaptiveFilterPayload, BothBasesRoundTripInTwoBytes) {
  TMemoryStream stream;
  WriteBases(stream, {7, 12});
  EXPECT_EQ(stream.Bytes(), (std::vector<std::uint8_t>{7, 12}));
  stream.Seek(0);
  const TBases bases = ReadBases(stream);
  EXPECT_EQ(bases.horizontal, 7);
  EXPECT_EQ(bases.vertical, 12);
}

TEST(AdaptiveFilterEdit, WholeNumbersAndTheirByte) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> number;
  };
  // Accepted: surrounding spaces and one sign. Refused: an empty text, a fraction, letters, two
  // signs, and a value beyond int32.
  for (const Case& c : {Case{"12", 12}, Case{" 7 ", 7}, Case{"-3", -3}, Case{"+4", 4}, Case{"", std::nullopt},
                        Case{"1.5", std::nullopt}, Case{"abc", std::nullopt}, Case{"+-2", std::nullopt},
                        Case{"99999999999", std::nullopt}})
    EXPECT_EQ(ParseWholeNumber(c.text), c.number) << c.text;
  // The byte kept is the number's low byte: 300 - 256 = 44, and -1 gives 255.
  EXPECT_EQ(VerticalBaseFromNumber(300), 44);
  EXPECT_EQ(VerticalBaseFromNumber(-1), 255);
}

}  // namespace
}  // namespace dorvane::likener
