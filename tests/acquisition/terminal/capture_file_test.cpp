/*
 * Checks the capture that copies the terminal's raw bytes into a file. Start truncates the file
 * and begins capturing, Write puts the bytes to disk at once, and Stop ends the capture. A failing
 * create or write throws std::system_error that names the file and the reason, and leaves the
 * capture stopped. CaptureFilePath derives the file name from the program path.
 */
#include "acquisition/terminal/capture_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "support/test_dir.h"

namespace dorvane {
namespace {

std::string Content(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Only the last component is lowercased, and ".trm" is appended even after an existing extension;
// the folder part keeps its case.
TEST(CaptureFilePath, IsTheProgramsLowerCaseNameWithTrmAppended) {
  EXPECT_EQ(CaptureFilePath("/opt/Field GPR/Dorvane2"), "/opt/Field GPR/dorvane2.trm");
  EXPECT_EQ(CaptureFilePath("/opt/gpr/P.EXE"), "/opt/gpr/p.exe.trm");
  EXPECT_EQ(CaptureFilePath("Dorvane2"), "dorvane2.trm");
}

TEST(CaptureFile, RecordsTheBytesAndStartsAnewEachTime) {
  const auto dir = test::FreshTestDir();
  const std::string path = (dir / "dorvane2.trm").string();
  TCaptureFile capture;
  capture.Start(path);
  EXPECT_TRUE(capture.Capturing());
  // The length of 12 is given explicitly so the escape and 0xff bytes go through as they are. The
  // file is read before Stop to show nothing waits in a buffer.
  capture.Write(Bytes(std::string("first\r\n\x1b[2J\xff", 12)));
  EXPECT_EQ(Content(path), std::string("first\r\n\x1b[2J\xff", 12)) << "written at once, binary as received";
  capture.Stop();
  EXPECT_FALSE(capture.Capturing());
  // Bytes written while stopped are dropped, and a new Start truncates the file, which then holds
  // only "second".
  capture.Write(Bytes("lost"));
  capture.Start(path);
  capture.Write(Bytes("second"));
  capture.Stop();
  EXPECT_EQ(Content(path), "second");
}

TEST(CaptureFile, AFileThatCannotBeCreatedNamesItAndTheReason) {
  const auto dir = test::FreshTestDir();
  std::filesystem::create_directories(dir / "dorvane2.trm");  // a folder where the file should go
  TCaptureFile capture;
  try {
    capture.Start((dir / "dorvane2.trm").string());
    FAIL() << "a folder cannot be written as a capture";
  } catch (const std::system_error& error) {
    EXPECT_NE(std::string(error.what()).find("dorvane2.trm"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("directory"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(capture.Capturing());
}

TEST(CaptureFile, AFullDiskStopsTheCaptureWithTheReason) {
  // /dev/full opens but fails every write with "no space", so the first Write throws and the
  // capture stops.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TCaptureFile capture;
  capture.Start("/dev/full");
  EXPECT_THROW(capture.Write(Bytes("status page")), std::system_error);
  EXPECT_FALSE(capture.Capturing());
}

}  // namespace
}  // namespace dorvane
