// The small picture of a whole profile in the brightness/contrast dialog: raw samples of every few traces and
// samples, so that the profile fits the preview box, mapped through the brightness and contrast being chosen.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "view/render/index_image.h"

namespace dorvane {

// The decimation steps and the size of the preview picture for a profile.
struct TPreviewLayout {
  int traceStep = 1;   // traces between two preview columns
  int sampleStep = 1;  // samples between two preview rows
  int width = 0;       // columns, an even number
  int height = 0;      // rows
};

// The steps that make the profile fit a box of `boxWidth` × `boxHeight` pixels, and the picture they give.
// Across and down are reduced apart, so a long profile still fills the box's height rather than shrinking to
// a strip. `rawSize` counts bytes of raw samples, as the profile keeps it.
TPreviewLayout PreviewLayoutFor(std::int32_t rawSize, int longTrace, int boxWidth, int boxHeight);

// Row-major palette indices of the preview: pixel (x, y) at y × width + x.
struct TPreviewImage {
  TPreviewLayout layout;
  std::vector<std::uint8_t> pixels;
};

// Maps the raw samples of every traceStep-th trace and sampleStep-th sample through the brightness and contrast of `mapping`.
TPreviewImage BuildAdjustmentPreview(std::span<const std::int16_t> raw, int longTrace, const TPreviewLayout& layout,
                                     const TIndexMapping& mapping);

}  // namespace dorvane
