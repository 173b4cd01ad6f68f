/*
 * Checks the chart axis ranges: a position range is widened to at least one position, and the
 * amplitude range is symmetric and grows linearly with stacking.
 */
#include "view/render/chart_ranges.h"

#include <gtest/gtest.h>

#include <vector>

namespace dorvane {
namespace {

struct TPositionCase {
  double first;
  double last;
  double minimum;
  double maximum;
};

TEST(PositionRange, AtLeastOnePositionWide) {
  const std::vector<TPositionCase> cases = {
      {0, 1023, 0, 1023}, {40, 40, 40, 41}, {100, 20, 100, 101}, {-5, -4.5, -5, -4}, {2.5, 10, 2.5, 10}};
  for (const TPositionCase& c : cases) {
    const TAxisRange range = PositionRange(c.first, c.last);
    EXPECT_EQ(range.minimum, c.minimum) << c.first << ".." << c.last;
    EXPECT_EQ(range.maximum, c.maximum) << c.first << ".." << c.last;
  }
}

TEST(AmplitudeRange, GrowsWithStacking) {
  // The extent is 600 per stacked trace: 4 gives 2400, 255 gives 153000, and 0 gives an empty
  // range.
  const std::vector<std::pair<std::int32_t, double>> cases = {{1, 600}, {4, 2400}, {0, 0}, {255, 153000}};
  for (const auto& [stacking, extent] : cases) {
    EXPECT_EQ(AmplitudeRange(stacking).minimum, -extent) << stacking;
    EXPECT_EQ(AmplitudeRange(stacking).maximum, extent) << stacking;
  }
}

}  // namespace
}  // namespace dorvane
