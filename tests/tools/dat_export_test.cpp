// The text export of processed samples.
#include <gtest/gtest.h>

#include "base/byte_stream.h"
#include "profile/profile_container.h"
#include "tools/dat_export.h"

namespace dorvane::test {
namespace {

// Writes into memory and returns the bytes as text. The separator is the decimal mark written in
// each value.
std::string Export(const T2Dview& profile, char separator = '.') {
  TMemoryStream stream;
  WriteDat(profile, stream, separator);
  return {stream.Bytes().begin(), stream.Bytes().end()};
}

TEST(DatExport, LinesHoldTraceSampleAndProcessedValue) {
  T2Dview profile;
  profile.AppendTrace(std::vector<std::int16_t>{12, -3});
  profile.AppendTrace(std::vector<std::int16_t>{1234, 0});
  // ExDat holds the processed values that are exported. Samples left alone export their raw value,
  // as -3 shows.
  profile.ExDat()[0] = 12.345L;
  profile.ExDat()[2] = 1234.567L;
  // Each line gives the 1-based trace and sample and the value with two decimals, ending in CR LF.
  EXPECT_EQ(Export(profile), "1 1 12.35\r\n1 2 -3.00\r\n2 1 1234.60\r\n2 2 0.00\r\n");
  EXPECT_EQ(Export(profile, ','), "1 1 12,35\r\n1 2 -3,00\r\n2 1 1234,60\r\n2 2 0,00\r\n");
}

TEST(DatExport, OneLinePerSample) {
  T2Dview profile;
  for (int t = 0; t < 3; ++t) profile.AppendTrace(std::vector<std::int16_t>(500, 1));
  const std::string text = Export(profile);
  // Three traces of 500 samples give 1500 lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1500);
  EXPECT_TRUE(text.ends_with("\r\n3 500 1.00\r\n"));
  EXPECT_EQ(DatTraceCount(profile), 3);
}

TEST(DatExport, EmptyProfileWritesNothing) {
  T2Dview profile;
  EXPECT_EQ(Export(profile), "");
}

}  // namespace
}  // namespace dorvane::test
