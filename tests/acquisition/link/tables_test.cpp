/*
 * Checks how gain-curve knots become sampled points, how committing a curve fills a record's
 * start, stop, long-trace length and 128-byte sampling mask, and how the "data" and "table"
 * commands are built from that record. The default fixture commits the record's own curve without
 * data, so every derived value comes from its knots. The mask maps position p to code 1023 − p and
 * stores positions 8k to 8k+7 in byte 127 − k, with bit 7 holding the lowest position.
 */
#include <gtest/gtest.h>

#include "acquisition/link/gain_curve.h"
#include "acquisition/link/link_commands.h"

namespace dorvane {
namespace {

// Drops the leading command word and keeps the payload; the command must be at least `wordLength`
// bytes long.
TBytes Body(const TBytes& command, std::size_t wordLength) { return TBytes(command.begin() + wordLength, command.end()); }

class DefaultRecord : public ::testing::Test {
 protected:
  // Committing with `false` treats the record as holding no traces, so the long-trace length is
  // recomputed from the curve rather than kept.
  DefaultRecord() { CommitGainCurve(settings, false); }
  TSettingData settings;
};

TEST(GainCurve, IntegerKnotsGiveOnePointPerPositionWithoutTheLastKnot) {
  // With step 1 the knots at x 10, 20 and 30 give x = 10 to 29, which is 20 points; x 30 itself is
  // not sampled.
  const TGainCurve curve = SampleGainCurve({{10, 100}, {20, 200}, {30, 200}}, 1);
  ASSERT_EQ(curve.size(), 20u);
  EXPECT_DOUBLE_EQ(curve[0].x, 10);
  EXPECT_DOUBLE_EQ(curve[0].y, 100);
  // Index 5 is x 15, midway between the knots at 100 and 200, so the value lands exactly on 150.
  EXPECT_DOUBLE_EQ(curve[5].y, 150);  // the cubic is symmetric about the middle of a piece
  EXPECT_DOUBLE_EQ(curve[10].y, 200);
  EXPECT_DOUBLE_EQ(curve[19].x, 29);
  // Step 5 over 10 to 20 gives only x 10 and 15, and a lone knot spans nothing.
  EXPECT_EQ(SampleGainCurve({{10, 100}, {20, 200}}, 5).size(), 2u);
  EXPECT_TRUE(SampleGainCurve({{10, 100}}, 1).empty());
}

TEST_F(DefaultRecord, CommitFollowsTheCurve) {
  EXPECT_EQ(settings.Start(), 0);
  // Stop is one below the last knot.
  EXPECT_EQ(settings.Stop(), 1019);
  // (1019 − 0) / 2 = 509.5, which rounds to the even 510.
  EXPECT_EQ(settings.LongTrace(), 510);
  const TSamplingMask& mask = settings.GridOfDots();
  // Even codes 1022 down to 6 are selected, which is (1022 − 6) / 2 + 1 = 509 positions.
  EXPECT_EQ(SelectedPositionCount(mask), 509);
  EXPECT_FALSE(MaskSelects(mask, 0));
  EXPECT_TRUE(MaskSelects(mask, 1));      // code 1022
  EXPECT_FALSE(MaskSelects(mask, 2));     // code 1021 is odd
  EXPECT_TRUE(MaskSelects(mask, 1017));   // code 6
  EXPECT_FALSE(MaskSelects(mask, 1019));  // the curve's last point is excluded
  // Byte 127 covers positions 0 to 7; positions 1, 3, 5 and 7 set bits 6, 4, 2 and 0.
  EXPECT_EQ(mask[127], 0x55);             // bit 7 is position 0 (excluded); codes 1022, 1020, 1018, 1016
  // Byte 0 covers positions 1016 to 1023, and only position 1017 (bit 6) is selected.
  EXPECT_EQ(mask[0], 0x40);               // code 6 only
}

// Committing with `true` keeps a long-trace length that a record with traces already uses.
TEST_F(DefaultRecord, CommitKeepsLongTraceOfAProfileWithData) {
  settings.SetLongTrace(700);
  CommitGainCurve(settings, true);
  EXPECT_EQ(settings.LongTrace(), 700);
}

TEST_F(DefaultRecord, DataCarriesOneEntryPerSelectedPosition) {
  const TBytes command = EncodeDataCommand(settings);
  ASSERT_EQ(std::string(command.begin(), command.begin() + 4), "data");
  const TBytes body = Body(command, 4);
  // The payload is a two-byte little-endian count and then three bytes per selected position.
  ASSERT_EQ(body.size(), 2 + 509 * 3u);
  EXPECT_EQ(body[0], 509 & 0xFF);
  EXPECT_EQ(body[1], 509 >> 8);
  for (int k = 0; k < 509; ++k) {
    // Entries run from code 1022 down in steps of two.
    const int code = 1022 - 2 * k;
    SCOPED_TRACE(code);
    EXPECT_EQ(body[2 + 3 * k], 0x64);
    // The second byte adds the code's top two bits to 0x14; the gain's bits 8 and 9 would sit in
    // bits 6 and 7.
    EXPECT_EQ(body[3 + 3 * k], 0x14 + (code >> 8));
    EXPECT_EQ(body[4 + 3 * k], code & 0xFF);
  }
  // Code 1022 has top bits 3, so 0x14 + 3 = 0x17.
  EXPECT_EQ(body[3], 0x17);
  EXPECT_EQ(body.back(), 6);
}

// A sum of 3 repeats the whole pass three times.
TEST_F(DefaultRecord, DataWithSumThreeRepeatsThePass) {
  settings.SetSum(3);
  const TBytes body = Body(EncodeDataCommand(settings), 4);
  ASSERT_EQ(body.size(), 2 + 1527 * 3u);
  // 3 × 509 = 1527 = 0x05F7, sent low byte first.
  EXPECT_EQ(body[0], 0xF7);
  EXPECT_EQ(body[1], 0x05);
  const TBytes pass(body.begin() + 2, body.begin() + 2 + 509 * 3);
  for (int p = 1; p < 3; ++p)
    EXPECT_TRUE(std::equal(pass.begin(), pass.end(), body.begin() + 2 + p * 509 * 3)) << "pass " << p;
}

// Gain 1023 gives a low byte of 0xFF, and its top bits 3 become 0xC0 in the second byte next to
// code 1022's 0x03.
TEST_F(DefaultRecord, GainAboveTenBitsKeepsItsHighBitsInByteOne) {
  settings.GainPoints().Put(0, TDot{0, 1023});
  settings.GainPoints().Put(1, TDot{1020, 1023});
  const TBytes body = Body(EncodeDataCommand(settings), 4);
  EXPECT_EQ(body[2], 0xFF);
  EXPECT_EQ(body[3], 0xC0 | 0x14 | 0x03);
}

TEST_F(DefaultRecord, TableIsTheMaskFramedBySizeAndZero) {
  const TBytes command = EncodeTableCommand(settings);
  // The frame is "table", a size byte of 0x80 (128), the 128 mask bytes and a closing zero.
  ASSERT_EQ(command.size(), 5 + 130u);
  EXPECT_EQ(std::string(command.begin(), command.begin() + 5), "table");
  EXPECT_EQ(command[5], 0x80);
  EXPECT_TRUE(std::equal(settings.GridOfDots().begin(), settings.GridOfDots().end(), command.begin() + 6));
  EXPECT_EQ(command.back(), 0);
}

TEST(Tables, NoCurveGivesAnEmptyMaskAndTable) {
  TSettingData settings;
  // A single knot spans nothing, so the mask stays empty.
  settings.GainPoints().Clear();
  settings.GainPoints().Put(0, TDot{10, 100});
  CommitGainCurve(settings, false);
  EXPECT_EQ(SelectedPositionCount(settings.GridOfDots()), 0);
  const TBytes command = EncodeDataCommand(settings);
  // Only the four-byte word and the two-byte count remain.
  EXPECT_EQ(command.size(), 6u);
}

// Knots put in out of order are sorted by x at commit, so 100 comes first and stop becomes 900 −
// 1.
TEST(Tables, CommitSortsAndRoundsTheKnots) {
  TSettingData settings;
  settings.GainPoints().Clear();
  settings.GainPoints().Put(0, TDot{900, 300});
  settings.GainPoints().Put(1, TDot{100, 200});
  CommitGainCurve(settings, false);
  EXPECT_EQ(settings.GainPoints().Get(0), (TDot{100, 200}));
  EXPECT_EQ(settings.Start(), 100);
  EXPECT_EQ(settings.Stop(), 899);
  EXPECT_EQ(settings.LongTrace(), 400);  // round(799 / 2) halves to even
}

}  // namespace
}  // namespace dorvane
