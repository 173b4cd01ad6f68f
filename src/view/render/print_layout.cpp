/*
 * Lays out the printed page's header against the radargram frame. The maker's name is placed flush
 * with the frame's right edge, just above its top. Three text lines stack down from a fixed left
 * and top, and each gets the width it can use before the name or the frame's right edge.
 */
#include "view/render/print_layout.h"

#include <algorithm>

#include "base/rounding.h"

namespace dorvane {
namespace {

constexpr int kLineLeft = 60;
constexpr int kFirstLineTop = 50;
constexpr int kGapBeforeMaker = 20;

}  // namespace

TPageRect RadargramFrame(int pageWidth, int pageHeight) {
  // For example, W = 1500 gives left 100 and right 1425; H = 800 gives top 100 and bottom 720.
  return {pageWidth / 15, pageHeight / 8, pageWidth - pageWidth / 20, pageHeight - pageHeight / 10};
}

TPrintHeader PrintHeaderLayout(int pageWidth, int pageHeight, int lineHeight, int makerHeight, int makerWidth,
                               int makerTextHeight) {
  const TPageRect frame = RadargramFrame(pageWidth, pageHeight);
  TPrintHeader header;
  header.maker = {frame.right - makerWidth, frame.top - makerTextHeight, makerWidth};
  // The gap between lines is a fifth of the 16-point "S" height, rounded half to even: 37 gives
  // 7.4, which becomes 7.
  const int gap = static_cast<int>(RoundHalfEven(makerHeight / 5.0L));
  for (int i = 0; i < 3; ++i) {
    TTextBox& line = header.lines[i];
    line.x = kLineLeft;
    line.y = kFirstLineTop + i * (lineHeight + gap);
    // A line level with the maker's name ends before it; any other ends at the frame's right edge.
    const bool besideMaker = line.y < header.maker.y + makerTextHeight && line.y + lineHeight > header.maker.y;
    const int right = besideMaker ? header.maker.x - kGapBeforeMaker : frame.right;
    // Room clamps at 0 when the name starts left of the line's start plus the gap.
    line.room = std::max(0, right - line.x);
  }
  return header;
}

}  // namespace dorvane
