/*
 * Checks how the view's window is sized around a radargram. ScrollBarsFor decides which scroll
 * bars a display image needs inside a client area and how far each scrolls, and PlotAreaOf gives
 * the room left for the picture. ContentSizeOf gives the window size that shows the whole profile
 * within the workspace, and FitToWorkspace the frame and zoom scale that make the picture fill the
 * workspace's height or width. All of them work from the frame's fixed margins and the 16-pixel
 * bar size.
 */
#include "view/render/window_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace dorvane {
namespace {

// The chart's frame takes 119 pixels across (67 + 52) and 33 down; a bar takes 16.
struct TBarsCase {
  TPixelSize display;
  TPixelSize client;
  TScrollBars expected;
};

TEST(ScrollBarsFor, OneBarsRoomMayCallForTheOther) {
  // A 300 × 200 client leaves 181 × 167; 170 rows need a vertical bar, the 165 columns it leaves
  // are too few for 175, and the maxima are 175 − 165 = 10 and 170 − 151 = 19.
  const std::vector<TBarsCase> cases = {
      {{100, 100}, {300, 200}, {false, false, 0, 0}},
      {{200, 100}, {300, 200}, {true, false, 19, 0}},
      {{175, 160}, {300, 200}, {false, false, 0, 0}},
      {{175, 170}, {300, 200}, {true, true, 10, 19}},  // the vertical bar leaves 165 across
      {{170, 160}, {300, 200}, {false, false, 0, 0}},
      {{1, 1}, {10, 10}, {true, true, 17, 17}},        // a client smaller than the frame
  };
  for (const TBarsCase& c : cases)
    EXPECT_EQ(ScrollBarsFor(c.display, c.client), c.expected)
        << c.display.width << "x" << c.display.height << " in " << c.client.width << "x" << c.client.height;
}

TEST(PlotAreaOf, TheFrameAndTheBarsShown) {
  // 300 − 119 = 181 and 200 − 33 = 167; the first flag is the horizontal bar, taking 16 off the
  // height, the second the vertical one, taking it off the width, and a client too small gives
  // zero rather than a negative size.
  EXPECT_EQ(PlotAreaOf({300, 200}, false, false), (TPixelSize{181, 167}));
  EXPECT_EQ(PlotAreaOf({300, 200}, true, true), (TPixelSize{165, 151}));
  EXPECT_EQ(PlotAreaOf({300, 200}, true, false), (TPixelSize{181, 151}));
  EXPECT_EQ(PlotAreaOf({50, 20}, true, true), (TPixelSize{0, 0}));
}

struct TContentCase {
  std::int32_t longTrace;
  std::int32_t rawSize;
  double factor;
  TPixelSize workspace;
  TPixelSize chrome;
  TPixelSize expected;
};

TEST(ContentSizeOf, AllSamplesAndTracesWhereTheWorkspaceAllows) {
  // The wanted size is traces × factor + 119 across and samples + 49 down (33 plus a bar's 16), so
  // 120 + 119 = 239 and 64 + 49 = 113; rawSize counts two bytes a sample, and a side the workspace
  // less the chrome cannot hold is capped to it.
  const std::vector<TContentCase> cases = {
      {64, 2 * 64 * 120, 1.0, {1000, 800}, {0, 0}, {239, 113}},
      {64, 2 * 64 * 2000, 1.0, {1000, 800}, {10, 30}, {986, 113}},   // too wide: the workspace less spacing
      {1000, 2 * 1000 * 10, 1.0, {1000, 800}, {10, 30}, {129, 770}},  // too tall: the workspace
      {64, 2 * 64 * 3, 1.5, {1000, 800}, {0, 0}, {124, 113}},         // 123.5 rounds to even
      {0, 0, 1.0, {1000, 800}, {0, 0}, {0, 0}},
  };
  for (const TContentCase& c : cases)
    EXPECT_EQ(ContentSizeOf(c.longTrace, c.rawSize, c.factor, c.workspace, c.chrome), c.expected) << c.longTrace;
}

struct TFitCase {
  const char* name;
  bool height;
  std::int32_t longTrace;
  int traces;
  TPixelRect frame;
  std::optional<TFit> expected;
};

TEST(FitToWorkspace, FillsTheFittedSide) {
  // The fitted side comes out 4 pixels smaller than the 1004 × 804 workspace. By height, 512000 /
  // (800 − 33) = 667.5 → 668; with 1000 traces a horizontal bar takes 16 rows, so 512000 / 751 →
  // 682; 2000 samples give 2000000 / 767 → 2608.
  const std::vector<TFitCase> cases = {
      {"height, zoom in widens from the left", true, 512, 100, {50, 60, 400, 300}, TFit{{0, 0, 599, 800}, 668}},
      {"height, the bar takes its room", true, 512, 1000, {50, 60, 400, 300}, TFit{{0, 0, 587, 800}, 682}},
      {"height, zoom out keeps the left edge", true, 2000, 10, {50, 60, 400, 300}, TFit{{50, 0, 400, 800}, 2608}},
      {"width, the bar takes its room", false, 512, 100, {50, 60, 400, 300}, TFit{{0, 0, 1000, 800}, 116}},
      {"width, zoom out keeps the top edge", false, 512, 5000, {50, 60, 400, 300},
       TFit{{0, 60, 1000, 300}, 5675}},
      {"empty profile", true, 512, 0, {50, 60, 400, 300}, std::nullopt},
  };
  // By width, the 512 samples need a vertical bar, so 100 traces span 1000 − 119 − 16 columns →
  // 115.6 → 116, while 5000 traces over 881 columns give 5675.
  for (const TFitCase& c : cases) {
    TFitRequest request;
    request.height = c.height;
    request.longTrace = c.longTrace;
    request.traces = c.traces;
    request.rawSize = 2 * c.longTrace * c.traces;
    request.workspace = {1004, 804};
    request.frame = c.frame;
    EXPECT_EQ(FitToWorkspace(request), c.expected) << c.name;
  }
}

TEST(FitToWorkspace, NothingWithoutRoomOrSamples) {
  // The request's default side is the height, as the case switching it to width shows; a 30 × 30
  // workspace is smaller than the frame, so neither side fits.
  TFitRequest request;
  request.longTrace = 512;
  request.traces = 100;
  request.rawSize = 2 * 512 * 100;
  request.workspace = {30, 30};
  EXPECT_FALSE(FitToWorkspace(request));
  request.height = false;
  EXPECT_FALSE(FitToWorkspace(request));
  request.workspace = {100000, 100000};  // one trace of one sample would zoom past any scale
  request.longTrace = 1;
  request.traces = 1;
  request.rawSize = 2;
  EXPECT_FALSE(FitToWorkspace(request));
  request.height = true;
  EXPECT_FALSE(FitToWorkspace(request));
}

}  // namespace
}  // namespace dorvane
