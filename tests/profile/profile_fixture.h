// A profile environment with its own program folder and collected messages, and temporary files.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "profile/profile_environment.h"
#include "support/test_dir.h"

namespace dorvane::test {

// Gives each test its own empty folder as program folder and collects user messages instead of
// showing them.
class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() : dir(FreshTestDir()) {
    env.programDir = dir.string();
    env.messages = &messages;
  }
  // Deletes the folder and every file a test wrote in it.
  ~ProfileTest() override { std::filesystem::remove_all(dir); }

  // Writes bytes to a file in the test folder, replacing any file of that name, and returns its
  // path.
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  // Reads a whole file as bytes.
  std::vector<std::uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path dir;
  TCollectedMessages messages;
  TProfileEnvironment env;
};

}  // namespace dorvane::test
