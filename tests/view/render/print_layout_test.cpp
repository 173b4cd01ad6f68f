// The printed page's arithmetic.
#include <gtest/gtest.h>

#include "view/render/print_layout.h"

namespace dorvane::test {
namespace {

TEST(PrintLayout, FrameOfPages) {
  struct Case {
    int width, height;
    TPageRect frame;
  };
  // The frames fit integer division: left is width / 15, top is height / 8, right is width − width
  // / 20 and bottom is height − height / 10. For example, 842 × 595 gives 56, 74, 842 − 42 = 800
  // and 595 − 59 = 536, while 14 × 7 keeps the whole page.
  for (const Case& c : {Case{6600, 5100, {440, 637, 6270, 4590}}, Case{842, 595, {56, 74, 800, 536}},
                        Case{3507, 2480, {233, 310, 3332, 2232}}, Case{14, 7, {0, 0, 14, 7}}}) {
    EXPECT_EQ(RadargramFrame(c.width, c.height), c.frame) << c.width << " x " << c.height;
  }
}

TEST(PrintLayout, HeaderLinesAndMaker) {
  // h = 50, h16 = 82: gap round(16.4) = 16.
  const TPrintHeader header = PrintHeaderLayout(6600, 5100, 50, 82, 600, 90);
  // The maker's box ends at the frame's right edge and sits just above its top: 6270 − 600 and 637
  // − 90. The lines start at x 60 and y 50, each h + gap = 66 lower than the one before, and reach
  // to the frame's right edge.
  EXPECT_EQ(header.maker, (TTextBox{6270 - 600, 637 - 90, 600}));
  EXPECT_EQ(header.lines[0], (TTextBox{60, 50, 6270 - 60}));
  EXPECT_EQ(header.lines[1], (TTextBox{60, 116, 6270 - 60}));
  EXPECT_EQ(header.lines[2], (TTextBox{60, 182, 6270 - 60}));
  // The gap is h16 / 5 rounded: 62 gives 12, 88 gives 18.
  EXPECT_EQ(PrintHeaderLayout(6600, 5100, 10, 62, 1, 1).lines[1].y, 50 + 10 + 12);
  EXPECT_EQ(PrintHeaderLayout(6600, 5100, 10, 88, 1, 1).lines[1].y, 50 + 10 + 18);
}

TEST(PrintLayout, LinesLevelWithTheMakerEndBeforeIt) {
  // A small page: the maker's name (y 55..74) sits beside lines 1 (50..62) and 2 (66..78), not 3 (82..94).
  const TPrintHeader header = PrintHeaderLayout(842, 595, 12, 19, 120, 19);
  EXPECT_EQ(header.maker.x, 800 - 120);
  // A line level with the maker's name loses the maker's width plus 20 of its room. On the
  // 5950-high page the top is 743, so the maker sits far below all the lines and none of them
  // shrinks.
  EXPECT_EQ(header.lines[0].room, 800 - 120 - 20 - 60);
  EXPECT_EQ(header.lines[1].room, 800 - 120 - 20 - 60);
  EXPECT_EQ(header.lines[2].room, 800 - 60);
  EXPECT_EQ(PrintHeaderLayout(842, 5950, 12, 19, 120, 19).lines[0].room, 800 - 60);
}

}  // namespace
}  // namespace dorvane::test
