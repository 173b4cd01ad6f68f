// TWmfWriter: builds a placeable Windows metafile (the 16-bit, not the enhanced, format) record by record, so
// pictures with axes and text reach programs that read only WMF. Coordinates are logical units of 16 bits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dorvane {

struct TWmfPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

// 0x00BBGGRR, as the format stores colours.
std::uint32_t WmfColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

enum class TWmfPenStyle : std::uint16_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, Null = 5 };

struct TWmfFont {
  std::int16_t height = 0;      // character height in logical units (stored negative)
  std::int16_t escapement = 0;  // tenths of a degree, counter-clockwise
  std::int16_t weight = 400;    // 700 bold
  bool italic = false;
  bool underline = false;
  std::string face;  // at most 31 bytes are kept
};

class TWmfWriter {
 public:
  // A picture of width × height logical units, `unitsPerInch` of them to the inch.
  TWmfWriter(int width, int height, int unitsPerInch);

  // Objects go into the lowest free slot of the table; the slot is returned.
  int CreatePen(TWmfPenStyle style, int width, std::uint32_t color);
  int CreateSolidBrush(std::uint32_t color);
  int CreateNullBrush();
  int CreateFont(const TWmfFont& font);
  void Select(int object);
  void Delete(int object);

  void SetTextColor(std::uint32_t color);
  // Text placed by its left end on the baseline, as painters measure it.
  void SetTextAlignBaseline();
  void SetTransparentBackground();
  void SetWindingFill(bool winding);
  void SaveDc();
  void RestoreDc();
  void IntersectClipRect(int left, int top, int right, int bottom);

  void Polyline(const std::vector<TWmfPoint>& points);
  void Polygon(const std::vector<TWmfPoint>& points);
  void Rectangle(int left, int top, int right, int bottom);
  // `text`: 8-bit characters of the font's character set.
  void TextOut(int x, int y, const std::string& text);
  // Rows of `width` pixels 0xAARRGGBB, the top row first, stretched onto the destination rectangle.
  void StretchPicture(int left, int top, int destWidth, int destHeight, int width, int height,
                      const std::vector<std::uint32_t>& pixels);

  // The finished file: placeable header, metafile header, records, end record.
  std::vector<std::uint8_t> Finish() const;

 private:
  void Record(std::uint16_t function, const std::vector<std::uint8_t>& parameters);
  int TakeSlot();

  int width_;
  int height_;
  int unitsPerInch_;
  std::vector<std::uint8_t> records_;
  std::vector<bool> slots_;
  std::uint32_t largestRecord_ = 3;
};

// Points outside the 16-bit range are brought to its edge.
TWmfPoint WmfPointOf(double x, double y);

}  // namespace dorvane
