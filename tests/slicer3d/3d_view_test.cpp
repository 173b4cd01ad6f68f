/*
 * Checks how the 3D project gathers profile files into one volume and slices it, using the
 * fixture's graded profiles, whose every sample maps to a known palette index. Each test writes
 * profiles to a fresh folder and adds them with AddProfiles. It then reads back the project's
 * settings, the mismatch message, the node images and the volume made by BuildVolume. For each
 * sample depth the volume holds one row per profile, so sample b of profile k of n sits at row b ×
 * n + k. Samples past a profile's length or trace count read as index 127. Slices and depth
 * readouts are taken from the built project.
 */
#include "slicer3d/3d_view.h"

#include <gtest/gtest.h>

#include <fstream>

#include "profile/messages.h"
#include "slicer3d/depth_slice.h"
#include "slicer3d/site_fixture.h"
#include "support/tool_list_file.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane {
namespace {

using test::Graded;
using test::TLine;
using test::WriteLine;

// Each test gets its own folder, a tool registry that is never scanned here, and a message
// collector that receives the project's reports on files it leaves out.
class ProjectTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = test::FreshTestDir();
  TListOfTools registry;
  TCollectedMessages messages;
  T3Dview project{registry, &messages};
};

// The three profiles share every setting, so all of them take the plain profile image, and each
// sits 500 further along the Y axis than the one before.
TEST_F(ProjectTest, MatchingProfilesBuildTheVolumeRowByRow) {
  std::vector<std::string> names;
  for (int k = 0; k < 3; ++k) names.push_back(WriteLine(dir, "line" + std::to_string(k) + ".zarn", Graded(k)));
  const auto added = project.AddProfiles(names);

  ASSERT_EQ(added.size(), 3u);
  for (const auto& profile : added) EXPECT_EQ(profile.image, kNodeProfile);
  EXPECT_TRUE(project.MismatchMessage().Empty());
  EXPECT_EQ(project.ProjectImage(), kNodeProject);
  EXPECT_EQ(project.ProfileCount(), 3);
  // The project's geometry comes from the profiles: 4 samples per trace and at most 5 traces.
  EXPECT_EQ(project.LongTrace(), 4);
  EXPECT_EQ(project.MaxTraces(), 5);
  EXPECT_EQ(project.ProjectStep(), 50);
  EXPECT_EQ(project.SpeedLight(), 100);
  EXPECT_EQ(project.Overstep(), 2);
  EXPECT_EQ(project.TypeGPR(), TTypeGPR::JEB2_300);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(project.Profile(k).Settings().StartYShift(), 500 * k);

  project.BuildVolume();
  const TVolumeImage& volume = project.VolumeImage();
  // Width is the trace count; height is 4 samples × 3 profiles = 12, with the profiles interleaved
  // at each depth.
  ASSERT_EQ(volume.width, 5);
  ASSERT_EQ(volume.height, 12);
  for (int b = 0; b < 4; ++b)
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 5; ++i) EXPECT_EQ(volume.At(i, b * 3 + k), 127 + 20 * i + 10 * k + b) << b << k << i;
  EXPECT_EQ(project.ProjectPalette(), MakeDefaultPalette());
}

// The second file differs in speed and window, and the third also differs in radar type. Still,
// the message lists type, speed and window in a fixed order, each once, and not in the order the
// differences are found.
TEST_F(ProjectTest, MismatchNamesEachKindOnceInOrder) {
  TLine other = Graded(1);
  other.speed = 120;
  other.span = 5;
  TLine third = other;
  third.type = TTypeGPR::JEB2_700;
  const auto added = project.AddProfiles({WriteLine(dir, "a.zarn", Graded(0)), WriteLine(dir, "b.zarn", other),
                                          WriteLine(dir, "c.zarn", third)});
  // Mismatched profiles are still added and counted; only their node image and the project image
  // mark them.
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(added[0].image, kNodeProfile);
  EXPECT_EQ(added[1].image, kNodeMismatch);
  EXPECT_EQ(added[2].image, kNodeMismatch);
  EXPECT_EQ(project.MismatchMessage().English(),
            "In the project does not match the values: \r\ntype of GPR!!!\r\nspeed of light in media!\r\nsurwey windows!");
  EXPECT_EQ(project.ProjectImage(), kNodeProjectMismatch);
  EXPECT_EQ(project.ProfileCount(), 3);
}

// The first profile of the second batch sets the radar type anew, so its JEB2_125 is not a
// mismatch. The odometer step stays at the first batch's 50, so the file stepped at 25 is flagged.
TEST_F(ProjectTest, SecondBatchDefinesTheRadarAnewButKeepsTheProjectStep) {
  project.AddProfiles({WriteLine(dir, "a.zarn", Graded(0))});
  TLine other = Graded(1);
  other.type = TTypeGPR::JEB2_125;
  other.span = 9;
  TLine stepped = other;
  stepped.step = 25;
  const auto added = project.AddProfiles({WriteLine(dir, "b.zarn", other), WriteLine(dir, "c.zarn", stepped)});
  EXPECT_EQ(project.TypeGPR(), TTypeGPR::JEB2_125);
  EXPECT_EQ(added[0].image, kNodeProfile);
  EXPECT_EQ(added[1].image, kNodeMismatch);
  EXPECT_EQ(project.MismatchMessage().English(), "In the project does not match the values: \r\nstep of odometer!");
  // Positions count from the start of each batch.
  EXPECT_EQ(project.Profile(1).Settings().StartYShift(), 0);
  EXPECT_EQ(project.Profile(2).Settings().StartYShift(), 500);
}

// Each trace holds 4 × i, i.e. index 127 + i, so each column shows which trace landed in it.
TEST_F(ProjectTest, HorizontalShiftMovesWholeColumns) {
  TLine line;
  line.step = 0;  // factor 1
  line.traces = 100;
  line.longTrace = 2;
  line.value = [](int i, int) { return static_cast<std::int16_t>(4 * (i % 100)); };
  project.AddProfiles({WriteLine(dir, "shifted.zarn", line)});
  project.Profile(0).Settings().SetStartXShift(2000);  // placement lives only in the project
  project.BuildVolume();
  const TVolumeImage& volume = project.VolumeImage();
  ASSERT_EQ(volume.width, 100);
  // Columns uncovered by the shift hold 0, not the 127 used to pad short traces or profiles.
  EXPECT_EQ(volume.At(0, 0), 0);
  EXPECT_EQ(volume.At(1, 0), 0);
  EXPECT_EQ(volume.At(2, 0), 127);       // trace 0
  EXPECT_EQ(volume.At(99, 0), 127 + 97);  // trace 97; 98 and 99 fall outside
}

// Both profiles hold raw 400 everywhere, i.e. index 400 / 4 + 127 = 227, so only the padding
// differs.
TEST_F(ProjectTest, ShorterProfilesArePaddedAtTheirDepth) {
  TLine shallow;
  shallow.longTrace = 256;
  shallow.traces = 3;
  shallow.value = [](int, int) { return std::int16_t{400}; };
  TLine deep = shallow;
  deep.longTrace = 512;
  project.AddProfiles({WriteLine(dir, "shallow.zarn", shallow), WriteLine(dir, "deep.zarn", deep)});
  project.BuildVolume();
  EXPECT_EQ(project.LongTrace(), 512);
  // The project takes the deeper profile's 512 samples, so there are 512 depths × 2 profiles =
  // 1024 rows.
  EXPECT_EQ(project.VolumeImage().height, 1024);
  // Row 255 × 2 is the shallow profile's last sample and holds data; row 256 × 2 lies below it and
  // is padded with 127.
  EXPECT_EQ(project.VolumeImage().At(1, 255 * 2), 227);
  EXPECT_EQ(project.VolumeImage().At(1, 256 * 2), 127);
  // Row 511 × 2 + 1 is the deep profile's last sample, which still holds data.
  EXPECT_EQ(project.VolumeImage().At(1, 511 * 2 + 1), 227);
}

TEST_F(ProjectTest, ShorterLinesArePaddedAtTheirEnd) {
  TLine shorter = Graded(1);
  shorter.traces = 3;
  project.AddProfiles({WriteLine(dir, "long.zarn", Graded(0)), WriteLine(dir, "short.zarn", shorter)});
  project.BuildVolume();
  EXPECT_EQ(project.MaxTraces(), 5);
  // Row 1 at trace 2 is the short profile's last trace: 127 + 20 × 2 + 10 × 1 = 177. Traces 3 and
  // 4 past its end read 127.
  EXPECT_EQ(project.VolumeImage().At(2, 1), 127 + 40 + 10);
  EXPECT_EQ(project.VolumeImage().At(3, 1), 127);
  EXPECT_EQ(project.VolumeImage().At(4, 1), 127);
  // The full-length profile in row 0 keeps its trace 4: 127 + 20 × 4.
  EXPECT_EQ(project.VolumeImage().At(4, 0), 127 + 80);
}

// Files that fail to load take no place: the one good file gets position 0, and their failures are
// not counted as setting mismatches.
TEST_F(ProjectTest, DamagedAndMissingFilesAreReportedAndLeftOut) {
  const std::string good = WriteLine(dir, "good.zarn", Graded(0));
  const std::string damaged = (dir / "damaged.zarn").string();
  std::ofstream(damaged) << "not a profile at all";
  const auto added = project.AddProfiles({damaged, good, (dir / "missing.zarn").string()});
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].fileName, good);
  EXPECT_EQ(project.ProfileCount(), 1);
  EXPECT_EQ(project.Profile(0).Settings().StartYShift(), 0);
  EXPECT_EQ(messages.texts.size(), 2u);  // once for each file left out
  EXPECT_TRUE(project.MismatchMessage().Empty());
}

// A profile with zero traces is left out like a damaged file, with a message saying it holds no
// traces.
TEST_F(ProjectTest, ProfileWithoutTracesIsLeftOut) {
  TLine empty = Graded(0);
  empty.traces = 0;
  const auto added = project.AddProfiles({WriteLine(dir, "empty.zarn", empty), WriteLine(dir, "good.zarn", Graded(1))});
  ASSERT_EQ(added.size(), 1u);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts.front().find("holds no traces"), std::string::npos);
}

TEST_F(ProjectTest, ToolListSetsBrightnessAndContrastOfItsProfile) {
  const std::string path = WriteLine(dir, "bright.zarn", Graded(0));
  // The tool list is found by the profile's base name, bright.tls beside bright.zarn, and carries
  // the display brightness and contrast.
  test::WriteToolListDisplay((dir / "bright.tls").string(), {10, 200, ""});
  project.AddProfiles({path});
  project.BuildVolume();
  EXPECT_EQ(project.Profile(0).Brightness(), 10);
  EXPECT_EQ(project.Profile(0).Contrast(), 200);
  // 4 × 23 × 100 / 800 + 127 + 10 = 148.5, halves to even
  EXPECT_EQ(project.VolumeImage().At(1, 3), 148);
}

// Both profiles hold -40 everywhere, but only the one with a matching rectified.tls gets the Abs
// tool, so the two rows differ.
TEST_F(ProjectTest, EachProfileRunsItsOwnToolList) {
  TListOfTools plugins;
  plugins.ScanFolder(std::string(DORVANE_BIN_DIR) + "/plugins", false);
  TLine negative;
  negative.value = [](int, int) { return std::int16_t{-40}; };
  const std::string rectified = WriteLine(dir, "rectified.zarn", negative);
  const std::string plain = WriteLine(dir, "plain.zarn", negative);
  {
    // The scratch profile, host and chain exist only to build and save the tool list file; the
    // project later loads it by name.
    T2Dview profile;
    TProfileHost host(profile);
    TChainRunState state;
    TToolChain chain(profile, host, plugins, state);
    chain.Append(plugins.CreateTool("Abs", &host));
    chain.SaveToolList((dir / "rectified.tls").string());
  }
  // This project uses the scanned plugin registry, so the saved tool list can be turned back into
  // tools.
  T3Dview withTools(plugins, &messages);
  withTools.AddProfiles({rectified, plain});
  withTools.BuildVolume();
  EXPECT_EQ(withTools.VolumeImage().At(0, 0), 137);  // |-40| / 4 + 127
  EXPECT_EQ(withTools.VolumeImage().At(0, 1), 117);
}

TEST_F(ProjectTest, RemovingAndMovingKeepTheRowsInListOrder) {
  std::vector<std::string> names;
  for (int k = 0; k < 3; ++k) names.push_back(WriteLine(dir, "line" + std::to_string(k) + ".zarn", Graded(k)));
  project.AddProfiles(names);
  // After the move, row 0 is the old third profile, whose trace 0, sample 0 is 127 + 10 × 2 = 147.
  project.MoveProfile(2, 0);
  project.BuildVolume();
  EXPECT_EQ(project.VolumeImage().At(0, 0), 147);
  // Index 1 is now the old first profile, so the order left is line2, line1, and the second row at
  // sample 0 holds 127 + 10 = 137.
  project.RemoveProfile(1);
  project.BuildVolume();
  EXPECT_EQ(project.ProfileCount(), 2);
  // Two profiles × 4 samples = 8 rows.
  EXPECT_EQ(project.VolumeImage().height, 8);
  EXPECT_EQ(project.VolumeImage().At(0, 1), 137);
  EXPECT_EQ(project.LongTrace(), 4);  // kept after a removal
}

// With no profiles the volume has zero width, and a slice at any depth has no pixels.
TEST_F(ProjectTest, EmptyProjectHasNoSlice) {
  project.BuildVolume();
  EXPECT_EQ(project.VolumeImage().width, 0);
  EXPECT_EQ(MakeSlice(project, 0, project.ProjectPalette()).pixels.size(), 0u);
}

// One slice case: odometer step and distance between profiles, then the expected number of slice
// rows.
struct TStretchCase {
  std::int32_t step;
  std::int32_t yShift;
  int rows;
};

class SliceStretch : public ProjectTest, public ::testing::WithParamInterface<TStretchCase> {};

// The slice is one trace wide per column; its height, which SliceRows must also report, grows with
// the distance between profiles.
TEST_P(SliceStretch, RowsFollowTheDistanceBetweenProfiles) {
  std::vector<std::string> names;
  for (int k = 0; k < 3; ++k) {
    TLine line = Graded(k);
    line.step = GetParam().step;
    names.push_back(WriteLine(dir, "line" + std::to_string(k) + ".zarn", line));
  }
  project.AddProfiles(names);
  project.SetYShift(GetParam().yShift);
  project.BuildVolume();
  const TDisplayImage slice = MakeSlice(project, 2, project.ProjectPalette());
  EXPECT_EQ(slice.width, 5);
  EXPECT_EQ(slice.height, GetParam().rows);
  EXPECT_EQ(SliceRows(project), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliceStretch,
                         ::testing::Values(TStretchCase{50, 500, 30}, TStretchCase{0, 1000, 300},
                                           TStretchCase{50, -500, 30}, TStretchCase{50, 0, 1}));

TEST_F(ProjectTest, SliceCopiesTheProfilesColoursWhereNotStretched) {
  TLine line = Graded(0);
  // With the step equal to the 500 spacing, no rows are added between the profiles, so each pixel
  // comes straight from the volume.
  line.step = 500;  // one row per profile
  project.AddProfiles({WriteLine(dir, "a.zarn", line), WriteLine(dir, "b.zarn", Graded(1))});
  project.BuildVolume();
  const TDisplayImage slice = MakeSlice(project, 3, project.ProjectPalette());
  ASSERT_EQ(slice.height, 2);
  // Grey ramp: index 127 + 20 × 2 + 3 at trace 2 of the first profile.
  const std::uint32_t grey = 127 + 40 + 3;
  // Only the low byte is compared, which under the default grey palette equals the index 170.
  EXPECT_EQ(slice.At(2, 0) & 0xFFu, grey);
}

// The readout at sample 0 must read zero metres.
TEST_F(ProjectTest, DepthReadoutCountsFromSampleZero) {
  TLine line = Graded(0);
  line.span = 5;
  line.overStep = 2;
  project.AddProfiles({WriteLine(dir, "a.zarn", line)});
  const long double window = project.WindowWidth();
  EXPECT_NEAR(static_cast<double>(SliceDepthMetres(project, 100)),
              static_cast<double>(window * 5 * 2 / 1023), 1e-9);
  EXPECT_EQ(DepthReadout(project, 0, '.').English(), "Dept= 0.00 m");
}

}  // namespace
}  // namespace dorvane
