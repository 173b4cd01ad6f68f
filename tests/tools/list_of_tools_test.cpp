// The registry over a folder of stand-in libraries: what is registered, in which order, what is skipped,
// descriptions by language, creation by name with the alias rule, and the converters' menu captions.
#include <gtest/gtest.h>

#include "profile/messages.h"
#include "tools/list_of_tools.h"

namespace dorvane::test {
namespace {

// Collects the registered names in registry order, so one comparison checks the order and the
// duplicates as well as which names are there.
std::vector<std::string> Names(const TListOfTools& registry) {
  std::vector<std::string> names;
  for (const auto& tool : registry.Tools()) names.push_back(tool.name);
  return names;
}

TEST(ListOfTools, RegistersToolsAndConvertersAndSkipsTheRestSilently) {
  TCollectedMessages messages;
  TListOfTools registry(&messages);
  std::vector<std::string> labels;
  int events = 0;
  registry.splashLabel = [&](const TUserText& text) { labels.push_back(text.English()); };
  registry.processEvents = [&] { ++events; };
  // The second argument decides whether the SegY library is taken in; with false, the next test
  // gets the same list without "SegYTool".
  registry.ScanPlugins(FAKE_PROGRAM_DIR, true);
  // Both libraries named "Dup" stay registered in scan order. The two converters are kept apart
  // from the tools and are only reached through the ExIm calls below.
  EXPECT_EQ(Names(registry),
            (std::vector<std::string>{"Dup", "Dup", "Fake", "Background Remover with Window", "SegYTool"}));
  ASSERT_EQ(registry.ExImCount(), 2);
  EXPECT_EQ(registry.ExImPlugins()[0].displayName, "Converter A");
  EXPECT_EQ(registry.ImportCaption(1), "Import Converter B");
  EXPECT_EQ(registry.ExportCaption(0), "Export Converter A");
  // Files that are skipped leave no message, which is what "silently" in the test name means.
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(events, 14);  // every file of the folder but the text file
  // ASSERT_GE stops the test before the two indexed reads could go past the end of a shorter list.
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(labels[0], "Dup");
  EXPECT_EQ(labels[1], "Initialisation: DupFirst.so");
}

TEST(ListOfTools, SlicerLeavesTheSegYLibraryOut) {
  TListOfTools registry;
  registry.ScanPlugins(FAKE_PROGRAM_DIR, false);
  EXPECT_EQ(Names(registry), (std::vector<std::string>{"Dup", "Dup", "Fake", "Background Remover with Window"}));
}

TEST(ListOfTools, ProbeRejectsWhatIsNoPluginOfVersionEight) {
  TListOfTools registry;
  // The `<< file` tail names the file whose probe was accepted when a check fails. The counts
  // afterwards show that no rejected file left a tool or a converter behind.
  for (const char* file : {"Broken.so", "NoGetTool.so", "OddKind.so", "ThrowsInGetTool.so", "ThrowsInVersion.so",
                           "Version7.so", "Version9.so", "Missing.so"})
    EXPECT_FALSE(registry.RegisterPlugin(std::string(FAKE_PROGRAM_DIR) + "/plugins/" + file)) << file;
  EXPECT_EQ(registry.Count(), 0);
  EXPECT_EQ(registry.ExImCount(), 0);
}

TEST(ListOfTools, MissingFolderGivesAnEmptyRegistry) {
  TListOfTools registry;
  // A folder that cannot be read is no error: nothing is thrown and both lists stay empty.
  registry.ScanPlugins("/nonexistent/dorvane", true);
  EXPECT_EQ(registry.Count(), 0);
  EXPECT_EQ(registry.ExImCount(), 0);
}

TEST(ListOfTools, DescriptionsFollowTheLanguage) {
  TListOfTools registry;
  registry.ScanPlugins(FAKE_PROGRAM_DIR, true);
  std::string text;
  // Index 2 is "Fake" in the scan order checked above. Code 1049 gets its Russian text, while
  // 1033, 1031 and 0 all get the English one.
  ASSERT_TRUE(registry.GetDescription(2, 1049, text));
  EXPECT_EQ(text, "Fake по-русски");
  for (std::int32_t language : {1033, 1031, 0}) {
    ASSERT_TRUE(registry.GetDescription(2, language, text));
    EXPECT_EQ(text, "Fake in English");
  }
}

TEST(ListOfTools, BadIndexIsReportedAndLeavesTheTextAlone) {
  TCollectedMessages messages;
  TListOfTools registry(&messages);
  registry.ScanPlugins(FAKE_PROGRAM_DIR, true);
  std::string text = "unchanged";
  // The scan registers five tools, so 5 is one past the end and -1 is below the start. Each call
  // returns false and adds one message.
  EXPECT_FALSE(registry.GetToolName(5, text));
  EXPECT_FALSE(registry.GetDescription(-1, 1033, text));
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Index is not correct", "Index is not correct"}));
}

TEST(ListOfTools, CreateToolTakesTheFirstMatchAndTheAlias) {
  TListOfTools registry;
  registry.ScanPlugins(FAKE_PROGRAM_DIR, true);
  TToolPtr dup = registry.CreateTool("Dup", nullptr);
  ASSERT_NE(dup, nullptr);
  // The deleter carries the library the tool came from, and it matches entry 0, so the first "Dup"
  // is the one used.
  EXPECT_EQ(dup.get_deleter().library, registry.Tools()[0].library);
  // This name is not in the list, yet the tool returned reports text 2 as "Background Remover with
  // Window", so the alias leads to that tool.
  TToolPtr remover = registry.CreateTool("Trace Subtraction with Window", nullptr);
  ASSERT_NE(remover, nullptr);
  EXPECT_EQ(PluginText(*remover, 2), "Background Remover with Window");
  EXPECT_EQ(registry.CreateTool("fake", nullptr), nullptr);  // names are case-sensitive
  EXPECT_EQ(registry.CreateTool("Nothing", nullptr), nullptr);
}

}  // namespace
}  // namespace dorvane::test
