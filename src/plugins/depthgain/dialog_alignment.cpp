/*
 * Turns the window's zoom and geometry into the curve's row count and the dialog's position,
 * pushing the dialog back from the screen's right edge.
 */
#include "plugins/depthgain/dialog_alignment.h"

#include "base/rounding.h"

namespace dorvane::depthgain {

int CurveHeightFor(int longTrace, int zoomPerMille) {
  if (zoomPerMille <= 0) return longTrace;
  // 300 samples at 500 per mille give 600 rows.
  return static_cast<int>(RoundHalfEven(static_cast<long double>(longTrace) * 1000.0L / zoomPerMille));
}

int AlignedClientTop(int windowClientTop, int plotAreaTop, int curveTopInDialog) {
  return windowClientTop + plotAreaTop - curveTopInDialog;
}

int AlignedLeft(int windowClientLeft, int windowWidth, int dialogWidth, int screenWidth) {
  const int left = windowClientLeft + windowWidth;
  return left + dialogWidth > screenWidth ? screenWidth - dialogWidth : left;
}

}  // namespace dorvane::depthgain
