// The sample files of other radars through zarn convert: trace count, samples per trace, survey window,
// markers and every sample against the file's own bytes read here, plus values and sums worked out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "convert_run.h"
#include "profile/profile_container.h"

namespace dorvane {
namespace {

using test::Convert;
using test::FileBytes;
using test::ForeignSample;

std::int64_t Sum(const std::vector<std::int16_t>& samples) {
  return std::accumulate(samples.begin(), samples.end(), std::int64_t{0});
}

class ForeignGolden : public ::testing::Test {
 protected:
  ForeignGolden() : dir_(test::FreshTestDir()) {}
  // Converts a sample file and loads the profile that zarn wrote.
  void ConvertAndLoad(const std::string& sample) {
    const std::string output = (dir_ / "line.zarn").string();
    const auto run = Convert(ForeignSample(sample), output);
    ASSERT_EQ(run.status, 0) << run.err;
    report_ = run.out;
    EXPECT_NE(run.out.find("mapped: "), std::string::npos);
    EXPECT_NE(run.out.find("not mapped: "), std::string::npos);
    profile_.LoadFromFile(output);
  }

  std::filesystem::path dir_;
  std::string report_;
  TProfileEnvironment environment_{".", std::nullopt, nullptr, {}};
  T2Dview profile_{&environment_};
};

TEST_F(ForeignGolden, DztSixteenBitCentredWithMarksAndRange) {
  ConvertAndLoad("FILE____032.DZT");
  const auto& settings = profile_.Settings();
  ASSERT_EQ(settings.LongTrace(), 512);
  ASSERT_EQ(profile_.NumTraces(), 1040);
  EXPECT_NEAR(static_cast<double>(settings.SampleToTime(512)), 48.0, 0.1);  // rhf_range 48 ns
  EXPECT_EQ(settings.StepofWheell(), 20);                                   // 50 scans per metre
  EXPECT_EQ(settings.SpeedLight(), 122);                                    // dielectric constant 6
  EXPECT_NE(settings.Caption().find("FILE____032.DZT"), std::string::npos);
  ASSERT_EQ(settings.Markers().Count(), 11);
  for (int m = 0; m < 11; ++m) EXPECT_EQ(settings.Markers().GetTrace(m), 100 * m);

  // The file's own scans: 16-bit unsigned after a 1024-byte header, centred on 32768; the first two words
  // of a scan (number and mark) are not signal and read as zero.
  const auto bytes = FileBytes(ForeignSample("FILE____032.DZT"));
  std::vector<std::int16_t> expected((bytes.size() - 1024) / 2);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int value = bytes[1024 + 2 * i] | bytes[1024 + 2 * i + 1] << 8;
    expected[i] = static_cast<std::int16_t>(i % 512 < 2 ? 0 : value - 32768);
  }
  EXPECT_EQ(profile_.RawData(), expected);
  EXPECT_EQ(Sum(profile_.RawData()), -1654383);
  EXPECT_EQ(profile_.RawData()[100], 108);
  EXPECT_EQ(profile_.RawData()[500 * 512 + 200], -1347);
  EXPECT_EQ(profile_.RawData()[1039 * 512 + 511], 757);
}

TEST_F(ForeignGolden, Dt1SamplesKeptWithTheHeaderOfItsHd) {
  ConvertAndLoad("XLINE00.DT1");
  EXPECT_NE(report_.find("not mapped: time window 800 ns of the trace headers (TOTAL TIME WINDOW used)"),
            std::string::npos) << report_;
  const auto& settings = profile_.Settings();
  ASSERT_EQ(settings.LongTrace(), 1500);
  ASSERT_EQ(profile_.NumTraces(), 531);
  EXPECT_NEAR(static_cast<double>(settings.SampleToTime(1500)), 1200.0, 1200 * 0.005);  // TOTAL TIME WINDOW
  EXPECT_EQ(settings.Sum(), 8);                                                          // NUMBER OF STACKS
  EXPECT_EQ(settings.StepofWheell(), 610);                                               // 2 ft
  EXPECT_NE(settings.Caption().find("XLINE00.DT1"), std::string::npos);
  EXPECT_NE(settings.Caption().find("NOMINAL FREQUENCY 50.00"), std::string::npos);

  // Traces of a 128-byte header and 1500 signed 16-bit samples.
  const auto bytes = FileBytes(ForeignSample("XLINE00.DT1"));
  std::vector<std::int16_t> expected;
  for (std::size_t at = 0; at + 3128 <= bytes.size(); at += 3128) {
    for (std::size_t s = 0; s < 1500; ++s) {
      std::int16_t value;
      std::memcpy(&value, &bytes[at + 128 + 2 * s], 2);
      expected.push_back(value);
    }
  }
  EXPECT_EQ(profile_.RawData(), expected);
  EXPECT_EQ(Sum(profile_.RawData()), -119481918);
  EXPECT_EQ(profile_.RawData()[0], -279);
  EXPECT_EQ(profile_.RawData()[100], -207);
  EXPECT_EQ(profile_.RawData()[265 * 1500 + 700], -160);
  EXPECT_EQ(profile_.RawData()[530 * 1500 + 1499], -135);
}

TEST_F(ForeignGolden, TheHdFileNamesThePairToo) {
  ConvertAndLoad("XLINE00.HD");
  EXPECT_EQ(profile_.NumTraces(), 531);
}

}  // namespace
}  // namespace dorvane
