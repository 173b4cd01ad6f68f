/*
 * Tests MakeZarnPreview, which reads a profile or settings file and builds what a file dialog
 * shows: texts, model number, and a thumbnail or gain curve. The fixture points its own
 * environment at the test folder and collects reader messages, so tests can see whether damage was
 * reported. Profiles are written as a repeating ramp of samples, so the expected thumbnail colours
 * can be worked out row by row.
 */
#include "shell/zarn_preview.h"

#include <gtest/gtest.h>

#include <fstream>

#include "profile/profile_container.h"
#include "temp_dir.h"

namespace dorvane {
namespace {

class ZarnPreviewTest : public test::TempDirTest {
 protected:
  ZarnPreviewTest() {
    // env.programDir is the test folder rather than the build folder, so span.cfg is copied there
    // first.
    std::filesystem::copy_file(std::filesystem::path(DORVANE_BIN_DIR) / "span.cfg", dir / "span.cfg");
    env.programDir = dir.string();
    env.messages = &messages;
  }
  // A profile of the given size whose samples grow with their index.
  std::string WriteProfile(const std::string& name, int traces, int samples, int sum, TTypeGPR type) {
    T2Dview profile(&env);
    profile.Settings().SetSum(sum);
    profile.Settings().SetTypeGPR(type);
    profile.Settings().SetCaption("line 7");
    std::vector<std::int16_t> trace(static_cast<std::size_t>(samples));
    for (int t = 0; t < traces; ++t) {
      // Every trace is the same ramp: sample s holds (s % 100) * 40 - 2000, running from -2000 to
      // 1960 in steps of 40.
      for (int s = 0; s < samples; ++s) trace[s] = static_cast<std::int16_t>((s % 100) * 40 - 2000);
      profile.AppendTrace(trace);
    }
    profile.SaveToFile(PathOf(name));
    return PathOf(name);
  }

  TCollectedMessages messages;
  TProfileEnvironment env;
};

// 1020 / 5 = 204 rows and 50 / 5 = 10 columns. The span text must be the table entry for the span
// index, and the second check rules out the bare index.
TEST_F(ZarnPreviewTest, FiftyTracesOf1020SamplesGive204RowsAnd10Columns) {
  const auto preview = MakeZarnPreview(WriteProfile("a.zarn", 50, 1020, 1, TTypeGPR::JEB2_700), env);
  ASSERT_TRUE(preview.valid);
  EXPECT_EQ(preview.thumbnail.height, 204);
  EXPECT_EQ(preview.thumbnail.width, 10);
  EXPECT_EQ(preview.comment.English(), "Comments: line 7");
  EXPECT_EQ(preview.typeGPR, 2);
  EXPECT_EQ(preview.typeGPRName.English(), TypeGPRName(2).English());
  T2Dview read(&env);
  read.LoadFromFile(PathOf("a.zarn"));
  EXPECT_EQ(preview.span.English(), "Span: " + read.Settings().SpanTable().at(read.Settings().Span()));
  EXPECT_NE(preview.span.English(), "Span: " + std::to_string(read.Settings().Span()));
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ZarnPreviewTest, ThumbnailColoursFollowTheScaledSample) {
  // Row j shows sample 5j of trace 0, which is ((5j) % 100) * 40 - 2000; g = round(sample / 4) + 127 for Sum 1.
  const auto preview = MakeZarnPreview(WriteProfile("a.zarn", 50, 1020, 1, TTypeGPR::JEB2_300), env);
  const auto& t = preview.thumbnail;
  struct TCase {
    int row;
    std::uint32_t colour;
  };
  const TCase cases[] = {{0, 0xA00000},     // -2000 → g below 0
                         {10, 0x7F7F7F},    // 0 → g 127
                         {12, 0xE3E3E3},    // 400 → g 227
                         {19, 0xE1E2FF},    // 1800 → g above 255
                         {203, 0xFFFFFF}};  // the last row is not drawn
  // Pixels are stored row by row, so row r and column c sit at r * width + c.
  for (const auto& c : cases) EXPECT_EQ(t.pixels[c.row * t.width + 0], c.colour) << c.row;
  EXPECT_EQ(t.pixels[10 * t.width + 9], 0x7F7F7Fu);  // trace 45, the same samples
}

// 2000 traces of 100 samples give 400 columns of 20 rows; the preview draws the 250 that fit its frame.
TEST_F(ZarnPreviewTest, WideThumbnailIsClippedToItsFrame) {
  const auto preview = MakeZarnPreview(WriteProfile("wide.zarn", 2000, 100, 1, TTypeGPR::JEB2_300), env);
  ASSERT_TRUE(preview.valid);
  const auto& t = preview.thumbnail;
  // fullWidth and fullHeight keep the unclipped size of 2000 / 5 by 100 / 5, while width is cut to
  // kFrameWidth and pixels holds only the drawn part.
  EXPECT_EQ(t.fullWidth, 400);
  EXPECT_EQ(t.fullHeight, 20);
  ASSERT_EQ(t.width, TThumbnail::kFrameWidth);
  ASSERT_EQ(t.height, 20);
  ASSERT_EQ(t.pixels.size(), 250u * 20u);
  // Column 249 is trace 1245; row 2 its sample 10: (10 % 100) * 40 - 2000 = -1600, g = -400 + 127.
  EXPECT_EQ(t.pixels[2 * t.width + 249], 0xA00000u);
  EXPECT_EQ(t.pixels[10 * t.width + 249], 0x7F7F7Fu);  // sample 50: 0 → g 127
  EXPECT_EQ(t.pixels[12 * t.width + 249], 0xE3E3E3u);  // sample 60: 400 → g 227
  EXPECT_EQ(t.pixels[19 * t.width + 249], 0xFFFFFFu);  // the last row is not drawn
}

TEST_F(ZarnPreviewTest, ProfileWithSamplesAndSumZeroIsNotValid) {
  const auto preview = MakeZarnPreview(WriteProfile("a.zarn", 10, 100, 0, TTypeGPR::JEB2_300), env);
  EXPECT_FALSE(preview.valid);
  EXPECT_EQ(preview.comment.English(), "Not Valid");
}

// Only lowercase .zarn and .stt are recognised. An uppercase copy of a valid profile is not read
// at all, so its kind is None and its comment stays empty.
TEST_F(ZarnPreviewTest, ExtensionIsComparedWithItsCase) {
  EXPECT_EQ(PreviewKindOf("/d/a.zarn"), TPreviewKind::Profile);
  EXPECT_EQ(PreviewKindOf("/d/a.stt"), TPreviewKind::Settings);
  EXPECT_EQ(PreviewKindOf("/d/a.ZARN"), TPreviewKind::None);
  EXPECT_EQ(PreviewKindOf("/d/a.txt"), TPreviewKind::None);
  std::filesystem::copy_file(WriteProfile("a.zarn", 10, 100, 1, TTypeGPR::JEB2_300), PathOf("B.ZARN"));
  const auto preview = MakeZarnPreview(PathOf("B.ZARN"), env);
  EXPECT_EQ(preview.kind, TPreviewKind::None);
  EXPECT_EQ(preview.comment.English(), "");
}

TEST_F(ZarnPreviewTest, SettingsFileShowsTheSpanIndexAndTheGainCurve) {
  TSettingData settings(&env);
  settings.Init();
  settings.SetCaption("site set-up");
  settings.GainPoints().Put(1, TDot{400, 700});
  settings.GainPoints().Put(2, TDot{1020, 1000});
  settings.SaveToFile(PathOf("a.stt"));
  const auto preview = MakeZarnPreview(PathOf("a.stt"), env);
  ASSERT_TRUE(preview.valid);
  EXPECT_EQ(preview.kind, TPreviewKind::Settings);
  EXPECT_EQ(preview.span.English(), "Span: 5");
  EXPECT_EQ(preview.comment.English(), "Comments: site set-up");
  EXPECT_EQ(preview.start.English(), "Start: 0");
  EXPECT_EQ(preview.stop.English(), "Stop: 1022");
  // Having no typeGPR value is what tells the dialog panel to keep its model label.
  EXPECT_FALSE(preview.typeGPR.has_value());  // the model label keeps what it showed
  using Points = std::vector<std::pair<int, int>>;
  // The two gain points set above give this polyline in the preview's picture coordinates.
  EXPECT_EQ(preview.gainCurve.polyline, (Points{{0, 170}, {0, 154}, {100, 54}, {255, 4}}));
}

// Only a damaged profile adds messages. The count taken after the junk profile must stay the same
// after the junk settings file and after the cut one.
TEST_F(ZarnPreviewTest, ForeignFilesAreNotValidAndOnlyProfilesReportTheirDamage) {
  WriteText("junk.zarn", "not a profile at all, just text");
  WriteText("junk.stt", "not settings either");
  const auto profile = MakeZarnPreview(PathOf("junk.zarn"), env);
  EXPECT_NE(profile.comment.English().find("Not Valid"), std::string::npos);
  const auto reported = messages.texts.size();
  EXPECT_GT(reported, 0u);
  const auto settings = MakeZarnPreview(PathOf("junk.stt"), env);
  EXPECT_NE(settings.comment.English().find("Not Valid"), std::string::npos);
  EXPECT_EQ(messages.texts.size(), reported);
  TSettingData cut(&env);
  cut.SaveToFile(PathOf("cut.stt"));
  // Truncating to 60 bytes leaves a settings file that breaks off part way through.
  std::filesystem::resize_file(PathOf("cut.stt"), 60);
  EXPECT_FALSE(MakeZarnPreview(PathOf("cut.stt"), env).valid) << "a damaged settings file is not told either";
  EXPECT_EQ(messages.texts.size(), reported);
  // A missing file only has to give an invalid preview; any message it causes is not checked.
  EXPECT_FALSE(MakeZarnPreview(PathOf("missing.zarn"), env).valid);
}

}  // namespace
}  // namespace dorvane
