// The five tools chained on the sample survey agree with the same chain computed in long double: the
// reference outputs were computed once with TSample = long double and are kept in tests/data.
// To compute them again, build with `using TSample = long double;` and run this test with
// DORVANE_UPDATE_GOLDEN=1 set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <type_traits>
#include <vector>

#include "base/sample.h"
#include "plugins/abs/abs_tool.h"
#include "plugins/comparator/comparator_tool.h"
#include "plugins/depthgain/depthgain_tool.h"
#include "plugins/likener/likener_tool.h"
#include "plugins/quibo/wavelet_tool.h"
#include "profile/profile_container.h"
#include "support/fake_profile_host.h"

namespace dorvane::test {
namespace {

constexpr const char* kGoldenPath = DORVANE_TEST_DATA "/sample_chain_long_double.bin";
constexpr int kTraceStride = 8;  // every eighth trace is kept: the reference stays small
constexpr double kTolerance = 1e-12;

std::vector<TSample> SampleSurvey(std::int32_t& longTrace) {
  T2Dview profile;
  profile.LoadFromFile(DORVANE_SAMPLE);
  longTrace = profile.Settings().LongTrace();
  return {profile.ExDat().begin(), profile.ExDat().end()};
}

// Each tool's output, of every kTraceStride-th trace, one tool after the other in the order of the chain.
std::vector<double> ChainOutputs() {
  std::int32_t longTrace = 0;
  std::vector<TSample> samples = SampleSurvey(longTrace);
  TFakeProfileHost host(std::move(samples), longTrace);
  TAbsTool abs;
  comparator::TComparatorTool comparator;
  comparator.SetThreshold(5);
  likener::TLikener likener;
  likener.SetVerticalBase(3);
  depthgain::TDepthgain depthgain;
  quibo::TWavelet wavelet;
  std::vector<TCommonTool*> chain = {&likener, &depthgain, &wavelet, &comparator, &abs};
  for (TCommonTool* tool : chain) tool->SetProfile(&host);
  depthgain.Curve().LoadPoints({{140, 0}, {165, longTrace / 3}, {205, longTrace}});
  depthgain.Curve().Compute();
  wavelet.BuildWavelet(190);

  std::vector<double> outputs;
  const std::size_t traces = host.samples.size() / static_cast<std::size_t>(longTrace);
  for (TCommonTool* tool : chain) {
    tool->Execute(false);
    for (std::size_t t = 0; t < traces; t += kTraceStride) {
      const auto first = host.samples.begin() + static_cast<std::ptrdiff_t>(t * longTrace);
      outputs.insert(outputs.end(), first, first + longTrace);
    }
  }
  return outputs;
}

std::vector<double> ReadGolden() {
  std::ifstream in(kGoldenPath, std::ios::binary | std::ios::ate);
  std::vector<double> values(in ? static_cast<std::size_t>(in.tellg()) / sizeof(double) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(double)));
  return values;
}

void WriteGolden(const std::vector<double>& values) {
  std::ofstream out(kGoldenPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(double)));
  ASSERT_TRUE(out.good());
}

TEST(SampleAgreement, FiveToolsMatchTheLongDoubleChain) {
  const std::vector<double> outputs = ChainOutputs();
  if (std::getenv("DORVANE_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE((std::is_same_v<TSample, long double>)) << "the reference is computed in long double only";
    WriteGolden(outputs);
  }
  const std::vector<double> golden = ReadGolden();
  ASSERT_EQ(golden.size(), outputs.size());
  int outside = 0;
  double worst = 0;
  for (std::size_t i = 0; i < golden.size(); ++i) {
    // Raw samples are whole units: relative to the sample itself, or to one unit near zero.
    const double error = std::fabs(outputs[i] - golden[i]) / std::max(std::fabs(golden[i]), 1.0);
    worst = std::max(worst, error);
    if (!(error <= kTolerance) && ++outside <= 5)
      ADD_FAILURE() << "sample " << i << ": " << outputs[i] << " against " << golden[i];
  }
  EXPECT_EQ(outside, 0) << "largest relative difference " << worst;
  RecordProperty("largest_relative_difference", ::testing::PrintToString(worst));
  // Every tool changed its input and the chain leaves a picture, not zeros: the reference exercises each one.
  const std::size_t stage = golden.size() / 5;
  for (std::size_t k = 0; k < 5; ++k) {
    const auto first = golden.begin() + static_cast<std::ptrdiff_t>(k * stage);
    EXPECT_GT(std::count_if(first, first + static_cast<std::ptrdiff_t>(stage), [](double v) { return v != 0; }),
              static_cast<std::ptrdiff_t>(stage / 8)) << k;
    if (k > 0) {
      EXPECT_FALSE(std::equal(first - static_cast<std::ptrdiff_t>(stage), first, first)) << k;
    }
  }
}

}  // namespace
}  // namespace dorvane::test
