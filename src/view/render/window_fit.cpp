/*
 * Sizes a profile window and its zoom to the workspace. FitToWorkspace fits either the trace
 * length to the available height or the trace count to the width. It first tries with no scroll
 * bar; if the other direction then overflows, it tries once more with room for a bar. The second
 * try starts from the frame of the first. ScrollBarsFor and PlotAreaOf apply the chart's fixed
 * margins and bar size, and ContentSizeOf gives the client size of an unzoomed profile.
 */
#include "view/render/window_fit.h"

#include <algorithm>

#include "base/rounding.h"
#include "view/render/view_geometry.h"

namespace dorvane {
namespace {

using F = TChartFrame;

int Rounded(long double value) { return static_cast<int>(RoundHalfEven(value)); }

// `last` is the frame of the try before, whose edge a try that needs no zoom-in keeps.
std::optional<TFit> FitHeight(const TFitRequest& r, const TPixelRect& last, int availW, int availH, int bar) {
  // This is the height left for samples after the window chrome, the chart's top margin and any
  // reserved bar.
  const int room = availH - r.chrome.height - F::kTop - bar;
  if (room < 1) return std::nullopt;
  // Samples per 1000 display pixels: 512 samples in 256 pixels give 2000 (50 %).
  const auto scale = static_cast<std::int32_t>(RoundHalfEven(r.longTrace * 1000.0L / room));
  if (scale < 1) return std::nullopt;  // too few samples to zoom to
  TPixelRect frame{last.left, 0, r.frame.width, availH};
  // A scale below 1000 zooms in, so the frame widens by the same ratio, capped at the available
  // width, and moves to the left edge. Otherwise it keeps the previous left and the requested
  // width.
  if (scale < 1000) {
    frame.left = 0;
    frame.width = std::min(Rounded(r.frame.width * 1000.0L / scale), availW);
  }
  return TFit{frame, scale};
}

std::optional<TFit> FitWidth(const TFitRequest& r, const TPixelRect& last, int availW, int availH, int bar) {
  const int room = availW - r.chrome.width - F::kLeft - F::kRight - bar;
  if (room < 1) return std::nullopt;
  // Traces are counted as rawSize / (2 × longTrace). For example, rawSize 20480 and longTrace 512
  // give 20 traces, and 400 pixels of room give scale 50.
  const auto scale = static_cast<std::int32_t>(RoundHalfEven(r.rawSize / (2.0L * r.longTrace) * 1000 / room));
  if (scale < 1) return std::nullopt;  // too few samples to zoom to
  TPixelRect frame{0, last.top, availW, r.frame.height};
  if (scale < 1000) {
    frame.top = 0;
    frame.height = std::min(Rounded(r.frame.height * 1000.0L / scale), availH);
  }
  return TFit{frame, scale};
}

}  // namespace

TScrollBars ScrollBarsFor(TPixelSize display, TPixelSize client) {
  const int roomW = std::max(client.width - F::kLeft - F::kRight, 0);
  const int roomH = std::max(client.height - F::kTop, 0);
  TScrollBars bars;
  // The horizontal bar is decided first on its own. The vertical bar is decided with the
  // horizontal bar's height taken off. Then the horizontal bar is checked again, since a vertical
  // bar narrows the room.
  bars.horizontal = display.width > roomW;
  bars.vertical = display.height > roomH - (bars.horizontal ? F::kBar : 0);
  bars.horizontal = display.width > roomW - (bars.vertical ? F::kBar : 0);
  bars.verticalMaximum = ScrollMaximum(display.height, roomH - (bars.horizontal ? F::kBar : 0));
  bars.horizontalMaximum = ScrollMaximum(display.width, roomW - (bars.vertical ? F::kBar : 0));
  return bars;
}

TPixelSize PlotAreaOf(TPixelSize client, bool horizontalBar, bool verticalBar) {
  const int barW = verticalBar ? F::kBar : 0;
  const int barH = horizontalBar ? F::kBar : 0;
  return {std::max(client.width - barW - F::kLeft - F::kRight, 0), std::max(client.height - barH - F::kTop, 0)};
}

std::optional<TFit> FitToWorkspace(const TFitRequest& r) {
  // Without samples or traces there is nothing to fit.
  if (r.longTrace < 1 || r.traces < 1) return std::nullopt;
  const int availH = r.workspace.height - kFitSpacing;
  const int availW = r.workspace.width - kFitSpacing;
  std::optional<TFit> fit;
  // The first pass reserves no bar; the second reserves one bar's thickness.
  for (const int bar : {0, F::kBar}) {
    const TPixelRect last = fit ? fit->frame : r.frame;
    fit = r.height ? FitHeight(r, last, availW, availH, bar) : FitWidth(r, last, availW, availH, bar);
    if (!fit) return std::nullopt;
    if (r.height) {
      const TDisplaySize size = DisplaySizeOf(r.traces, r.longTrace, r.horizontalFactor, fit->zoomScale);
      // When the fitted picture fits inside the frame's plotting width, no horizontal bar is
      // needed and the loop stops.
      if (size.width <= fit->frame.width - r.chrome.width - F::kLeft - F::kRight) break;
    } else {
      const TDisplaySize size = DisplaySizeOf(r.traces, r.longTrace, 1.0, fit->zoomScale);
      if (size.height <= fit->frame.height - r.chrome.height - F::kTop) break;
    }
  }
  // After the second pass the fit is returned even if the picture still overflows.
  return fit;
}

TPixelSize ContentSizeOf(std::int32_t longTrace, std::int32_t rawSize, double horizontalFactor, TPixelSize workspace,
                         TPixelSize chrome) {
  if (longTrace < 1) return {};
  // The height is the trace length plus the top margin and a bar, capped at the workspace height
  // less the chrome.
  const int clientH = std::min(longTrace + F::kTop + F::kBar, workspace.height - chrome.height);
  const long double traces = rawSize / (2.0L * longTrace);
  int clientW = Rounded(traces * horizontalFactor + F::kLeft + F::kRight);
  // A window that would reach the workspace's width is narrowed to the workspace less the chrome
  // and the fit spacing.
  if (clientW + chrome.width >= workspace.width) clientW = workspace.width - chrome.width - kFitSpacing;
  return {std::max(clientW, 0), std::max(clientH, 0)};
}

}  // namespace dorvane
