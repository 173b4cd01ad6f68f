/*
 * Checks T2Dview as a holder of samples: the raw int16 block that is read or appended, and the
 * ExDat working copy built from it on demand. Loading takes the bytes after the header's data
 * offset. Appending keeps raw data and any working copy in step and calls OnTraceAppended. A
 * failed load or save leaves no partial samples or files. Fuzzed cut and flipped files must each
 * be either read whole or refused with one message.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/file_stream.h"
#include "header_builder.h"
#include "profile/profile_container.h"
#include "profile_fixture.h"

using namespace dorvane;
using dorvane::test::BuildProfile;
using dorvane::test::ProfileTest;
using dorvane::test::THeaderFields;

using ProfileContainer = ProfileTest;

TEST_F(ProfileContainer, NewContainerIsEmpty) {
  T2Dview p(&env);
  EXPECT_EQ(p.SizeExDat(), 0);
  EXPECT_EQ(p.NumSamples(), 0);
  EXPECT_EQ(p.Brightness(), 0);
  EXPECT_EQ(p.Contrast(), 100);
  EXPECT_FALSE(p.HasData());
  // An empty path sets the file name ZarnScan without reading any data.
  p.LoadFromFile("");
  EXPECT_EQ(p.Settings().FileName(), "ZarnScan");
  EXPECT_FALSE(p.HasData());
}

TEST_F(ProfileContainer, SampleCountFollowsWhatRemainsAfterTheHeader) {
  const struct {
    int sampleBytes;
    int rawSize;
  } cases[] = {{2046, 2046}, {0, 0}, {2, 0}, {4, 4}};
  // Each case pairs the sample bytes in the file with the raw size loaded; a single two-byte
  // sample reads as none, while four bytes are kept.
  for (const auto& c : cases) {
    THeaderFields f;
    f.samples.assign(static_cast<std::size_t>(c.sampleBytes / 2), 7);
    T2Dview p(&env);
    p.LoadFromFile(Write("s.zarn", BuildProfile(f)));
    EXPECT_EQ(p.RawSize(), c.rawSize) << c.sampleBytes;
    // HasData is true after any load, even one of zero samples.
    EXPECT_TRUE(p.HasData());
  }
  THeaderFields f;
  f.samples.assign(1023, -7);
  T2Dview p(&env);
  p.LoadFromFile(Write("s.zarn", BuildProfile(f)));
  EXPECT_EQ(p.NumSamples(), 1023);
  // The working copy counts 10 bytes per sample: 1023 × 10 = 10230.
  EXPECT_EQ(p.SizeExDat(), 10230);
  ASSERT_EQ(p.ExDat().size(), 1023u);
  EXPECT_EQ(p.ExDat()[1022], -7.0L);
}

TEST_F(ProfileContainer, OddSampleBlockKeepsItsLastByte) {
  auto bytes = BuildProfile(THeaderFields{.samples = {0x0102, 0x0304}});
  // One extra byte makes the sample block odd. Only the low byte of the length field is updated,
  // which is enough while the file stays under 256 bytes.
  bytes.push_back(0x05);
  bytes[4] = static_cast<std::uint8_t>(bytes.size());
  T2Dview p(&env);
  p.LoadFromFile(Write("odd.zarn", bytes));
  EXPECT_EQ(p.RawSize(), 5);
  const std::string out = (dir / "odd2.zarn").string();
  p.SaveToFile(out);
  // The odd byte survives the round trip, so the saved file equals the input.
  EXPECT_EQ(Read(out), bytes);
}

TEST_F(ProfileContainer, AppendedTracesGrowBothCopies) {
  T2Dview p(&env);
  int drawn = 0;
  // The first call checks that DataChanged and HasData are both still false when OnTraceAppended
  // runs.
  p.OnTraceAppended = [&] {
    if (++drawn == 1) {
      EXPECT_FALSE(p.DataChanged() || p.HasData()) << "flags follow the drawing";
    }
  };
  std::vector<std::int16_t> trace(1022);
  for (int i = 0; i < 1022; ++i) trace[i] = static_cast<std::int16_t>(i - 511);
  p.AppendTrace(trace);
  // 1022 int16 samples are 2044 raw bytes.
  EXPECT_EQ(p.RawSize(), 2044);
  EXPECT_EQ(p.Settings().LongTrace(), 1022);
  EXPECT_EQ(p.ExDat()[0], -511.0L);
  EXPECT_TRUE(p.DataChanged());
  EXPECT_TRUE(p.HasData());
  p.AppendTrace(trace);
  EXPECT_EQ(p.NumTraces(), 2);
  // Index 1022 + 1021 is the last sample of the second trace: 1021 - 511 = 510.
  EXPECT_EQ(p.ExDat()[1022 + 1021], 510.0L);
  EXPECT_EQ(drawn, 2);
}

TEST_F(ProfileContainer, AppendLastTraceRepeatsTheLastWholeTrace) {
  int sounds = 0;
  env.playTraceSound = [&] { ++sounds; };
  T2Dview p(&env);
  // With no data there is no whole trace to repeat, so nothing is added.
  p.AppendLastTrace();
  EXPECT_EQ(p.RawSize(), 0);
  p.AppendTrace(std::vector<std::int16_t>{1, 2, 3});
  p.AppendTrace(std::vector<std::int16_t>{4, 5, 6});
  p.AppendLastTrace();
  // The repeated trace is the last LongTrace samples, here 4, 5, 6.
  EXPECT_EQ(p.RawData(), (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 4, 5, 6}));
  EXPECT_EQ(sounds, 2);
}

TEST_F(ProfileContainer, ResetExDatRestoresTheRawValues) {
  T2Dview p(&env);
  p.AppendTrace(std::vector<std::int16_t>{-32768, 32767});
  p.ExDat()[0] = 0.5L;
  p.ResetExDat();
  EXPECT_EQ(p.ExDat(), (std::vector<TSample>{-32768.0L, 32767.0L}));
}

TEST_F(ProfileContainer, WorkingCopyIsMadeOnlyWhenAskedForAndFollowsAppendedTraces) {
  THeaderFields f;
  f.samples = {3, -4, 5, -6};
  T2Dview p(&env);
  p.LoadFromFile(Write("w.zarn", BuildProfile(f)));
  // Neither loading nor appending makes a working copy.
  EXPECT_FALSE(p.HasWorkingCopy());
  p.AppendTrace(std::vector<std::int16_t>{7, 8});
  EXPECT_FALSE(p.HasWorkingCopy());
  // Reading ExDat builds the copy from all raw samples, appended ones included.
  EXPECT_EQ(p.ExDat(), (std::vector<TSample>{3, -4, 5, -6, 7, 8}));
  EXPECT_TRUE(p.HasWorkingCopy());
  p.ExDat()[0] = 0.5;
  p.AppendTrace(std::vector<std::int16_t>{9, 10});
  // Once made, the copy keeps its edits and gains the new trace's samples.
  EXPECT_EQ(p.ExDat(), (std::vector<TSample>{0.5, -4, 5, -6, 7, 8, 9, 10}));
  p.ResetExDat();
  EXPECT_FALSE(p.HasWorkingCopy());
}

TEST_F(ProfileContainer, SizeOnlyLoadTellsWhatTheFileHoldsWithoutItsSamples) {
  THeaderFields f;
  f.longTrace = 1023;
  f.samples.assign(3 * 1023, 9);
  const std::string path = Write("size.zarn", BuildProfile(f));
  T2Dview p(&env);
  EXPECT_TRUE(p.LoadFromFile(path, TSampleLoading::SizeOnly).Loaded());
  // A size-only load reports 3 × 1023 samples of 2 bytes, 6138 bytes, and 6138 / 2 / 1023 = 3
  // traces without reading them.
  EXPECT_EQ(p.RawSize(), 3 * 1023 * 2);
  EXPECT_EQ(p.NumTraces(), 3);
  EXPECT_TRUE(p.RawData().empty());
  EXPECT_FALSE(p.HasWorkingCopy());
  EXPECT_EQ(p.Settings().LongTrace(), 1023);
}

TEST_F(ProfileContainer, UnopenableFileReachesTheCaller) {
  T2Dview p(&env);
  EXPECT_THROW(p.LoadFromFile((dir / "none.zarn").string()), TFileError);
  EXPECT_THROW(p.LoadFromFile(dir.string()), TFileError);
}

TEST_F(ProfileContainer, FailedSaveLeavesThePreviousFile) {
  T2Dview p(&env);
  p.AppendTrace(std::vector<std::int16_t>{1, 2});
  const std::string path = (dir / "keep.zarn").string();
  p.SaveToFile(path);
  const auto before = Read(path);
  p.Settings().SetSpanEntry(0, "not a number");  // the table cannot be written
  p.AppendTrace(std::vector<std::int16_t>{3, 4});
  // Appending marks the data changed. The save then throws on the span entry that is no number.
  EXPECT_ANY_THROW(p.SaveToFile(path));
  // The old file keeps every byte, and no other file is left in the folder.
  EXPECT_EQ(Read(path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

namespace {

std::int32_t I32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                   static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

}  // namespace

// A truncated or corrupted file is either read whole or refused with one message and no samples; nothing of
// what it claims beyond its end is kept.
TEST_F(ProfileContainer, DamagedHeadersAreReadWholeOrRefusedWithOneMessage) {
  THeaderFields f;
  f.markers = {{1, 2, 3, "abc"}, {4, 5, 6, "de"}};
  f.samples = {1, 2, 3, 4, 5, 6};
  const auto good = BuildProfile(f);
  std::mt19937 random(1234);
  for (int round = 0; round < 3000; ++round) {
    auto bytes = good;
    // The first rounds cut the file to each length from 0 bytes up; later rounds overwrite four
    // random bytes.
    if (round < static_cast<int>(good.size())) {
      bytes.resize(static_cast<std::size_t>(round));
      if (bytes.size() >= 8) bytes[4] = static_cast<std::uint8_t>(bytes.size());  // keep the length check passing
    } else {
      for (int flips = 0; flips < 4; ++flips) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    }
    SCOPED_TRACE(round);
    T2Dview p(&env);
    const TLoadResult result = p.LoadFromFile(Write("fuzz.zarn", bytes));
    EXPECT_EQ(result.Loaded(), p.Settings().Caption() != kNotValid);
    if (result.Loaded()) {
      EXPECT_TRUE(result.message.Empty());
      const std::int64_t dataOffset = I32At(bytes, 8);
      const std::int64_t samples = static_cast<std::int64_t>(bytes.size()) - dataOffset;
      // A block of a single two-byte sample counts as 0.
      EXPECT_EQ(p.RawSize(), samples > 2 ? samples : 0) << "every sample after the header, no more";
      // The marker count is bounded by half the header bytes after the first 13, so no marker is
      // taken from beyond the header.
      EXPECT_LE(p.Settings().Markers().Count(), (dataOffset - 13) / 2);
    } else {
      EXPECT_FALSE(result.message.Empty());
      EXPECT_EQ(p.RawSize(), 0);
      EXPECT_TRUE(p.RawData().empty());
    }
    // A cut shorter than the data offset always ends inside the header.
    if (round < I32At(good, 8)) {
      EXPECT_FALSE(result.Loaded()) << "a cut header is refused";
    }
  }
  EXPECT_TRUE(messages.texts.empty()) << "the reader tells its caller, not the user";
}
