// Where the printed page puts its parts: the frame the radargram is scaled into and the header above it, in
// the printer's device pixels with integer (truncating) arithmetic.
#pragma once
#include <array>

namespace dorvane {

struct TPageRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const TPageRect&) const = default;
};

// Left W / 15, top H / 8, right W - W / 20, bottom H - H / 10 of a page of W x H device pixels.
TPageRect RadargramFrame(int pageWidth, int pageHeight);

struct TTextBox {
  int x = 0;  // left
  int y = 0;  // top
  int room = 0;  // widest text that stays on the page and clear of the maker's name
  bool operator==(const TTextBox&) const = default;
};

struct TPrintHeader {
  TTextBox maker;
  std::array<TTextBox, 3> lines;  // file, acquisition parameters, comment
};

// `lineHeight`: "S" in the 10-point font; `makerHeight`: "S" in the 16-point font; `makerWidth` and
// `makerTextHeight`: the maker's name as drawn.
TPrintHeader PrintHeaderLayout(int pageWidth, int pageHeight, int lineHeight, int makerHeight, int makerWidth,
                               int makerTextHeight);

}  // namespace dorvane
