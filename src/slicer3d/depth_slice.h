// A horizontal slice of a 3D project: the rows of one depth sample (one per profile) coloured through a
// palette and stretched across the lines by the ratio of the distance between profiles to the trace step.
#pragma once
#include <cstdint>
#include <string>

#include "base/user_text.h"
#include "view/render/lanczos_resampler.h"
#include "view/render/palette.h"

namespace dorvane {

class T3Dview;

// Rows of the stretched slice: round(YShift / step × ProfileCount), step 10 mm where the profiles have none.
int SliceRows(const T3Dview& project);
// The slice at depth sample `depth` (0 at the top of the volume); empty when the project has no pixels.
TDisplayImage MakeSlice(const T3Dview& project, int depth, const TPalette& palette);
// Depth of sample `depth` in metres from sample 0: window × (depth × speed / 2000) × step / 1023.
long double SliceDepthMetres(const T3Dview& project, int depth);
// "Dept= 4.89 m" for the status bar.
TUserText DepthReadout(const T3Dview& project, int depth, char decimalSeparator);

}  // namespace dorvane
