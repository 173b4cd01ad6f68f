/*
 * Holds a profile's index image and the display image resampled from it. Render or AppendColumn
 * update the index image and record in changedFrom_ what changed. Rescale then resamples either
 * the whole display or only the changed columns, and stores the geometry and colours it used. A
 * repeated Rescale with nothing new therefore does no work. In changedFrom_, INT_MAX means up to
 * date, -1 a whole resample, and any other value the first changed index column.
 */
#include "view/render/radargram.h"

#include <algorithm>
#include <climits>

#include "profile/profile_container.h"

namespace dorvane {
namespace {

constexpr int kInitialDisplayWidth = 10;
constexpr int kInitialDisplayHeight = 512;

TIndexMapping MappingOf(const T2Dview& profile) {
  return {profile.Brightness(), profile.Contrast(), profile.Settings().Sum()};
}

}  // namespace

TRadargram::TRadargram(std::uint32_t fillColor) : fillColor_(fillColor) {
  display_.width = kInitialDisplayWidth;
  display_.height = kInitialDisplayHeight;
  display_.pixels.assign(static_cast<std::size_t>(kInitialDisplayWidth) * kInitialDisplayHeight, fillColor_);
}

// The scale is kept at least 1, so the divisions by zoomScale_ in Geometry stay defined.
void TRadargram::SetZoomScale(std::int32_t scale) { zoomScale_ = std::max(scale, 1); }

bool TRadargram::ScaleFits(std::int32_t scale) const {
  if (scale < 1) return false;
  const TDisplaySize size = DisplaySizeOf(index_.width, index_.height, HorizontalFactor(), scale);
  // The product is taken in long long because width × height can overflow int.
  return static_cast<long long>(size.width) * size.height <= kDisplayPixelLimit;
}

bool TRadargram::Render(const T2Dview& profile, bool acquisitionRunning, const TRenderProgress& progress) {
  const std::int32_t longTrace = profile.Settings().LongTrace();
  if (profile.RawSize() < 1 || longTrace < 1) return false;
  factor_ = ComputeProportionalFactor(profile.Settings());
  // Only whole traces become columns; a partial trailing trace is dropped by the integer division.
  const int columns = profile.NumSamples() / longTrace;
  const bool mirrored = !acquisitionRunning && profile.Settings().Direction() == TDirection::back;
  // Without tools the working samples are the raw ones: drawn from those, no working copy is made.
  index_ = profile.HasWorkingCopy()
               ? BuildIndexImage(profile.ExDat(), longTrace, columns, MappingOf(profile), mirrored, progress)
               : BuildIndexImage(std::span<const std::int16_t>(profile.RawData()), longTrace, columns,
                                 MappingOf(profile), mirrored, progress);
  indexFromProfile_ = true;
  // A new index image always forces a whole resample at the next Rescale.
  changedFrom_ = -1;
  return true;
}

int TRadargram::AppendColumn(const T2Dview& profile) {
  const std::int32_t longTrace = profile.Settings().LongTrace();
  const int traces = profile.NumTraces();
  if (longTrace < 1 || traces < 1) return -1;
  // The first append onto a view that has only its initial image replaces that image with an empty
  // one of the trace's height.
  if (!indexFromProfile_) {
    index_ = TIndexImage{0, longTrace, {}};
    indexFromProfile_ = true;
    changedFrom_ = -1;
  }
  const int column = traces - 1;
  // Points at the start of the last whole trace: with 5 traces of 512 samples, the offset is 4 ×
  // 512 = 2048.
  const std::int16_t* last = profile.RawData().data() + static_cast<std::size_t>(column) * longTrace;
  const int heightBefore = index_.height;
  PutIndexColumn(index_, column, {last, static_cast<std::size_t>(longTrace)}, MappingOf(profile));
  // A height change invalidates every display column, so only a whole resample will do.
  if (index_.height != heightBefore) changedFrom_ = -1;
  // Keeps the earliest changed column across several appends. After Rescale (INT_MAX) this becomes
  // `column`; a pending -1 stays -1.
  if (changedFrom_ >= 0) changedFrom_ = std::min(changedFrom_, column);
  return column;
}

TResampleGeometry TRadargram::Geometry() const {
  const double factor = HorizontalFactor();
  const TDisplaySize size = DisplaySizeOf(index_.width, index_.height, factor, zoomScale_);
  // The two scales are display pixels per index column and per index row: at zoom scale 500 with
  // factor 1, both are 2.
  return {size.width, size.height, factor * 1000.0 / zoomScale_, 1000.0 / zoomScale_};
}

void TRadargram::Rescale() {
  const TResampleGeometry geometry = Geometry();
  const TColorTable colors = ColorTable(palette_);
  // The vertical taps depend only on output height, vertical scale and index height, so they are
  // rebuilt only when one of these changes.
  const bool sameRows = geometry.height == shownGeometry_.height && geometry.scaleY == shownGeometry_.scaleY &&
                        index_.height == shownRowsSource_;
  if (!sameRows) {
    shownRows_ = BuildTaps(index_.height, geometry.scaleY, 0, geometry.height);
    shownRowsSource_ = index_.height;
  }
  const bool sameLook = sameRows && colors == shownColors_ && geometry.scaleX == shownGeometry_.scaleX;
  // Nothing changed, same colours, same scales and same width: the display is left as it is.
  const bool upToDate = changedFrom_ == INT_MAX && sameLook && geometry.width == shownGeometry_.width;
  // A partial resample needs an unchanged look, but allows a wider image, which is what appending
  // a column produces.
  if (changedFrom_ >= 0 && !upToDate && sameLook) {
    ResampleChangedColumns(index_, colors, geometry, changedFrom_, display_, &shownRows_);
  } else if (!upToDate) {
    ResampleImage(index_, colors, geometry, display_, &shownRows_);
  }
  shownGeometry_ = geometry;
  shownColors_ = colors;
  // Marks the display as matching the index image until the next Render or AppendColumn.
  changedFrom_ = INT_MAX;
}

}  // namespace dorvane
