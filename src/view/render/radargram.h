// TRadargram: the two pictures of a profile view and what they depend on. The index image maps each working
// value once through brightness and contrast; the display image colours and resamples it for the zoom, so
// palette and zoom changes never touch the values. Shared by the profile window and zarn.
#pragma once
#include <cstdint>

#include "view/render/index_image.h"
#include "view/render/lanczos_resampler.h"
#include "view/render/palette.h"
#include "view/render/view_geometry.h"

namespace dorvane {

class T2Dview;

constexpr long long kDisplayPixelLimit = 400'000'000;  // 1.6 GB of display image

class TRadargram {
 public:
  // `fillColor` (opaque ARGB) fills the display image of a view that has drawn nothing yet.
  explicit TRadargram(std::uint32_t fillColor = 0xFFF0F0F0u);

  const TPalette& Palette() const { return palette_; }
  // Replaces the colours without touching either image (ApplyPalette recolours).
  void SetPalette(const TPalette& palette) { palette_ = palette; }
  void MakeDefaultPalette() { palette_ = dorvane::MakeDefaultPalette(); }

  std::int32_t ZoomScale() const { return zoomScale_; }
  void SetZoomScale(std::int32_t scale);
  // Whether the display image at `scale` stays within the memory a view may take (a zoom typed far beyond
  // the zoom steps could ask for gigabytes).
  bool ScaleFits(std::int32_t scale) const;
  bool Proportional() const { return proportional_; }
  void SetProportional(bool on) { proportional_ = on; }
  double ProportionalFactor() const { return factor_; }
  // The factor in force: ProportionalFactor in proportional mode, else 1.
  double HorizontalFactor() const { return proportional_ ? factor_ : 1.0; }

  const TIndexImage& IndexImage() const { return index_; }
  const TDisplayImage& DisplayImage() const { return display_; }

  // Rebuilds the index image from the whole working copy, the last trace at the left when the profile runs
  // back (unless an acquisition is running). Returns false, changing nothing, for a profile without samples.
  // Does not rescale.
  bool Render(const T2Dview& profile, bool acquisitionRunning, const TRenderProgress& progress = {});
  // Draws the last whole trace of the profile's raw samples as the column of its trace number. Returns the
  // column. Does not rescale.
  int AppendColumn(const T2Dview& profile);
  // Rebuilds the display image; after AppendColumn alone, only the display columns the new trace reaches.
  void Rescale();

 private:
  TResampleGeometry Geometry() const;

  std::uint32_t fillColor_;
  TPalette palette_ = dorvane::MakeDefaultPalette();
  std::int32_t zoomScale_ = kInitialZoomScale;
  bool proportional_ = false;
  double factor_ = 1.0;
  TIndexImage index_;
  bool indexFromProfile_ = false;  // false for the initial 2 × 2 image of a new view
  TDisplayImage display_;
  // What the display image was made with, and the first index column changed since.
  TResampleGeometry shownGeometry_;
  TColorTable shownColors_{};
  int changedFrom_ = -1;  // -1: the display image needs a whole resample
};

}  // namespace dorvane
