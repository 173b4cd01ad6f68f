/*
 * Drives TView2DForm through its public commands and real Qt events, using profiles saved in the
 * fixture's directory. TTestHost stands in for the main window, giving the acquisition state,
 * workspace size and odometer step that tests change. TScriptedDialogs answers each question and
 * file request from queued replies and records what was asked or told. Tests cover opening and
 * failing to open, palettes from the tool list, zoom, scrolling and dragging, fitting inside an
 * MDI area, the close and save questions, a tool chain that asks for reruns, and traces appended
 * during acquisition.
 */
#include "view/view2d_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWheelEvent>
#include <filesystem>
#include <qcustomplot.h>

#include "profile/header_builder.h"
#include "profile/profile_container.h"
#include "profile/profile_fixture.h"
#include "ui/dialog_facade.h"
#include "view/radargram_tickers.h"
#include "view/render/view_chain.h"
#include "view/view_host.h"

namespace dorvane {
namespace {

class TTestHost final : public TViewHost {
 public:
  bool AcquisitionRunning() const override { return acquiring; }
  QSize Workspace(const QWidget*) const override { return workspace; }
  int OdometerStep() const override { return odometer; }
  bool acquiring = false;
  QSize workspace{1200, 800};
  int odometer = 0;
};

class ViewTest : public test::ProfileTest {
 protected:
  // The current dialogs object is cast to the scripted one, so the test build must install that
  // kind; resetting it here keeps queued answers and records from passing between tests.
  ViewTest() : dialogs(static_cast<TScriptedDialogs&>(TDialogs::Current())) {
    std::filesystem::copy_file(std::filesystem::path(DORVANE_BIN_DIR) / "span.cfg", dir / "span.cfg");
    std::filesystem::create_directories(dir / "pal");
    env.messages = &facade;
    dialogs = TScriptedDialogs();
  }

  // A profile of `traces` traces of `samples` samples with a value pattern, saved under `name`.
  std::string MakeProfile(const std::string& name, int traces, int samples) {
    T2Dview profile(&env);
    profile.Settings().Init();
    for (int t = 0; t < traces; ++t) profile.AppendTrace(Trace(t, samples));
    const std::string path = (dir / name).string();
    profile.SaveToFile(path);
    return path;
  }
  static std::vector<std::int16_t> Trace(int t, int samples) {
    std::vector<std::int16_t> trace(samples);
    // The modulo of a non-negative sum is 0 to 799, so values run −400 to 399, fit 16 bits and
    // vary over both traces and samples.
    for (int s = 0; s < samples; ++s) trace[s] = static_cast<std::int16_t>((t * 31 + s * 17) % 800 - 400);
    return trace;
  }
  std::unique_ptr<TView2DForm> OpenForm(const std::string& path) {
    // The form is shown at 600 × 500 before opening; the opening test expects it to be resized to
    // the profile afterwards.
    auto form = std::make_unique<TView2DForm>(nullptr, &host, &env);
    form->resize(600, 500);
    form->show();
    form->OpenProfile(QString::fromStdString(path));
    return form;
  }
  static void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::KeypadModifier) {
    // Keys default to the keypad modifier; Escape is sent with none.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
  }
  static void Mouse(QWidget& widget, QEvent::Type type, QPoint at) {
    // A release reports no buttons still held, while press and move report the left button.
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }

  TScriptedDialogs& dialogs;
  TFacadeMessages facade;
  TTestHost host;
};

TEST_F(ViewTest, OpeningShowsTheRadargramWithItsAxes) {
  const std::string path = MakeProfile("line1.zarn", 120, 64);
  auto form = OpenForm(path);
  EXPECT_EQ(form->windowTitle(), "line1.zarn");
  EXPECT_TRUE(form->HasSamples());
  EXPECT_FALSE(form->Profile().DataChanged());
  EXPECT_FALSE(form->ToolsModified());
  const TRadargram& radargram = form->Radargram();
  EXPECT_EQ(radargram.IndexImage().width, 120);
  EXPECT_EQ(radargram.IndexImage().height, 64);
  EXPECT_EQ(radargram.DisplayImage().width, 120);
  // Sized to the profile at 100 %: no scroll bars, the whole picture inside the axes.
  EXPECT_EQ(form->width(), 120 + TView2DForm::kLeftMargin + TView2DForm::kRightMargin);
  EXPECT_EQ(form->height(), 64 + TView2DForm::kTopMargin + TView2DForm::kBarSize);
  EXPECT_FALSE(form->HorizontalBar()->isVisible());
  EXPECT_FALSE(form->VerticalBar()->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(form->Chart()->yAxis->range().lower, 0);
  EXPECT_EQ(form->Chart()->yAxis->range().upper, 80);  // the plotting area is 80 pixels high
  // Both vertical axes are reversed so sample 0 and zero depth sit at the top.
  EXPECT_TRUE(form->Chart()->yAxis->rangeReversed());
  EXPECT_TRUE(form->Chart()->yAxis2->rangeReversed());
  EXPECT_EQ(form->Chart()->xAxis2->range().upper, 120);
  EXPECT_EQ(form->Chart()->yAxis2->label(), "Depth, m");
  // The background picture is the display image, pixel for pixel.
  const QImage& picture = form->Background();
  EXPECT_EQ(picture.pixel(5, 7), radargram.DisplayImage().At(5, 7));
  EXPECT_EQ(picture.pixel(119, 63), radargram.DisplayImage().At(119, 63));
  EXPECT_TRUE(dialogs.told.isEmpty());
}

TEST_F(ViewTest, AFileThatCannotBeOpenedLeavesAnEmptyWindow) {
  auto form = OpenForm((dir / "absent.zarn").string());
  ASSERT_EQ(dialogs.told.size(), 1);
  // The system's error text is carried into the told message.
  EXPECT_TRUE(dialogs.told[0].contains("No such file or directory")) << dialogs.told[0].toStdString();
  EXPECT_FALSE(form->HasSamples());
  // The empty form still holds an index image two columns wide, and fit, zoom and chain runs on it
  // must return so the window closes normally.
  EXPECT_EQ(form->Radargram().IndexImage().width, 2);
  form->FitWindow(true);
  form->ZoomStep(true);
  form->RunChain(0);
  EXPECT_TRUE(form->close());
}

TEST_F(ViewTest, ASampleCountThatIsNotWholeTracesDrawsTheWholeOnes) {
  test::THeaderFields fields;
  fields.longTrace = 4;
  fields.samples = std::vector<std::int16_t>(11, 40);  // two traces of four and three samples more
  auto form = OpenForm(Write("odd.zarn", test::BuildProfile(fields)));
  // The three samples left over are dropped, leaving two traces of four rows.
  EXPECT_EQ(form->Radargram().IndexImage().width, 2);
  EXPECT_EQ(form->Radargram().IndexImage().height, 4);
}

TEST_F(ViewTest, AMissingPaletteIsToldAndTheGreyRampStays) {
  const std::string path = MakeProfile("p.zarn", 20, 16);
  // The tool list named after the profile, p.tls beside p.zarn, gives brightness, contrast and a
  // palette name whose file is absent from pal.
  WriteToolListDisplay((dir / "p.tls").string(), {0, 100, "Sunset.pal"});
  auto form = OpenForm(path);
  ASSERT_EQ(dialogs.told.size(), 1);
  EXPECT_EQ(dialogs.told[0], "File Sunset.pal not present!\rZarn file will be paint with default palette");
  EXPECT_EQ(form->Radargram().Palette(), MakeDefaultPalette());
  EXPECT_FALSE(form->ToolsModified());
}

TEST_F(ViewTest, ThePaletteAndDisplayFieldsOfTheToolListAreUsed) {
  TPalette inverted = MakeDefaultPalette();
  // The first byte of each palette entry reaches the display as red: index i becomes 0xFF000000 |
  // (255 − i) << 16.
  for (int i = 0; i < 256; ++i) inverted.entries[i] = {static_cast<std::uint8_t>(255 - i), 0, 0, 0};
  SavePalette((dir / "pal" / "Red.pal").string(), inverted);
  const std::string path = MakeProfile("q.zarn", 20, 16);
  WriteToolListDisplay((dir / "q.tls").string(), {12, 200, "Red.pal"});
  auto form = OpenForm(path);
  EXPECT_TRUE(dialogs.told.isEmpty());
  EXPECT_EQ(form->Profile().Brightness(), 12);
  EXPECT_EQ(form->Profile().Contrast(), 200);
  const std::uint8_t index = form->Radargram().IndexImage().At(3, 4);
  // Indices come from the raw sample through ValueToIndex with the tool list's brightness 12 and
  // contrast 200.
  EXPECT_EQ(index, ValueToIndex(Trace(3, 16)[4], {12, 200, 1}));
  EXPECT_EQ(form->Radargram().DisplayImage().At(3, 4), 0xFF000000u | (255u - index) << 16);
}

TEST_F(ViewTest, ThePaletteCommandRecoloursAndMarksTheToolsChanged) {
  auto form = OpenForm(MakeProfile("r.zarn", 30, 16));
  const std::vector<std::uint8_t> indices = form->Radargram().IndexImage().pixels;
  dialogs.files.push_back(QString::fromStdString((std::filesystem::path(DORVANE_BIN_DIR) / "pal" / "Rainbow.pal").string()));
  form->OpenPaletteCommand();
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].title, "Open Palette");
  EXPECT_EQ(dialogs.fileRequests[0].defaultSuffix, "pal");
  EXPECT_TRUE(dialogs.fileRequests[0].directory.endsWith("/pal"));
  EXPECT_EQ(form->Profile().Settings().PalName(), "Rainbow.pal");
  EXPECT_TRUE(form->ToolsModified());
  // Only the colours change; the index image stays as it was.
  EXPECT_EQ(form->Radargram().IndexImage().pixels, indices);
  EXPECT_NE(form->Radargram().Palette(), MakeDefaultPalette());
}

TEST_F(ViewTest, AShortPaletteFileIsRefusedAndChangesNothing) {
  auto form = OpenForm(MakeProfile("s.zarn", 30, 16));
  Write("pal/Short.pal", std::vector<std::uint8_t>(100, 1));
  dialogs.files.push_back(QString::fromStdString((dir / "pal" / "Short.pal").string()));
  form->OpenPaletteCommand();
  ASSERT_EQ(dialogs.told.size(), 1);
  EXPECT_EQ(dialogs.told[0], "Stream read error");
  // A 100-byte file is too short to read as a palette, so the name stays empty and the tools
  // unmodified.
  EXPECT_EQ(form->Profile().Settings().PalName(), "");
  EXPECT_FALSE(form->ToolsModified());
  EXPECT_EQ(form->Radargram().Palette(), MakeDefaultPalette());
}

TEST_F(ViewTest, KeysAndWheelZoomWithinTheLimits) {
  auto form = OpenForm(MakeProfile("z.zarn", 100, 64));
  // Seven plus presses reach the 262 floor, where the width is 100 × 1000 / 262 ≈ 382.
  for (int press = 0; press < 7; ++press) Key(*form, Qt::Key_Plus);
  EXPECT_EQ(form->ZoomScale(), 262);
  EXPECT_EQ(form->ZoomPercent(), 382);
  EXPECT_EQ(form->Radargram().DisplayImage().width, 382);
  for (int press = 0; press < 6; ++press) Key(*form, Qt::Key_Minus);
  EXPECT_EQ(form->ZoomScale(), 1000);
  for (int press = 0; press < 20; ++press) form->ZoomStep(false);
  EXPECT_EQ(form->ZoomScale(), 11632);
  // An upward wheel step of 120 zooms in one step, 11632 → 9306.
  QWheelEvent away(QPointF(50, 50), QPointF(50, 50), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(form->Chart(), &away);
  EXPECT_EQ(form->ZoomScale(), 9306);
  // Scales of 0 and below are ignored, as is 1, whose image would be too large.
  form->SetZoomScale(0);
  form->SetZoomScale(-5);
  form->SetZoomScale(1);  // 100 000 %: far too large an image
  EXPECT_EQ(form->ZoomScale(), 9306);
  form->SetZoomScale(667);  // typed 150 %
  EXPECT_EQ(form->Radargram().DisplayImage().width, 150);
  // Escape without modifiers sets the marker request.
  Key(*form, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_TRUE(form->MarkerRequested());
}

TEST_F(ViewTest, ScrollingMovesTheVisiblePartAndTheAxes) {
  auto form = OpenForm(MakeProfile("w.zarn", 400, 128));
  form->resize(300, 200);
  form->SetZoomScale(500);  // 800 × 256 display pixels
  ASSERT_TRUE(form->HorizontalBar()->isVisible());
  ASSERT_TRUE(form->VerticalBar()->isVisible());
  const QSize area = form->PlotAreaSize();
  // The plot area is the form less a bar on each side and the margins.
  EXPECT_EQ(area, QSize(300 - 16 - TView2DForm::kLeftMargin - TView2DForm::kRightMargin, 200 - 16 - TView2DForm::kTopMargin));
  EXPECT_EQ(form->HorizontalBar()->maximum(), 800 - area.width());
  EXPECT_EQ(form->VerticalBar()->maximum(), 256 - area.height());
  form->HorizontalBar()->setValue(101);
  form->VerticalBar()->setValue(30);
  QApplication::processEvents();
  EXPECT_EQ(form->Chart()->xAxis2->range().lower, 50);  // 101 × 0.5 = 50.5, halves to even
  // Axes show stored units, so scroll 30 at scale 500 is row 15.
  EXPECT_EQ(form->Chart()->yAxis->range().lower, 15);
  EXPECT_EQ(form->Background().pixel(0, 0), form->Radargram().DisplayImage().At(101, 30));
  // The hand tool drags the picture.
  form->SetPointerTool(TPointerTool::Hand);
  Mouse(*form->Chart(), QEvent::MouseButtonPress, {100, 100});
  EXPECT_TRUE(form->Dragging());
  // Dragging 10 left and 5 up moves the view 10 right and 5 down: the picture follows the pointer.
  Mouse(*form->Chart(), QEvent::MouseMove, {90, 95});
  Mouse(*form->Chart(), QEvent::MouseButtonRelease, {90, 95});
  EXPECT_FALSE(form->Dragging());
  EXPECT_EQ(form->HorizontalBar()->value(), 111);
  EXPECT_EQ(form->VerticalBar()->value(), 35);
  // Zooming out until it fits hides the bars.
  form->SetZoomScale(4000);
  EXPECT_FALSE(form->HorizontalBar()->isVisible());
  EXPECT_FALSE(form->VerticalBar()->isVisible());
  EXPECT_EQ(form->ScrollPosition(), QPoint(0, 0));
}

TEST_F(ViewTest, FitHeightAndWidthInsideAnMdiArea) {
  const std::string path = MakeProfile("f.zarn", 300, 400);
  QMdiArea area;
  area.resize(1000, 700);
  area.show();
  host.workspace = QSize(1000, 700);
  auto* form = new TView2DForm(nullptr, &host, &env);
  QMdiSubWindow* sub = area.addSubWindow(form);
  sub->show();
  form->OpenProfile(QString::fromStdString(path));
  form->FitWindow(true);
  // The sub-window fills the workspace height less 4 pixels, as FitToWorkspace leaves, and the
  // display height matches the plot area within a pixel.
  EXPECT_EQ(sub->geometry().top(), 0);
  EXPECT_EQ(sub->height(), 696);
  EXPECT_NEAR(form->Radargram().DisplayImage().height, form->PlotAreaSize().height(), 1);
  EXPECT_FALSE(form->VerticalBar()->isVisible());
  form->FitWindow(false);
  EXPECT_EQ(sub->width(), 996);
  EXPECT_NEAR(form->Radargram().DisplayImage().width, form->PlotAreaSize().width(), 1);
  EXPECT_FALSE(form->HorizontalBar()->isVisible());
}

TEST_F(ViewTest, CancelKeepsTheWindowAndNoClosesWithoutTheToolQuestion) {
  auto form = OpenForm(MakeProfile("c.zarn", 10, 16));
  form->Profile().SetDataChanged(true);
  form->SetToolsModified(true);
  dialogs.answers.push_back(QMessageBox::Cancel);
  // Cancel refuses the close after the profile question alone.
  EXPECT_FALSE(form->close());
  EXPECT_EQ(dialogs.asked, QStringList{"Save the c.zarn file before closed?"});
  dialogs.answers.push_back(QMessageBox::No);
  QStringList reopened;
  QObject::connect(form.get(), &TView2DForm::closingWithSamples, [&](const QString& p) { reopened << p; });
  // No to the profile question closes without asking about the modified tools and reports the
  // profile's path through closingWithSamples.
  EXPECT_TRUE(form->close());
  EXPECT_EQ(dialogs.asked.size(), 2);
  EXPECT_EQ(reopened, QStringList{QString::fromStdString((dir / "c.zarn").string())});
}

TEST_F(ViewTest, ClosingTheMdiChildAsksTheSameQuestions) {
  QMdiArea area;
  area.show();
  auto* form = new TView2DForm(nullptr, &host, &env);
  QMdiSubWindow* sub = area.addSubWindow(form);
  sub->show();
  form->OpenProfile(QString::fromStdString(MakeProfile("m.zarn", 10, 16)));
  form->Profile().SetDataChanged(true);
  dialogs.answers = {QMessageBox::Cancel};
  // Closing the sub-window runs the form's close questions, and Cancel keeps it in the area.
  EXPECT_FALSE(sub->close());
  EXPECT_EQ(area.subWindowList().size(), 1);
  dialogs.answers = {QMessageBox::No};
  EXPECT_TRUE(sub->close());
  EXPECT_EQ(dialogs.asked.size(), 2);
}

TEST_F(ViewTest, YesSavesTheProfileThenAsksAboutTheTools) {
  const std::string path = MakeProfile("y.zarn", 10, 16);
  auto form = OpenForm(path);
  // Appending a trace marks the data changed, and a new brightness marks the tools modified.
  form->Profile().AppendTrace(Trace(10, 16));
  form->Profile().SetBrightness(30);
  ASSERT_TRUE(form->Profile().DataChanged());
  ASSERT_TRUE(form->ToolsModified());
  dialogs.answers = {QMessageBox::Yes, QMessageBox::Yes};
  EXPECT_TRUE(form->close());
  EXPECT_EQ(dialogs.asked, (QStringList{"Save the y.zarn file before closed?", "Save tools for the y.zarn file before closed?"}));
  T2Dview saved(&env);
  saved.LoadFromFile(path);
  // The saved file reads back with the appended eleventh trace, and the tool list beside it holds
  // brightness 30.
  EXPECT_EQ(saved.NumTraces(), 11);
  const auto display = ReadToolListDisplay((dir / "y.tls").string());
  ASSERT_TRUE(display);
  EXPECT_EQ(display->brightness, 30);
}

TEST_F(ViewTest, ANewProfileAsksForANameAndCancelKeepsIt) {
  auto form = std::make_unique<TView2DForm>(nullptr, &host, &env);
  form->show();
  // A new profile has no file to save to, so Yes opens a save dialog; with no file queued the
  // dialog is cancelled and the close refused.
  form->Profile().Settings().SetFileName((dir / "ZarnScan_1").string());
  form->Profile().Settings().SetIsNew(true);
  form->Profile().AppendTrace(Trace(0, 16));
  dialogs.answers = {QMessageBox::Yes};
  EXPECT_FALSE(form->close());
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(dialogs.fileRequests[0].title, "Save Zarn File");
  EXPECT_TRUE(dialogs.fileRequests[0].save);
  dialogs.answers = {QMessageBox::Yes};
  // With a file queued the save goes ahead, the close succeeds and the title takes the new name.
  dialogs.files = {QString::fromStdString((dir / "named.zarn").string())};
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(std::filesystem::exists(dir / "named.zarn"));
  EXPECT_EQ(form->windowTitle(), "named.zarn");
}

TEST_F(ViewTest, ALaterVersionAsksBeforeSaving) {
  test::THeaderFields fields;
  fields.version = 9;
  // Version 9 with six extra header bytes opens, but saving first asks; No leaves the file byte
  // for byte as it was.
  fields.extraHeaderBytes = 6;
  fields.samples = std::vector<std::int16_t>(8, 5);
  const std::string path = Write("later.zarn", test::BuildProfile(fields));
  auto form = OpenForm(path);
  ASSERT_TRUE(form->HasSamples());
  const std::vector<std::uint8_t> before = Read(path);
  dialogs.answers = {QMessageBox::No};
  EXPECT_FALSE(form->SaveProfile(QString::fromStdString(path)));
  EXPECT_TRUE(dialogs.asked.last().startsWith("The file has a later version."));
  EXPECT_EQ(Read(path), before);
  dialogs.answers = {QMessageBox::Yes};
  EXPECT_TRUE(form->SaveProfile(QString::fromStdString((dir / "copy.zarn").string())));
  EXPECT_EQ(form->windowTitle(), "copy.zarn");
}

TEST_F(ViewTest, SavingUnderAnotherNameReadsBack) {
  auto form = OpenForm(MakeProfile("orig.zarn", 12, 16));
  const std::string copy = (dir / "other.zarn").string();
  // Saving under a new name renames the window and the profile's file name and writes the same
  // bytes as the original.
  ASSERT_TRUE(form->SaveProfile(QString::fromStdString(copy)));
  EXPECT_EQ(form->windowTitle(), "other.zarn");
  EXPECT_EQ(form->Profile().Settings().FileName(), copy);
  EXPECT_EQ(Read(copy), Read((dir / "orig.zarn").string()));
}

TEST_F(ViewTest, ClosingIsRefusedWhileAcquiring) {
  auto form = OpenForm(MakeProfile("a.zarn", 5, 16));
  form->Profile().SetDataChanged(true);
  // While acquiring, close is refused before any question is asked.
  host.acquiring = true;
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(dialogs.asked.isEmpty());
  host.acquiring = false;
  dialogs.answers = {QMessageBox::No};
  EXPECT_TRUE(form->close());
}

// A chain whose tool asks for another run while it runs, as a tool dialog does.
class TNotifyingChain final : public TViewChain {
 public:
  // Holds a reference to the test's pointer, so it reaches the form the test owns.
  explicit TNotifyingChain(TView2DForm*& form) : form_(form) {}
  void LoadToolList(const std::string&, T2Dview&) override {}
  void SaveToolList(const std::string&, const T2Dview&) override {}
  bool Empty() const override { return false; }
  // Only the first run calls ToolChanged, twice and from inside the run; every run zeroes the
  // processed samples.
  void Run(int start, T2Dview& profile, const std::function<void()>&) override {
    starts.push_back(start);
    if (starts.size() == 1) {
      form_->ToolChanged();
      form_->ToolChanged();
    }
    for (long double& value : profile.ExDat()) value = 0;
  }
  std::vector<int> starts;

 private:
  TView2DForm*& form_;
};

TEST_F(ViewTest, AToolChangeDuringARunCausesExactlyOneMoreRun) {
  auto form = OpenForm(MakeProfile("t.zarn", 8, 16));
  TView2DForm* raw = form.get();
  auto chain = std::make_unique<TNotifyingChain>(raw);
  TNotifyingChain* seen = chain.get();
  form->SetChain(std::move(chain));
  // Tool index 2 is current, so a rerun starts there.
  form->SetCurrentToolIndex(2);
  form->RunChain(0);
  // Two notifications during the first run give one further run, started at tool 2, not two.
  EXPECT_EQ(seen->starts, (std::vector<int>{0, 2}));
  EXPECT_FALSE(TView2DForm::ChainBusy());
  EXPECT_TRUE(form->ChainIdle());
  // The zeroed output draws as index 127.
  EXPECT_EQ(form->Radargram().IndexImage().At(3, 3), 127);  // the tools' output is drawn
  // While acquiring the tools are not applied: the raw samples are drawn.
  host.acquiring = true;
  // While acquiring, RunChain leaves the chain unrun and the raw samples are drawn.
  form->RunChain(0);
  EXPECT_EQ(seen->starts.size(), 2u);
  EXPECT_EQ(form->Radargram().IndexImage().At(3, 3), ValueToIndex(Trace(3, 16)[3], {}));
}

TEST_F(ViewTest, AcquiredTracesAppearAtTheRightWithRequestedMarkers) {
  auto form = std::make_unique<TView2DForm>(nullptr, &host, &env);
  form->resize(300, 300);
  form->show();
  host.acquiring = true;
  // With an odometer step of 150, markers requested before traces 5 and 9 are placed on those
  // traces.
  host.odometer = 150;
  form->Profile().Settings().Init();
  for (int t = 0; t < 400; ++t) {
    if (t == 5 || t == 9) form->RequestMarker();
    form->Profile().AppendTrace(Trace(t, 64));
  }
  EXPECT_EQ(form->Radargram().IndexImage().width, 400);
  EXPECT_EQ(form->Radargram().IndexImage().At(0, 10), ValueToIndex(Trace(0, 64)[10], {}));
  EXPECT_TRUE(form->Profile().DataChanged());
  const TTopoData& markers = form->Profile().Settings().Markers();
  ASSERT_EQ(markers.Count(), 2);
  EXPECT_EQ(markers.GetTrace(0), 5);
  // The shifts go 150 then 300, stepping by the host's odometer value.
  EXPECT_EQ(markers.GetShiftHor(0), 150);
  EXPECT_EQ(markers.GetTrace(1), 9);
  EXPECT_EQ(markers.GetShiftHor(1), 300);
  EXPECT_FALSE(form->MarkerRequested());
  ASSERT_TRUE(form->HorizontalBar()->isVisible());
  // New traces keep the view scrolled to the far right, so the last plot column shows the last
  // display column.
  EXPECT_EQ(form->HorizontalBar()->value(), form->HorizontalBar()->maximum());
  const TDisplayImage& display = form->Radargram().DisplayImage();
  EXPECT_EQ(form->Background().pixel(form->PlotAreaSize().width() - 1, 0), display.At(display.width - 1, 0));
}

}  // namespace
}  // namespace dorvane

namespace dorvane {
namespace {

TEST(AxisLabels, NumbersWithoutTrailingZeros) {
  // Trailing zeros and a bare point are dropped, and values that round to zero at the given
  // decimals print as 0 without a sign.
  EXPECT_EQ(FormatAxisNumber(2.5, 2), "2.5");
  EXPECT_EQ(FormatAxisNumber(3.0, 2), "3");
  EXPECT_EQ(FormatAxisNumber(0.125, 3), "0.125");
  EXPECT_EQ(FormatAxisNumber(0.004, 2), "0");
  EXPECT_EQ(FormatAxisNumber(-0.001, 2), "0");
  EXPECT_EQ(FormatAxisNumber(1250, 3), "1250");
}

}  // namespace
}  // namespace dorvane
