/*
 * Turns a 3D project's volume into one horizontal slice picture and converts a depth sample into
 * metres. SliceRows fixes how tall the stretched picture is. MakeSlice gathers the values of every
 * profile at one depth sample into an index image and resamples it to that height through the
 * palette's colour table. SliceDepthMetres and DepthReadout give the status-bar text for the same
 * depth index.
 */
#include "slicer3d/depth_slice.h"

#include <algorithm>
#include <cstdlib>

#include "base/number_format.h"
#include "base/rounding.h"
#include "slicer3d/3d_view.h"

namespace dorvane {

namespace {

// A distance of 100 m at a 1 mm step would ask for a picture of millions of rows: the stretch stops here.
constexpr int kMaxSliceRows = 8192;

}  // namespace

int SliceRows(const T3Dview& project) {
  // A step of 0 is taken as 10 and a negative step by its size. For example, YShift 500, step 50
  // and 4 profiles give 500 / 50 × 4 = 40 rows.
  const int step = project.ProjectStep() == 0 ? 10 : std::abs(project.ProjectStep());
  const long double rows =
      static_cast<long double>(std::abs(project.YShift())) / step * project.ProfileCount();
  // The result is at least 1 when there are profiles, 0 when there are none, and never more than
  // kMaxSliceRows.
  return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(rows), project.ProfileCount() > 0 ? 1 : 0,
                                                   kMaxSliceRows));
}

TDisplayImage MakeSlice(const T3Dview& project, int depth, const TPalette& palette) {
  const TVolumeImage& volume = project.VolumeImage();
  const int count = project.ProfileCount();
  // The volume holds count rows per depth sample, so depth d needs rows up to (d + 1) × count.
  // Outside that range, or with no pixels or no profiles, the result is an empty image.
  if (volume.width == 0 || count == 0 || depth < 0 || (depth + 1) * count > volume.height) return {};
  TIndexImage rows;
  rows.width = volume.width;
  rows.height = count;
  rows.pixels.resize(static_cast<std::size_t>(volume.width) * count);
  for (int k = 0; k < count; ++k)
    for (int x = 0; x < volume.width; ++x)
      rows.pixels[static_cast<std::size_t>(x) * count + k] = volume.At(x, depth * count + k);
  const int height = SliceRows(project);
  // Only the vertical axis is stretched. With 4 profiles and 40 rows the factor is 40 / 4 = 10,
  // and the width stays volume.width.
  const TResampleGeometry geometry{volume.width, height, 1.0, static_cast<double>(height) / count};
  TDisplayImage slice;
  ResampleImage(rows, ColorTable(palette), geometry, slice);
  return slice;
}

long double SliceDepthMetres(const T3Dview& project, int depth) {
  return project.WindowWidth() * (depth * static_cast<long double>(project.SpeedLight()) / 2000.0L) *
         project.Overstep() / 1023.0L;
}

TUserText DepthReadout(const T3Dview& project, int depth, char decimalSeparator) {
  return TUserText(QT_TRANSLATE_NOOP("Core", "Dept= %1 m"),
                   {TUserText::Plain(FormatFixed2(SliceDepthMetres(project, depth), decimalSeparator))});
}

}  // namespace dorvane
