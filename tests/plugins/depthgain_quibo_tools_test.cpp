// The Depthgain and Wavelet Filter tools: processing inside the tool frame, their blocks, their dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <cmath>

#include "plugins/depthgain/depthgain_dialog.h"
#include "plugins/depthgain/depthgain_payload.h"
#include "plugins/depthgain/depthgain_tool.h"
#include "plugins/quibo/wavelet_form.h"
#include "plugins/quibo/wavelet_payload.h"
#include "plugins/quibo/wavelet_tool.h"
#include "plugins/common/plugin_byte_stream.h"
#include "support/tool_test.h"

namespace dorvane::test {
namespace {

using DepthgainTool = TToolTest<depthgain::TDepthgain>;
using DepthgainDialog = TToolTest<depthgain::TDepthgain>;
using WaveletTool = TToolTest<quibo::TWavelet>;

// Sends an Escape key press straight to the dialog so that its cancel handling runs as if the user
// had pressed the key.
void PressEscape(QWidget& dialog) {
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);
}

// A Depthgain block as another installation wrote it: caption, flag, then the given points.
TFakeStream DepthgainBlock(const std::vector<depthgain::TDot>& points) {
  // A default tool's saved block is grown by resize to its current position plus 1 + 9 + 1 zero
  // bytes, and the points are then written from the new end.
  depthgain::TDepthgain writer;
  TFakeStream stream = SavedBlock(writer);
  stream.bytes.resize(static_cast<std::size_t>(stream.position) + 1 + 9 + 1);
  stream.Seek(static_cast<std::int64_t>(stream.bytes.size()));
  TPluginByteStream bytes(stream);
  depthgain::WritePoints(bytes, points);
  // The read position goes back to offset 4 + 1 + 9, so the caller's LoadFromStream reads on from
  // there through the appended points.
  stream.position = 4 + 1 + 9;
  return stream;
}

TEST_F(DepthgainTool, NewToolLeavesSamplesAsTheyAre) {
  // There are 3 * 100 + 7 samples with trace length 100: three whole traces, counted as processed,
  // and seven leftover. A new curve has gain 1 in every row, so nothing changes.
  std::vector<TSample> samples(3 * 100 + 7);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<TSample>(i % 13) - 6.0L;
  Attach(samples, 100);
  tool.Execute(false);
  EXPECT_EQ(host.samples, samples);
  EXPECT_EQ(host.processed, 3);
}

TEST_F(DepthgainTool, BulgeDoublesTheMiddleRowOfEveryTrace) {
  Attach(std::vector<TSample>(2 * 1022, 10.0L), 1022);
  // A row's gain is 2 to the power (column - 140) / 20. Moving the middle point to column 160
  // therefore gives gain 2 and lifts row 511 from 10 to about 20, while the first and last rows
  // stay near 10.
  TFakeStream stream = DepthgainBlock({{140, 0}, {160, 511}, {140, 1022}});
  tool.LoadFromStream(stream);
  tool.Execute(false);
  for (const std::size_t offset : {std::size_t{0}, std::size_t{1022}}) {
    EXPECT_NEAR(static_cast<double>(host.samples[offset + 511]), 20.0, 0.8);
    EXPECT_NEAR(static_cast<double>(host.samples[offset]), 10.0, 0.1);
    EXPECT_NEAR(static_cast<double>(host.samples[offset + 1021]), 10.0, 0.1);
  }
}

TEST_F(DepthgainTool, StoredPointsFitTheProfilesHeight) {
  Attach(std::vector<TSample>(900, 1.0L), 450);
  // The stored points reach depth 900, but the traces are 450 samples long, so depths are halved:
  // 300 becomes 150 and 900 becomes 450.
  TFakeStream stream = DepthgainBlock({{140, 0}, {100, 300}, {150, 900}});
  tool.LoadFromStream(stream);
  EXPECT_EQ(tool.Curve().Points(), (std::vector<depthgain::TDot>{{140, 0}, {100, 150}, {150, 450}}));

  // Saving the rescaled curve and loading it into a new tool on the same host reproduces the same
  // points.
  TFakeStream again = SavedBlock(tool);
  depthgain::TDepthgain loaded;
  loaded.SetProfile(&host);
  loaded.LoadFromStream(again);
  EXPECT_EQ(loaded.Curve().Points(), tool.Curve().Points());
}

TEST_F(DepthgainDialog, CurveRowsLineUpWithTheRadargram) {
  Attach(std::vector<TSample>(2 * 200, 1.0L), 200);
  // The rows shown are samples * 1000 / zoomPerMille, so 200 samples at 500 per mille fill 400
  // rows, which becomes the curve's height and its last depth.
  host.zoomPerMille = 500;
  auto dialog = Open(false);
  EXPECT_EQ(dialog->windowTitle(), "DepthgainDialog");
  EXPECT_EQ(dialog->NullButton()->text(), "Null");
  EXPECT_EQ(tool.Curve().Height(), 400);
  EXPECT_EQ(tool.Curve().Points().back(), (depthgain::TDot{140, 400}));
  EXPECT_EQ(dialog->CurveArea()->height(), 400);
  // The curve area's top in screen coordinates must equal the host's client top plus the plot
  // area's top, so that curve rows sit level with the radargram's rows.
  const int curveScreenTop = dialog->geometry().y() + dialog->CurveArea()->mapTo(dialog.get(), QPoint()).y();
  EXPECT_EQ(curveScreenTop, host.client.top + host.plotAreaTop);
}

TEST_F(DepthgainDialog, ATallCurveMovesTheWindowUpThenAsksForAFit) {
  Attach(std::vector<TSample>(2 * 500, 1.0L), 500);
  host.zoomPerMille = 400;  // 1250 rows: taller than the screen
  // When asked to fit, the host returns to 1000 per mille, which brings the curve down to 500
  // rows.
  host.onFit = [this] { host.zoomPerMille = 1000; };
  host.client = {0, 200, 400, 900};
  auto dialog = Open(false);
  dialog->show();
  EXPECT_GE(host.movesToTop, 1);
  EXPECT_EQ(host.fits, 1);
  EXPECT_EQ(tool.Curve().Height(), 500);
  // The window is placed at the client's right edge, x = 400.
  EXPECT_EQ(dialog->frameGeometry().x(), 400);
  host.client = {300, 0, 1000, 600};  // no room right of the window: against the screen's edge
  dialog->hide();
  dialog->show();
  // With no room to the right, the frame's right edge lands exactly at the screen's width.
  EXPECT_EQ(dialog->frameGeometry().right() + 1, dialog->screen()->geometry().width());
  dialog->hide();
  EXPECT_EQ(host.openDialogs, 0);
  EXPECT_EQ(host.overlayHides, 1);  // the open count is released once
}

TEST_F(DepthgainDialog, MouseEditsTheCurveAndPostsTheChange) {
  Attach(std::vector<TSample>(2 * 300, 1.0L), 300);
  auto dialog = Open(false);

  // A right click at (200, 150) inserts a point between the ends and selects it as index 1. The
  // change is posted to the host rather than notified, and the second button becomes enabled.
  dialog->CurvePressed(200, 150, Qt::RightButton, Qt::NoModifier);
  EXPECT_EQ(tool.Curve().Count(), 3);
  EXPECT_EQ(dialog->SelectedPoint(), 1);
  EXPECT_EQ(host.posts, 1);
  EXPECT_EQ(host.notifications, 0);
  EXPECT_TRUE(dialog->SecondButton()->isEnabled());

  // A left drag moves the selected point. The drag to (300, 400), beyond the width and below the
  // last point, is rejected, so the point stays at (220, 120) and row 120 of the curve runs
  // through column 220.
  dialog->CurveDragged(220, 120, Qt::LeftButton);
  EXPECT_EQ(tool.Curve().Points()[1], (depthgain::TDot{220, 120}));
  dialog->CurveDragged(300, 400, Qt::LeftButton);  // beyond the width and below the last point
  EXPECT_EQ(tool.Curve().Points()[1], (depthgain::TDot{220, 120}));
  EXPECT_EQ(tool.Curve().RowX()[120], 220);

  // Ctrl and a left click delete the point near the click; the first point at (140, 0) is kept,
  // while (221, 121) is close enough to remove point 1.
  dialog->CurvePressed(140, 0, Qt::LeftButton, Qt::ControlModifier);  // the first point stays
  EXPECT_EQ(tool.Curve().Count(), 3);
  dialog->CurvePressed(221, 121, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(tool.Curve().Count(), 2);

  // Null discards the newly added point and resets the curve to its two end points at column 140.
  dialog->CurvePressed(100, 200, Qt::RightButton, Qt::NoModifier);
  dialog->NullButton()->click();
  EXPECT_EQ(tool.Curve().Points(), (std::vector<depthgain::TDot>{{140, 0}, {140, 300}}));

  // Restore brings back the curve the dialog opened with, which is again the two end points, and
  // disables itself.
  dialog->CurvePressed(100, 200, Qt::RightButton, Qt::NoModifier);
  dialog->SecondButton()->click();  // Restore
  EXPECT_EQ(tool.Curve().Points(), (std::vector<depthgain::TDot>{{140, 0}, {140, 300}}));
  EXPECT_FALSE(dialog->SecondButton()->isEnabled());
}

TEST_F(DepthgainDialog, CursorShowsWhatAClickWouldDo) {
  Attach(std::vector<TSample>(300, 1.0L), 300);
  auto dialog = Open(false);
  QWidget* area = dialog->CurveArea();
  // Near the first point the cursor is the move cursor, with Ctrl it is a custom bitmap cursor,
  // and away from any point no cursor is set on the area.
  dialog->CurveHovered(143, 4, Qt::NoModifier);
  EXPECT_EQ(area->cursor().shape(), Qt::SizeAllCursor);
  dialog->CurveHovered(143, 4, Qt::ControlModifier);
  EXPECT_EQ(area->cursor().shape(), Qt::BitmapCursor);
  dialog->CurveHovered(40, 100, Qt::NoModifier);
  EXPECT_FALSE(area->testAttribute(Qt::WA_SetCursor));
}

TEST_F(DepthgainDialog, EscapeRestoresTheCurveThenClosesAsCancelled) {
  Attach(std::vector<TSample>(300, 1.0L), 300);
  auto dialog = Open(false);
  dialog->CurvePressed(200, 150, Qt::RightButton, Qt::NoModifier);
  PressEscape(*dialog);
  // After Escape the point added by the right click is gone, and the dialog's result is 2.
  EXPECT_EQ(dialog->result(), 2);
  EXPECT_EQ(tool.Curve().Count(), 2);
}

TEST_F(DepthgainDialog, PictureShowsTheCurveAndTheSelection) {
  Attach(std::vector<TSample>(300, 1.0L), 300);
  auto dialog = Open(false);
  dialog->CurvePressed(200, 150, Qt::RightButton, Qt::NoModifier);
  const QImage& picture = dialog->Picture();
  // The picture is 280 wide and as tall as the curve's 300 rows. Its background is light grey,
  // each row has a black pixel at that row's curve column, and the selected point is yellow.
  EXPECT_EQ(picture.size(), QSize(280, 300));
  EXPECT_EQ(picture.pixelColor(10, 10), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(picture.pixelColor(tool.Curve().RowX()[60], 60), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(200, 150), QColor(Qt::yellow));
}

TEST_F(WaveletTool, DialogBuildsTheDefaultWaveletAfterShowing) {
  // Two traces of 100 samples valued 5; the wavelet has no coefficients until the dialog is shown.
  Attach(std::vector<TSample>(2 * 100, 5.0L), 100);
  EXPECT_EQ(tool.Coefficients().count, 0);
  auto form = Open(true);
  EXPECT_EQ(form->windowTitle(), "DlgForm");
  EXPECT_EQ(form->TimeScaleBox()->value(), 190);
  EXPECT_EQ(tool.Coefficients().count, 0);  // the build waits for the posted rebuild
  // Processing the posted event builds the wavelet for time scale 190, with 27 coefficients and a
  // largest offset of 24.
  QApplication::processEvents();
  EXPECT_EQ(tool.Coefficients().count, 27);
  EXPECT_EQ(tool.MaxOffset(), 24);
  EXPECT_EQ(form->Picture().pixelColor(50, 0), QColor(Qt::blue));
  EXPECT_EQ(host.notifications, 1);  // "Executing" is checked: the chain re-runs with the wavelet
  EXPECT_EQ(form->SecondButton()->text(), "Cancel");  // building on show is no change of the user's
  EXPECT_TRUE(form->SecondButton()->isEnabled());
}

TEST_F(WaveletTool, TimeScaleChangeRebuildsOnceAndRestoreBringsItBack) {
  Attach(std::vector<TSample>(2 * 100, 5.0L), 100);
  auto form = Open(false);
  QApplication::processEvents();
  // Two changes are made before events are processed, and they lead to a single rebuild and a
  // single notification using the last value, 96.
  const int notified = host.notifications;
  form->TimeScaleBox()->setValue(95);
  form->TimeScaleBox()->setValue(96);
  QApplication::processEvents();
  EXPECT_EQ(host.notifications, notified + 1);
  EXPECT_EQ(tool.Parameters().timeScale, 96);
  EXPECT_GT(tool.Coefficients().count, 27);
  EXPECT_EQ(form->SecondButton()->text(), "Restore");

  // Restore returns the time scale to 190, rebuilds the 27-coefficient wavelet and leaves the pick
  // scale at 10.
  form->SecondButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(tool.Parameters().timeScale, 190);
  EXPECT_EQ(tool.Coefficients().count, 27);
  EXPECT_EQ(tool.PickScale(), 10);
  EXPECT_FALSE(form->SecondButton()->isEnabled());
}

TEST_F(WaveletTool, EscapeRestoresTheTimeScaleThenClosesAsCancelled) {
  Attach(std::vector<TSample>(2 * 100, 5.0L), 100);
  auto form = Open(false);
  QApplication::processEvents();
  // Processing events after the change applies 120 before Escape is pressed, so there is a value
  // to restore.
  form->TimeScaleBox()->setValue(120);
  QApplication::processEvents();
  EXPECT_EQ(tool.Parameters().timeScale, 120);
  const int notified = host.notifications;
  PressEscape(*form);
  EXPECT_EQ(form->result(), 2);
  form.reset();  // as ShowDialog does once the dialog closed: nothing posted runs any more
  EXPECT_EQ(tool.Parameters().timeScale, 190);
  EXPECT_EQ(tool.Coefficients().count, 27);
  EXPECT_EQ(host.notifications, notified + 2);  // the restore, then the restored wavelet
}

TEST_F(WaveletTool, ExecuteCorrelatesAndAnEmptyWaveletGivesZeros) {
  // Trace length 64 gives two whole traces and three leftover samples at indices 128 to 130. With
  // no coefficients every processed sample becomes 0, while the leftovers keep 100.
  std::vector<TSample> samples(2 * 64 + 3, 100.0L);
  Attach(samples, 64);
  tool.Execute(false);
  for (std::size_t i = 0; i < 128; ++i) ASSERT_EQ(host.samples[i], 0.0L);
  EXPECT_EQ(host.samples[130], 100.0L);

  // With the scale-190 wavelet, a constant trace correlates to about 0 in its middle at sample 32.
  // Near the start the wavelet reaches past the trace's edge and leaves magnitudes above 1.
  tool.BuildWavelet(190);
  tool.Execute(true);
  EXPECT_NEAR(static_cast<double>(host.samples[32]), 0.0, 0.01);
  TSample edge = 0.0L;
  for (std::size_t j = 0; j < 14; ++j) edge = std::max(edge, std::fabs(host.samples[j]));
  EXPECT_GT(edge, 1.0L);  // near the trace's start the wavelet reaches beyond it
  // The processed count adds up both Execute calls: 2 + 2 traces.
  EXPECT_EQ(host.processed, 4);
}

TEST_F(WaveletTool, BlockKeepsTheCoefficientsExactly) {
  quibo::TWavelet saved;
  saved.BuildWavelet(150);
  TFakeStream stream = SavedBlock(saved);
  // The size is the common frame, 44 bytes of fixed payload fields and 10 bytes per coefficient.
  EXPECT_EQ(stream.Size(), 4 + 15 + 15 + 1 + 44 + saved.Coefficients().count * 10);
  quibo::TWavelet loaded;
  loaded.LoadFromStream(stream);
  ASSERT_EQ(loaded.Coefficients().count, saved.Coefficients().count);
  // Exact equality is required, so any rounding while writing or reading would fail the test.
  for (int k = 0; k < saved.Coefficients().count; ++k)
    EXPECT_EQ(loaded.Coefficients().values[k], saved.Coefficients().values[k]);
  EXPECT_EQ(loaded.MaxOffset(), saved.MaxOffset());
}

TEST_F(WaveletTool, BlockDeclaringTooManyCoefficientsIsRefused) {
  quibo::TWavelet saved;
  TFakeStream stream = SavedBlock(saved);
  // A new tool has no coefficients, so its block ends with the four-byte count. Two of its bytes
  // are overwritten in little-endian order, and 301 coefficients' worth of zero bytes are
  // appended, so only the count's limit can make the load fail.
  const std::size_t countAt = stream.bytes.size() - 4;
  stream.bytes[countAt] = 0x2D;  // 301
  stream.bytes[countAt + 1] = 0x01;
  stream.bytes.resize(stream.bytes.size() + 301 * 10);
  quibo::TWavelet loaded;
  EXPECT_THROW(loaded.LoadFromStream(stream), std::runtime_error);
  // The refused load leaves the tool with no coefficients.
  EXPECT_EQ(loaded.Coefficients().count, 0);
}

TEST_F(WaveletTool, AreaIsThePictureAndAPickIsDrawn) {
  std::vector<TSample> samples(2 * 400);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<TSample>(i);
  Attach(samples, 400);
  // With 400-sample traces the plugin area is 100 wide and 300 high, and the tool does not use the
  // area by default.
  const plugin::TRect32 area = tool.GetPluginArea();
  EXPECT_EQ(area.right - area.left, 100);
  EXPECT_EQ(area.bottom - area.top, 300);
  EXPECT_FALSE(tool.GetUsesArea());
  auto form = Open(false);
  // Picking trace 1 at sample 10 for 300 samples starts at input index 400 + 10 = 410, whose value
  // is 410.
  tool.AreaPicked(1, 10, 300);
  ASSERT_EQ(tool.PickedSegment().size(), 300u);
  EXPECT_EQ(tool.PickedSegment().front(), 410.0L);
  EXPECT_EQ(form->Picture().pixelColor(91, 1), QColor(Qt::red));  // 411 * 10 / 100 + 50
  tool.AreaPicked(1, 390, 300);  // cut at the end of the input
  // Trace 1 at sample 390 is index 790, and only 10 of the 800 samples remain from there.
  EXPECT_EQ(tool.PickedSegment().size(), 10u);
}

}  // namespace
}  // namespace dorvane::test
