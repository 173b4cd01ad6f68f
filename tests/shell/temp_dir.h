// A fresh temporary folder per test, removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_dir.h"

namespace dorvane::test {

// Each test gets its own folder from FreshTestDir, and the destructor deletes it together with
// everything the test wrote.
class TempDirTest : public ::testing::Test {
 protected:
  TempDirTest() : dir(FreshTestDir()) {}
  ~TempDirTest() override {
    std::error_code ignored;
    // Owner rights are restored first, so remove_all can delete entries a test made read-only.
    // Errors go to an error_code so the destructor never throws.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(dir, ignored);
  }
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next line reads it.
  void WriteText(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
  std::string ReadText(const std::string& name) const {
    std::ifstream in(dir / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path dir;
};

}  // namespace dorvane::test
