// Settings files against profiles that already hold traces, through the main window and its settings window.
#include <QTest>

#include "acquisition/settings_form.h"
#include "wiring_fixture.h"

namespace dorvane::test {
namespace {

// What the samples of a profile were recorded with.
struct TLayout {
  // The fields that shape the samples, including the gain knots. The defaulted == compares every
  // field in turn.
  int span, start, stop, longTrace, overStep, sum;
  std::vector<TDot> gain;
  bool operator==(const TLayout&) const = default;
};

// Copies the knots in index order, so the comparison also notices knots that were reordered.
TLayout LayoutOf(const TSettingData& settings) {
  std::vector<TDot> gain;
  for (int i = 0; i < settings.GainPoints().Count(); ++i) gain.push_back(settings.GainPoints().Get(i));
  return {settings.Span(), settings.Start(), settings.Stop(), settings.LongTrace(), settings.OverStep(),
          settings.Sum(), gain};
}

class RecordedProfileTest : public WiringTest {
 protected:
  TSettingsForm& Form() { return wiring->SettingsForm(); }
  // Matches the action text exactly, including the & mnemonic, and returns nullptr when no action
  // matches.
  QAction* FormCommand(const QString& text) {
    for (QAction* action : Form().findChildren<QAction*>())
      if (action->text() == text) return action;
    return nullptr;
  }
  // A settings file unlike the default record in every field that shapes the samples.
  std::string WriteOtherSettings(const std::string& name) {
    // Every field differs from the default record. The curve is committed before saving, so the
    // file holds the table for these knots.
    TSettingData settings(&TProfileEnvironment::Current());
    settings.Init();
    settings.SetSpan(2);
    settings.SetSum(4);
    settings.SetOverStep(3);
    settings.SetSpeedLight(80);
    settings.SetDirection(TDirection::back);
    settings.GainPoints().Clear();
    settings.GainPoints().Put(0, TDot{100, 300});
    settings.GainPoints().Put(1, TDot{600, 900});
    CommitGainCurve(settings, false);
    settings.SaveToFile(Path(name));
    return Path(name);
  }
  // Waits until the opened window becomes the active one, and returns nullptr if no window opened
  // or the wait timed out.
  TProfileWindow* OpenRecorded(const std::string& path) {
    main->show();
    main->OpenFile(QString::fromStdString(path));
    TProfileWindow* window = main->ActiveProfileWindow();
    return window && ProcessUntil([&] { return main->ActiveProfileWindow() == window; }) ? window : nullptr;
  }
};

// Records at least five traces, then stops. New on a profile that holds traces must leave its
// layout untouched and tell the user once. Recording then resumes with no refused traces, and the
// link is closed at the end.
TEST_F(RecordedProfileTest, NewSettingsLeaveANewProfileWithTracesAbleToGoOn) {
  TProfileWindow* window = NewProfileOnTheSimulatedUnit("sim:request-interval=0");
  ASSERT_TRUE(window);
  main->Actions().runButton->trigger();
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() >= 5; }));
  main->Actions().runButton->trigger();
  const TLayout recorded = LayoutOf(window->Profile().Settings());

  FormCommand("&New")->trigger();
  EXPECT_EQ(LayoutOf(window->Profile().Settings()), recorded);
  ASSERT_EQ(dialogs().told.size(), 1);
  EXPECT_TRUE(dialogs().told.front().contains("already holds traces"));

  const int traces = window->Profile().NumTraces();
  main->Actions().runButton->trigger();
  EXPECT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() >= traces + 5; }));
  main->Actions().runButton->trigger();
  EXPECT_EQ(wiring->Session().Modes().TracesRefused(), 0);
  wiring->PortManager().SetLinkOpen(false);
}

// On a recorded profile, opening other.stt takes only the speed (80) and the direction. The queued
// Yes answers the direction question. The layout, file name and marker stay, and the message names
// the settings file.
TEST_F(RecordedProfileTest, OpeningSettingsOnARecordedProfileTakesOnlySpeedAndDirection) {
  const std::string line = WriteProfile("line7.zarn", 5, 100);
  const std::string other = WriteOtherSettings("other.stt");
  TProfileWindow* window = OpenRecorded(line);
  ASSERT_TRUE(window);
  TSettingData& settings = window->Profile().Settings();
  settings.Markers().AddMarker(2, 0, "pipe", 0);
  const TLayout recorded = LayoutOf(settings);

  dialogs().files.push_back(QString::fromStdString(other));
  dialogs().answers.push_back(QMessageBox::Yes);  // the direction question of a saved profile
  FormCommand("&Open")->trigger();
  EXPECT_EQ(LayoutOf(settings), recorded);
  EXPECT_EQ(settings.SpeedLight(), 80);
  EXPECT_EQ(settings.Direction(), TDirection::back);
  EXPECT_EQ(settings.FileName(), line);
  EXPECT_EQ(settings.Markers().Count(), 1);
  EXPECT_EQ(dialogs().asked.size(), 1);
  ASSERT_EQ(dialogs().told.size(), 1);
  EXPECT_TRUE(dialogs().told.front().contains("other.stt"));

  // After FileSave the profile on disk still holds 5 traces of 100 samples, with the new speed and
  // the old layout.
  main->FileSave();
  T2Dview saved(&TProfileEnvironment::Current());
  saved.LoadFromFile(line);
  EXPECT_EQ(saved.NumTraces(), 5);
  EXPECT_EQ(saved.Settings().LongTrace(), 100);
  EXPECT_EQ(saved.Settings().SpeedLight(), 80);
  EXPECT_EQ(LayoutOf(saved.Settings()), recorded);
}

// On an empty profile, Open takes the whole layout from the file, and the name becomes the next
// one after it, other1.stt. New restores the default span of 5 without any message.
TEST_F(RecordedProfileTest, NewAndOpenStillSetUpAnEmptyProfile) {
  const std::string other = WriteOtherSettings("other.stt");
  TProfileWindow* window = NewProfile();
  ASSERT_TRUE(window);
  dialogs().files.push_back(QString::fromStdString(other));
  FormCommand("&Open")->trigger();
  const TSettingData& settings = window->Profile().Settings();
  EXPECT_EQ(settings.Span(), 2);
  EXPECT_EQ(settings.Sum(), 4);
  EXPECT_EQ(settings.Start(), 100);
  EXPECT_EQ(settings.FileName(), Path("other1.stt"));
  FormCommand("&New")->trigger();
  EXPECT_EQ(settings.Span(), 5);
  EXPECT_TRUE(dialogs().told.isEmpty());
}

// Save as writes site.stt with no samples (RawSize 0) and keeps the profile's name and unsaved
// flag, so FileSave still writes the new caption into line7.zarn.
TEST_F(RecordedProfileTest, SettingsSaveAsLeavesFileSaveWritingTheProfile) {
  const std::string line = WriteProfile("line7.zarn", 5, 100);
  TProfileWindow* window = OpenRecorded(line);
  ASSERT_TRUE(window);
  window->Profile().Settings().SetCaption("after the survey");
  dialogs().files.push_back(QString::fromStdString(Path("site.stt")));
  FormCommand("Save as")->trigger();
  EXPECT_EQ(window->Profile().Settings().FileName(), line);
  EXPECT_TRUE(window->Profile().Settings().NeedForSave());

  main->FileSave();
  T2Dview profile(&TProfileEnvironment::Current());
  profile.LoadFromFile(line);
  EXPECT_EQ(profile.Settings().Caption(), "after the survey");
  EXPECT_EQ(profile.NumTraces(), 5);
  T2Dview settingsFile(&TProfileEnvironment::Current());
  settingsFile.LoadFromFile(Path("site.stt"));
  EXPECT_EQ(settingsFile.RawSize(), 0);
}

// With line7.zarn as the last file, the new profile is named line8.zarn and acquires at that
// file's settings, with no refused traces.
TEST_F(RecordedProfileTest, CreateAfterARecordedFileAcquiresAtTheLastFilesSettings) {
  main->Settings().lastFile = WriteProfile("line7.zarn", 5, 100);
  TProfileWindow* window = NewProfileOnTheSimulatedUnit("sim:request-interval=0");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->Profile().Settings().FileName(), Path("line8.zarn"));
  main->Actions().runButton->trigger();
  EXPECT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() >= 5; }));
  main->Actions().runButton->trigger();
  EXPECT_EQ(wiring->Session().Modes().TracesRefused(), 0);
  wiring->PortManager().SetLinkOpen(false);
}

}  // namespace
}  // namespace dorvane::test
