/*
 * Serialises drawing calls into a placeable 16-bit Windows metafile held in memory. Each drawing
 * or state call encodes its parameters little-endian through TBytes and hands them to Record,
 * which adds a size-and-function header, pads to whole 16-bit words and tracks the largest record.
 * Create calls also claim the lowest free entry of slots_, which Delete frees again, so the
 * returned numbers follow the object table a player rebuilds. Finish reads records_, slots_ and
 * largestRecord_ to build both headers and the end record, and changes nothing, so it can be
 * called at any point.
 */
#include "view/render/wmf_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace dorvane {
namespace {

// Opens the placeable header; Finish writes it first and counts it in the checksum.
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
// Function numbers that Record writes after each record's size.
constexpr std::uint16_t kMetaSetBkMode = 0x0102;
constexpr std::uint16_t kMetaSetPolyFillMode = 0x0106;
constexpr std::uint16_t kMetaSetWindowOrg = 0x020B;
constexpr std::uint16_t kMetaSetWindowExt = 0x020C;
constexpr std::uint16_t kMetaSetTextColor = 0x0209;
constexpr std::uint16_t kMetaSetTextAlign = 0x012E;
constexpr std::uint16_t kMetaSaveDc = 0x001E;
constexpr std::uint16_t kMetaRestoreDc = 0x0127;
constexpr std::uint16_t kMetaIntersectClipRect = 0x0416;
constexpr std::uint16_t kMetaSelectObject = 0x012D;
constexpr std::uint16_t kMetaDeleteObject = 0x01F0;
constexpr std::uint16_t kMetaCreatePen = 0x02FA;
constexpr std::uint16_t kMetaCreateBrush = 0x02FC;
constexpr std::uint16_t kMetaCreateFont = 0x02FB;
constexpr std::uint16_t kMetaPolyline = 0x0325;
constexpr std::uint16_t kMetaPolygon = 0x0324;
constexpr std::uint16_t kMetaRectangle = 0x041B;
constexpr std::uint16_t kMetaTextOut = 0x0521;
constexpr std::uint16_t kMetaStretchDib = 0x0F43;
// Raster operation for StretchPicture: the bitmap replaces what lies under the destination
// rectangle.
constexpr std::uint32_t kSrcCopy = 0x00CC0020u;
constexpr std::uint16_t kTransparent = 1;
constexpr std::uint16_t kTaBaseline = 24;
// Texts are Windows-1251, whose lower half is ASCII.
constexpr std::uint8_t kRussianCharset = 204;
constexpr std::size_t kFaceBytes = 32;
// The largest count a signed 16-bit field holds; it caps the points of a Polyline piece, the
// points of a Polygon and the bytes of a TextOut.
constexpr std::size_t kMaxPoints = std::numeric_limits<std::int16_t>::max();

// Little-endian byte builder; each method appends and returns *this, so fields chain in the order
// the format stores them.
class TBytes {
 public:
  TBytes& U8(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  TBytes& U16(std::uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
  // Negative values keep their two's-complement low 16 bits, so -1 is written as bytes FF FF.
  TBytes& I16(int value) { return U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))); }
  TBytes& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
  TBytes& Points(const std::vector<TWmfPoint>& points) {
    for (const TWmfPoint& p : points) I16(p.x).I16(p.y);
    return *this;
  }
  std::vector<std::uint8_t> bytes;
};

// Saturates rather than wrapping, so a far point lands on the edge of the 16-bit range instead of
// on its opposite side.
std::int16_t Clamp16(long value) {
  return static_cast<std::int16_t>(std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

// A bottom-up 24-bit device-independent bitmap, rows padded to 4 bytes.
std::vector<std::uint8_t> DibOf(int width, int height, const std::vector<std::uint32_t>& pixels) {
  // Each row's length is rounded up to a multiple of 4 bytes: a width of 5 gives 15 bytes, padded
  // to 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  TBytes dib;
  // The 40-byte info header: its size, the width, a positive height (rows stored bottom-up), one
  // plane and 24 bits per pixel.
  dib.U32(40).U32(static_cast<std::uint32_t>(width)).U32(static_cast<std::uint32_t>(height)).U16(1).U16(24);
  // No compression and an image size of stride × height, then fixed resolution fields and zero
  // colour counts.
  dib.U32(0).U32(static_cast<std::uint32_t>(stride * height)).U32(3780).U32(3780).U32(0).U32(0);
  std::vector<std::uint8_t>& out = dib.bytes;
  const std::size_t header = out.size();
  // Zero-filled, so the padding at the end of each row is defined.
  out.resize(header + stride * height, 0);
  for (int row = 0; row < height; ++row) {
    // Source row 0 is the top row, so it goes into the last stored line.
    std::uint8_t* line = out.data() + header + stride * (height - 1 - row);
    const std::uint32_t* source = pixels.data() + static_cast<std::size_t>(row) * width;
    for (int x = 0; x < width; ++x) {
      // Each pixel is written as blue, green, red; the alpha byte is dropped.
      line[3 * x] = source[x] & 0xFF;
      line[3 * x + 1] = (source[x] >> 8) & 0xFF;
      line[3 * x + 2] = (source[x] >> 16) & 0xFF;
    }
  }
  return out;
}

}  // namespace

// Red goes in the low byte and blue in bits 16–23: (255, 0, 0) gives 0x000000FF.
std::uint32_t WmfColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red | (static_cast<std::uint32_t>(green) << 8) | (static_cast<std::uint32_t>(blue) << 16);
}

TWmfPoint WmfPointOf(double x, double y) {
  // The first clamp keeps huge values within long before rounding; Clamp16 then saturates, so
  // 40000.0 becomes 32767.
  return {Clamp16(std::lround(std::clamp(x, -40000.0, 40000.0))), Clamp16(std::lround(std::clamp(y, -40000.0, 40000.0)))};
}

TWmfWriter::TWmfWriter(int width, int height, int unitsPerInch)
    : width_(width), height_(height), unitsPerInch_(unitsPerInch) {
  // Sizes the 16-bit extent and bounding-box fields cannot hold are refused before any record is
  // written.
  if (width < 1 || height < 1 || width > std::numeric_limits<std::int16_t>::max() ||
      height > std::numeric_limits<std::int16_t>::max())
    throw std::runtime_error("A metafile holds at most 32767 x 32767 units; the picture is " + std::to_string(width) +
                             " x " + std::to_string(height));
  Record(kMetaSetWindowOrg, TBytes().I16(0).I16(0).bytes);
  // Parameters are stored in reverse order, so the height comes before the width; the clip,
  // rectangle and stretch records do the same.
  Record(kMetaSetWindowExt, TBytes().I16(height).I16(width).bytes);
}

void TWmfWriter::Record(std::uint16_t function, const std::vector<std::uint8_t>& parameters) {
  // Odd-length parameters get one pad byte. The size counts 16-bit words, including the 3-word
  // header: 5 bytes pad to 6, giving 3 + 3 = 6 words.
  const std::size_t padded = parameters.size() + parameters.size() % 2;
  const auto words = static_cast<std::uint32_t>(3 + padded / 2);
  // Finish writes this maximum into the metafile header.
  largestRecord_ = std::max(largestRecord_, words);
  TBytes head;
  head.U32(words).U16(function);
  records_.insert(records_.end(), head.bytes.begin(), head.bytes.end());
  records_.insert(records_.end(), parameters.begin(), parameters.end());
  if (parameters.size() % 2) records_.push_back(0);
}

int TWmfWriter::TakeSlot() {
  // Reuses the lowest freed slot: if slots 0..2 are taken and slot 1 is deleted, the next Create
  // returns 1.
  const auto free = std::find(slots_.begin(), slots_.end(), false);
  if (free != slots_.end()) {
    *free = true;
    return static_cast<int>(free - slots_.begin());
  }
  // With no free slot the table grows, and its size becomes the object count in the header.
  slots_.push_back(true);
  return static_cast<int>(slots_.size() - 1);
}

int TWmfWriter::CreatePen(TWmfPenStyle style, int width, std::uint32_t color) {
  // Style, then the width as a point (width, 0), then the colour.
  Record(kMetaCreatePen, TBytes().U16(static_cast<std::uint16_t>(style)).I16(width).I16(0).U32(color).bytes);
  return TakeSlot();
}

int TWmfWriter::CreateSolidBrush(std::uint32_t color) {
  Record(kMetaCreateBrush, TBytes().U16(0).U32(color).U16(0).bytes);
  return TakeSlot();
}

int TWmfWriter::CreateNullBrush() {
  Record(kMetaCreateBrush, TBytes().U16(1).U32(0).U16(0).bytes);
  return TakeSlot();
}

int TWmfWriter::CreateFont(const TWmfFont& font) {
  TBytes b;
  // The negative height asks for the character height rather than the cell height; escapement and
  // orientation are given the same angle.
  b.I16(-std::abs(font.height)).I16(0).I16(font.escapement).I16(font.escapement).I16(font.weight);
  // Italic, underline, no strike-out, then the Cyrillic character set.
  b.U8(font.italic).U8(font.underline).U8(0).U8(kRussianCharset);
  // Output precision, clip precision, quality, and pitch and family are all left at 0.
  b.U8(0).U8(0).U8(0).U8(0);
  // The face is cut to 31 bytes and zero-filled to 32, so the stored name always ends in a zero
  // byte.
  std::string face = font.face.substr(0, kFaceBytes - 1);
  face.resize(kFaceBytes, '\0');
  for (char c : face) b.U8(static_cast<std::uint8_t>(c));
  Record(kMetaCreateFont, b.bytes);
  return TakeSlot();
}

void TWmfWriter::Select(int object) { Record(kMetaSelectObject, TBytes().U16(static_cast<std::uint16_t>(object)).bytes); }

void TWmfWriter::Delete(int object) {
  Record(kMetaDeleteObject, TBytes().U16(static_cast<std::uint16_t>(object)).bytes);
  // Out-of-range numbers still write the record but free no slot.
  if (object >= 0 && object < static_cast<int>(slots_.size())) slots_[object] = false;
}

void TWmfWriter::SetTextColor(std::uint32_t color) { Record(kMetaSetTextColor, TBytes().U32(color).bytes); }
void TWmfWriter::SetTextAlignBaseline() { Record(kMetaSetTextAlign, TBytes().U16(kTaBaseline).bytes); }
void TWmfWriter::SetTransparentBackground() { Record(kMetaSetBkMode, TBytes().U16(kTransparent).bytes); }
// 2 selects winding fill and 1 alternate fill for the polygons that follow.
void TWmfWriter::SetWindingFill(bool winding) { Record(kMetaSetPolyFillMode, TBytes().U16(winding ? 2 : 1).bytes); }
void TWmfWriter::SaveDc() { Record(kMetaSaveDc, {}); }
// -1 restores the state saved most recently, pairing this call with the last SaveDc.
void TWmfWriter::RestoreDc() { Record(kMetaRestoreDc, TBytes().I16(-1).bytes); }

void TWmfWriter::IntersectClipRect(int left, int top, int right, int bottom) {
  Record(kMetaIntersectClipRect, TBytes().I16(bottom).I16(right).I16(top).I16(left).bytes);
}

void TWmfWriter::Polyline(const std::vector<TWmfPoint>& points) {
  // A record counts its points in 16 bits: long lines go in pieces that share their end points.
  for (std::size_t first = 0; first + 1 < points.size(); first += kMaxPoints - 1) {
    const std::size_t count = std::min(kMaxPoints, points.size() - first);
    const std::vector<TWmfPoint> piece(points.begin() + first, points.begin() + first + count);
    Record(kMetaPolyline, TBytes().I16(static_cast<int>(count)).Points(piece).bytes);
  }
}

void TWmfWriter::Polygon(const std::vector<TWmfPoint>& points) {
  // Fewer than 3 points, or more than the count field holds, writes nothing.
  if (points.size() < 3 || points.size() > kMaxPoints) return;
  Record(kMetaPolygon, TBytes().I16(static_cast<int>(points.size())).Points(points).bytes);
}

void TWmfWriter::Rectangle(int left, int top, int right, int bottom) {
  Record(kMetaRectangle, TBytes().I16(bottom).I16(right).I16(top).I16(left).bytes);
}

void TWmfWriter::TextOut(int x, int y, const std::string& text) {
  if (text.empty()) return;
  // Longer text is cut to 32767 bytes to fit the 16-bit length field.
  const std::string kept = text.substr(0, kMaxPoints);
  TBytes b;
  b.I16(static_cast<int>(kept.size()));
  for (char c : kept) b.U8(static_cast<std::uint8_t>(c));
  // The text is padded to an even length; the y and x that follow it sit on a word boundary.
  if (kept.size() % 2) b.U8(0);
  b.I16(y).I16(x);
  Record(kMetaTextOut, b.bytes);
}

void TWmfWriter::StretchPicture(int left, int top, int destWidth, int destHeight, int width, int height,
                                const std::vector<std::uint32_t>& pixels) {
  // Nothing is written for an empty image or when pixels holds fewer than width × height values.
  if (width < 1 || height < 1 || pixels.size() < static_cast<std::size_t>(width) * height) return;
  TBytes b;
  // Raster operation, a colour-usage word of 0, the source height and width, the source origin,
  // then the destination height, width, top and left, in reverse order; the bitmap follows.
  b.U32(kSrcCopy).U16(0).I16(height).I16(width).I16(0).I16(0).I16(destHeight).I16(destWidth).I16(top).I16(left);
  const std::vector<std::uint8_t> dib = DibOf(width, height, pixels);
  b.bytes.insert(b.bytes.end(), dib.begin(), dib.end());
  Record(kMetaStretchDib, b.bytes);
}

std::vector<std::uint8_t> TWmfWriter::Finish() const {
  TBytes placeable;
  placeable.U32(kPlaceableKey).U16(0).I16(0).I16(0).I16(width_).I16(height_).U16(static_cast<std::uint16_t>(unitsPerInch_)).U32(0);
  std::uint16_t checksum = 0;
  // XOR of the ten 16-bit words written so far.
  for (std::size_t i = 0; i < placeable.bytes.size(); i += 2)
    checksum ^= static_cast<std::uint16_t>(placeable.bytes[i] | (placeable.bytes[i + 1] << 8));
  placeable.U16(checksum);

  constexpr std::uint32_t kHeaderWords = 9;
  constexpr std::uint32_t kEofWords = 3;
  // Counted in words without the placeable header; records_ is always of even length because
  // Record pads it.
  const auto totalWords = static_cast<std::uint32_t>(kHeaderWords + records_.size() / 2 + kEofWords);
  TBytes file;
  file.bytes = std::move(placeable.bytes);
  // Fixed type and header-size fields, the total size, then the number of slots ever used as the
  // object count.
  file.U16(1).U16(kHeaderWords).U16(0x0300).U32(totalWords).U16(static_cast<std::uint16_t>(slots_.size()));
  file.U32(largestRecord_).U16(0);
  file.bytes.insert(file.bytes.end(), records_.begin(), records_.end());
  // End record: 3 words with function 0.
  file.U32(kEofWords).U16(0);
  return std::move(file.bytes);
}

}  // namespace dorvane
