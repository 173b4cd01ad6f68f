// The arithmetic of a profile window's size: the chart's frame around its plotting area, which scroll bars a
// display image needs, fitting the window to the workspace height or width, and its size at 100 %.
#pragma once
#include <cstdint>
#include <optional>

namespace dorvane {

// Pixels of the chart around its plotting area: left axis and labels, top axis and labels, right (depth) axis
// and labels; the scroll bars and the corner between them.
struct TChartFrame {
  static constexpr int kLeft = 67;
  static constexpr int kTop = 33;
  static constexpr int kRight = 52;
  static constexpr int kBar = 16;
};
// Room kept free between a fitted window and the workspace edges.
constexpr int kFitSpacing = 4;

struct TPixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const TPixelSize&) const = default;
};
struct TPixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TPixelRect&) const = default;
};

struct TScrollBars {
  bool horizontal = false;
  bool vertical = false;
  int horizontalMaximum = 0;
  int verticalMaximum = 0;
  bool operator==(const TScrollBars&) const = default;
};
// The bars a display image needs in a window client of `client` pixels: one bar's room may call for the other.
TScrollBars ScrollBarsFor(TPixelSize display, TPixelSize client);
// The plotting area left in a window client by the chart's frame and the bars shown.
TPixelSize PlotAreaOf(TPixelSize client, bool horizontalBar, bool verticalBar);

struct TFitRequest {
  bool height = true;            // fit the workspace height (true) or width
  std::int32_t longTrace = 0;    // samples per trace
  int traces = 0;                // whole traces
  std::int32_t rawSize = 0;      // bytes of samples
  double horizontalFactor = 1;   // the radargram's stretch across
  TPixelSize workspace;
  TPixelRect frame;              // the window's frame as it stands
  TPixelSize chrome;             // frame size minus client size
};
struct TFit {
  TPixelRect frame;
  std::int32_t zoomScale = 0;
  bool operator==(const TFit&) const = default;
};
// The frame and zoom scale that make the profile fill the workspace height or width; nothing when the profile
// is empty or the workspace has no room. A scroll bar the new size still needs takes its room from the fitted
// side; the other side shrinks with a zoom-in and grows with a zoom-out up to the workspace.
std::optional<TFit> FitToWorkspace(const TFitRequest& request);

// The client size that shows a profile at 100 %: all of its samples and traces where the workspace allows.
TPixelSize ContentSizeOf(std::int32_t longTrace, std::int32_t rawSize, double horizontalFactor, TPixelSize workspace,
                         TPixelSize chrome);

}  // namespace dorvane
