// The read-outs of a profile window driven through its chart: the trace tool, the area tool with a tool whose
// dialog picks an area, the mouse position, the top axis's modes, markers and their deletion, the depth grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <filesystem>

#include "profile/profile_container.h"
#include "profile/profile_fixture.h"
#include "tools/plugin_library.h"
#include "tools/tool_chain.h"
#include "ui/dialog_facade.h"
#include "view/radargram_chart.h"
#include "view/view2d_form.h"
#include "view/view_host.h"

namespace dorvane {
namespace {

// A tool whose dialog picks an area of the radargram: `whileOpen` plays the user's mouse while it is open.
class TAreaTool final : public plugin::IPlugin {
 public:
  // One record per AreaPicked call; the defaulted == lets EXPECT_EQ compare whole vectors.
  struct TPick {
    std::int32_t trace, first, count;
    bool operator==(const TPick&) const = default;
  };
  // Runs inside ShowDialog, so the mouse events arrive while the tool's dialog counts as open.
  std::function<void()> whileOpen;
  std::vector<TPick> picks;
  // Switched off by the test to check that presses are ignored for a tool that picks no area.
  bool usesArea = true;

  std::uint8_t GetVersion() override { return plugin::kInterfaceVersion; }
  const char* GetKind() override { return "Tool"; }
  // Zero-fills the whole buffer, giving an empty caption and empty texts.
  void GetText(std::uint32_t, char* buffer, std::int32_t size) override { std::fill_n(buffer, size, 0); }
  void SetProfile(plugin::IHostProfile* profile) override { profile_ = profile; }
  void Execute(bool) override {}
  void SaveToStream(plugin::IStream&) override {}
  void LoadFromStream(plugin::IStream&) override {}
  // Returns 1 after hiding the overlay, so the chart shows no frame once the dialog is done.
  std::int32_t ShowDialog(bool) override {
    if (whileOpen) whileOpen();
    profile_->HideAreaOverlay();  // as the dialog base does when it hides
    return 1;
  }
  // The test reads this back as a frame 10 px wide and 20 px tall, and as picks of 20 samples.
  plugin::TRect32 GetPluginArea() override { return {0, 0, 10, 20}; }
  // Only presses and releases reach this while the dialog is open; the test expects no picks from
  // moves.
  void AreaPicked(std::int32_t trace, std::int32_t first, std::int32_t count) override {
    picks.push_back({trace, first, count});
  }
  void Import(plugin::IHostApplication&) override {}
  void Export(plugin::IHostApplication&) override {}
  void GetCaption(char* buffer, std::int32_t size) override { GetText(0, buffer, size); }
  void SetCaption(const char*) override {}
  // Always executing, so the chain never skips this tool.
  bool GetExecuting() override { return true; }
  void SetExecuting(bool) override {}
  bool GetUsesArea() override { return usesArea; }

 private:
  plugin::IHostProfile* profile_ = nullptr;
};

class ReadOutWindowTest : public test::ProfileTest {
 protected:
  // Binds to the process-wide scripted dialogs; the assignment in the body resets their recorded
  // state for this test.
  ReadOutWindowTest() : dialogs(static_cast<TScriptedDialogs&>(TDialogs::Current())) {
    std::filesystem::copy_file(std::filesystem::path(DORVANE_BIN_DIR) / "span.cfg", dir / "span.cfg");
    // Messages from the profile environment go to the facade rather than to a real message box.
    env.messages = &facade;
    dialogs = TScriptedDialogs();
  }

  // `traces` traces of `samples` samples; sample s of trace t holds t × 10 − s.
  std::unique_ptr<TView2DForm> Open(int traces, int samples) {
    T2Dview profile(&env);
    profile.Settings().Init();
    for (int t = 0; t < traces; ++t) {
      std::vector<std::int16_t> trace(static_cast<std::size_t>(samples));
      // Trace 3, sample 5 holds 25; trace 42, sample 5 holds 415.
      for (int s = 0; s < samples; ++s) trace[s] = static_cast<std::int16_t>(t * 10 - s);
      profile.AppendTrace(trace);
    }
    const std::string path = (dir / "line.zarn").string();
    profile.SaveToFile(path);
    auto form = std::make_unique<TView2DForm>(nullptr, &host, &env);
    form->show();
    // Opened from disk, as a user would open it, so the whole open path runs.
    form->OpenProfile(QString::fromStdString(path));
    // Lets queued events run before the tests read pixel coordinates.
    QApplication::processEvents();
    return form;
  }
  static TRadargramChart& Chart(TView2DForm& form) { return *form.RadargramChart(); }
  // The chart pixel of a top-axis value and a sample.
  static QPointF At(TView2DForm& form, double trace, double sample) {
    // Traces are placed by the top axis and samples by the left axis.
    return {Chart(form).xAxis2->coordToPixel(trace), Chart(form).yAxis->coordToPixel(sample)};
  }
  static void Mouse(TView2DForm& form, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    QWidget& chart = Chart(form);
    // A press carries the button; a release or a plain move carries no held buttons, so a move is
    // a hover and not a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, at, chart.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
  }
  static void Drag(TView2DForm& form, QPointF at) {
    QWidget& chart = Chart(form);
    // Unlike Mouse, the left button is held during the move, as in a drag.
    QMouseEvent event(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
  }
  static QAction* MenuItem(QMenu* menu, const QString& text) {
    // Searches submenus depth first and returns the first action with that text, or nullptr if
    // none matches.
    for (QAction* action : menu->actions()) {
      if (action->text() == text) return action;
      if (action->menu())
        if (QAction* inner = MenuItem(action->menu(), text)) return inner;
    }
    return nullptr;
  }
  static QStringList TopLabels(TView2DForm& form) {
    // Replotting first makes the tick labels match the current range and mode.
    Chart(form).replot();
    return Chart(form).xAxis2->tickVectorLabels().toList();
  }

  TScriptedDialogs& dialogs;
  TFacadeMessages facade;
  TViewHost host;
};

TEST_F(ReadOutWindowTest, TraceToolOverlaysTheClickedTraceAndKeepsItOnAClickOutside) {
  auto form = Open(100, 64);
  form->SetPointerTool(TPointerTool::Trace);
  // 42.4 rounds to trace 42.
  Mouse(*form, QEvent::MouseButtonPress, At(*form, 42.4, 10));
  EXPECT_EQ(form->SliceTrace(), 42);
  QCPCurve* curve = form->SliceSeries();
  // One curve point per sample.
  ASSERT_EQ(curve->dataCount(), 64);
  // sample 5 of trace 42 is 415: s = 40, so 415 / 40 right of the zero line at 41
  EXPECT_DOUBLE_EQ((curve->data()->begin() + 5)->key, 41 + 415 / 40.0);
  EXPECT_DOUBLE_EQ((curve->data()->begin() + 5)->value, 5);
  EXPECT_FALSE(form->Profile().HasWorkingCopy()) << "a profile without tools is read from its raw samples";
  Mouse(*form, QEvent::MouseButtonPress, At(*form, 99.6, 10));  // rounds to 100: beyond the last trace
  // The click beyond the last trace shows trace 0, yet the curve keeps the earlier points.
  EXPECT_EQ(form->SliceTrace(), 0);
  EXPECT_DOUBLE_EQ((curve->data()->begin() + 5)->key, 41 + 415 / 40.0);
  // Dragging with the button held follows the mouse.
  Drag(*form, At(*form, 10, 10));
  EXPECT_EQ(form->SliceTrace(), 10);
  // A stronger contrast flattens the curve once the window hears of it.
  form->Profile().SetContrast(200);
  form->ProfileChanged();
  EXPECT_DOUBLE_EQ((curve->data()->begin() + 5)->key, 9 + 95 / 80.0);
  form->SetPointerTool(TPointerTool::Arrow);
  // Going back to the arrow tool clears the curve.
  EXPECT_EQ(curve->dataCount(), 0);
}

TEST_F(ReadOutWindowTest, MouseMovesReadThePositionInsideThePlottingAreaOnly) {
  auto form = Open(100, 64);
  TSettingData& settings = form->Profile().Settings();
  // With a wheel step of 100, each trace reads as 0.1 m, so trace 25 shows 2.50.
  settings.SetSpanEntry(settings.Span(), "500");
  settings.SetOverStep(2);
  settings.SetSpeedLight(100);
  settings.SetNullShift(20);
  settings.SetStepofWheell(100);
  form->ProfileChanged();
  std::vector<TPointerReadOut> seen;
  QObject::connect(form.get(), &TView2DForm::pointerReadOut, [&](const TPointerReadOut& r) { seen.push_back(r); });
  Mouse(*form, QEvent::MouseMove, At(*form, 25, 50));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].xTraces, "25");
  EXPECT_EQ(seen[0].xMetres, "2.50");
  EXPECT_EQ(seen[0].yMetres, "1.45");  // time of sample 30: round(29.3) = 29 ns, × 100 / 2000
  EXPECT_EQ(seen[0].yNanoseconds, "49");
  // A move outside the plotting area still emits a read-out, but with empty fields.
  Mouse(*form, QEvent::MouseMove, QPointF(10, 40));  // over the left axis
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].xTraces, "");
  EXPECT_EQ(seen[1].yNanoseconds, "");
}

TEST_F(ReadOutWindowTest, AreaToolHandsTheAreaToTheToolWhoseDialogIsOpen) {
  auto form = Open(100, 512);
  auto owned = std::make_unique<TAreaTool>();
  TAreaTool* tool = owned.get();
  // The tool's profile is the form's tool host, so its HideAreaOverlay reaches this chart.
  tool->SetProfile(&form->ToolHost());
  // The chain takes ownership through TToolPtr; release keeps the unique_ptr from deleting the
  // tool as well.
  form->Chain().Append(TToolPtr(owned.release(), TToolDeleter{}));
  // Making it current lets ShowProperties open this tool's dialog.
  form->Chain().SetCurrentIndex(0);
  std::optional<TPixelFrame> frameWhileOpen;
  int curveWhileOpen = 0;
  tool->whileOpen = [&] {
    Mouse(*form, QEvent::MouseButtonPress, At(*form, 3, 5));
    Drag(*form, At(*form, 50, 100));
    Mouse(*form, QEvent::MouseButtonRelease, At(*form, 50, 100));
    Mouse(*form, QEvent::MouseMove, At(*form, 70, 100));  // the button is up: the area stays
    frameWhileOpen = Chart(*form).AreaFrame();
    curveWhileOpen = form->SliceSeries()->dataCount();
  };
  form->Chain().ShowProperties();
  // Each pick is centred on the sample and clamped at the top, with 20 samples: a press at sample
  // 5 gives first 0 (5 − 10 clamped), and the release at sample 100 gives first 90; the drag and
  // the later move add none.
  EXPECT_EQ(tool->picks, (std::vector<TAreaTool::TPick>{{3, 0, 20}, {50, 90, 20}}));
  ASSERT_TRUE(frameWhileOpen);
  EXPECT_EQ(frameWhileOpen->x1 - frameWhileOpen->x0, 10);  // 100 %
  EXPECT_EQ(frameWhileOpen->y1 - frameWhileOpen->y0, 20);
  // While the dialog is open, the curve holds the picked 20 samples.
  EXPECT_EQ(curveWhileOpen, 20);
  // The dialog closed: the overlay is gone.
  EXPECT_FALSE(Chart(*form).AreaFrame());
  EXPECT_EQ(form->SliceSeries()->dataCount(), 0);
  // Without a dialog, or with a tool that picks no area, a press picks nothing.
  Mouse(*form, QEvent::MouseButtonPress, At(*form, 3, 5));
  tool->usesArea = false;
  tool->whileOpen = [&] { Mouse(*form, QEvent::MouseButtonPress, At(*form, 3, 5)); };
  form->Chain().ShowProperties();
  // Neither the press without a dialog nor the press with a non-area tool added a pick.
  EXPECT_EQ(tool->picks.size(), 2u);
}

TEST_F(ReadOutWindowTest, TopAxisTitlesAndLabelsFollowMarkersModeAndDistance) {
  auto form = Open(100, 64);
  TSettingData& settings = form->Profile().Settings();
  EXPECT_EQ(Chart(*form).xAxis2->label(), "Traces");
  EXPECT_TRUE(MenuItem(form->PopupMenu(), "Markers Number")->isChecked());
  // Without markers, there is nothing for the top axis to choose from.
  EXPECT_FALSE(MenuItem(form->PopupMenu(), "Top Axis")->isEnabled());

  settings.Markers().AddMarker(10, 250, "Pipe", 0);
  settings.Markers().AddMarker(11, 300, "Cable", 0);
  settings.Markers().AddMarker(60, 500, "Fence", 0);
  form->SetShowMarkers(true);
  form->EnableMarkerMenu(true);
  EXPECT_TRUE(MenuItem(form->PopupMenu(), "Top Axis")->isEnabled());
  EXPECT_TRUE(TopLabels(*form).join("").isEmpty());  // the markers take the axis
  EXPECT_EQ(Chart(*form).xAxis2->label(), "Markers Numbers");
  // The label of the marker at 11 would overlap the one at 10; every marker keeps its line.
  EXPECT_EQ(Chart(*form).MarkerLabelsShown(), (std::vector<bool>{true, false, true}));
  MenuItem(form->PopupMenu(), "Markers Comments")->trigger();
  EXPECT_EQ(form->MarkerTextMode(), TMarkerText::Comment);
  EXPECT_EQ(Chart(*form).xAxis2->label(), "Markers Comments");
  MenuItem(form->PopupMenu(), "Distance")->trigger();
  EXPECT_EQ(Chart(*form).xAxis2->label(), "Distance, m");

  // Traces tied to distance: the axis reads metres and only "Distance" stays to choose.
  settings.SetStepofWheell(100);
  form->EnableMarkerMenu(true);
  form->ProfileChanged();
  EXPECT_FALSE(MenuItem(form->PopupMenu(), "Markers Number")->isEnabled());
  EXPECT_TRUE(MenuItem(form->PopupMenu(), "Distance")->isChecked());
  EXPECT_EQ(Chart(*form).xAxis2->label(), "Distance, m");
  const QVector<double> ticks = Chart(*form).xAxis2->tickVector();
  const QStringList labels = TopLabels(*form);
  ASSERT_FALSE(labels.isEmpty());
  for (int i = 0; i < labels.size(); ++i)
    EXPECT_EQ(labels[i], QString::number(ticks[i] / 10, 'f', 2)) << ticks[i];
  // Marker labels are not drawn while the axis reads distance.
  EXPECT_TRUE(Chart(*form).MarkerLabelsShown().empty());

  // Markers off, proportional: trace numbers under the stretched axis.
  form->SetShowMarkers(false);
  form->SetProportional(true);
  EXPECT_EQ(Chart(*form).xAxis2->label(), "Traces");
  const double factor = form->Radargram().ProportionalFactor();
  Chart(*form).replot();
  const QVector<double> stretched = Chart(*form).xAxis2->tickVector();
  const QStringList traces = Chart(*form).xAxis2->tickVectorLabels().toList();
  // The stretched axis divides each tick by the factor and rounds to a trace number.
  for (int i = 0; i < traces.size(); ++i) EXPECT_EQ(traces[i].toDouble(), std::round(stretched[i] / factor));
}

TEST_F(ReadOutWindowTest, ClickingAMarkerDeletesTheFirstWithinReachAndEndsTheMode) {
  auto form = Open(100, 64);
  TTopoData& markers = form->Profile().Settings().Markers();
  markers.AddMarker(20, 0, "", 0);
  // Two markers at the same trace test which one a click takes.
  markers.AddMarker(20, 0, "twin", 0);
  markers.AddMarker(70, 0, "", 0);
  form->SetShowMarkers(true);
  MenuItem(form->PopupMenu(), "Delete Topo Marks")->trigger();
  EXPECT_TRUE(form->DeleteMarkerMode());
  // 4 px to the right of the marker at trace 70 is still within reach, so index 2 is hot.
  Mouse(*form, QEvent::MouseMove, At(*form, 70, 30) + QPointF(4, 0));
  EXPECT_EQ(Chart(*form).HotMarker(), 2);
  Mouse(*form, QEvent::MouseMove, At(*form, 20, 30) - QPointF(3, 0));
  // 3 px left of trace 20 makes the first of the two twins hot.
  EXPECT_EQ(Chart(*form).HotMarker(), 0);
  Mouse(*form, QEvent::MouseButtonPress, At(*form, 20, 30) - QPointF(3, 0));
  ASSERT_EQ(markers.Count(), 2);
  EXPECT_EQ(markers.GetMarkerDescription(0), "twin");
  // Deleting a marker flags the profile's settings for saving.
  EXPECT_TRUE(form->Profile().Settings().NeedForSave());
  EXPECT_FALSE(form->DeleteMarkerMode());
  EXPECT_EQ(Chart(*form).HotMarker(), -1);
  // A press far from every marker deletes nothing and ends the mode; without the mode nothing is deleted.
  form->StartMarkerDeletion();
  Mouse(*form, QEvent::MouseMove, At(*form, 45, 30));
  Mouse(*form, QEvent::MouseButtonPress, At(*form, 45, 30));
  EXPECT_EQ(markers.Count(), 2);
  EXPECT_FALSE(form->DeleteMarkerMode());
  // The mode has ended, so a press right on a marker deletes nothing.
  Mouse(*form, QEvent::MouseMove, At(*form, 70, 30));
  Mouse(*form, QEvent::MouseButtonPress, At(*form, 70, 30));
  EXPECT_EQ(markers.Count(), 2);
}

TEST_F(ReadOutWindowTest, LeftAxisInSamplesOrNanosecondsAndTheDepthGrid) {
  auto form = Open(100, 256);
  TSettingData& settings = form->Profile().Settings();
  settings.SetSpanEntry(settings.Span(), "500");
  settings.SetOverStep(2);
  form->SetTimeLabels(false);
  Chart(*form).replot();
  EXPECT_EQ(Chart(*form).yAxis->label(), "Samples");
  // In sample mode, every label is a whole number.
  for (const QString& label : Chart(*form).yAxis->tickVectorLabels()) EXPECT_EQ(label.toDouble(), std::round(label.toDouble()));
  form->SetTimeLabels(true);
  Chart(*form).replot();
  EXPECT_EQ(Chart(*form).yAxis->label(), "Time, ns");
  const QVector<double> ticks = Chart(*form).yAxis->tickVector();
  const QStringList labels = Chart(*form).yAxis->tickVectorLabels().toList();
  for (int i = 0; i < labels.size(); ++i)
    EXPECT_EQ(labels[i].toInt(), settings.SampleToTimeRounded(ticks[i])) << ticks[i];
  EXPECT_FALSE(form->DepthGridVisible());
  form->SetDepthGridVisible(true);
  EXPECT_TRUE(Chart(*form).yAxis2->grid()->visible());
}

TEST_F(ReadOutWindowTest, OddProfilesGiveSensibleLabelsAndNoCrash) {
  auto form = Open(1, 64);
  TSettingData& settings = form->Profile().Settings();
  settings.SetNullShift(5000);  // beyond the trace
  // A zero speed gives "0.00" metres rather than a failed division.
  settings.SetSpeedLight(0);
  settings.Markers().AddMarker(500, 0, "far", 0);  // beyond the last trace
  settings.Markers().AddMarker(0, 0, "first", 0);
  form->SetShowMarkers(true);
  form->ProfileChanged();
  form->SetPointerTool(TPointerTool::Trace);
  Mouse(*form, QEvent::MouseButtonPress, At(*form, 0, 10));
  EXPECT_EQ(form->SliceSeries()->dataCount(), 64);
  std::vector<TPointerReadOut> seen;
  QObject::connect(form.get(), &TView2DForm::pointerReadOut, [&](const TPointerReadOut& r) { seen.push_back(r); });
  Mouse(*form, QEvent::MouseMove, At(*form, 0.2, 10));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].yMetres, "0.00");
  Chart(*form).replot();
  EXPECT_EQ(Chart(*form).MarkerLabelsShown(), (std::vector<bool>{true, false}));
  form->StartMarkerDeletion();
  Mouse(*form, QEvent::MouseMove, At(*form, 0, 10));
  // With the mode on, a press at trace 0 removes one of the two markers.
  Mouse(*form, QEvent::MouseButtonPress, At(*form, 0, 10));
  EXPECT_EQ(settings.Markers().Count(), 1);
  // None of these odd settings led to a message.
  EXPECT_TRUE(dialogs.told.isEmpty());
}

}  // namespace
}  // namespace dorvane
