/*
 * Checks the recent-file history and its menu captions. The history holds nine entries at most,
 * newest first, and a path added again moves to the top. Each caption carries a number and a path.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

namespace dorvane {
namespace {

using Paths = std::vector<std::string>;

// Ten additions leave nine, so p1, the first added, falls off the end.
TEST(RecentFiles, TenPathsKeepTheNineMostRecentFirst) {
  TRecentFiles history;
  for (int i = 1; i <= 10; ++i) history.AddToHistory("/d/p" + std::to_string(i) + ".zarn");
  const Paths expected = {"/d/p10.zarn", "/d/p9.zarn", "/d/p8.zarn", "/d/p7.zarn", "/d/p6.zarn",
                          "/d/p5.zarn",  "/d/p4.zarn", "/d/p3.zarn", "/d/p2.zarn"};
  EXPECT_EQ(history.Paths(), expected);
}

TEST(RecentFiles, PathListedAgainMovesToTopWithoutDuplicate) {
  struct TCase {
    Paths added;
    Paths expected;
  };
  // The third case shows that matching ignores letter case and that the entry keeps the spelling
  // added last.
  const TCase cases[] = {
      {{"a", "b", "c", "a"}, {"a", "c", "b"}},
      {{"a", "b", "c", "c"}, {"c", "b", "a"}},
      {{"/D/Line.ZARN", "x", "/d/line.zarn"}, {"/d/line.zarn", "x"}},  // case ignored, newest spelling kept
  };
  for (const auto& c : cases) {
    TRecentFiles history;
    for (const auto& path : c.added) history.AddToHistory(path);
    EXPECT_EQ(history.Paths(), c.expected);
  }
}

// Adding an entry already in a full list only reorders it, so nothing is dropped and 1, the
// oldest, stays last.
TEST(RecentFiles, FullListMovesAnEntryWithoutLosingTheOldest) {
  TRecentFiles history;
  for (int i = 1; i <= 9; ++i) history.AddToHistory(std::to_string(i));
  history.AddToHistory("5");
  EXPECT_EQ(history.Paths(), (Paths{"5", "9", "8", "7", "6", "4", "3", "2", "1"}));
}

TEST(RecentFiles, CaptionsCarryNumberAndPath) {
  EXPECT_EQ(HistoryCaption(3, "/data/a.zarn"), "&3 /data/a.zarn");
  EXPECT_EQ(HistoryPathFromCaption("&3 /data/a.zarn"), "/data/a.zarn");
  // A caption with no path after its number gives an empty path.
  EXPECT_EQ(HistoryPathFromCaption("&3"), "");
}

}  // namespace
}  // namespace dorvane
