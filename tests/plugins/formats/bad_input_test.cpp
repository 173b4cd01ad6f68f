// Damaged and foreign-looking files through zarn convert: status 1, one line naming the file and the field,
// and no profile written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "convert_run.h"
#include "foreign_builders.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

std::string Text(const std::string& text) { return text; }

// The characters become bytes one for one, with no terminator.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Declares 3 traces of 4 points, which Dt1(3, 4) satisfies.
const std::string kHd = "1234\nNUMBER OF TRACES   = 3\nNUMBER OF PTS/TRC  = 4\nTOTAL TIME WINDOW  = 50\n";

// Each trace is a 128-byte header holding the point count as a float at offset 8, followed by 2 ×
// points zero bytes; Dt1(3, 4) is 3 × 136 = 408 bytes.
std::vector<std::uint8_t> Dt1(int traces, int points) {
  std::vector<std::uint8_t> bytes;
  for (int t = 0; t < traces; ++t) {
    std::vector<std::uint8_t> header(128);
    test::PutFloat(header, 8, static_cast<float>(points));
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.resize(bytes.size() + 2 * static_cast<std::size_t>(points));
  }
  return bytes;
}

// Starts from the default BuildDzt file (1024 + 4 × 6 × 2 = 1072 bytes) and lets the case damage
// it in place.
std::vector<std::uint8_t> DztWith(const std::function<void(std::vector<std::uint8_t>&)>& damage) {
  auto bytes = test::BuildDzt({});
  damage(bytes);
  return bytes;
}

// A 3600-byte file header, a 240-byte trace header and 8 sample bytes, with the fields written
// big-endian at 3216, 3220 and 3224.
std::vector<std::uint8_t> SegYWithFormat(int format) {
  std::vector<std::uint8_t> bytes(3600 + 240 + 8, 0);
  bytes[3216] = 0, bytes[3217] = 100;   // interval
  bytes[3220] = 0, bytes[3221] = 4;     // samples
  bytes[3224] = 0, bytes[3225] = static_cast<std::uint8_t>(format);
  return bytes;
}

struct TBadCase {
  const char* name;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;  // the first one is converted
  std::string expected;                                                    // part of the one line
};

class BadInput : public ::testing::TestWithParam<TBadCase> {};

// Only the first file is converted, and the message must be a single line; the last loop checks
// that no temporary entry starting with "dorvane-convert-<pid>" is left behind, since rfind at 0
// is npos only for names without that prefix.
TEST_P(BadInput, OneLineNamingFileAndFieldAndNoProfile) {
  const auto dir = test::FreshTestDir();
  for (const auto& [name, bytes] : GetParam().files) test::WriteBytes((dir / name).string(), bytes);
  const fs::path output = dir / "out.zarn";
  const auto run = test::Convert((dir / GetParam().files.front().first).string(), output.string());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(output));
  for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
    EXPECT_EQ(entry.path().filename().string().rfind("dorvane-convert-" + std::to_string(getpid()), 0), std::string::npos);
}

// In DztChannelsDoNotFit, 9 channels need 9 × 1024 = 9216 header bytes from a 1072-byte file; in
// HdTracesDoNotFit, three traces of 136 bytes need 408 bytes where Dt1(2, 4) has 272; in
// TraceHeaderDisagrees, every trace header says 5 points against the .hd's 4.
INSTANTIATE_TEST_SUITE_P(
    Files, BadInput,
    ::testing::Values(
        TBadCase{"DztHeaderCut", {{"a.dzt", DztWith([](auto& b) { b.resize(600); })}},
                 "a.dzt: channel headers (rh_nchan) lies beyond the end of the file"},
        TBadCase{"DztChannelsDoNotFit", {{"a.dzt", DztWith([](auto& b) { test::PutLittle(b, 52, 9, 2); })}},
                 "a.dzt: channel headers (rh_nchan)"},
        TBadCase{"DztNoSamples", {{"a.dzt", DztWith([](auto& b) { test::PutLittle(b, 4, 0, 2); })}},
                 "a.dzt: samples per scan (rh_nsamp) is out of range (0)"},
        TBadCase{"DztSamplesDoNotFit", {{"a.dzt", DztWith([](auto& b) { test::PutLittle(b, 4, 30000, 2); })}},
                 "a.dzt: samples per scan (rh_nsamp) do not fit the file"},
        TBadCase{"DztTwelveBits", {{"a.dzt", DztWith([](auto& b) { test::PutLittle(b, 6, 12, 2); })}},
                 "a.dzt: bits per sample (rh_bits) is not 8, 16 or 32 (12)"},
        TBadCase{"DztNegativeRange", {{"a.dzt", DztWith([](auto& b) { test::PutFloat(b, 26, -5); })}},
                 "a.dzt: range (rhf_range) is not positive"},
        TBadCase{"HdWithoutPoints",
                 {{"b.dt1", Dt1(3, 4)}, {"b.hd", Bytes("NUMBER OF TRACES = 3\nTOTAL TIME WINDOW = 50\n")}},
                 "b.hd: NUMBER OF PTS/TRC is missing"},
        TBadCase{"HdTracesDoNotFit", {{"b.dt1", Dt1(2, 4)}, {"b.hd", Bytes(kHd)}},
                 "b.hd: NUMBER OF TRACES 3 does not fit b.dt1"},
        TBadCase{"HdNegativePoints",
                 {{"b.dt1", Dt1(3, 4)}, {"b.HD", Bytes(Text("NUMBER OF TRACES = 3\nNUMBER OF PTS/TRC = -4\nTOTAL TIME WINDOW = 50\n"))}},
                 "b.HD: NUMBER OF PTS/TRC is out of range"},
        TBadCase{"HdNotANumber", {{"b.dt1", Dt1(3, 4)}, {"b.hd", Bytes("NUMBER OF TRACES = three\n")}},
                 "b.hd: NUMBER OF TRACES is not a number"},
        TBadCase{"TraceHeaderDisagrees", {{"b.dt1", Dt1(3, 5)}, {"b.hd", Bytes(kHd)}},
                 "b.dt1: points per trace of trace 1 differs"},
        TBadCase{"Dt1WithoutHd", {{"b.dt1", Dt1(3, 4)}}, "b.dt1: its .hd file is missing"},
        TBadCase{"RadWithoutWindow", {{"c.rd3", std::vector<std::uint8_t>(40)}, {"c.rad", Bytes("SAMPLES:4\n")}},
                 "c.rad: TIMEWINDOW is missing"},
        TBadCase{"RadZeroSamples",
                 {{"c.rd3", std::vector<std::uint8_t>(40)}, {"c.rad", Bytes("SAMPLES:0\nTIMEWINDOW:20\n")}},
                 "c.rad: SAMPLES is out of range"},
        TBadCase{"RadLastTraceBeyondFile",
                 {{"c.rd3", std::vector<std::uint8_t>(40)}, {"c.rad", Bytes("SAMPLES:4\nTIMEWINDOW:20\nLAST TRACE:9\n")}},
                 "c.rad: LAST TRACE 9 does not fit c.rd3"},
        TBadCase{"SegYFixedPointWithGain", {{"d.sgy", SegYWithFormat(4)}},
                 "d.sgy: sample format (binary header byte 3225) 4 is not one we read"},
        TBadCase{"SegYCut", {{"d.sgy", std::vector<std::uint8_t>(3000)}}, "d.sgy: binary header lies beyond"},
        TBadCase{"DztEmpty", {{"e.dzt", {}}}, "e.dzt: data offset (rh_data) lies beyond the end of the file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing input still gives status 1 with a line naming the file.
TEST(BadInputFile, AFileThatDoesNotExistIsOneLine) {
  const auto dir = test::FreshTestDir();
  const auto run = test::Convert((dir / "none.DZT").string(), (dir / "out.zarn").string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("none.DZT: cannot be opened"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace dorvane
