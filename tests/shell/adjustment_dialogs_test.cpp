// The adjustment dialogs as a user reaches them: Picture > Brightness/Contrast, "Adjustment of null Depth" and
// "Edit markers data" on the active profile of the main window; what OK changes, and that Cancel changes
// nothing a save would show.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <fstream>
#include <iterator>
#include <qcustomplot.h>

#include "shell/main_form.h"
#include "ui/digit_edit.h"
#include "view/bright_form.h"
#include "view/null_form.h"
#include "view/topo_form.h"
#include "window_test_support.h"

namespace dorvane {
namespace {

using test::Scripted;
using test::WhenShown;

// Reads a whole file so that two saves can be compared byte for byte.
std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Starts the main form for each test; the helpers reach the active profile window through it.
class AdjustmentDialogsTest : public test::WindowTest {
 protected:
  AdjustmentDialogsTest() : form(StartMainForm()) {}

  TProfileWindow& Open(const std::string& path) {
    form->OpenFile(QString::fromStdString(path));
    return *form->ActiveProfileWindow();
  }
  T2Dview& Profile() { return form->ActiveProfileWindow()->Profile(); }
  // The reference dynamic_cast throws std::bad_cast if the active window's widget is not a
  // TView2DForm.
  TView2DForm& View() { return dynamic_cast<TView2DForm&>(*form->ActiveProfileWindow()->Widget()); }

  // A profile whose every trace is the same mean trace plus or minus `wobble`, with markers.
  std::string WriteShapedProfile(const std::string& name, const std::vector<std::int16_t>& meanTrace,
                                 const std::vector<TMarkTopo>& markers = {}, int traces = 40, int wobble = 7) {
    T2Dview profile(&TProfileEnvironment::Current());
    profile.Settings().Init();
    std::vector<std::int16_t> trace(meanTrace.size());
    for (int t = 0; t < traces; ++t) {
      for (std::size_t s = 0; s < meanTrace.size(); ++s)
        trace[s] = static_cast<std::int16_t>(meanTrace[s] + (t % 2 == 0 ? wobble : -wobble));
      profile.AppendTrace(trace);
    }
    for (const TMarkTopo& m : markers) profile.Settings().Markers().AddMarker(m.Trace, m.ShiftHor, m.Description, m.ShiftVer);
    profile.SaveToFile(PathOf(name));
    return PathOf(name);
  }

  // The profile and tool-list files as a save through the window writes them now.
  std::pair<std::string, std::string> Saved(const std::string& name) {
    // EXPECT is used rather than ASSERT because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(form->ActiveProfileWindow()->SaveProfile(QString::fromStdString(PathOf(name + ".zarn"))));
    EXPECT_TRUE(form->ActiveProfileWindow()->SaveToolList(QString::fromStdString(PathOf(name + ".tls"))));
    return {Bytes(PathOf(name + ".zarn")), Bytes(PathOf(name + ".tls"))};
  }

  // Closes the active profile; the questions asked on the way.
  QStringList CloseAsking() {
    Scripted().asked.clear();
    // Two No answers cover both questions a close may ask, one about the profile and one about its
    // tools.
    Scripted().answers.push_back(QMessageBox::No);
    Scripted().answers.push_back(QMessageBox::No);
    form->FileClose();
    QApplication::processEvents();
    return Scripted().asked;
  }

  std::unique_ptr<TMainForm> form;
};

TEST_F(AdjustmentDialogsTest, BrightnessDialogStartsAtTheProfileValuesAndItsButtonsMoveTheSliders) {
  Open(WriteProfile("line.zarn", 1000, 512));
  // Brightness 10 shows at bright slider -10, since that slider runs opposite to the value.
  Profile().SetBrightness(10);
  Profile().SetContrast(150);
  bool shown = false;
  WhenShown<TBrightForm>([&](TBrightForm& dialog) {
    shown = true;
    EXPECT_EQ(dialog.windowTitle(), "Adjustment");
    EXPECT_EQ(dialog.BrightTrackBar()->value(), -10);
    // Contrast 150 shows at slider position 12, and the working value stays 150 until a slider
    // moves.
    EXPECT_EQ(dialog.ContrTrackBar()->value(), 12);
    EXPECT_EQ(dialog.WorkingBrightness(), 10);
    EXPECT_EQ(dialog.WorkingContrast(), 150);
    EXPECT_EQ(dialog.PreviewPicture().size(), QSize(200, 128));
    EXPECT_EQ(dialog.Frame(), QRect(0, 0, 200, 128));
    dialog.ContrTrackBar()->setValue(0);
    EXPECT_EQ(dialog.WorkingContrast(), 100);
    // Reset moves the sliders back to the profile's values. Position 12 maps to 152, so 150 cannot
    // be met exactly.
    dialog.ResetButton()->click();
    EXPECT_EQ(dialog.ContrTrackBar()->value(), 12);
    EXPECT_EQ(dialog.WorkingContrast(), 152);  // the slider moved and rounds 150
    EXPECT_EQ(dialog.WorkingBrightness(), 10);
    dialog.NullButton()->click();
    EXPECT_EQ(dialog.WorkingContrast(), 100);
    EXPECT_EQ(dialog.WorkingBrightness(), 0);
    EXPECT_EQ(dialog.BrightTrackBar()->value(), 0);
    // The ends of the contrast slider map to contrast 1 and 12800.
    dialog.ContrTrackBar()->setValue(-140);
    EXPECT_EQ(dialog.WorkingContrast(), 1);
    dialog.ContrTrackBar()->setValue(140);
    EXPECT_EQ(dialog.WorkingContrast(), 12800);
    dialog.reject();
  });
  form->Actions().brightnessContrast->trigger();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Profile().Brightness(), 10);
  EXPECT_EQ(Profile().Contrast(), 150);
}

TEST_F(AdjustmentDialogsTest, EntireNormalizesAndOkRendersTheProfileWithTheNewValues) {
  // Samples from -1000 to 1000: brightness 0, contrast 98, whose slider position -1 gives 97.
  std::vector<std::int16_t> ramp(64);
  // Even samples climb by 31 from -993 and odd ones are 0, and the last even sample is set to 993.
  // With the wobble of 7 the samples run from -1000 to 1000, symmetric about 0.
  for (int s = 0; s < 64; ++s) ramp[s] = static_cast<std::int16_t>(s % 2 == 0 ? -993 + 31 * s : 0);
  ramp[0] = -993;
  ramp[62] = 993;
  Open(WriteShapedProfile("ramp.zarn", ramp));
  const std::vector<std::uint8_t> before = View().Radargram().IndexImage().pixels;
  WhenShown<TBrightForm>([](TBrightForm& dialog) {
    dialog.EntireButton()->click();
    EXPECT_EQ(dialog.BrightTrackBar()->value(), 0);
    EXPECT_EQ(dialog.ContrTrackBar()->value(), -1);
    EXPECT_EQ(dialog.WorkingContrast(), 97);
    EXPECT_EQ(dialog.WorkingBrightness(), 0);
    dialog.accept();
  });
  form->Actions().brightnessContrast->trigger();
  EXPECT_EQ(Profile().Contrast(), 97);
  EXPECT_EQ(Profile().Brightness(), 0);
  // OK redraws the radargram and marks the tools changed, so closing asks about the tools only.
  EXPECT_NE(View().Radargram().IndexImage().pixels, before);
  EXPECT_TRUE(View().ToolsModified());
  EXPECT_EQ(CloseAsking(), QStringList{"Save tools for the ramp.zarn file before closed?"});
}

TEST_F(AdjustmentDialogsTest, EqualValuesAreToldAndKeepTheWorkingValues) {
  struct Case {
    std::int16_t value;
    bool area;  // the area always includes 0, so only zeros are equal there
  };
  for (const Case c : {Case{5, false}, Case{0, true}}) {
    // A wobble of 0 makes every sample the same value.
    Open(WriteShapedProfile(c.area ? "zeros.zarn" : "fives.zarn", std::vector<std::int16_t>(64, c.value), {}, 40, 0));
    Scripted().told.clear();
    WhenShown<TBrightForm>([&](TBrightForm& dialog) {
      dialog.ContrTrackBar()->setValue(20);
      dialog.BrightTrackBar()->setValue(-3);
      dialog.SetFrame(QRect(2, 2, 10, 10));
      (c.area ? dialog.AreaButton() : dialog.EntireButton())->click();
      // A picture of one value cannot be normalized, so the user is told once. The working values
      // stay as the sliders set them: contrast 200 at position 20 and brightness 3 at position -3.
      EXPECT_EQ(Scripted().told.size(), 1);
      EXPECT_EQ(dialog.WorkingContrast(), 200);
      EXPECT_EQ(dialog.WorkingBrightness(), 3);
      dialog.reject();
    });
    form->Actions().brightnessContrast->trigger();
  }
}

TEST_F(AdjustmentDialogsTest, AnEmptyProfileSaysDataIsEmpty) {
  form->FileCreate();
  ASSERT_NE(form->ActiveProfileWindow(), nullptr);
  form->Actions().brightnessContrast->trigger();
  // Brightness and contrast need data, so only the message appears and no dialog stays open.
  EXPECT_EQ(Scripted().told, QStringList{"Data is empty"});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Depth zero can still be set, but there is no mean trace to search.
  bool searchable = true;
  WhenShown<TNullForm>([&](TNullForm& dialog) {
    searchable = dialog.BitBtnAutomatic()->isEnabled();
    dialog.reject();
  });
  form->Actions().nullDepth->trigger();
  EXPECT_FALSE(searchable);
}

TEST_F(AdjustmentDialogsTest, MarkerEditorOpensWhereItWasLeft) {
  Open(WriteShapedProfile("place.zarn", std::vector<std::int16_t>(32, 0), {{"a", 1, 0, 0}}, 10));
  QRect first, second;
  WhenShown<TTopo_Form>([&](TTopo_Form& dialog) {
    first = dialog.geometry();
    // The moved and resized editor is remembered for its next opening.
    dialog.setGeometry(130, 140, 600, 300);
    dialog.reject();
  });
  form->Actions().editMarkers->trigger();
  WhenShown<TTopo_Form>([&](TTopo_Form& dialog) {
    second = dialog.geometry();
    dialog.reject();
  });
  form->Actions().editMarkers->trigger();
  // 550 × 440 is the size on first opening. The second opening takes the stored 600 × 300, which
  // is also kept in the configuration.
  EXPECT_EQ(first.size(), QSize(550, 440));
  EXPECT_EQ(second.size(), QSize(600, 300));
  EXPECT_EQ(form->Configuration().Ini().ReadInteger("topopos", "height", 0), 300);
}

TEST_F(AdjustmentDialogsTest, NullDepthFollowsTheSliderAndTheSearchAndOkKeepsIt) {
  std::vector<std::int16_t> step(128, 0);
  // The mean trace steps from 0 to 100 at sample 30.
  for (int s = 30; s < 128; ++s) step[s] = 100;
  Open(WriteShapedProfile("step.zarn", step));
  // Survey window 500 ns, every second position, 100 m/us: sample 40 lies round(39.1) = 39 ns down, 1.95 m.
  TSettingData& settings = Profile().Settings();
  const auto& spans = settings.SpanTable();
  // The span index is looked up by its text, since its position depends on the loaded table.
  settings.SetSpan(static_cast<std::uint8_t>(std::find(spans.begin(), spans.end(), "500") - spans.begin()));
  settings.SetOverStep(2);
  settings.SetSpeedLight(100);
  // The flag is cleared so that only the dialog's change can raise it.
  settings.SetNeedForSave(false);
  QCPGraph* nullLine = View().Chart()->graph(0);
  ASSERT_NE(nullLine, nullptr);
  WhenShown<TNullForm>([&](TNullForm& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Adjusting Null of Depth");
    // The slider runs over the 128 samples of a trace.
    EXPECT_EQ(dialog.TrackBarNullDepth()->maximum(), 128);
    EXPECT_TRUE(dialog.BitBtnAutomatic()->isEnabled());
    // Moving the slider sets NullShift at once and moves the null line on the chart.
    dialog.TrackBarNullDepth()->setValue(40);
    EXPECT_EQ(Profile().Settings().NullShift(), 40);
    EXPECT_EQ(nullLine->data()->at(0)->value, 40);
    EXPECT_EQ(dialog.LabelNullDepth()->text(), QString("1") + TDigitEdit::DecimalSeparator() + "95");
    dialog.BitBtnAutomatic()->click();
    EXPECT_EQ(dialog.TrackBarNullDepth()->value(), 25);
    EXPECT_EQ(nullLine->data()->at(0)->value, 25);
    dialog.accept();
  });
  form->Actions().nullDepth->trigger();
  // OK keeps 25. NullShift is stored in the profile, so closing asks to save it.
  EXPECT_EQ(Profile().Settings().NullShift(), 25);
  EXPECT_EQ(CloseAsking(), QStringList{"Save the step.zarn file before closed?"});
}

TEST_F(AdjustmentDialogsTest, CancellingEveryDialogLeavesTheSavedProfileByteIdenticalAndAsksNothing) {
  std::vector<std::int16_t> step(128, 0);
  for (int s = 30; s < 128; ++s) step[s] = 100;
  Open(WriteShapedProfile("line.zarn", step, {{"pipe", 10, 250, -5}, {"", 20, 300, 0}}));
  // The profile and tool list as the window saves them before any dialog, compared with the saves
  // after cancelling.
  const auto before = Saved("before");
  WhenShown<TBrightForm>([](TBrightForm& dialog) {
    dialog.EntireButton()->click();
    dialog.BrightTrackBar()->setValue(-100);
    dialog.reject();
  });
  form->Actions().brightnessContrast->trigger();
  WhenShown<TNullForm>([](TNullForm& dialog) {
    dialog.BitBtnAutomatic()->click();
    dialog.TrackBarNullDepth()->setValue(90);
    dialog.reject();
  });
  form->Actions().nullDepth->trigger();
  WhenShown<TTopo_Form>([](TTopo_Form& dialog) {
    dialog.Rows()[0]->DigitEdit1()->setText("5");
    dialog.Rows()[1]->Edit()->setText("changed");
    dialog.reject();
  });
  form->Actions().editMarkers->trigger();
  // Cancel undoes what the sliders changed live, so no flag is raised and the saves match.
  EXPECT_FALSE(Profile().DataChanged());
  EXPECT_FALSE(Profile().Settings().NeedForSave());
  EXPECT_FALSE(View().ToolsModified());
  EXPECT_EQ(Saved("cancelled"), before);
  // OK without a change is no edit either.
  WhenShown<TBrightForm>([](TBrightForm& dialog) { dialog.accept(); });
  form->Actions().brightnessContrast->trigger();
  WhenShown<TTopo_Form>([](TTopo_Form& dialog) { dialog.accept(); });
  form->Actions().editMarkers->trigger();
  // Moving the null slider away and back to 0 before OK changes nothing, so closing asks nothing.
  WhenShown<TNullForm>([](TNullForm& dialog) {
    dialog.TrackBarNullDepth()->setValue(3);
    dialog.TrackBarNullDepth()->setValue(0);
    dialog.accept();
  });
  form->Actions().nullDepth->trigger();
  EXPECT_TRUE(CloseAsking().isEmpty());
}

TEST_F(AdjustmentDialogsTest, MarkerEditorShowsEveryMarkerAndOkWritesAllRowsInListOrder) {
  const std::string path = WriteShapedProfile("markers.zarn", std::vector<std::int16_t>(32, 0),
                                              {{"pipe", 120, 250, -5}, {"", 10, 0, 0}, {"", 50, 100, 0}}, 200);
  Open(path);
  WhenShown<TTopo_Form>([](TTopo_Form& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Edit of Markers");
    ASSERT_EQ(dialog.Rows().size(), 3u);
    const QString sep = TDigitEdit::DecimalSeparator();
    const TEditString& pipe = *dialog.Rows()[2];  // sorted by trace: 10, 50, 120
    EXPECT_EQ(pipe.DigitEdit1()->text(), "120");
    // Shifts are shown in hundredths, 250 as 2.5 and -5 as -0.05, with the locale's decimal
    // separator.
    EXPECT_EQ(pipe.DigitEdit2()->text(), "2" + sep + "5");
    EXPECT_EQ(pipe.DigitEdit3()->text(), "-0" + sep + "05");
    EXPECT_EQ(pipe.Edit()->text(), "pipe");
    // Either separator is accepted: 3.456 is stored as 346 and 0,125 as 12.
    dialog.Rows()[0]->DigitEdit2()->setText("3.456");
    dialog.Rows()[0]->DigitEdit3()->setText("0,125");
    dialog.Rows()[1]->DigitEdit1()->setText("5");
    // An empty trace field is stored as 0.
    dialog.Rows()[2]->DigitEdit1()->setText("");
    dialog.Rows()[2]->Edit()->setText("Труба");
    dialog.OkButton()->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  form->Actions().editMarkers->trigger();
  const auto& markers = Profile().Settings().Markers().TopoDataArray();
  ASSERT_EQ(markers.size(), 3u);
  // OK writes the rows back in list order without re-sorting, so the list holds traces 10, 5, 0.
  EXPECT_EQ(markers[0], (TMarkTopo{"", 10, 346, 12}));
  EXPECT_EQ(markers[1], (TMarkTopo{"", 5, 100, 0}));
  EXPECT_EQ(markers[2], (TMarkTopo{"Труба", 0, 250, -5}));
  EXPECT_TRUE(Profile().Settings().NeedForSave());
  // The editor's place is stored under these four keys.
  EXPECT_EQ(form->Configuration().Ini().ReadSection("Topopos"),
            (std::vector<std::string>{"Left", "Top", "Width", "Height"}));
  // Stored with the profile: a save writes them and a read gives them back, sorted by trace.
  ASSERT_TRUE(form->ActiveProfileWindow()->SaveProfile(QString::fromStdString(PathOf("edited.zarn"))));
  EXPECT_TRUE(CloseAsking().isEmpty());
  Open(PathOf("edited.zarn"));
  const auto& read = Profile().Settings().Markers().TopoDataArray();
  ASSERT_EQ(read.size(), 3u);
  // Reading the saved profile sorts by trace: 0, 5, 10.
  EXPECT_EQ(read[0], (TMarkTopo{"Труба", 0, 250, -5}));
  EXPECT_EQ(read[1], (TMarkTopo{"", 5, 100, 0}));
  EXPECT_EQ(read[2], (TMarkTopo{"", 10, 346, 12}));
}

TEST_F(AdjustmentDialogsTest, BadMarkerRowsAreToldAndKeepTheEditorOpen) {
  Open(WriteShapedProfile("bad.zarn", std::vector<std::int16_t>(32, 0), {{"a", 10, 0, 0}}, 100));
  struct Case {
    const char* field;
    QString text;
    const char* message;
  };
  const Case cases[] = {
      {"trace", "12a", "Marker 0: the trace \"12a\" is not a number."},
      {"trace", "100", "Marker 0: trace 100 lies beyond the profile (its last trace is 99)."},
      {"hor", "-", "Marker 0: the shift \"-\" is not a number."},
      {"ver", "327.68", "Marker 0: the shift 327.68 does not fit; a shift lies between -327.67 and 327.67."},
      {"text", QString(256, 'x'), "Marker 0: the description is 256 characters long; a profile keeps at most 255."},
      {"text", "日本", "Marker 0: the description holds characters a profile file cannot keep."},
  };
  // Each case puts one bad value into the only marker's row. OK must tell which marker and what is
  // wrong, keep the editor open, and leave the marker as loaded. With 100 traces the last is 99, a
  // shift of ±327.67 is ±32767 hundredths, and the two Japanese characters have no CP1251 code.
  for (const Case& c : cases) {
    Scripted().told.clear();
    bool stayedOpen = false;
    WhenShown<TTopo_Form>([&](TTopo_Form& dialog) {
      TEditString& row = *dialog.Rows()[0];
      const std::string field = c.field;
      QLineEdit* box = field == "trace" ? row.DigitEdit1()
                       : field == "hor" ? row.DigitEdit2()
                       : field == "ver" ? static_cast<QLineEdit*>(row.DigitEdit3())
                                        : row.Edit();
      box->setText(c.text);
      dialog.OkButton()->click();
      stayedOpen = dialog.isVisible();
      // reject closes the editor that the failed OK left open.
      dialog.reject();
    });
    form->Actions().editMarkers->trigger();
    EXPECT_TRUE(stayedOpen) << c.message;
    EXPECT_EQ(Scripted().told, QStringList{c.message});
    EXPECT_EQ(Profile().Settings().Markers().TopoDataArray()[0], (TMarkTopo{"a", 10, 0, 0}));
  }
  // No failed OK raises NeedForSave.
  EXPECT_FALSE(Profile().Settings().NeedForSave());
}

}  // namespace
}  // namespace dorvane
