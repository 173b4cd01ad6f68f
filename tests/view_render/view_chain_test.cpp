/*
 * Tests the tool list's display fields (brightness, contrast, palette name) written to and read
 * back from a file, and the display-only chain that saves them from one profile and loads them
 * into another. Each test works in the fixture's directory `dir`.
 */
#include "view/render/view_chain.h"

#include <gtest/gtest.h>

#include "base/byte_stream.h"
#include "profile/profile_container.h"
#include "profile/profile_fixture.h"

namespace dorvane {
namespace {

using ViewChainTest = test::ProfileTest;

TEST_F(ViewChainTest, DisplayFieldsReadBack) {
  const std::string path = (dir / "a.tls").string();
  WriteToolListDisplay(path, {-12, 340, "Ярко.pal"});
  const std::vector<std::uint8_t> bytes = Read(path);
  ASSERT_EQ(bytes.size(), 5u + 4 + 4 + 1 + 8 + 1);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "TOOLS");
  EXPECT_EQ(bytes.back(), 8);
  const auto display = ReadToolListDisplay(path);
  ASSERT_TRUE(display);
  EXPECT_EQ(display->brightness, -12);
  EXPECT_EQ(display->contrast, 340);
  EXPECT_EQ(display->palName, "Ярко.pal");
}

TEST_F(ViewChainTest, MissingUnsignedAndTruncatedFiles) {
  // A missing file gives an empty result rather than an error.
  EXPECT_FALSE(ReadToolListDisplay((dir / "none.tls").string()));
  // A wrong fifth tag byte is also treated as "not a tool list" and gives an empty result.
  EXPECT_FALSE(ReadToolListDisplay(Write("bad.tls", {'T', 'O', 'O', 'L', 'X', 1, 2, 3, 4})));
  // A correct tag followed by too few bytes throws instead.
  EXPECT_THROW(ReadToolListDisplay(Write("cut.tls", {'T', 'O', 'O', 'L', 'S', 1, 0})), TStreamError);
}

TEST_F(ViewChainTest, TheChainWithoutToolsCarriesTheViewFields) {
  T2Dview profile(&env);
  profile.SetBrightness(17);
  profile.SetContrast(250);
  profile.Settings().SetPalName("Rainbow.pal");
  TDisplayOnlyChain chain;
  const std::string path = (dir / "b.tls").string();
  chain.SaveToolList(path, profile);
  T2Dview other(&env);
  chain.LoadToolList(path, other);
  EXPECT_EQ(other.Brightness(), 17);
  EXPECT_EQ(other.Contrast(), 250);
  EXPECT_EQ(other.Settings().PalName(), "Rainbow.pal");
  // Loading the display fields adds no tools to the chain.
  EXPECT_TRUE(chain.Empty());
}

}  // namespace
}  // namespace dorvane
