// The metafile records, read back.
#include <gtest/gtest.h>

#include "support/wmf_reader.h"
#include "view/render/wmf_writer.h"

namespace dorvane::test {
namespace {

// The writer takes the picture's width, height and units per inch; objects take table slots that
// Delete frees for reuse.
TEST(WmfWriter, HeadersRecordsAndObjectSlotsReadBack) {
  TWmfWriter writer(300, 200, 96);
  const int pen = writer.CreatePen(TWmfPenStyle::Solid, 1, WmfColor(255, 0, 0));
  const int brush = writer.CreateSolidBrush(WmfColor(0, 0, 255));
  writer.Select(pen);
  writer.Select(brush);
  writer.Rectangle(10, 20, 110, 120);
  writer.Polyline({{0, 0}, {10, 10}, {20, 0}});
  writer.Delete(pen);
  const int font = writer.CreateFont({12, 900, 700, false, true, "Arial"});
  writer.TextOut(5, 7, "odd");
  writer.TextOut(5, 30, "even");
  const TWmfPicture picture = ReadWmf(writer.Finish());

  EXPECT_EQ(picture.bboxWidth, 300);
  EXPECT_EQ(picture.bboxHeight, 200);
  EXPECT_EQ(picture.unitsPerInch, 96);
  // The pen is deleted before the font is created, so at most two objects are alive at once, which
  // is the count the header records.
  EXPECT_EQ(picture.objects, 2);
  EXPECT_EQ(font, pen);  // the freed slot is taken again
  EXPECT_EQ(picture.Texts(), (std::vector<std::string>{"odd", "even"}));
  // 0x041B is the standard's rectangle record, and exactly one was written.
  ASSERT_EQ(picture.Count(0x041B), 1u);
  for (const TWmfRecord& r : picture.records) {
    if (r.function == 0x041B) {  // bottom, right, top, left
      EXPECT_EQ(r.I16(0), 120);
      EXPECT_EQ(r.I16(3), 10);
    }
    if (r.function == 0x020C) {  // window extent: height, width
      EXPECT_EQ(r.I16(0), 200);
      EXPECT_EQ(r.I16(1), 300);
    }
    // 0x02FB creates a font: height −12, the negative sign meaning character height in the
    // standard, escapement 900 in tenths of a degree, weight 700.
    if (r.function == 0x02FB) {
      EXPECT_EQ(r.I16(0), -12);
      EXPECT_EQ(r.I16(2), 900);
      EXPECT_EQ(r.I16(4), 700);
    }
  }
}

TEST(WmfWriter, PictureIsABottomUpDibOfThreeBytesPerPixel) {
  TWmfWriter writer(4, 2, 96);
  // Top row red, green, blue, white; bottom row black.
  writer.StretchPicture(0, 0, 4, 2, 4, 2,
                        {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF000000u, 0xFF000000u,
                         0xFF000000u});
  const TWmfPicture picture = ReadWmf(writer.Finish());
  // 0x0F43 is the stretch-DIB record; its source height and width follow the four-byte raster
  // operation and the colour-use word.
  ASSERT_EQ(picture.Count(0x0F43), 1u);
  const TWmfRecord& dib = picture.records.back();
  const std::size_t header = 22;  // raster operation, colour use, eight coordinates
  EXPECT_EQ(dib.I16(3), 2);       // source height
  EXPECT_EQ(dib.I16(4), 4);       // source width
  // After the 40-byte bitmap header, rows run bottom first at 4 pixels × 3 bytes, already a
  // multiple of four, so the top row is the second stored.
  const std::size_t topRow = header + 40 + 12;  // the second stored row: 12 bytes a row
  EXPECT_EQ(dib.parameters[topRow + 2], 255);   // red, stored blue-green-red
  EXPECT_EQ(dib.parameters[topRow + 4], 255);   // green
  EXPECT_EQ(dib.parameters[topRow + 6], 255);   // blue
  EXPECT_EQ(dib.parameters[header + 40], 0);    // bottom row black
}

// A polyline record keeps its count in a signed 16-bit word, so 70000 points need three records;
// each after the first starts at the previous one's last point, and the counts add up to 70002.
TEST(WmfWriter, LongPolylinesGoInPiecesThatMeet) {
  TWmfWriter writer(100, 100, 96);
  std::vector<TWmfPoint> points(70000);
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = {static_cast<std::int16_t>(i % 100), 1};
  writer.Polyline(points);
  const TWmfPicture picture = ReadWmf(writer.Finish());
  std::size_t total = 0;
  for (const TWmfRecord& r : picture.records)
    if (r.function == 0x0325) total += static_cast<std::size_t>(r.I16(0));
  EXPECT_EQ(picture.Count(0x0325), 3u);
  EXPECT_EQ(total, points.size() + 2);  // two shared joints
}

TEST(WmfWriter, RefusesPicturesBeyondSixteenBits) {
  // 40000 does not fit a 16-bit coordinate, so the writer refuses it, while WmfPointOf clamps any
  // value to −32768 to 32767 instead of throwing.
  EXPECT_THROW(TWmfWriter(40000, 10, 96), std::runtime_error);
  EXPECT_EQ(WmfPointOf(1e9, -1e9).x, 32767);
  EXPECT_EQ(WmfPointOf(1e9, -1e9).y, -32768);
}

TEST(WmfReader, RefusesDamagedFiles) {
  TWmfWriter writer(10, 10, 96);
  writer.TextOut(1, 1, "x");
  std::vector<std::uint8_t> bytes = writer.Finish();
  std::vector<std::uint8_t> badChecksum = bytes;
  // Offset 20 is the placeable header's checksum word; flipping a bit there must be refused, as
  // must a file missing its last six bytes.
  badChecksum[20] ^= 1;
  EXPECT_THROW(ReadWmf(badChecksum), std::runtime_error);
  EXPECT_THROW(ReadWmf({bytes.begin(), bytes.end() - 6}), std::runtime_error);
}

}  // namespace
}  // namespace dorvane::test
