// F1 in every window of Dorvane2 as a user presses it: the manual opens at the topic of the window, or of the
// focused control where it has its own; and every topic a window names is an anchor of both manuals.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <qcustomplot.h>
#include <set>

#include "acquisition/settings_form.h"
#include "shell/acquisition_wiring.h"
#include "tools/tools_form.h"
#include "ui/digit_edit.h"
#include "ui/help_context.h"
#include "view/info_form.h"
#include "window_test_support.h"

namespace dorvane {
namespace {

// Presses F1 on the control that has the focus in `window` (the window itself when none has).
void PressF1In(QWidget& window) {
  // The window is made active first, so the key press reaches it the way it would for a user.
  QApplication::setActiveWindow(&window);
  QWidget* focus = window.focusWidget();
  // With no focused control, the key goes to the window itself, which must then open its own
  // topic.
  QTest::keyClick(focus != nullptr ? focus : &window, Qt::Key_F1);
}

void PressF1On(QWidget& control) {
  QApplication::setActiveWindow(control.window());
  // Focus is moved to the control, so F1 is handled for it rather than for whatever held focus
  // before.
  control.setFocus();
  QTest::keyClick(&control, Qt::Key_F1);
}

// Presses F1 in the next modal dialog as soon as it is up, then closes it.
void PressF1InNextDialog() {
  // The handler is registered before the dialog opens, because a modal dialog blocks the trigger
  // until it closes; reject is what lets the trigger return.
  test::WhenShown<QDialog>([](QDialog& dialog) {
    PressF1In(dialog);
    dialog.reject();
  });
}

std::set<int> ManualAnchors(const QString& file) {
  // The manuals are read from the build's help folder.
  QFile manual(QString(DORVANE_BIN_DIR) + "/help/" + file);
  // A file that fails to open gives an empty set, so every context check for that manual fails as
  // well.
  EXPECT_TRUE(manual.open(QIODevice::ReadOnly)) << file.toStdString();
  const QString text = QString::fromUtf8(manual.readAll());
  std::set<int> anchors;
  // Collects N from each id="context-N", which is the form Topic builds.
  for (const auto& match : QRegularExpression(R"re(id="context-(\d+)")re").globalMatch(text))
    anchors.insert(match.captured(1).toInt());
  return anchors;
}

// Public: the table's cases drive it from outside.
class HelpContextsTest : public test::WindowTest {
 public:
  HelpContextsTest() {
    TMainFormOptions options = MainFormOptions();
    // Records each URL instead of opening a browser; returning true reports the page as opened.
    options.helpOpener = [this](const QUrl& url) {
      opened.push_back(url);
      return true;
    };
    form = std::make_unique<TMainForm>(options);
    info = std::make_unique<TInfoForm>();
    // The info and tools windows are attached, so F1 in them is handled as in the running program.
    form->SetInfoWindow(*info);
    wiring = new TAcquisitionWiring(*form);
    tools = std::make_unique<TToolsForm>(form->ToolRegistry(), PathOf("stencils"));
    form->SetToolsWindow(*tools);
    form->resize(1000, 800);
    form->show();
  }
  ~HelpContextsTest() override {
    // Profiles are marked as saved, so tearing down the form meets nothing unsaved.
    for (auto* window : form->ProfileWindows()) window->Profile().Settings().SetNeedForSave(false);
    // The tools and info windows are released first and the form last.
    tools.reset();
    info.reset();
    form.reset();
  }

  // The topic of the last page opened, and that it was the manual of the current language.
  QString LastTopic() const {
    // This readable value cannot match any Topic, so the comparison fails with a clear message.
    if (opened.empty()) return "nothing opened";
    // Every page must come from the English manual unless a test switches the language.
    EXPECT_EQ(opened.back().fileName(), "dorvane_en.html");
    return opened.back().fragment();
  }
  static QString Topic(int context) { return QString("context-%1").arg(context); }
  void OpenProfile() { form->OpenFile(QString::fromStdString(WriteProfile("line.zarn"))); }
  // Throws std::bad_cast if the active profile window is not a TView2DForm.
  TView2DForm& View() { return dynamic_cast<TView2DForm&>(*form->ActiveProfileWindow()->Widget()); }

  // Holds the URLs in the order the opener received them.
  std::vector<QUrl> opened;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<TInfoForm> info;
  TAcquisitionWiring* wiring = nullptr;
  std::unique_ptr<TToolsForm> tools;
};

// Each row holds a name for the test, the steps that press F1, and the topic those steps must
// open.
struct TWindowCase {
  const char* window;
  std::function<void(HelpContextsTest&)> pressF1;
  int context;
};

class HelpContextsWindowTest : public HelpContextsTest, public testing::WithParamInterface<TWindowCase> {};

TEST_P(HelpContextsWindowTest, F1OpensTheWindowsTopic) {
  GetParam().pressF1(*this);
  EXPECT_EQ(LastTopic(), Topic(GetParam().context)) << GetParam().window;
  // The context must also be listed in help::kAll, which the manual tests check against both
  // manuals.
  EXPECT_TRUE(std::find(std::begin(help::kAll), std::end(help::kAll), GetParam().context) != std::end(help::kAll));
  // No message box may appear along the way.
  EXPECT_TRUE(test::Scripted().told.empty());
}

// Opens a modal window by `action` and presses F1 in it.
std::function<void(HelpContextsTest&)> InDialogOf(QAction* TMainActions::*action, bool withProfile = true) {
  // withProfile is false for dialogs that can be reached without an open profile: port settings,
  // preferences and terminal.
  return [action, withProfile](HelpContextsTest& t) {
    if (withProfile) t.OpenProfile();
    // The handler is armed before the trigger, since the dialog is modal.
    PressF1InNextDialog();
    (t.form->Actions().*action)->trigger();
  };
}

// Adds `tool` through the tools window and presses F1 in its dialog.
std::function<void(HelpContextsTest&)> InToolDialog(const char* tool) {
  return [tool](HelpContextsTest& t) {
    t.OpenProfile();
    // Stands in for the tool list, so AddClicked opens this tool's dialog directly.
    t.tools->chooseTool = [tool] { return QString(tool); };
    PressF1InNextDialog();
    t.tools->AddClicked();
  };
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, HelpContextsWindowTest,
    testing::Values(
        TWindowCase{"main window", [](HelpContextsTest& t) { PressF1In(*t.form); }, help::kMainWindow},
        TWindowCase{"profile window",
                    [](HelpContextsTest& t) {
                      t.OpenProfile();
                      PressF1On(t.View());
                    },
                    help::kProfileWindow},
        TWindowCase{"acquisition settings", [](HelpContextsTest& t) {
                      // The window is shown so the chart can take focus, then hidden again so it
                      // does not affect the next case.
                      t.wiring->SettingsForm().show();
                      PressF1On(*t.wiring->SettingsForm().TraceChart());  // a part without a topic of its own
                      t.wiring->SettingsForm().hide();
                    },
                    help::kSettingsWindow},
        TWindowCase{"port settings", InDialogOf(&TMainActions::portSettings, false), help::kPortSettings},
        TWindowCase{"general preferences", InDialogOf(&TMainActions::generalPreferences, false),
                    help::kPreferences},
        TWindowCase{"terminal", InDialogOf(&TMainActions::terminal, false), help::kTerminal},
        TWindowCase{"brightness/contrast", InDialogOf(&TMainActions::brightnessContrast), help::kBrightness},
        TWindowCase{"null depth", InDialogOf(&TMainActions::nullDepth), help::kNullDepth},
        TWindowCase{"marker editor", InDialogOf(&TMainActions::editMarkers), help::kMarkerEditor},
        TWindowCase{"info window",
                    [](HelpContextsTest& t) {
                      t.info->show();
                      PressF1In(*t.info);
                    },
                    help::kInfoWindow},
        TWindowCase{"tools window with an empty chain",
                    [](HelpContextsTest& t) {
                      t.OpenProfile();
                      t.tools->show();
                      PressF1In(*t.tools);
                    },
                    help::kToolsWindow},
        TWindowCase{"list of tools",
                    [](HelpContextsTest& t) {
                      t.OpenProfile();
                      PressF1InNextDialog();
                      t.tools->AddClicked();
                    },
                    help::kListOfTools},
        TWindowCase{"Abs dialog", InToolDialog("Abs"), help::kAbsTool},
        TWindowCase{"Comparator dialog", InToolDialog("Comparator"), help::kComparatorTool},
        TWindowCase{"Adaptive Filter dialog", InToolDialog("Adaptive Filter"), help::kAdaptiveFilterTool},
        TWindowCase{"Depthgain dialog", InToolDialog("Depthgain"), help::kDepthgainTool},
        TWindowCase{"Wavelet Filter dialog", InToolDialog("Wavelet Filter"), help::kWaveletFilterTool}),
    [](const testing::TestParamInfo<TWindowCase>& info) {
      std::string name;
      // Keeps only letters and digits, because test names allow no spaces or slashes;
      // "brightness/contrast" becomes "brightnesscontrast". The unsigned char cast keeps isalnum
      // defined for chars with the high bit set.
      for (const char c : std::string(info.param.window)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      return name;
    });

TEST_F(HelpContextsTest, TheControlsOfTheSettingsWindowOpenTheirOwnTopics) {
  TSettingsForm& settings = wiring->SettingsForm();
  settings.show();
  // Each control is paired with the topic that F1 on it must open; the switch-on button has no
  // topic of its own and opens the window's topic.
  const std::vector<std::pair<QWidget*, int>> controls = {
      {settings.SurveyItem(3), help::kSurveyWindow}, {settings.SpeedEdit(), help::kSpeedOfLight},
      {settings.StepEdit(), help::kStepIncrement},   {settings.StackingEdit(), help::kTraceStacking},
      {settings.GainChart(), help::kGainCurve},      {settings.CommentEdit(), help::kSettingsToolbar},
      {settings.SwitchOnButton(), help::kSettingsWindow}};
  for (const auto& [control, context] : controls) {
    PressF1On(*control);
    EXPECT_EQ(LastTopic(), Topic(context)) << control->metaObject()->className();
  }
  settings.hide();
}

TEST_F(HelpContextsTest, ExportAndOpenDialogsNameTheirTopics) {
  OpenProfile();
  // Each trigger leaves one recorded file request that carries its help context.
  form->Actions().exportPng->trigger();
  form->Actions().exportDat->trigger();
  form->Actions().open->trigger();
  ASSERT_EQ(test::Scripted().fileRequests.size(), 3u);
  EXPECT_EQ(test::Scripted().fileRequests[0].helpContext, help::kExport);
  EXPECT_EQ(test::Scripted().fileRequests[1].helpContext, help::kExport);
  EXPECT_EQ(test::Scripted().fileRequests[2].helpContext, help::kOpenProfile);
}

TEST_F(HelpContextsTest, F1InTheToolsWindowShowsTheCurrentToolsDialog) {
  OpenProfile();
  tools->chooseTool = [] { return QString("Abs"); };
  test::WhenShown<QDialog>([](QDialog& dialog) { dialog.accept(); });  // the Add dialog
  // Accepting the dialog leaves Abs in the chain as the tree's current tool.
  tools->AddClicked();
  tools->show();
  // F1 on the tree opens the current tool's dialog; the armed handler presses F1 in it and then
  // closes it.
  PressF1InNextDialog();
  PressF1On(*tools->Tree());
  EXPECT_EQ(LastTopic(), Topic(help::kAbsTool));  // the key is the window's Properties key
}

TEST_F(HelpContextsTest, TheHelpEntryOfTheMenuOpensTheFirstTopic) {
  OpenProfile();
  PressF1On(View());
  // The menu's Help entry opens the English manual without a fragment, after the page that F1
  // opened.
  form->Actions().help->trigger();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].fragment(), Topic(help::kProfileWindow));
  EXPECT_FALSE(opened[1].hasFragment());
  EXPECT_EQ(opened[1].fileName(), "dorvane_en.html");
}

TEST_F(HelpContextsTest, RussianOpensTheRussianManual) {
  form->Actions().russian->trigger();
  // Lets the language change finish before F1 is pressed.
  QApplication::processEvents();
  PressF1In(*form);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back().fileName(), "dorvane_ru.html");
  EXPECT_EQ(opened.back().fragment(), Topic(help::kMainWindow));
  // Switches back to English afterwards.
  form->Actions().english->trigger();
  QApplication::processEvents();
}

TEST(ManualAnchors, EveryTopicAWindowNamesIsInBothManuals) {
  for (const char* manual : {"dorvane_en.html", "dorvane_ru.html"}) {
    const std::set<int> anchors = ManualAnchors(manual);
    // Every context that any window may open must be an anchor in each manual.
    for (const int context : help::kAll) EXPECT_TRUE(anchors.count(context)) << manual << " lacks context-" << context;
  }
  // Both manuals must also carry exactly the same set of anchors.
  EXPECT_EQ(ManualAnchors("dorvane_en.html"), ManualAnchors("dorvane_ru.html"));
}

TEST(ManualAnchors, EveryPictureOfBothManualsIsBuilt) {
  for (const char* manual : {"dorvane_en.html", "dorvane_ru.html"}) {
    QFile file(QString(DORVANE_BIN_DIR) + "/help/" + manual);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    int pictures = 0;
    // Each img src, taken relative to the help folder, must name a file that was built.
    for (const auto& match : QRegularExpression(R"re(<img src="([^"]+)")re").globalMatch(text)) {
      ++pictures;
      EXPECT_TRUE(QFile::exists(QString(DORVANE_BIN_DIR) + "/help/" + match.captured(1)))
          << manual << ": " << match.captured(1).toStdString();
    }
    EXPECT_EQ(pictures, 6) << manual;  // the sample survey and each of the five tools
  }
}

}  // namespace
}  // namespace dorvane
