// Texts made without Qt: English filled in one pass, nested texts, and the texts caught errors carry.
#include <gtest/gtest.h>

#include <cerrno>

#include "base/file_stream.h"
#include "base/user_text.h"

namespace dorvane {
namespace {

// Each %n takes the n-th argument, counted from one, in a single pass over the pattern. So "%2
// before %1" with {"a", "b"} gives "b before a". A % that is not followed by the number of a given
// argument is copied unchanged.
TEST(FillPlaceholders, ReplacesEachNumberOnceAndLeavesTheRest) {
  struct Case {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* filled;
  };
  const Case cases[] = {
      {"Port %1 is not open", {"sim"}, "Port sim is not open"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1", {"%2"}, "%2"},                                       // an argument is not filled again
      {"100% of %1, %3 missing", {"x"}, "100% of x, %3 missing"},  // no such argument: kept
      {"ends with %", {}, "ends with %"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.pattern, c.arguments), c.filled) << c.pattern;
}

TEST(UserText, EnglishFillsNestedTextsAndPlainOnesStandAsTheyAre) {
  const TUserText port("Port %1 is not open", {TUserText::Plain("sim")});
  // The nested text is filled first, and its English then takes the place of %2, giving "a.tls:
  // Port sim is not open".
  const TUserText text("%1: %2", {TUserText::Plain("a.tls"), port});
  EXPECT_EQ(text.English(), "a.tls: Port sim is not open");
  // A text built from a pattern can be translated, and a Plain one cannot.
  EXPECT_TRUE(text.Translatable());
  EXPECT_FALSE(TUserText::Plain("x").Translatable());
  EXPECT_TRUE(TUserText().Empty());
}

TEST(UserText, ACaughtFileErrorCarriesItsTemplateAndTheSystemsReason) {
  try {
    TFileStream::OpenRead("/nonexistent/folder/line.zarn");
    FAIL();
  } catch (const std::exception& error) {
    // UserTextOf recovers the text the exception carries: the pattern, the file name as a plain
    // argument, and the system's reason as a nested text whose pattern is the message for the
    // missing file.
    const TUserText text = UserTextOf(error);
    EXPECT_STREQ(text.Pattern(), "Cannot open file \"%1\". %2");
    ASSERT_EQ(text.Arguments().size(), 2u);
    EXPECT_EQ(text.Arguments()[0].PlainText(), "/nonexistent/folder/line.zarn");
    EXPECT_STREQ(text.Arguments()[1].Pattern(), "No such file or directory");
    // what() gives the same English text, so code that only reads what() shows the same message.
    EXPECT_EQ(error.what(), text.English());
  }
  // An exception that carries no text becomes a plain, untranslatable text made from what().
  EXPECT_EQ(UserTextOf(std::runtime_error("plain")).English(), "plain");
  EXPECT_FALSE(UserTextOf(std::runtime_error("plain")).Translatable());
  EXPECT_EQ(SystemErrorText(EACCES).English(), "Permission denied");
}

}  // namespace
}  // namespace dorvane
