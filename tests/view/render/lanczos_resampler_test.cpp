/*
 * Checks Lanczos resampling of an index image into 32-bit display colours. It covers the kernel's
 * values, sizes that follow the zoom and the horizontal stretch, exact palette colours at 100 %, a
 * flat image staying flat, an edge keeping its place, and column-by-column updates matching a
 * whole resample. A zoom scale of 1000 is 100 %. GeometryAt takes the target size from
 * DisplaySizeOf and passes scales of factor × 1000 / zoom across and 1000 / zoom down.
 */
#include "view/render/lanczos_resampler.h"

#include <gtest/gtest.h>

#include <random>

#include "view/render/view_geometry.h"

namespace dorvane {
namespace {

// A fixed seed gives the same pixels on every run. Each pixel takes the low byte of a Mersenne
// Twister draw.
TIndexImage RandomImage(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  TIndexImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
  for (auto& pixel : image.pixels) pixel = static_cast<std::uint8_t>(random() & 0xFF);
  return image;
}

TResampleGeometry GeometryAt(const TIndexImage& image, std::int32_t zoomScale, double factor = 1.0) {
  const TDisplaySize size = DisplaySizeOf(image.width, image.height, factor, zoomScale);
  return {size.width, size.height, factor * 1000.0 / zoomScale, 1000.0 / zoomScale};
}

TEST(Lanczos3, IsAWindowedSincOfWidthThree) {
  // The expected values are those of sinc(x) · sinc(x / 3): 1 at 0, 0 at the integers, and exactly
  // 0 from 3 outward.
  EXPECT_DOUBLE_EQ(Lanczos3(0), 1.0);
  EXPECT_NEAR(Lanczos3(1), 0.0, 1e-15);
  EXPECT_NEAR(Lanczos3(0.5), 0.6079271018540267, 1e-12);
  EXPECT_NEAR(Lanczos3(-1.5), -0.1350949115231170, 1e-12);
  EXPECT_EQ(Lanczos3(3.0), 0.0);
  EXPECT_EQ(Lanczos3(4.2), 0.0);
}

TEST(Resampler, AtOneHundredPercentTheDisplayIsThePaletteColours) {
  const TIndexImage image = RandomImage(37, 21, 1);
  const TColorTable colors = ColorTable(MakeDefaultPalette());
  TDisplayImage display;
  ResampleImage(image, colors, GeometryAt(image, 1000), display);
  ASSERT_EQ(display.width, 37);
  ASSERT_EQ(display.height, 21);
  for (int x = 0; x < 37; ++x)
    for (int y = 0; y < 21; ++y) ASSERT_EQ(display.At(x, y), colors[image.At(x, y)]) << x << "," << y;
}

TEST(Resampler, SizesFollowTheZoom) {
  const TIndexImage image = RandomImage(100, 512, 2);
  const TColorTable colors = ColorTable(MakeDefaultPalette());
  TDisplayImage display;
  // Zoom 250 enlarges four times, so 100 × 1000 / 250 = 400 and 512 becomes 2048. At zoom 8333,
  // 100000 / 8333 ≈ 12.0 and 512000 / 8333 ≈ 61.4 give 12 and 61.
  ResampleImage(image, colors, GeometryAt(image, 250), display);
  EXPECT_EQ(display.width, 400);
  EXPECT_EQ(display.height, 2048);
  ResampleImage(image, colors, GeometryAt(image, 8333), display);
  EXPECT_EQ(display.width, 12);
  EXPECT_EQ(display.height, 61);
}

TEST(Resampler, AFlatImageStaysFlatAtEveryZoom) {
  TIndexImage image{50, 40, std::vector<std::uint8_t>(2000, 77)};
  TPalette palette = MakeDefaultPalette();
  // Entry 77 becomes 0xFF0A78FA: an opaque alpha over red 0x0A, green 0x78 and blue 0xFA, even
  // though the entry's fourth byte is 0. Every output pixel must equal it, which can hold only if
  // the kernel weights at each pixel sum to one.
  palette.entries[77] = {10, 120, 250, 0};
  const TColorTable colors = ColorTable(palette);
  for (const std::int32_t zoom : {262, 512, 800, 1250, 3050, 9306}) {
    TDisplayImage display;
    ResampleImage(image, colors, GeometryAt(image, zoom, 1.37), display);
    for (const std::uint32_t pixel : display.pixels) ASSERT_EQ(pixel, 0xFF0A78FAu) << zoom;
  }
}

TEST(Resampler, AStepKeepsItsPlaceAndRingsSlightlyAsLanczosDoes) {
  // Left half black, right half white, enlarged twice: the edge stays in the middle.
  TIndexImage image{8, 1, {0, 0, 0, 0, 255, 255, 255, 255}};
  TDisplayImage display;
  ResampleImage(image, ColorTable(MakeDefaultPalette()), GeometryAt(image, 500), display);
  ASSERT_EQ(display.width, 16);
  auto level = [&](int x) { return static_cast<int>(display.At(x, 0) & 0xFF); };
  EXPECT_EQ(level(0), 0);
  EXPECT_EQ(level(15), 255);
  // Both values stay short of 128 on their side, and their sum of 255 shows that the ringing is
  // symmetric about the edge.
  EXPECT_LT(level(7), 128);
  EXPECT_GT(level(8), 128);
  EXPECT_EQ(level(7) + level(8), 255);
}

// The incremental path must give exactly the image of a whole resample, at every zoom and stretch.
TEST(Resampler, ChangedColumnsGiveTheWholeResample) {
  const TColorTable colors = ColorTable(MakeDefaultPalette());
  for (const std::int32_t zoom : {262, 640, 1000, 1250, 2440, 9306}) {
    for (const double factor : {1.0, 1.023, 2.7}) {
      TIndexImage image = RandomImage(40, 9, 3);
      TDisplayImage incremental;
      ResampleImage(image, colors, GeometryAt(image, zoom, factor), incremental);
      const TIndexImage bigger = RandomImage(60, 9, 4);
      // Each column of the second image is appended to the pixel vector, which works because the
      // pixels are stored column by column. ResampleChangedColumns is told the first changed
      // column.
      for (int column = 40; column < 60; ++column) {
        image.width = column + 1;
        image.pixels.insert(image.pixels.end(), bigger.Column(column).begin(), bigger.Column(column).end());
        ResampleChangedColumns(image, colors, GeometryAt(image, zoom, factor), column, incremental);
        TDisplayImage whole;
        ResampleImage(image, colors, GeometryAt(image, zoom, factor), whole);
        ASSERT_EQ(incremental.width, whole.width) << zoom << " " << factor << " " << column;
        ASSERT_EQ(incremental.pixels, whole.pixels) << zoom << " " << factor << " " << column;
      }
    }
  }
}

TEST(Resampler, AnEmptySourceFillsWithTheFirstColour) {
  TIndexImage image{0, 0, {}};
  TDisplayImage display;
  // With no source pixels, the 3 × 2 target is filled with colour 0 of the grey palette, which is
  // opaque black.
  ResampleImage(image, ColorTable(MakeDefaultPalette()), {3, 2, 1.0, 1.0}, display);
  EXPECT_EQ(display.pixels, std::vector<std::uint32_t>(6, 0xFF000000u));
}

}  // namespace
}  // namespace dorvane

namespace dorvane {
namespace {

TEST(CopyDisplayRect, CopiesRowsAndLeavesTheRestAlone) {
  TDisplayImage display{3, 2, {1, 2, 3, 4, 5, 6}};  // columns (1, 2), (3, 4), (5, 6)
  std::vector<std::uint32_t> rows(4 * 3, 9);
  // The 4 × 3 request starting at column 1 reaches past the 3 × 2 display. Only columns 1 and 2 of
  // both rows reach the row-major output with a stride of 4, and every other slot keeps its 9.
  CopyDisplayRect(display, 1, 0, 4, 3, rows.data(), 4);
  EXPECT_EQ(rows, (std::vector<std::uint32_t>{3, 5, 9, 9, 4, 6, 9, 9, 9, 9, 9, 9}));
}

}  // namespace
}  // namespace dorvane
