/*
 * Tests the base library with GoogleTest: half-to-even rounding and truncation, and two-decimal
 * number text with its fast variant checked against the exact one. It also covers CP1251
 * conversion, the ten-byte extended float layout, little-endian memory streams, a file stream that
 * replaces its target only on Commit, and an INI file reader and writer. File tests work in a
 * fresh temporary folder per name and process.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "base/byte_stream.h"
#include "base/cp1251.h"
#include "base/extended80.h"
#include "base/file_stream.h"
#include "base/ini_file.h"
#include "base/number_format.h"
#include "base/rounding.h"

namespace fs = std::filesystem;
using namespace dorvane;

namespace {

// The process id keeps parallel runs from sharing a folder, and removing first clears what an
// earlier run left.
fs::path FreshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("dorvane_base_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// Ties go to the even neighbour, 2.5 to 2 and -1.5 to -2, while Truncate drops the fraction toward
// zero, -3.7 to -3. 2.4999 shows that only exact halves are ties.
TEST(Rounding, HalvesGoToEvenAndTruncationGoesToZero) {
  const struct {
    long double value;
    std::int64_t rounded, truncated;
  } cases[] = {{0.5L, 0, 0}, {1.5L, 2, 1}, {2.5L, 2, 2}, {-0.5L, 0, 0}, {-1.5L, -2, -1},
               {-2.5L, -2, -2}, {2.4999L, 2, 2}, {97.75L, 98, 97}, {-3.7L, -4, -3}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << static_cast<double>(c.value);
    EXPECT_EQ(Truncate(c.value), c.truncated) << static_cast<double>(c.value);
  }
}

// The rule is five significant digits at most, then two decimals. 1234.567 keeps 1234.6 and prints
// 1234.60. 99999.6 rounds to 100000, which has six digits, so it switches to exponent form 1E5.
TEST(NumberFormat, TwoDecimalsAtMostFiveSignificantDigits) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {{12.345L, "12.35"}, {-3, "-3.00"},         {1234.567L, "1234.60"}, {0, "0.00"},
               {99999.4L, "99999.00"}, {99999.6L, "1E5"}, {123456.7L, "1.2346E5"}, {0.005L, "0.01"},
               {0.004L, "0.00"},       {-0.125L, "-0.13"}, {32767, "32767.00"},   {-32768, "-32768.00"}};
  for (const auto& c : cases) EXPECT_EQ(FormatFixed2(c.value, '.'), c.text) << static_cast<double>(c.value);
  EXPECT_EQ(FormatFixed2(12.345L, ','), "12,35");
}

// The export's fast digits must give the exact expansion's text wherever the two could part: decimal ties
// that are no ties in binary, carries into a power of ten, zeros, denormals and huge values.
TEST(NumberFormat, FastTextOfADoubleEqualsTheExactOne) {
  // 1.005 and 2.675 lie just off their decimal halves in binary, and 9.99995 and its neighbours
  // carry into a power of ten. Both zeros, denormals and the largest doubles are included too.
  const double cases[] = {1.005, 2.675, 0.125, -0.125, 12.345, 1234.565, 99999.5, 99999.49999999999, 99994.5,
                          0.005, 0.0049999999999999999, 0.015, 0.045, 9.99995, 9.999949999999999, 999.995,
                          9999.95, 99999.95, 999995.0, 9.99995e7, 9.99995e-1, 9.99995e-2, 9.99995e-3, 1e-3,
                          1e-2, 0.1, 1, 10, 1e5, 1e6, 1e22, 1e23, 1e300, -1e23, 0.0, -0.0, 4.9e-324,
                          2.2250738585072014e-308, -1.5e-310, 1.7976931348623157e308, -1.7976931348623157e308,
                          32767, -32768, 0.3, 2.5e-3, 5e-3, 1.23455e9, 1.23445e-3, 123456.5, 1234565};
  for (const double value : cases) {
    std::string fast;
    AppendFixed2(value, ',', fast);
    EXPECT_EQ(fast, FormatFixed2(value, ',')) << value;
  }
  // A fixed seed makes the 200000 random cases the same on every run, so a failure can be
  // reproduced; ASSERT stops at the first mismatch.
  std::mt19937_64 random(14);
  std::uniform_int_distribution<std::int64_t> digits(-2'000'000'000, 2'000'000'000);
  std::uniform_int_distribution<int> decimals(0, 9);
  for (int i = 0; i < 200000; ++i) {
    // numbers with few decimals (12.345) are where decimal halves sit between two doubles
    const double value = static_cast<double>(digits(random)) / std::pow(10.0, decimals(random));
    std::string fast;
    AppendFixed2(value, '.', fast);
    ASSERT_EQ(fast, FormatFixed2(value, '.')) << value;
  }
}

TEST(Cp1251, CyrillicRoundTripsAndForeignCharactersBecomeQuestionMarks) {
  const std::string russian = "Глина, лёд № 5";
  const std::string bytes = Utf8ToCp1251(russian);
  // CP1251 uses one byte per character, so fourteen characters give fourteen bytes.
  EXPECT_EQ(bytes.size(), 14u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xC3);  // Г
  EXPECT_EQ(Cp1251ToUtf8(bytes), russian);
  // The euro sign has a CP1251 byte and the Han character does not. The literal is split after
  // \x88 because a following b would otherwise extend the hex escape.
  EXPECT_EQ(Utf8ToCp1251("a€b漢"), std::string("a\x88" "b?"));
  // The limit counts CP1251 bytes, so 3 keeps three Cyrillic letters even though they take six
  // bytes in UTF-8.
  EXPECT_EQ(Utf8TruncatedToCp1251Bytes("абвгд", 3), "абв");
}

TEST(Extended80, RoundTripsValuesThroughTheTenByteLayout) {
  for (long double v : {0.0L, 1.0L, -2.5L, 0.13200000000000001L, 1e-300L, 3.4e4000L, 1e-4940L}) {
    EXPECT_EQ(FromExtended80(ToExtended80(v)), v) << static_cast<double>(v);
  }
  // In the x87 layout, byte 7 is the top of the mantissa with its explicit integer bit, 0x80.
  // Bytes 8 and 9 hold the biased exponent 0x3FFF, little-endian.
  const TExtended80 one = ToExtended80(1.0L);
  EXPECT_EQ(one[7], 0x80);
  EXPECT_EQ(one[8], 0xFF);
  EXPECT_EQ(one[9], 0x3F);
  EXPECT_TRUE(std::isinf(FromExtended80(ToExtended80(std::numeric_limits<long double>::infinity()))));
}

TEST(ByteStream, LittleEndianFieldsAndReadsThatStopAtTheEnd) {
  TMemoryStream stream;
  // -2 as a little-endian 32-bit integer is FE FF FF FF, so byte 0 is 0xFE. After the six written
  // bytes, a further read throws.
  stream.WriteI32(-2);
  stream.WriteU16(0xBEEF);
  stream.Seek(0);
  EXPECT_EQ(stream.ReadI32(), -2);
  EXPECT_EQ(stream.ReadU16(), 0xBEEF);
  EXPECT_THROW(stream.ReadU8(), TStreamError);
  EXPECT_EQ(stream.Bytes()[0], 0xFE);
}

// Writes go elsewhere until Commit. An abandoned stream leaves the target as it was and no other
// file in the folder, as the count of one entry checks.
TEST(ReplacingFileStream, TargetStaysUntouchedUntilCommit) {
  const fs::path dir = FreshDir("replace");
  const fs::path target = dir / "a.zarn";
  std::ofstream(target) << "old";
  {
    TReplacingFileStream stream(target.string());
    stream.Write("new content", 11);
    EXPECT_EQ(ReadAll(target), "old");
  }  // abandoned: a failed write midway
  EXPECT_EQ(ReadAll(target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  {
    TReplacingFileStream stream(target.string());
    stream.Write("new", 3);
    stream.Commit();
  }
  EXPECT_EQ(ReadAll(target), "new");
  EXPECT_THROW(TFileStream::OpenRead((dir / "missing").string()), TFileError);
}

class IniFileTest : public ::testing::Test {
 protected:
  fs::path dir = FreshDir("ini");
  fs::path path = dir / "test.ini";
};

TEST_F(IniFileTest, MatchesWithoutCaseKeepsFileOrderAndTrimsValues) {
  // Values are trimmed of surrounding spaces, lines end in CR LF, $1F reads as hexadecimal 31, and
  // 12a is not a number, so its read gives the default.
  std::ofstream(path) << "[Main]\r\nZeta= 5\r\nalpha=  text with spaces \r\nFlag=7\r\n[other]\r\nx=$1F\r\nbad=12a\r\n";
  const TIniFile ini(path.string());
  EXPECT_EQ(ini.ReadInteger("MAIN", "zeta", 0), 5);
  EXPECT_EQ(ini.ReadString("main", "ALPHA", ""), "text with spaces");
  EXPECT_TRUE(ini.ReadBool("main", "flag", false));
  EXPECT_EQ(ini.ReadInteger("other", "x", 0), 31);
  EXPECT_EQ(ini.ReadInteger("other", "bad", -4), -4);
  EXPECT_EQ(ini.ReadInteger("other", "missing", 9), 9);
  // Names match in any case, but ReadSection returns keys as spelled and in file order.
  EXPECT_EQ(ini.ReadSection("main"), (std::vector<std::string>{"Zeta", "alpha", "Flag"}));
  EXPECT_TRUE(ini.ReadSection("none").empty());
}

TEST_F(IniFileTest, EveryWriteReachesTheDiskAtOnce) {
  TIniFile ini(path.string(), TIniEncoding::Utf8);
  ini.WriteBool("Window", "Maximized", true);
  ini.WriteInteger("Window", "Left", -3);
  ini.WriteString("Files", "History0", "/data/линия 1.zarn");
  // Matching without case, this updates the existing Left key, keeping its spelling and place
  // rather than adding a line.
  ini.WriteInteger("WINDOW", "left", 12);
  // In UTF-8 mode lines end in a bare LF and the Cyrillic path is written as is.
  EXPECT_EQ(ReadAll(path), "[Window]\nMaximized=1\nLeft=12\n[Files]\nHistory0=/data/линия 1.zarn\n");
  ini.DeleteKey("window", "MAXIMIZED");
  ini.EraseSection("files");
  EXPECT_EQ(ReadAll(path), "[Window]\nLeft=12\n");
  EXPECT_EQ(TIniFile(path.string(), TIniEncoding::Utf8).ReadInteger("window", "left", 0), 12);
}

TEST_F(IniFileTest, Cp1251FilesReadAsUnicode) {
  // The file is written in CP1251 and opened without an encoding. A lowercase Cyrillic lookup
  // still matches, so matching without case covers Cyrillic too.
  std::ofstream(path, std::ios::binary) << Utf8ToCp1251("[mediumRU]\nВоздух=299\nГлина=90\n");
  const TIniFile ini(path.string());
  EXPECT_EQ(ini.ReadSection("mediumru"), (std::vector<std::string>{"Воздух", "Глина"}));
  EXPECT_EQ(ini.ReadInteger("mediumRU", "глина", 0), 90);
}

TEST_F(IniFileTest, RefusedWriteSaysUnableToWrite) {
  // Root bypasses permission bits, so for root the path goes below a regular file, which no user
  // can write through.
  if (geteuid() == 0) {
    // root writes anywhere; a path below a regular file cannot be written by anybody
    std::ofstream(dir / "file") << "x";
    path = dir / "file" / "cfg.ini";
  } else {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  }
  TIniFile ini(path.string());
  try {
    ini.WriteInteger("a", "b", 1);
    FAIL() << "write succeeded";
  } catch (const TIniWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
  }
  // Write permission is restored so FreshDir can remove the folder on a later run.
  fs::permissions(dir, fs::perms::owner_all);
}
