// The Info window beside the main window: the active profile's brightness, contrast and zoom, its zoom box,
// the mouse position, Window > Info and its place in the configuration file; and the main window's buttons
// that reach the read-outs of the active profile window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

#include "base/ini_file.h"
#include "view/info_form.h"
#include "view/radargram_chart.h"
#include "view/view2d_form.h"
#include "window_test_support.h"

namespace dorvane {
namespace {

using test::Scripted;

// Fixture joining the main window to a separate Info window; Start must run before Open or Type,
// which use both.
class InfoWindowTest : public test::WindowTest {
 protected:
  // SetInfoWindow comes before ShowAsConfigured, so the configured visibility of the Info window
  // is applied on start; the toggling test relies on this after its restart.
  void Start() {
    form = StartMainForm();
    info = std::make_unique<TInfoForm>();
    form->SetInfoWindow(*info);
    form->ShowAsConfigured();
  }
  // Writes a profile whose slices later hold 200 points, and processes events so the new window is
  // active before it is read; qobject_cast yields null if the active widget is not a 2D view.
  TView2DForm* Open() {
    form->OpenFile(QString::fromStdString(WriteProfile("line.zarn", 120, 200)));
    QApplication::processEvents();
    return qobject_cast<TView2DForm*>(form->ActiveProfileWindow()->Widget());
  }
  void Type(const QString& text) {
    info->ZoomBox()->setEditText(text);
    QTest::keyClick(info->ZoomBox()->lineEdit(), Qt::Key_Return);
  }

  std::unique_ptr<TMainForm> form;
  std::unique_ptr<TInfoForm> info;
};

TEST_F(InfoWindowTest, ShowsTheActiveProfileAndSetsItsZoom) {
  Start();
  EXPECT_EQ(info->ZoomText(), "= 100 %");
  EXPECT_EQ(info->ContrastText(), "= 100");
  EXPECT_EQ(info->BrightnessText(), "= 0");
  TView2DForm* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(info->View(), view);
  EXPECT_EQ(info->ContrastText(), "= 0");
  // One zoom step goes from 100 % to 125 %, and the box's text follows without the % sign.
  view->ZoomStep(true);
  EXPECT_EQ(info->ZoomText(), "= 125 %");
  EXPECT_EQ(info->ZoomBox()->currentText(), "125");
  view->Profile().SetContrast(1);
  view->Profile().SetBrightness(30);
  EXPECT_EQ(info->ContrastText(), "= 133");
  EXPECT_EQ(info->BrightnessText(), "= 30");

  // Zoom percent and ZoomScale are inverse: the scale is 100000 divided by the percent, rounded,
  // so 400 gives 250, 12 gives 8333 (8333.3), 150 gives 667 (666.7) and 200 gives 500.
  emit info->ZoomBox()->activated(info->ZoomBox()->findText("400"));
  EXPECT_EQ(view->ZoomScale(), 250);
  emit info->ZoomBox()->activated(info->ZoomBox()->findText("12"));
  EXPECT_EQ(view->ZoomScale(), 8333);
  Type("150");
  EXPECT_EQ(view->ZoomScale(), 667);
  EXPECT_EQ(info->ZoomText(), "= 150 %");
  // Text, zero and a negative value are each refused with a message, three in all, and the zoom
  // stays at 667.
  Type("abc");
  Type("0");
  Type("-50");
  EXPECT_EQ(view->ZoomScale(), 667);
  EXPECT_EQ(Scripted().told.size(), 3);
  info->ZoomBox()->setEditText("200");
  QTest::mouseClick(info.get(), Qt::LeftButton);  // a click on the window applies the typed zoom
  EXPECT_EQ(view->ZoomScale(), 500);
}

TEST_F(InfoWindowTest, FollowsTheMouseOverTheRadargram) {
  Start();
  TView2DForm* view = Open();
  QWidget* chart = view->RadargramChart();
  // A point 30 px right of the left margin reads 30 in the second position text; the fourth
  // read-out only has to be filled.
  const QPoint inside(TView2DForm::kLeftMargin + 30, TView2DForm::kTopMargin + 40);
  QTest::mouseMove(chart, inside);
  QMouseEvent move(QEvent::MouseMove, inside, chart->mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(chart, &move);
  const QStringList texts = info->PositionTexts();
  EXPECT_EQ(texts[1], "30");
  EXPECT_FALSE(texts[3].isEmpty());
  // (5, 5) lies before the chart's margins, so leaving the radargram clears all four texts.
  QMouseEvent away(QEvent::MouseMove, QPointF(5, 5), chart->mapToGlobal(QPoint(5, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(chart, &away);
  EXPECT_EQ(info->PositionTexts(), (QStringList{"", "", "", ""}));
  // Without a profile window the window shows the texts of none.
  for (auto* sub : form->findChildren<QMdiSubWindow*>()) sub->close();
  // Two rounds of events let the closed frames go and the loss of the active window reach the Info
  // window.
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(info->View(), nullptr);
  EXPECT_EQ(info->ZoomText(), "= 100 %");
}

TEST_F(InfoWindowTest, TheInfoCommandTogglesTheWindowAndTheConfigurationKeepsIt) {
  Start();
  // The Info command is a checked action mirroring the window: triggering hides or shows it, and
  // closing the window unchecks it.
  QAction* command = form->Actions().info;
  ASSERT_TRUE(command->isChecked());
  EXPECT_TRUE(info->isVisible());
  command->trigger();
  EXPECT_FALSE(info->isVisible());
  command->trigger();
  EXPECT_TRUE(info->isVisible());
  info->close();
  EXPECT_FALSE(command->isChecked());
  // Closing the main window writes the InfoPosition section: Visible false and the Info window's
  // left and top.
  form->close();
  {
    TIniFile ini(PathOf("dorvane2.ini"));
    EXPECT_FALSE(ini.ReadBool("InfoPosition", "Visible", true));
    EXPECT_EQ(ini.ReadInteger("InfoPosition", "left", -1), info->x());
    EXPECT_EQ(ini.ReadInteger("InfoPosition", "top", -1), info->y());
  }
  Start();
  EXPECT_FALSE(form->Actions().info->isChecked());
  EXPECT_FALSE(info->isVisible());
}

TEST_F(InfoWindowTest, TraceToolShowGridAndTopoMarkerButtonsActOnTheActiveWindow) {
  Start();
  TView2DForm* view = Open();
  TRadargramChart& chart = *view->RadargramChart();
  form->Actions().traceTool->trigger();
  // xAxis2 is in trace numbers, so this press lands on trace 12 and the slice curve gets 200
  // points.
  const QPointF at(chart.xAxis2->coordToPixel(12), chart.yAxis->coordToPixel(30));
  QMouseEvent press(QEvent::MouseButtonPress, at, chart.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&chart, &press);
  EXPECT_EQ(view->SliceTrace(), 12);
  EXPECT_EQ(view->SliceSeries()->dataCount(), 200);
  form->Actions().handTool->trigger();  // the trace tool's button springs up: the curve goes
  EXPECT_EQ(view->SliceSeries()->dataCount(), 0);

  // Show Grid turns on the grid of yAxis2; the popup's Top Axis submenu stays disabled until topo
  // markers are shown.
  form->Actions().showGrid->trigger();
  EXPECT_TRUE(chart.yAxis2->grid()->visible());
  QMenu* topAxis = nullptr;
  for (QAction* action : view->PopupMenu()->actions())
    if (action->text() == "Top Axis") topAxis = action->menu();
  ASSERT_NE(topAxis, nullptr);
  EXPECT_FALSE(topAxis->isEnabled());
  form->Actions().showTopoMarkers->trigger();
  EXPECT_TRUE(view->ShowMarkers());
  EXPECT_TRUE(topAxis->isEnabled());
  chart.replot();
  EXPECT_EQ(chart.xAxis2->label(), "Markers Numbers");
}

}  // namespace
}  // namespace dorvane
