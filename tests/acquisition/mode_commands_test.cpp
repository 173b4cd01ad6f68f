// What the main window lets the operator do while an acquisition mode is engaged.
#include <QTest>

#include "wiring_fixture.h"

namespace dorvane::test {
namespace {

using TMode = TMainForm::TAcquisitionMode;

// Names each parameterised case so the generated test names read Step, Run and Wheel.
struct TModeCase {
  const char* name;
  TMode mode;
};

// Runs the same checks once for each acquisition mode.
class ModeCommandsTest : public WiringTest, public ::testing::WithParamInterface<TModeCase> {
 protected:
  // Step and Run have their own buttons, and any other mode is taken as Wheel.
  QAction* ButtonOf(TMode mode) const {
    const TMainActions& a = main->Actions();
    return mode == TMode::Step ? a.stepButton : mode == TMode::Run ? a.runButton : a.wheelButton;
  }
  QAction* MenuItemOf(TMode mode) const {
    const TMainActions& a = main->Actions();
    return mode == TMode::Step ? a.stepMenu : mode == TMode::Run ? a.runMenu : a.wheelMenu;
  }
  // The commands that would open, leave, save or redraw the profile being filled.
  std::vector<std::pair<const char*, QAction*>> LockedCommands() const {
    // The menu lookup for "&Window" comes from the fixture.
    const TMainActions& a = main->Actions();
    return {{"Create", a.create},          {"Open", a.open},
            {"Close", a.close},            {"Save", a.save},
            {"Save as", a.saveAs},         {"Print", a.print},
            {"Acquisition Settings", a.acquisitionSettings},
            {"Zoom In", a.zoomIn},         {"Zoom Out", a.zoomOut},
            {"Hand Tool", a.handTool},     {"Trace Tool", a.traceTool},
            {"Brightness/Contrast", a.brightnessContrast},
            {"Show Grid", a.showGrid},     {"Adjustment of null Depth", a.nullDepth},
            {"Show Tools Panel", a.tools}, {"Terminal", a.terminal},
            {"Window menu", MenuOf("&Window")}};
  }
  // Fails on a missing action before its state is compared, so a renamed action shows up by name.
  void ExpectLocked(bool locked, const std::string& when) const {
    for (const auto& [name, action] : LockedCommands()) {
      ASSERT_TRUE(action) << name;
      EXPECT_EQ(action->isEnabled(), !locked) << name << " " << when;
    }
  }
};

// Two profiles are opened so the inactive one can be checked for being disabled and for being
// activated while the mode lasts.
TEST_P(ModeCommandsTest, DocumentCommandsAreGreyedForTheWholeModeAndComeBackAfterIt) {
  const TMode mode = GetParam().mode;
  TProfileWindow* other = NewProfile();
  TProfileWindow* window = NewProfile();
  ASSERT_TRUE(other && window);
  ExpectLocked(false, "before the mode");

  // Triggering a mode button both engages the mode and checks the button; triggering it again ends
  // the mode.
  ButtonOf(mode)->trigger();
  ASSERT_TRUE(ButtonOf(mode)->isChecked());
  ExpectLocked(true, "once engaged");
  EXPECT_TRUE(ButtonOf(mode)->isEnabled());
  EXPECT_TRUE(MenuItemOf(mode)->isEnabled());
  for (TMode each : {TMode::Step, TMode::Run, TMode::Wheel}) {
    if (each == mode) continue;
    EXPECT_FALSE(ButtonOf(each)->isEnabled()) << "a second mode cannot be pressed";
    EXPECT_FALSE(MenuItemOf(each)->isEnabled());
  }
  // Only Run also greys marker editing and disables the other profile window's frame.
  const bool run = mode == TMode::Run;
  EXPECT_EQ(main->Actions().editMarkers->isEnabled(), !run);
  EXPECT_EQ(other->Widget()->parentWidget()->isEnabled(), !run);

  // Ctrl+O, Ctrl+N and Ctrl+S do nothing while the mode lasts.
  QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(main.get(), Qt::Key_N, Qt::ControlModifier);
  // None of the shortcuts should reach a file dialog or open a third window.
  EXPECT_TRUE(dialogs().fileRequests.empty());
  EXPECT_EQ(main->ProfileWindows().size(), 2);

  // Under Run the other window is disabled, so switching is only tried for Step and Wheel.
  if (!run) {  // the other windows can still be chosen; the commands stay greyed
    Activate(*other);
    ExpectLocked(true, "after switching windows");
    Activate(*window);
  }
  ButtonOf(mode)->trigger();
  ASSERT_FALSE(ButtonOf(mode)->isChecked());
  ExpectLocked(false, "after the mode");
  EXPECT_TRUE(main->Actions().editMarkers->isEnabled());
  EXPECT_TRUE(other->Widget()->parentWidget()->isEnabled());
  // After the mode every mode button is enabled again, as the new profile is not opened from a
  // file.
  for (TMode each : {TMode::Step, TMode::Run, TMode::Wheel}) EXPECT_TRUE(ButtonOf(each)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeCommandsTest,
                         ::testing::Values(TModeCase{"Step", TMode::Step}, TModeCase{"Run", TMode::Run},
                                           TModeCase{"Wheel", TMode::Wheel}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file handed to OpenFile during Run is refused with one message naming it, while the run keeps
// adding traces to the same window.
TEST_F(WiringTest, AFileHandedOverDuringRunDoesNotTakeTheRunTraces) {
  const std::string other = WriteProfile("other.zarn", 5, 100);
  TProfileWindow* window = NewProfileOnTheSimulatedUnit();
  ASSERT_TRUE(window);
  main->Actions().runButton->trigger();
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() >= 3; }));
  main->OpenFile(QString::fromStdString(other));  // as a second copy of the program hands it over
  EXPECT_EQ(main->ProfileWindows().size(), 1);
  EXPECT_EQ(main->ActiveProfileWindow(), window);
  ASSERT_EQ(dialogs().told.size(), 1);
  EXPECT_TRUE(dialogs().told.front().contains("other.zarn"));
  const int traces = window->Profile().NumTraces();
  // More than two further traces must arrive, which shows the run carried on after the refusal.
  EXPECT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() > traces + 2; }));
  main->Actions().runButton->trigger();
  wiring->PortManager().SetLinkOpen(false);
}

// A profile loaded from a file cannot be acquired into, so every mode button and menu item stays
// disabled.
TEST_F(WiringTest, AProfileOpenedFromAFileOffersNoModeButton) {
  const std::string path = WriteProfile("line.zarn", 5, 100);
  main->show();
  main->OpenFile(QString::fromStdString(path));
  ASSERT_TRUE(ProcessUntil([&] { return main->ActiveProfileWindow() != nullptr; }));
  const TMainActions& a = main->Actions();
  for (QAction* action : {a.stepButton, a.runButton, a.wheelButton, a.stepMenu, a.runMenu, a.wheelMenu})
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

}  // namespace
}  // namespace dorvane::test
