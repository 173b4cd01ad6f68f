// Where the Depthgain dialog goes so that the rows of its curve lie level with the radargram rows of the
// profile window beside it.
#pragma once
#include <cstdint>

namespace dorvane::depthgain {

// Rows of the curve: one per screen row of the radargram at the window's vertical zoom.
int CurveHeightFor(int longTrace, int zoomPerMille);
// Screen y of the dialog's client area that puts the curve's first row on the radargram's first row.
int AlignedClientTop(int windowClientTop, int plotAreaTop, int curveTopInDialog);
// Right of the window, or against the screen's right edge when the dialog would leave the screen.
int AlignedLeft(int windowClientLeft, int windowWidth, int dialogWidth, int screenWidth);

}  // namespace dorvane::depthgain
