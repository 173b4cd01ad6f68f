// The Rx, Tx and Bt lights as the main window shows them.
#include <QToolBar>

#include "acquisition/link_lights.h"
#include "wiring_fixture.h"

namespace dorvane::test {
namespace {

class LightsTest : public WiringTest {
 protected:
  TLinkLights* Lights() const { return main->findChild<TLinkLights*>(); }
  QToolBar* TopToolBar() const { return main->findChild<QToolBar*>("TopToolBar"); }
  static QRect GlobalRect(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }
  void OpenOnTheSimulatedUnit() {
    main->setGeometry(0, 0, 760, 500);
    main->show();
    wiring->PortManager().Setup().device = "sim";
    wiring->PortManager().SetLinkOpen(true);
    ProcessUntil([&] { return Lights()->isVisible(); });
    ProcessUntil([] { return false; }, 50);  // the toolbar lays the lights out
  }
};

TEST_F(LightsTest, LightsSitAtTheRightEndOfTheTopToolbarCentredOnIt) {
  OpenOnTheSimulatedUnit();
  ASSERT_TRUE(Lights()->isVisible());
  EXPECT_TRUE(TopToolBar()->isAncestorOf(Lights()));
  const QRect lights = GlobalRect(*Lights());
  const QRect bar = GlobalRect(*TopToolBar());
  EXPECT_GE(bar.right() - lights.right(), 2);
  EXPECT_LE(bar.right() - lights.right(), 10);  // the margin plus the toolbar's own spacing
  EXPECT_LE(std::abs(lights.center().y() - bar.center().y()), 1);
  wiring->PortManager().SetLinkOpen(false);
}

TEST_F(LightsTest, ASideWindowOverTheMainWindowsRightEndLeavesTheLightsInSight) {
  OpenOnTheSimulatedUnit();
  QWidget tools;
  tools.setWindowFlags(Qt::Tool);
  tools.resize(220, 400);
  tools.show();
  main->SetSideWindows(nullptr, &tools);  // kept on the screen, it covers the main window's right end
  ProcessUntil([] { return false; }, 50);
  ASSERT_TRUE(tools.frameGeometry().intersects(GlobalRect(*TopToolBar())));
  EXPECT_FALSE(tools.frameGeometry().intersects(GlobalRect(*Lights())));
  EXPECT_TRUE(GlobalRect(*TopToolBar()).contains(GlobalRect(*Lights())));
  tools.hide();  // closed, the lights go back to the edge
  ProcessUntil([] { return false; }, 50);
  EXPECT_GE(GlobalRect(*TopToolBar()).right() - GlobalRect(*Lights()).right(), 2);
  EXPECT_LE(GlobalRect(*TopToolBar()).right() - GlobalRect(*Lights()).right(), 10);
  main->SetSideWindows(nullptr, nullptr);
  wiring->PortManager().SetLinkOpen(false);
}

TEST_F(LightsTest, BtReadsTheCtsLineWhenTheLinkOpens) {
  OpenOnTheSimulatedUnit();
  Lights()->Cts(true);  // as a pulse would leave it
  wiring->PortManager().SetLinkOpen(false);
  wiring->PortManager().SetLinkOpen(true);  // the simulated unit's line rests released
  EXPECT_EQ(Lights()->BtColor(), QColor(Qt::darkBlue));
  wiring->PortManager().SetLinkOpen(false);
}

}  // namespace
}  // namespace dorvane::test
