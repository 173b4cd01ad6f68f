/*
 * Checks that applying a saved settings file takes values such as stacking and gain points from
 * the file but keeps the profile's caption and device type. The file's wheel step and markers are
 * not taken, and the profile's file name moves on to the next number. An empty path leaves the
 * profile unchanged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "acquisition/link/gain_curve.h"
#include "acquisition/link/settings_file_apply.h"

namespace dorvane {
namespace {

TEST(ApplySettingsFile, KeepsTheProfilesOwnFieldsAndNamesTheNextFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("dorvane_apply_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "road12.stt").string();
  {
    TSettingData source;
    source.SetCaption("from file");
    source.SetSum(4);
    source.SetStepofWheell(300);
    source.Markers().AddMarker(3, 100, "pole", 0);
    source.GainPoints().Put(1, TDot{800, 500});
    source.SaveToFile(path);
  }
  TSettingData settings;
  settings.SetCaption("mine");
  settings.SetTypeGPR(TTypeGPR::JEB2_700);
  ApplySettingsFile(settings, path);
  EXPECT_EQ(settings.Sum(), 4);
  EXPECT_EQ(settings.Caption(), "mine");
  EXPECT_EQ(settings.TypeGPR(), TTypeGPR::JEB2_700);
  EXPECT_EQ(settings.StepofWheell(), 0);
  EXPECT_EQ(settings.Markers().Count(), 0);
  // The number in the file name is increased by one, so "road12" becomes "road13".
  EXPECT_EQ(settings.FileName(), (dir / "road13.stt").string());
  CommitGainCurve(settings, false);
  // The gain point at 800 gives a stop of 799 once the curve is committed, which shows that the
  // file's gain points were taken.
  EXPECT_EQ(settings.Stop(), 799);
  std::filesystem::remove_all(dir);
}

TEST(ApplySettingsFile, EmptyPathDoesNothing) {
  TSettingData settings;
  settings.SetSum(2);
  ApplySettingsFile(settings, "");
  EXPECT_EQ(settings.Sum(), 2);
}

}  // namespace
}  // namespace dorvane
