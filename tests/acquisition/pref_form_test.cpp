/*
 * Checks TPrefForm against a test host that holds the preferences, the profiles and counters for
 * command refreshes and window retitles. Each edit in the form writes into `host->preferences` at
 * once, and some edits also act on profiles, on the wheel countdown or on the main form. The main
 * form is shown or hidden to see when its survey titles refresh.
 */
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include "acquisition/pref_form.h"
#include "ui/digit_edit.h"
#include "window_fixture.h"

namespace dorvane::test {
namespace {

TEST_F(WindowTest, PreferencesOpenWithTheCurrentValues) {
  // The values map to the horizontal label, the left label, the radar model, the odometer value
  // and the multiplier, as the checks below read them back.
  host->preferences = {TAxisLabelMode::Samples, true, TTypeGPR::JEB2_700, 25, 3};
  TPrefForm prefs(*host, form.get());
  EXPECT_EQ(prefs.HorizontalLabelList()->currentText(), "Samples");
  EXPECT_EQ(prefs.LeftLabelList()->currentText(), "Samples");
  EXPECT_TRUE(prefs.TypeButton(TTypeGPR::JEB2_700)->isChecked());
  EXPECT_EQ(prefs.OdometerEdit()->text(), "25");
  EXPECT_EQ(prefs.MultiplierBox()->value(), 3);
}

TEST_F(WindowTest, DepthChosenWhileTheSettingsWindowIsHiddenShowsOnItsNextOpening) {
  TPrefForm prefs(*host, form.get());
  const int updates = host->commandUpdates;
  prefs.HorizontalLabelList()->setCurrentIndex(2);
  // Index 2 of the horizontal list is Depth; the setting is stored, but a hidden form gets no
  // command refresh.
  emit prefs.HorizontalLabelList()->activated(2);
  EXPECT_EQ(host->preferences.axisLabelMode, TAxisLabelMode::Depth);
  EXPECT_EQ(host->commandUpdates, updates);  // not refreshed while hidden
  ShowForm();
  // Showing the form picks up the depth choice, with metres in the survey group title.
  EXPECT_TRUE(form->SurveyGroup()->title().endsWith(", m"));
}

TEST_F(WindowTest, LeftAxisLabelRetitlesTheProfileWindows) {
  TPrefForm prefs(*host, form.get());
  prefs.LeftLabelList()->setCurrentIndex(0);
  // Index 0 of the left list selects samples and retitles the profile windows once.
  emit prefs.LeftLabelList()->activated(0);
  EXPECT_TRUE(host->preferences.dataAxisIsSamples);
  EXPECT_EQ(host->retitles, 1);
}

TEST_F(WindowTest, ANewRadarModelRetypesOnlyProfilesWithoutTraces) {
  T2Dview& empty = host->AddProfile();
  T2Dview& recorded = *host->ActiveProfile();
  // One appended trace of the record's long-trace length turns this profile into one with data.
  recorded.AppendTrace(std::vector<std::int16_t>(recorded.Settings().LongTrace(), 0));
  const auto recordedTable = recorded.Settings().SpanTable();
  TPrefForm prefs(*host, form.get());
  prefs.TypeButton(TTypeGPR::JEB2_700)->click();
  EXPECT_EQ(empty.Settings().TypeGPR(), TTypeGPR::JEB2_700);
  // The empty profile takes the new model and its span table.
  EXPECT_EQ(empty.Settings().SpanTable().at(0), "300");
  EXPECT_EQ(recorded.Settings().TypeGPR(), TTypeGPR::JEB2_300);
  // The profile with a trace keeps its model and span table untouched.
  EXPECT_EQ(recorded.Settings().SpanTable(), recordedTable);
  EXPECT_EQ(host->preferences.preferredType, TTypeGPR::JEB2_700);
}

TEST_F(WindowTest, MultiplierRestartsThePulseCount) {
  TPrefForm prefs(*host, form.get());
  prefs.MultiplierBox()->setValue(4);
  EXPECT_EQ(host->preferences.odometerMult, 4);
  // Changing the multiplier also restarts the wheel countdown at the new value.
  EXPECT_EQ(host->state.wheelCountdown, 4);
  prefs.OdometerEdit()->setText("30000");
  prefs.OdometerEdit()->Clamp();
  emit prefs.OdometerEdit()->Left();
  // 30000 is clamped to 20000 before `Left` commits the value.
  EXPECT_EQ(host->preferences.odometer, 20000);
}

}  // namespace
}  // namespace dorvane::test
