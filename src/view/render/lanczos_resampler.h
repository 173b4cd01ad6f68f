// Lanczos resampling (windowed sinc of width 3) of the coloured index image onto the display image, the same
// kernel for enlarging and reducing. Both images are stored column after column, so an acquired trace only
// costs the display columns it reaches.
#pragma once
#include <cstdint>
#include <vector>

#include "view/render/index_image.h"
#include "view/render/palette.h"

namespace dorvane {

struct TDisplayImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // opaque ARGB, pixel (x, y) at x × height + y

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(x) * height + y]; }
};

// Copies the rectangle of `display` at (left, top), width × height, into rows of `stride` pixels at
// `destination`; parts outside the display image are left as they are.
void CopyDisplayRect(const TDisplayImage& display, int left, int top, int width, int height,
                     std::uint32_t* destination, int stride);

// Size and scale of the display image. The scales are the zoom's own (display pixels per source pixel), so
// that a column's weights never depend on how many columns follow it.
struct TResampleGeometry {
  int width = 0;
  int height = 0;
  double scaleX = 1.0;
  double scaleY = 1.0;
};

// The Lanczos kernel of width 3 at distance x (in source pixels of an enlargement).
double Lanczos3(double x);

// Resamples the whole of `source` onto the whole of `display`.
void ResampleImage(const TIndexImage& source, const TColorTable& colors, const TResampleGeometry& geometry,
                   TDisplayImage& display);

// After the source columns from `firstChangedColumn` on were drawn or added, redraws only the display columns
// whose kernel reaches them (and any new ones), leaving `display` exactly as ResampleImage would make it.
// The scales and colours must be those of the run that made `display`; a changed height redraws everything.
void ResampleChangedColumns(const TIndexImage& source, const TColorTable& colors, const TResampleGeometry& geometry,
                            int firstChangedColumn, TDisplayImage& display);

}  // namespace dorvane
