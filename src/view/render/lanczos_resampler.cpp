/*
 * Resamples a TIndexImage into an ARGB TDisplayImage with a separable Lanczos-3 filter. BuildTaps
 * precomputes normalised, edge-clamped weights per output pixel for each axis. TColumnResampler
 * filters each source column vertically into float colours and caches them in a ring of slots. It
 * then combines the cached columns horizontally into each display column. ResampleFromColumn runs
 * this from a chosen display column on, so ResampleChangedColumns redraws only columns whose
 * kernel reaches changed source columns, while ResampleImage redraws all. One-to-one columns go
 * straight through the colour table.
 */
#include "view/render/lanczos_resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dorvane {
namespace {

constexpr double kKernelRadius = 3.0;
// Normalised weights smaller than this in magnitude are dropped from the taps.
constexpr double kNegligibleWeight = 1e-7;

// For every output pixel of one axis: the source pixels it takes and their weights, edges clamped.
struct TAxisTaps {
  // Holds one entry more than there are outputs, starting at 0.
  std::vector<int> offset;  // output i uses entries offset[i] .. offset[i + 1] - 1
  std::vector<int> index;
  std::vector<float> weight;

  int Count(int i) const { return offset[i + 1] - offset[i]; }
  // At scale 1 every other tap falls on a zero of the kernel and is dropped as negligible, so each
  // output can reduce to this single full-weight tap.
  bool IsCopy(int i, int source) const {
    return Count(i) == 1 && index[offset[i]] == source && weight[offset[i]] == 1.0f;
  }
};

// When reducing, the kernel is stretched by 1/scale so it covers every source pixel folded into
// one output; e.g. scale 0.5 gives support 6.
double Support(double scale) { return scale >= 1.0 ? kKernelRadius : kKernelRadius / scale; }

// Maps pixel centres onto each other: output 0 at scale 2 sits at source (0 + 0.5) / 2 − 0.5 =
// −0.25.
double SourceCenter(int output, double scale) { return (output + 0.5) / scale - 0.5; }

// Last source pixel (before clamping) that output pixel `output` reaches.
long LastTap(int output, double scale) {
  return static_cast<long>(std::floor(SourceCenter(output, scale) + Support(scale)));
}

TAxisTaps BuildTaps(int sourceSize, double scale, int begin, int end) {
  TAxisTaps taps;
  taps.offset.reserve(end - begin + 1);
  taps.offset.push_back(0);
  const double support = Support(scale);
  const double kernelScale = std::min(scale, 1.0);
  std::vector<int> index;
  std::vector<double> weight;
  for (int out = begin; out < end; ++out) {
    const double center = SourceCenter(out, scale);
    // Taps are the integers strictly above center − support; the +1 skips the lower end, where the
    // kernel is zero anyway.
    const long first = static_cast<long>(std::floor(center - support)) + 1;
    const long last = static_cast<long>(std::floor(center + support));
    index.clear();
    weight.clear();
    double sum = 0;
    for (long j = first; j <= last; ++j) {
      const double w = Lanczos3((j - center) * kernelScale);
      // Taps past an edge repeat the edge pixel; since clamping keeps the order, repeats are
      // neighbours and are merged into one weight.
      const int clamped = static_cast<int>(std::clamp<long>(j, 0, sourceSize - 1));
      if (!index.empty() && index.back() == clamped) {
        weight.back() += w;
      } else {
        index.push_back(clamped);
        weight.push_back(w);
      }
      sum += w;
    }
    for (std::size_t k = 0; k < index.size(); ++k) {
      // Dividing by the total keeps a flat colour flat, also where taps were clamped and the raw
      // weights do not add to 1.
      const double w = weight[k] / sum;
      if (std::abs(w) < kNegligibleWeight) continue;
      taps.index.push_back(index[k]);
      taps.weight.push_back(static_cast<float>(w));
    }
    taps.offset.push_back(static_cast<int>(taps.index.size()));
  }
  return taps;
}

// A colour as four floats in the byte order of an ARGB pixel in memory: blue, green, red, alpha.
using TColor4 = float __attribute__((vector_size(16)));

std::array<TColor4, kPaletteEntries> Colors4(const TColorTable& colors) {
  std::array<TColor4, kPaletteEntries> result;
  for (int i = 0; i < kPaletteEntries; ++i)
    result[i] = TColor4{static_cast<float>(colors[i] & 0xFF), static_cast<float>(colors[i] >> 8 & 0xFF),
                        static_cast<float>(colors[i] >> 16 & 0xFF), 255.0f};
  return result;
}

// Rounded to the nearest level (halves to even) and clamped to 0..255.
std::uint32_t Pixel(TColor4 color) {
#if defined(__SSE2__)
  // _mm_cvtps_epi32 rounds in the current rounding mode (nearest-even by default). The two
  // saturating packs clamp each lane to 0..255, leaving the bytes in blue, green, red, alpha
  // order.
  const __m128i levels = _mm_cvtps_epi32(static_cast<__m128>(color));
  const __m128i words = _mm_packs_epi32(levels, levels);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
  std::uint32_t pixel = 0;
  for (int c = 0; c < 4; ++c)
    pixel |= static_cast<std::uint32_t>(std::clamp(std::nearbyint(color[c]), 0.0f, 255.0f)) << (8 * c);
  return pixel;
#endif
}

// Resamples one axis after the other: each source column down into colours of the display height, then each
// display column as the weighted sum of the resampled source columns it reaches. The resampled columns are
// kept in a few slots chosen by column number, enough for the widest kernel.
class TColumnResampler {
 public:
  TColumnResampler(const TIndexImage& source, const TColorTable& colors, const TResampleGeometry& geometry,
                   int firstOutput)
      : source_(source),
        colors_(colors),
        colors4_(Colors4(colors)),
        height_(geometry.height),
        rows_(BuildTaps(source.height, geometry.scaleY, 0, geometry.height)),
        columns_(BuildTaps(source.width, geometry.scaleX, firstOutput, geometry.width)),
        firstOutput_(firstOutput) {
    // The vertical pass can be skipped only when the heights match and every row is a plain copy
    // of itself.
    rowsAreCopies_ = source.height == height_;
    for (int y = 0; rowsAreCopies_ && y < height_; ++y) rowsAreCopies_ = rows_.IsCopy(y, y);
    int widest = 1;
    for (int i = 0; i + firstOutput < geometry.width; ++i) widest = std::max(widest, columns_.Count(i));
    // The taps of one output are consecutive columns, fewer than the slots, so they never share a
    // slot and none is overwritten while that output is combined.
    slots_ = widest + 1;
    // -1 marks an empty slot, as no column number is negative.
    slotOwner_.assign(slots_, -1);
    cache_.resize(static_cast<std::size_t>(slots_) * height_);
    tapColumns_.resize(widest);
  }

  void Run(std::uint32_t* display) {
    // columns_ was built for outputs firstOutput_ to width − 1, so i counts from the first redrawn
    // column.
    const int outputs = static_cast<int>(columns_.offset.size()) - 1;
    for (int i = 0; i < outputs; ++i) {
      std::uint32_t* out = display + static_cast<std::size_t>(firstOutput_ + i) * height_;
      const int begin = columns_.offset[i];
      const int count = columns_.Count(i);
      // A single full-weight tap with rows copied makes the display column the source column
      // through the colour table, with nothing to round.
      if (count == 1 && columns_.weight[begin] == 1.0f && rowsAreCopies_) {
        CopyColumn(columns_.index[begin], out);
        continue;
      }
      // Columns shared with earlier outputs come from the cache without being filtered again.
      for (int k = 0; k < count; ++k) tapColumns_[k] = Column(columns_.index[begin + k]);
      Combine(tapColumns_.data(), columns_.weight.data() + begin, count, out);
    }
  }

 private:
  // One display column: the weighted sum of `count` resampled source columns. The common kernel lengths get
  // their own loop with weights and columns held in registers.
  void Combine(const TColor4* const* in, const float* weight, int count, std::uint32_t* out) const {
    switch (count) {
      case 5: CombineFixed<5>(in, weight, out); return;
      case 6: CombineFixed<6>(in, weight, out); return;
      case 7: CombineFixed<7>(in, weight, out); return;
      default: break;
    }
    for (int y = 0; y < height_; ++y) {
      // A float times a TColor4 scales all four channels at once.
      TColor4 sum = weight[0] * in[0][y];
      for (int k = 1; k < count; ++k) sum += weight[k] * in[k][y];
      out[y] = Pixel(sum);
    }
  }

  template <int N>
  void CombineFixed(const TColor4* const* in, const float* weight, std::uint32_t* out) const {
    const TColor4* columns[N];
    TColor4 weights[N];
    for (int k = 0; k < N; ++k) {
      columns[k] = in[k];
      // Each weight is broadcast to the four lanes once per column instead of once per row.
      weights[k] = TColor4{weight[k], weight[k], weight[k], weight[k]};
    }
    for (int y = 0; y < height_; ++y) {
      TColor4 sum = weights[0] * columns[0][y];
      for (int k = 1; k < N; ++k) sum += weights[k] * columns[k][y];
      out[y] = Pixel(sum);
    }
  }

  void CopyColumn(int x, std::uint32_t* out) const {
    const std::uint8_t* in = source_.pixels.data() + static_cast<std::size_t>(x) * source_.height;
    // colors_ already holds opaque ARGB, so no float conversion or rounding is needed.
    for (int y = 0; y < height_; ++y) out[y] = colors_[in[y]];
  }

  // The source column resampled down.
  const TColor4* Column(int x) {
    // Direct-mapped: column x can only live in slot x % slots_, and slotOwner_ tells whether it
    // still does.
    const int slot = x % slots_;
    TColor4* column = cache_.data() + static_cast<std::size_t>(slot) * height_;
    if (slotOwner_[slot] == x) return column;
    slotOwner_[slot] = x;
    const std::uint8_t* in = source_.pixels.data() + static_cast<std::size_t>(x) * source_.height;
    for (int y = 0; y < height_; ++y) {
      const int begin = rows_.offset[y];
      // Palette colours are filtered rather than indices, so neighbouring colours blend instead of
      // jumping through the palette.
      TColor4 sum = rows_.weight[begin] * colors4_[in[rows_.index[begin]]];
      for (int k = begin + 1; k < rows_.offset[y + 1]; ++k) sum += rows_.weight[k] * colors4_[in[rows_.index[k]]];
      column[y] = sum;
    }
    return column;
  }

  // Held by reference: the source image and colour table must outlive the resampler, which lives
  // for one Run.
  const TIndexImage& source_;
  const TColorTable& colors_;
  const std::array<TColor4, kPaletteEntries> colors4_;
  const int height_;
  const TAxisTaps rows_;
  const TAxisTaps columns_;
  const int firstOutput_;
  bool rowsAreCopies_ = false;
  int slots_ = 1;
  std::vector<int> slotOwner_;
  std::vector<TColor4> cache_;
  std::vector<const TColor4*> tapColumns_;
};

// Display columns from `first` on; the columns before it are kept.
void ResampleFromColumn(const TIndexImage& source, const TColorTable& colors, const TResampleGeometry& geometry,
                        int first, TDisplayImage& display) {
  display.width = std::max(geometry.width, 0);
  display.height = std::max(geometry.height, 0);
  // With the height unchanged, resizing keeps the pixels of the columns before `first` in place.
  display.pixels.resize(static_cast<std::size_t>(display.width) * display.height);
  if (display.width == 0 || display.height == 0 || first >= display.width) return;
  if (source.width < 1 || source.height < 1) {
    // An empty source paints the redrawn columns with colour table entry 0.
    std::fill(display.pixels.begin() + static_cast<std::ptrdiff_t>(first) * display.height, display.pixels.end(),
              colors[0]);
    return;
  }
  TColumnResampler(source, colors, geometry, first).Run(display.pixels.data());
}

}  // namespace

double Lanczos3(double x) {
  x = std::abs(x);
  // The limit of 3·sin(πx)·sin(πx/3)/(πx)² as x goes to 0 is 1; the test avoids dividing by zero.
  if (x < 1e-12) return 1.0;
  if (x >= kKernelRadius) return 0.0;
  const double px = std::numbers::pi * x;
  return kKernelRadius * std::sin(px) * std::sin(px / kKernelRadius) / (px * px);
}

void CopyDisplayRect(const TDisplayImage& display, int left, int top, int width, int height,
                     std::uint32_t* destination, int stride) {
  const int x0 = std::max(left, 0), y0 = std::max(top, 0);
  const int x1 = std::min(left + width, display.width), y1 = std::min(top + height, display.height);
  for (int x = x0; x < x1; ++x) {
    const std::uint32_t* column = display.pixels.data() + static_cast<std::size_t>(x) * display.height;
    // destination addresses the rectangle's top-left, so clipped pixels keep their offsets; x0 and
    // y0 skip what lies left of or above the display.
    std::uint32_t* out = destination + (x - left);
    for (int y = y0; y < y1; ++y) out[static_cast<std::size_t>(y - top) * stride] = column[y];
  }
}

void ResampleImage(const TIndexImage& source, const TColorTable& colors, const TResampleGeometry& geometry,
                   TDisplayImage& display) {
  ResampleFromColumn(source, colors, geometry, 0, display);
}

void ResampleChangedColumns(const TIndexImage& source, const TColorTable& colors, const TResampleGeometry& geometry,
                            int firstChangedColumn, TDisplayImage& display) {
  if (display.height != geometry.height) {
    ResampleImage(source, colors, geometry, display);
    return;
  }
  // The first display column whose kernel reaches the changed source column; LastTap grows with the column.
  const int limit = std::min(display.width, geometry.width);
  // A first guess two columns early, then corrected both ways. Trace at scale 1 and changed column
  // 10: guess floor(10 − 3 + 0.5 − 0.5) − 2 = 5. LastTap(c) is c + 3, so it steps forward to 7,
  // the first with LastTap 10. Limiting to the display's current width makes any new columns
  // always redrawn.
  int first = static_cast<int>(std::clamp<double>(
      std::floor((firstChangedColumn - Support(geometry.scaleX) + 0.5) * geometry.scaleX - 0.5) - 2, 0, limit));
  while (first > 0 && LastTap(first - 1, geometry.scaleX) >= firstChangedColumn) --first;
  while (first < limit && LastTap(first, geometry.scaleX) < firstChangedColumn) ++first;
  ResampleFromColumn(source, colors, geometry, first, display);
}

}  // namespace dorvane
