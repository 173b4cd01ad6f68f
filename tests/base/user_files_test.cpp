/*
 * Tests where the program keeps its user files and where the user's data folder lies.
 * UserFilesProgramPath takes a program path and a configuration folder. It returns the program
 * path itself when the program's folder can be written, and otherwise the program's name under
 * "<config>/dorvane", creating that folder. The last test changes XDG_DATA_HOME and puts it back
 * at the end, so later tests in the process see the value they started with.
 */
#include "base/user_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/test_dir.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

TEST(UserFiles, AProgramInAWritableFolderKeepsItsFilesBesideItself) {
  const fs::path dir = test::FreshTestDir();
  const std::string program = (dir / "Dorvane2").string();
  EXPECT_EQ(UserFilesProgramPath(program, (dir / "config").string()), program);
  // The configuration folder is created only when it is used, so a writable program folder leaves
  // nothing behind.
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

TEST(UserFiles, TheUsersDataFolderFollowsAnAbsoluteXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // The value is copied because setenv may overwrite the text that getenv's pointer refers to.
  const std::string kept = saved != nullptr ? saved : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(UserDataFolder("stencils"), "/data/home/dorvane/stencils");
  setenv("XDG_DATA_HOME", "relative/data", 1);  // not a base folder by the XDG rules
  const char* home = std::getenv("HOME");
  // A relative value is ignored, so the test expects the same fallback UserDataHome uses: HOME, or
  // /tmp when HOME is unset or empty, followed by /.local/share.
  EXPECT_EQ(UserDataHome(), std::string(home != nullptr && *home != '\0' ? home : "/tmp") + "/.local/share");
  if (saved != nullptr) setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace dorvane
