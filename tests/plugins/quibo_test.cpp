/*
 * Tests the quibo wavelet plug-in in three parts. BuildWavelet turns parameters and a time scale
 * into coefficients, the span of rows it keeps, and pixel lines for its picture. TTraceCorrelator
 * is compared with a direct sum over each output sample. The payload store must round-trip
 * coefficients and refuse impossible counts or short data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "plugins/quibo/correlation.h"
#include "plugins/quibo/wavelet.h"
#include "plugins/quibo/wavelet_payload.h"

namespace dorvane::quibo {
namespace {

// The last two arguments show up as a picture 100 wide (centre column 50) with 300 rows.
TBuiltWavelet DefaultWavelet() { return BuildWavelet(TWaveletParameters{}, 190, 100, 300); }

TEST(WaveletBuild, DefaultsGiveTwentySevenCoefficientsPeakingAtRowThirteen) {
  const TBuiltWavelet built = DefaultWavelet();
  const TCoefficients& c = built.coefficients;
  ASSERT_EQ(c.count, 27);
  EXPECT_EQ(built.firstRow, 0);
  EXPECT_EQ(built.lastRow, 26);
  EXPECT_EQ(built.maxOffset, 24);
  const auto* largest = std::max_element(c.values.begin(), c.values.begin() + c.count,
                                         [](long double a, long double b) { return std::fabs(a) < std::fabs(b); });
  // The peak sits at index 13 of rows 0 ... 26, the middle of 27, and the coefficients sum nearly
  // to zero.
  EXPECT_EQ(largest - c.values.begin(), 13);
  EXPECT_NEAR(static_cast<double>(*largest), 0.132, 0.001);
  long double sum = 0.0L;
  for (int k = 0; k < c.count; ++k) sum += c.values[k];
  EXPECT_NEAR(static_cast<double>(sum), 0.00002, 0.00001);
  EXPECT_EQ(CorrelationShift(c.count), 14);
}

TEST(WaveletBuild, PictureLinesFollowEnvelopeAndCoefficients) {
  const TBuiltWavelet built = DefaultWavelet();
  ASSERT_EQ(built.envelopeRight.size(), 300u);
  EXPECT_EQ(built.envelopeRight[13], (TPixel{90, 13}));  // envelope near 1 at t = 24.7
  EXPECT_EQ(built.envelopeLeft[13], (TPixel{10, 13}));
  EXPECT_EQ(built.envelopeRight[299], (TPixel{50, 299}));
  // The coefficient line has one point more than there are coefficients; it starts at the centre
  // column on row 0 and ends on row 26.
  ASSERT_EQ(built.coefficientLine.size(), 28u);
  EXPECT_EQ(built.coefficientLine.front(), (TPixel{50, 0}));
  EXPECT_EQ(built.coefficientLine.back().y, 26);
}

TEST(WaveletBuild, CutLevelNoRowReachesGivesNoCoefficients) {
  TWaveletParameters parameters;
  parameters.cutLevel = 2000;
  const TBuiltWavelet built = BuildWavelet(parameters, 190, 100, 300);
  EXPECT_EQ(built.coefficients.count, 0);
  // firstRow 299 above lastRow 0 marks an empty span of rows.
  EXPECT_EQ(built.firstRow, 299);
  EXPECT_EQ(built.lastRow, 0);
  EXPECT_TRUE(built.coefficientLine.empty());
}

TEST(WaveletBuild, ZeroWidthEnvelopeDoesNotDivideByZero) {
  TWaveletParameters parameters;
  parameters.widthBefore = 0;
  parameters.widthAfter = 0;
  parameters.posOfMax = 19;  // t = 19 at row 10 with time scale 190
  const TBuiltWavelet built = BuildWavelet(parameters, 190, 100, 300);
  // The envelope is one spike at row 10, so the wavelet keeps that one row, and less its envelope it is 0.
  ASSERT_EQ(built.coefficients.count, 1);
  EXPECT_EQ(built.coefficients.values[0], 0.0L);
  // maxOffset is the peak time less the peak row: 19 - 10 = 9.
  EXPECT_EQ(built.maxOffset, 19 - 10);
}

TEST(WaveletBuild, SmallerTimeScaleStretchesTheWavelet) {
  // Halving the time scale to 95 spreads the wavelet over more rows than the default 27.
  EXPECT_GT(BuildWavelet(TWaveletParameters{}, 95, 100, 300).coefficients.count, 27);
}

// The definition: out[j] = sum c[k] x[j + k - h], x outside 0 ... L - 2 counting as 0.
std::vector<TSample> ReferenceCorrelation(const TCoefficients& c, const std::vector<TSample>& trace) {
  // L and h are signed so that j + k - h may go negative. For example, L = 5 and h = 14 give p =
  // -14 ... 12 at j = 0, and only p = 0 ... 3 count.
  const long L = static_cast<long>(trace.size());
  const long h = CorrelationShift(c.count);
  std::vector<TSample> out(trace.size());
  for (long j = 0; j < L; ++j) {
    TSample s = 0;
    for (long k = 0; k < c.count; ++k) {
      const long p = j + k - h;
      s += static_cast<TSample>(c.values[k]) * (p >= 0 && p < L - 1 ? trace[p] : TSample{0});
    }
    out[j] = s;
  }
  return out;
}

TEST(WaveletCorrelation, MatchesTheDefinitionExactly) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> sample(-3000.0, 3000.0);
  const TCoefficients c = DefaultWavelet().coefficients;
  // The lengths include 1 and 2, shorter than the wavelet, and 27, equal to its count.
  for (const std::size_t length : {1u, 2u, 5u, 27u, 30u, 511u}) {
    std::vector<TSample> trace(length);
    for (auto& x : trace) x = sample(random);
    std::vector<TSample> out(length);
    TTraceCorrelator correlator(c, length);
    correlator.FilterTrace(trace.data(), out.data());
    // The check is exact, not near, so the correlator's sum must agree with the reference to the
    // last bit.
    EXPECT_EQ(out, ReferenceCorrelation(c, trace)) << length;
  }
}

TEST(WaveletCorrelation, ConstantTraceFadesInsideAndLastSampleNeverCounts) {
  const TCoefficients c = DefaultWavelet().coefficients;
  std::vector<TSample> trace(200, 1000.0L);
  std::vector<TSample> out(200);
  TTraceCorrelator correlator(c, trace.size());
  correlator.FilterTrace(trace.data(), out.data());
  // Inside the trace, 1000 times a coefficient sum near 0.00002 gives about 0.02, within 0.05.
  for (int j = 20; j < 180; ++j) EXPECT_NEAR(static_cast<double>(out[j]), 0.0, 0.05) << j;
  // Near the start, part of the wavelet falls outside the trace, so the sum no longer cancels.
  EXPECT_GT(std::fabs(static_cast<double>(out[2])), 1.0);

  // A huge last sample leaves the output unchanged because the last sample never enters the sum.
  trace.back() = 1e9L;
  std::vector<TSample> again(200);
  correlator.FilterTrace(trace.data(), again.data());
  EXPECT_EQ(again, out);
}

TEST(WaveletCorrelation, NoCoefficientsGiveZeros) {
  std::vector<TSample> trace{1, 2, 3}, out(3, 9.0L);
  TTraceCorrelator correlator(TCoefficients{}, 3);
  correlator.FilterTrace(trace.data(), out.data());
  EXPECT_EQ(out, (std::vector<TSample>{0, 0, 0}));
}

TEST(WaveletPayload, CoefficientsRoundTripBitForBit) {
  TWaveletPayload payload;
  payload.parameters.timeScale = 120;
  payload.parameters.chirp = -3;
  payload.pickScale = 25;
  payload.maxOffset = 24;
  payload.coefficients = DefaultWavelet().coefficients;
  TMemoryStream stream;
  WritePayload(stream, payload);
  // 11 four-byte fields, then 10 bytes for each of the 27 coefficients.
  EXPECT_EQ(stream.Size(), 11 * 4 + 27 * 10);
  stream.Seek(0);
  const TWaveletPayload read = ReadPayload(stream);
  EXPECT_EQ(read.parameters, payload.parameters);
  EXPECT_EQ(read.pickScale, 25);
  EXPECT_EQ(read.maxOffset, 24);
  ASSERT_EQ(read.coefficients.count, 27);
  for (int k = 0; k < 27; ++k) EXPECT_EQ(read.coefficients.values[k], payload.coefficients.values[k]);
}

TEST(WaveletPayload, CoefficientCountOutsideTheArrayIsRefused) {
  // 301 coefficients would need 3010 bytes, and the 3100 filler bytes supply them, so the refusal
  // comes from the count itself and not from running out of data.
  for (const std::int32_t count : {301, -1, 0x7FFFFFFF}) {
    TMemoryStream stream;
    for (int i = 0; i < 10; ++i) stream.WriteI32(0);
    stream.WriteI32(count);
    const std::vector<std::uint8_t> filler(3100, 0);
    stream.Write(filler.data(), filler.size());
    stream.Seek(0);
    EXPECT_THROW(ReadPayload(stream), TStreamError) << count;
  }
}

TEST(WaveletPayload, ShortPayloadFails) {
  TMemoryStream stream;
  for (int i = 0; i < 10; ++i) stream.WriteI32(0);
  // A count of 2 needs 20 bytes of coefficients, but only 10 follow.
  stream.WriteI32(2);
  stream.Write("0123456789", 10);
  stream.Seek(0);
  EXPECT_THROW(ReadPayload(stream), TStreamError);
}

}  // namespace
}  // namespace dorvane::quibo
