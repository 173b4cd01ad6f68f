/*
 * Tests the parsing of command-line arguments into start options. The first argument is the
 * program name, options take a value where they need one, and the remaining arguments are files to
 * open. A parse either fills options or leaves them empty and sets an error text.
 */
#include "shell/start_options.h"

#include <gtest/gtest.h>

namespace dorvane {
namespace {

TEST(StartOptions, ReadsPortConfigDelayAndFiles) {
  const auto result = ParseStartOptions({"Dorvane2", "--port", "sim", "--config", "/tmp/x.ini", "--no-splash-delay",
                                         "a.zarn", "b.zarn"});
  ASSERT_TRUE(result.options);
  EXPECT_EQ(result.options->port, "sim");
  EXPECT_EQ(result.options->configuration, "/tmp/x.ini");
  EXPECT_TRUE(result.options->noSplashDelay);
  EXPECT_EQ(result.options->files, (QStringList{"a.zarn", "b.zarn"}));
}

TEST(StartOptions, NothingGivenMeansTheConfiguredSetUp) {
  const auto result = ParseStartOptions({"Dorvane2"});
  ASSERT_TRUE(result.options);
  EXPECT_TRUE(result.options->port.isEmpty());
  EXPECT_TRUE(result.options->configuration.isEmpty());
  EXPECT_FALSE(result.options->noSplashDelay);
  EXPECT_TRUE(result.options->files.isEmpty());
}

TEST(StartOptions, UnknownOptionOrMissingValueIsAUsageError) {
  // A --port with nothing after it is a missing value and fails like an unknown option.
  for (const QStringList& arguments : {QStringList{"Dorvane2", "--bogus"}, QStringList{"Dorvane2", "--port"}}) {
    const auto result = ParseStartOptions(arguments);
    EXPECT_FALSE(result.options);
    EXPECT_FALSE(result.error.isEmpty());
  }
}

}  // namespace
}  // namespace dorvane
