/*
 * Checks two file-name helpers by example. One increments the number in a name, or adds a 1 where
 * none exists; the other drops an extension without touching dots in folder names.
 */
#include <gtest/gtest.h>

#include "profile/file_names.h"

using namespace dorvane;

// A leading number wins over a trailing one. Width grows past 99 but leading zeros beyond it go:
// line007 becomes line8.
TEST(FileNames, IncrementFileNameContinuesTheSeries) {
  const struct {
    const char *from, *to;
  } cases[] = {{"/data/line12.zarn", "/data/line13.zarn"}, {"/data/line.stt", "/data/line1.stt"},
               {"12_line12.zarn", "13_line12.zarn"},       {"line09.zarn", "line10.zarn"},
               {"noext", "1noext"},                        {"/d1/line", "/d1/1line"},
               {"line99.zarn", "line100.zarn"},            {"line007.zarn", "line8.zarn"}};
  for (const auto& c : cases) EXPECT_EQ(IncrementFileName(c.from), c.to) << c.from;
}

TEST(FileNames, WithoutExtensionKeepsNamesWithoutADot) {
  EXPECT_EQ(WithoutExtension("/data/line7.zarn"), "/data/line7");
  EXPECT_EQ(WithoutExtension("/data.old/line7"), "/data.old/line7");
  EXPECT_EQ(WithoutExtension("a.b.c"), "a.b");
}
