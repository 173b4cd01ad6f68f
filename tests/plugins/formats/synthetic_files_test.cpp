// Built DZT and RD3 files: sample widths and centring, channels, scaling, and the RAD text header.
#include <gtest/gtest.h>

#include <cmath>

#include "convert_run.h"
#include "foreign_builders.h"
#include "plugins/formats/dzt_reader.h"
#include "profile/profile_container.h"

namespace dorvane {
namespace {

using formats::ReadDzt;
using test::BuildDzt;
using test::TDztLayout;

// One sample width per case: the generator of raw values, the int16 expected at scan 1, sample 3
// after centring or scaling, and text the profile comment must contain.
struct TWidthCase {
  int bits;
  std::int64_t (*value)(int t, int c, int s);
  std::int16_t expectedAt_1_0_3;  // scan 1, channel 0, sample 3
  std::string commentPart;
};

class DztWidths : public ::testing::TestWithParam<TWidthCase> {};

TEST_P(DztWidths, SamplesAreCentredOrScaledAndTheMarkIsAMarker) {
  TDztLayout layout;
  layout.bits = GetParam().bits;
  layout.value = GetParam().value;
  const auto profiles = ReadDzt(BuildDzt(layout), "w.dzt");
  ASSERT_EQ(profiles.size(), 1u);
  const auto& profile = profiles[0];
  // The default layout gives 6 samples per scan and 4 scans.
  EXPECT_EQ(profile.samplesPerTrace, 6);
  EXPECT_EQ(profile.Traces(), 4);
  // 8-bit: 128 + 10 - 3 less its centre 128 gives 7. 16-bit: 32768 + 1000 - 3 less 32768 gives
  // 997.
  EXPECT_EQ(profile.samples[1 * 6 + 3], GetParam().expectedAt_1_0_3);
  EXPECT_EQ(profile.samples[1 * 6 + 0], 0);  // scan number word
  // The scan's mark is cleared from the samples and turns up as a marker on trace 1.
  EXPECT_EQ(profile.samples[1 * 6 + 1], 0);  // mark word
  ASSERT_EQ(profile.markers.size(), 1u);
  EXPECT_EQ(profile.markers[0].trace, 1);
  EXPECT_DOUBLE_EQ(profile.timeWindowNs, 40);
  EXPECT_DOUBLE_EQ(profile.stepMm, 20);
  EXPECT_NE(profile.comment.find(GetParam().commentPart), std::string::npos) << profile.comment;
  EXPECT_NE(profile.comment.find("line 7"), std::string::npos);
}

// For 32-bit, scan 1, sample 3 is 50003, and 50003 * 32767 / 200000 = 8192.24 rounds to 8192. The
// comment carries the factor 0.163835.
INSTANTIATE_TEST_SUITE_P(
    Widths, DztWidths,
    ::testing::Values(
        TWidthCase{8, [](int t, int, int s) -> std::int64_t { return 128 + t * 10 - s; }, 10 - 3, "8-bit"},
        TWidthCase{16, [](int t, int, int s) -> std::int64_t { return 32768 + t * 1000 - s; }, 1000 - 3, "16-bit"},
        // The largest magnitude, 200000 (scan 2, sample 5), becomes 32767: one factor for the file.
        TWidthCase{32, [](int t, int, int s) -> std::int64_t { return t == 2 && s == 5 ? -200000 : 50000 * t + s; },
                   static_cast<std::int16_t>(std::lround(50003 * 32767.0 / 200000)), "32-bit x0.163835"}));

TEST(DztChannels, ZarnWritesOneProfilePerChannel) {
  const auto dir = test::FreshTestDir();
  TDztLayout layout;
  layout.channels = 2;
  // After centring, scan 2, sample 4 holds 1000*c + 24, which identifies the channel in each
  // written file.
  layout.value = [](int t, int c, int s) -> std::int64_t { return 32768 + 1000 * c + 10 * t + s; };
  test::WriteBytes((dir / "two.dzt").string(), BuildDzt(layout));
  const auto run = test::Convert((dir / "two.dzt").string(), (dir / "two.zarn").string());
  ASSERT_EQ(run.status, 0) << run.err;
  // The converter reports each channel separately with its own trace and sample counts.
  EXPECT_NE(run.out.find("two.dzt channel 2: 4 traces of 6 samples"), std::string::npos) << run.out;
  TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  for (int channel : {0, 1}) {
    T2Dview profile(&environment);
    // The first channel keeps the plain file name and the second gets _ch2.
    profile.LoadFromFile((dir / (channel == 0 ? "two.zarn" : "two_ch2.zarn")).string());
    ASSERT_EQ(profile.NumTraces(), 4);
    EXPECT_EQ(profile.RawData()[2 * 6 + 4], 1000 * channel + 24);
    EXPECT_NE(profile.Settings().Caption().find("ch" + std::to_string(channel + 1)), std::string::npos);
  }
}

TEST(Rd3Pair, RadTextGivesSamplesWindowStepAndStacking) {
  const auto dir = test::FreshTestDir();
  std::vector<std::uint8_t> rd3;
  // Five scans of 8 samples are written, while the RAD text says LAST TRACE:4, so one scan is left
  // out and reported as not mapped.
  for (int i = 0; i < 5 * 8; ++i) {
    // Negative values wrap to their 16-bit two's complement; each is stored low byte first.
    const auto value = static_cast<std::uint16_t>(i * 300 - 6000);
    rd3.push_back(static_cast<std::uint8_t>(value));
    rd3.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  test::WriteBytes((dir / "line.rd3").string(), rd3);
  const std::string rad = "SAMPLES:8\r\nFREQUENCY:1600.0\r\nTIMEWINDOW:80.0\r\nDISTANCE INTERVAL:0.05\r\n"
                          "LAST TRACE:4\r\nSTACKS:16\r\nANTENNAS:250 MHz\r\n";
  test::WriteBytes((dir / "line.RAD").string(), {rad.begin(), rad.end()});
  const auto run = test::Convert((dir / "line.rd3").string(), (dir / "out.zarn").string());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("not mapped: 1 traces after LAST TRACE"), std::string::npos) << run.out;
  TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  T2Dview profile(&environment);
  profile.LoadFromFile((dir / "out.zarn").string());
  EXPECT_EQ(profile.Settings().LongTrace(), 8);
  EXPECT_EQ(profile.NumTraces(), 4);
  // Index 9 is scan 1, sample 1, so the value is 9 * 300 - 6000 = -3300.
  EXPECT_EQ(profile.RawData()[9], 9 * 300 - 6000);
  // A tolerance is used because the time of sample 8 is derived from the window and the sample
  // count.
  EXPECT_NEAR(static_cast<double>(profile.Settings().SampleToTime(8)), 80.0, 0.5);
  // A distance interval of 0.05 becomes a step of 50, the interval times 1000.
  EXPECT_EQ(profile.Settings().StepofWheell(), 50);
  EXPECT_EQ(profile.Settings().Sum(), 16);
  // A RAD field with no setting of its own is kept as text in the caption.
  EXPECT_NE(profile.Settings().Caption().find("ANTENNAS 250 MHz"), std::string::npos);
}

}  // namespace
}  // namespace dorvane
