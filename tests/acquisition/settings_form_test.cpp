/*
 * Drives the settings window through the WindowTest fixture, which supplies a host, the form, the
 * active Settings() record and scripted dialogs. Each test queues its dialog answers and file
 * names before it acts, then checks what was asked or requested. The gain chart is edited with
 * press, move and release calls at pixels that PixelOf computes from the chart's own axes. Other
 * tests cover refreshing the record, the sampling controls locked on a profile with traces, edit
 * boxes storing on focus loss, the direction question, saving, opening and resetting settings,
 * live traces from the simulated unit, and exporting the trace chart as BMP and WMF.
 */
#include <QAction>
#include <QTest>
#include <QGroupBox>
#include <QImage>
#include <fstream>
#include <iterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <qcustomplot.h>

#include "acquisition/link/link_commands.h"
#include "ui/digit_edit.h"
#include "support/wmf_reader.h"
#include "window_fixture.h"

namespace dorvane::test {
namespace {

// Converts a position and a code to widget pixels through the chart's current axis ranges, so the
// clicks follow whatever range the chart shows.
QPointF PixelOf(TSettingsForm& form, double position, double code) {
  return {form.GainChart()->xAxis->coordToPixel(position), form.GainChart()->yAxis->coordToPixel(code)};
}

// Refreshing the default record commits its flat curve but leaves the record unchanged:
// NeedForSave stays false. The stop position 1019 reads 1019 × 500 / 1023 ≈ 498 ns.
TEST_F(WindowTest, RefreshOfTheDefaultRecordCommitsAFlatCurve) {
  host->preferences.axisLabelMode = TAxisLabelMode::Time;
  Settings().SetNeedForSave(false);
  form->RefreshSettings();
  EXPECT_EQ(Settings().Start(), 0);
  EXPECT_EQ(Settings().Stop(), 1019);
  EXPECT_EQ(Settings().LongTrace(), 510);
  EXPECT_EQ(form->StartLabel()->text(), "Start=0, ns");
  EXPECT_EQ(form->StopLabel()->text(), "Stop=498, ns");
  EXPECT_FALSE(Settings().NeedForSave());
  EXPECT_EQ(form->SpeedEdit()->text(), "299");
  EXPECT_TRUE(form->SurveyItem(5)->isChecked());
  EXPECT_EQ(form->SurveyItem(5)->text(), "500");
  EXPECT_EQ(form->SurveyGroup()->title(), "Survey Window, ns");
  EXPECT_GT(host->commandUpdates, 0);
  // The switch-on button stays disabled because this test opens no link.
  EXPECT_FALSE(form->SwitchOnButton()->isEnabled());  // the link is closed
}

TEST_F(WindowTest, DepthModeLabelsTheSurveyWindowsInMetres) {
  host->preferences.axisLabelMode = TAxisLabelMode::Depth;
  // At speed 100 the 500 ns survey item reads 25.00 m.
  Settings().SetSpeedLight(100);
  form->RefreshSettings();
  EXPECT_EQ(form->SurveyItem(5)->text(), "25.00");
  EXPECT_TRUE(form->SurveyGroup()->title().endsWith(", m"));
  EXPECT_EQ(form->TraceChart()->xAxis->label(), "Depth, m");
}

TEST_F(WindowTest, ARightClickedKnotChangesTheGainTableTheUnitGets) {
  ShowForm();
  // The encoded data command is taken before the click so the test can show the click changed it.
  const TBytes flat = EncodeDataCommand(Settings());
  form->GainMousePress(Qt::RightButton, Qt::NoModifier, PixelOf(*form, 512, 562));
  ASSERT_EQ(Settings().GainPoints().Count(), 3);
  const TDot added = Settings().GainPoints().Get(1);
  EXPECT_NEAR(added.x, 512, 1);
  EXPECT_NEAR(added.y, 562, 1);
  // After the edit, the link reports neither the table nor the data as accepted.
  EXPECT_FALSE(host->Link().TableAccepted());
  EXPECT_FALSE(host->Link().DataAccepted());

  // The same knots committed without the window give the same bytes.
  TSettingData expected(&environment);
  expected.Init();
  expected.GainPoints().Put(1, added);
  expected.GainPoints().Put(2, TDot{1020, 100});
  CommitGainCurve(expected, false);
  const TBytes edited = EncodeDataCommand(Settings());
  EXPECT_EQ(edited, EncodeDataCommand(expected));
  EXPECT_NE(edited, flat);
  EXPECT_EQ(EncodeTableCommand(Settings()), EncodeTableCommand(expected));
}

TEST_F(WindowTest, DraggingTheMiddleKnotStopsNextToItsNeighbours) {
  Settings().GainPoints().Put(1, TDot{400, 300});
  Settings().GainPoints().Put(2, TDot{1020, 100});
  ShowForm();
  // During a drag the form's own Knots() copy moves, and the stored settings change only on
  // release.
  form->GainMousePress(Qt::LeftButton, Qt::NoModifier, PixelOf(*form, 400, 300));
  form->GainMouseMove(PixelOf(*form, 2, 300));
  EXPECT_EQ(form->Knots()[1].x, 1);
  EXPECT_EQ(Settings().GainPoints().Get(1).x, 400);  // nothing stored while dragging
  form->GainMouseRelease();
  EXPECT_EQ(Settings().GainPoints().Get(1).x, 1);

  // The second drag starts from the knot's new place at 1 and stops at 1019, one position before
  // the end knot at 1020.
  form->GainMousePress(Qt::LeftButton, Qt::NoModifier, PixelOf(*form, 1, 300));
  form->GainMouseMove(PixelOf(*form, 1018, 300));
  form->GainMouseRelease();
  EXPECT_EQ(Settings().GainPoints().Get(1).x, 1019);
}

TEST_F(WindowTest, CtrlRightClickDeletesOnlyInnerKnots) {
  Settings().GainPoints().Put(1, TDot{400, 300});
  Settings().GainPoints().Put(2, TDot{1020, 100});
  ShowForm();
  // Ctrl+right-click on the first knot deletes nothing; on the inner knot it removes that knot.
  form->GainMousePress(Qt::RightButton, Qt::ControlModifier, PixelOf(*form, 0, 100));
  EXPECT_EQ(Settings().GainPoints().Count(), 3);
  form->GainMousePress(Qt::RightButton, Qt::ControlModifier, PixelOf(*form, 400, 300));
  EXPECT_EQ(Settings().GainPoints().Count(), 2);
}

TEST_F(WindowTest, ShiftDragMovesTheWholeCurve) {
  ShowForm();
  // Dragging straight up by 100 codes with Shift held lifts the whole flat curve from 100 to 200.
  // x stays at 0 because the pointer did not move sideways.
  const QPointF from = PixelOf(*form, 500, 500);
  form->GainMousePress(Qt::LeftButton, Qt::ShiftModifier, from);
  form->GainMouseMove(PixelOf(*form, 500, 600));
  form->GainMouseRelease();
  EXPECT_NEAR(Settings().GainPoints().Get(0).y, 200, 1);
  EXPECT_NEAR(Settings().GainPoints().Get(1).y, 200, 1);
  EXPECT_EQ(Settings().GainPoints().Get(0).x, 0);
}

// The first refresh fixes LongTrace, and a single trace of that length is then appended. After
// that the controls that shape the samples are disabled, while speed and comment stay editable.
TEST_F(WindowTest, AProfileWithTracesKeepsItsSamplingControls) {
  form->RefreshSettings();
  std::vector<std::int16_t> trace(Settings().LongTrace(), 0);
  host->ActiveProfile()->AppendTrace(trace);
  form->RefreshSettings();
  EXPECT_FALSE(form->SurveyGroup()->isEnabled());
  EXPECT_FALSE(form->StepEdit()->isEnabled());
  EXPECT_FALSE(form->StackingEdit()->isEnabled());
  EXPECT_FALSE(form->GainChart()->isEnabled());
  EXPECT_TRUE(form->SpeedEdit()->isEnabled());
  EXPECT_TRUE(form->CommentEdit()->isEnabled());
}

TEST_F(WindowTest, LeavingTheBoxesStoresClampedValues) {
  ShowForm();
  // Clamp lowers 70 to 50 before Left is emitted, and the record stores the clamped value.
  form->StepEdit()->setText("70");
  form->StepEdit()->Clamp();
  emit form->StepEdit()->Left();
  EXPECT_EQ(Settings().OverStep(), 50);
  form->StackingEdit()->setText("3");
  emit form->StackingEdit()->Left();
  EXPECT_EQ(Settings().Sum(), 3);
  form->SpeedEdit()->setText("120");
  emit form->SpeedEdit()->Left();
  EXPECT_EQ(Settings().SpeedLight(), 120);
}

// The window must really be active and the box focused before the click, because the value is
// stored only when the box loses focus. Without these waits the click would change nothing.
TEST_F(WindowTest, AClickBesideTheBoxesStoresTheEditedValue) {
  ShowForm();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->StackingEdit()->setFocus();
  ASSERT_TRUE(ProcessUntil([&] { return form->StackingEdit()->hasFocus(); }, 2000));
  form->StackingEdit()->setText("4");
  QTest::mouseClick(form->StartLabel(), Qt::LeftButton);
  EXPECT_TRUE(ProcessUntil([&] { return Settings().Sum() == 4; }, 2000));
}

TEST_F(WindowTest, MediaMenuSetsTheSpeed) {
  ShowForm();
  const QList<QAction*> media = form->MediaMenu()->actions();
  ASSERT_FALSE(media.isEmpty());
  // Triggers the last media entry; the speed box must then show the speed it stored.
  media.back()->trigger();
  EXPECT_EQ(QString::number(Settings().SpeedLight()), form->SpeedEdit()->text());
}

// A new profile flips direction without asking. A saved profile asks first: No keeps the current
// direction and Yes flips it, and all three clicks count a redraw.
TEST_F(WindowTest, DirectionOfASavedProfileChangesOnlyAfterYes) {
  form->RefreshSettings();
  Settings().SetIsNew(true);
  form->DirectionButton()->click();
  EXPECT_EQ(Settings().Direction(), TDirection::back);
  EXPECT_EQ(form->DirectionButton()->text(), "Backward");
  EXPECT_TRUE(dialogs().asked.isEmpty());

  Settings().SetIsNew(false);
  dialogs().answers.push_back(QMessageBox::No);
  form->DirectionButton()->click();
  EXPECT_EQ(Settings().Direction(), TDirection::back);
  ASSERT_EQ(dialogs().asked.size(), 1);
  dialogs().answers.push_back(QMessageBox::Yes);
  form->DirectionButton()->click();
  EXPECT_EQ(Settings().Direction(), TDirection::forth);
  EXPECT_EQ(host->redraws, 3);
}

// Saving settings to set.stt keeps the profile's own file name and unsaved state. The first dialog
// opens in the program folder.
TEST_F(WindowTest, SaveKeepsTheProfilesNameAndStateAndReadsBack) {
  Settings().SetFileName(Path("line5.zarn"));
  Settings().GainPoints().Put(1, TDot{300, 700});
  Settings().GainPoints().Put(2, TDot{1020, 900});
  form->RefreshSettings();
  Settings().SetNeedForSave(true);
  dialogs().files.push_back(QString::fromStdString(Path("set.stt")));
  form->SaveSettings();
  EXPECT_EQ(Settings().FileName(), Path("line5.zarn"));
  EXPECT_TRUE(Settings().NeedForSave());
  ASSERT_FALSE(dialogs().fileRequests.empty());
  EXPECT_EQ(dialogs().fileRequests.back().title, "Save current settings");
  EXPECT_EQ(dialogs().fileRequests.back().directory, QString(DORVANE_BIN_DIR));

  // A fresh record loads the file back and must match the gain knots and stop.
  TSettingData read(&environment);
  read.Init();
  read.LoadFromFile(Path("set.stt"));
  EXPECT_EQ(read.GainPoints(), Settings().GainPoints());
  EXPECT_EQ(read.Stop(), Settings().Stop());

  dialogs().files.push_back(QString::fromStdString(Path("other.stt")));
  form->SaveSettings();
  // Later requests give no directory, so the dialog opens where the user last was.
  EXPECT_TRUE(dialogs().fileRequests.back().directory.isEmpty());  // back where the user was
}

// Opening line12.zarn names the profile line13.zarn and takes its speed and step, but keeps the
// caption set beforehand.
TEST_F(WindowTest, OpeningSettingsNamesTheNextProfileAndKeepsTheComment) {
  Settings().SetSpeedLight(80);
  Settings().SetOverStep(3);
  Settings().SaveToFile(Path("line12.zarn"));
  Settings().Init();
  Settings().SetCaption("my line");
  dialogs().files.push_back(QString::fromStdString(Path("line12.zarn")));
  form->OpenSettings();
  EXPECT_EQ(Settings().FileName(), Path("line13.zarn"));
  EXPECT_EQ(Settings().SpeedLight(), 80);
  EXPECT_EQ(Settings().OverStep(), 3);
  EXPECT_EQ(Settings().Caption(), "my line");
  EXPECT_EQ(form->SpeedEdit()->text(), "80");
}

TEST_F(WindowTest, NewResetsTheRecord) {
  Settings().SetSpeedLight(80);
  form->NewSettings();
  EXPECT_EQ(Settings().SpeedLight(), 299);
}

// Opening the "sim" link enables the switch. Once switched on, the test waits for three previews
// and checks that the trace starts at the record's Start. Hiding the form switches it off again.
TEST_F(WindowTest, SwitchOnShowsLiveTracesOfTheSimulatedUnit) {
  host->session->OpenLink("sim");
  ShowForm();
  ASSERT_TRUE(form->SwitchOnButton()->isEnabled());
  form->SwitchOnButton()->setChecked(true);
  EXPECT_TRUE(ProcessUntil([&] { return host->previews >= 3; }));
  EXPECT_GT(form->TraceChart()->graph(0)->dataCount(), 100);
  EXPECT_EQ(form->TraceChart()->graph(0)->data()->begin()->key, Settings().Start());
  form->hide();
  EXPECT_FALSE(form->SwitchOnButton()->isChecked());
  EXPECT_FALSE(form->SwitchedOn());
  host->session->CloseLink();
}

// Each export suggests the profile name without its extension. The BMP must match the chart size.
// The WMF is read back to check its bounding box, its line records and its text.
TEST_F(WindowTest, CopyToBmpAndWmfWriteTheTraceChart) {
  ShowForm();
  Settings().SetFileName(Path("line1.zarn"));
  const QSize chart = form->TraceChart()->size();
  dialogs().files.push_back(QString::fromStdString(Path("trace.bmp")));
  form->CopyTraceChart(TPictureFormat::Bmp);
  EXPECT_EQ(dialogs().fileRequests.back().title, "Export to BitMap");
  EXPECT_EQ(dialogs().fileRequests.back().selectedFile, QString::fromStdString(Path("line1")));
  EXPECT_EQ(QImage(QString::fromStdString(Path("trace.bmp"))).size(), chart);

  dialogs().files.push_back(QString::fromStdString(Path("trace.wmf")));
  form->CopyTraceChart(TPictureFormat::Wmf);
  EXPECT_EQ(dialogs().fileRequests.back().title, "Export to Windows Metafile");
  EXPECT_EQ(dialogs().fileRequests.back().filter, "Metafiles (*.wmf)");
  std::ifstream in(Path("trace.wmf"), std::ios::binary);
  const TWmfPicture picture = ReadWmf({std::istreambuf_iterator<char>(in), {}});
  EXPECT_EQ(QSize(picture.bboxWidth, picture.bboxHeight), chart);
  EXPECT_GT(picture.Count(0x0325), 0u);  // the axes and the trace as lines
  EXPECT_FALSE(picture.Texts().empty());
}

}  // namespace
}  // namespace dorvane::test
