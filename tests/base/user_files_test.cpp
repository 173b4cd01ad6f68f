#include "base/user_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_dir.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

TEST(UserFiles, AProgramInAWritableFolderKeepsItsFilesBesideItself) {
  const fs::path dir = test::FreshTestDir();
  const std::string program = (dir / "Dorvane2").string();
  EXPECT_EQ(UserFilesProgramPath(program, (dir / "config").string()), program);
  EXPECT_FALSE(fs::exists(dir / "config"));
  fs::remove_all(dir);
}

TEST(UserFiles, AProgramWhoseFolderCannotBeWrittenKeepsThemInTheUsersConfigurationFolder) {
  const fs::path dir = test::FreshTestDir();
  const std::string program = (dir / "no such folder" / "Dorvane2").string();
  EXPECT_EQ(UserFilesProgramPath(program, (dir / "config").string()), (dir / "config" / "dorvane" / "Dorvane2").string());
  EXPECT_TRUE(fs::is_directory(dir / "config" / "dorvane"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dorvane
