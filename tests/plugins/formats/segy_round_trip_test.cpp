// A profile through SEG-Y and back with zarn convert: identical samples, survey window, step, markers and
// comment; the SEG-Y file itself checked by segyio's own Python reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "convert_run.h"
#include "profile/profile_container.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

// Fixture giving each test a fresh directory and one profile environment that is shared by every
// profile written or loaded.
class SegYRoundTrip : public ::testing::Test {
 protected:
  SegYRoundTrip() : dir_(test::FreshTestDir()) {}

  // 300 traces of `samples` samples over the whole 16-bit range, a 20 ns window, 25 mm step, two markers.
  std::string WriteProfile(int samples = 256) {
    T2Dview profile(&environment_);
    auto& settings = profile.Settings();
    // The SEG-Y interval that segyio reports below follows from this span of 20 together with the
    // over-step of 4.
    settings.SetSpanEntry(settings.Span(), "20");
    settings.SetOverStep(4);
    settings.SetStepofWheell(25);
    settings.SetCaption("survey of the yard, line 3");
    settings.Markers().AddMarker(10, 25, "pipe", 0);
    settings.Markers().AddMarker(250, 625, "", 0);
    std::vector<std::int16_t> trace(static_cast<std::size_t>(samples));
    for (int t = 0; t < 300; ++t) {
      // The sum ranges over 0 ... 29073676, and the remainder modulo 65536 less 32768 always fits
      // int16 (-32768 ... 32767). For example, t = 0 and s = 1 give 104729 % 65536 - 32768 = 6425.
      for (int s = 0; s < samples; ++s) trace[s] = static_cast<std::int16_t>((t * 7919 + s * 104729) % 65536 - 32768);
      profile.AppendTrace(trace);
    }
    const std::string path = (dir_ / "line.zarn").string();
    profile.SaveToFile(path);
    return path;
  }

  // Runs a script with python3 -c and returns its standard output; the output is empty if the pipe
  // cannot be opened. The script sits inside double quotes, so it may use only single quotes
  // itself.
  std::string RunPython(const std::string& script) {
    const std::string command = "/usr/bin/python3 -c \"" + script + "\"";
    // pclose as deleter closes the pipe and waits for the interpreter when the function returns.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
    return output;
  }

  fs::path dir_;
  TProfileEnvironment environment_{".", std::nullopt, nullptr, {}};
};

// Parameterised on the number of samples per trace.
class SegYRoundTripSizes : public SegYRoundTrip, public ::testing::WithParamInterface<int> {};

// Odd counts too: 2-byte samples must not be read in 4-byte elements.
TEST_P(SegYRoundTripSizes, SamplesWindowStepMarkersAndCommentComeBack) {
  const std::string original = WriteProfile(GetParam());
  const std::string segy = (dir_ / "line.sgy").string();
  const auto out = test::Convert(original, segy);
  ASSERT_EQ(out.status, 0) << out.err;
  // The converter's standard output names the file it wrote.
  EXPECT_NE(out.out.find("wrote " + segy), std::string::npos);
  const std::string back = (dir_ / "back.zarn").string();
  const auto in = test::Convert(segy, back);
  ASSERT_EQ(in.status, 0) << in.err;

  T2Dview before(&environment_), after(&environment_);
  before.LoadFromFile(original);
  after.LoadFromFile(back);
  EXPECT_EQ(after.RawData(), before.RawData());
  EXPECT_EQ(after.Settings().LongTrace(), GetParam());
  // The window is compared as the rounded time of the last sample, so both profiles must map
  // sample counts to time alike.
  EXPECT_EQ(after.Settings().SampleToTimeRounded(GetParam()), before.Settings().SampleToTimeRounded(GetParam()));
  EXPECT_EQ(after.Settings().StepofWheell(), 25);
  EXPECT_EQ(after.Settings().Caption(), "survey of the yard, line 3");
  EXPECT_EQ(after.Settings().Markers().TopoDataArray(), before.Settings().Markers().TopoDataArray());
}

// 7 is the odd count that the comment above asks for.
INSTANTIATE_TEST_SUITE_P(Samples, SegYRoundTripSizes, ::testing::Values(256, 7));

TEST_F(SegYRoundTrip, SegyioReadsTheSamplesIntervalNumbersAndDistances) {
  const std::string segy = (dir_ / "line.sgy").string();
  ASSERT_EQ(test::Convert(WriteProfile(), segy).status, 0);
  // Revision, format, interval in picoseconds (20 ns x 4 / 1023 = 78.2 ps), count, trace numbers, distances.
  const std::string report = RunPython(
      "import segyio\n"
      "with segyio.open('" + segy + "', ignore_geometry=True) as f:\n"
      "    T = segyio.TraceField\n"
      "    print(f.bin[segyio.BinField.SEGYRevision], f.format, f.bin[segyio.BinField.Interval], f.tracecount,\n"
      "          len(f.samples), f.header[299][T.TRACE_SEQUENCE_LINE], f.header[299][T.GroupX],\n"
      "          f.header[299][T.SourceGroupScalar], int(f.trace[0][1]), int(f.trace[299][255]),\n"
      "          sum(int(v) for t in f.trace for v in t))\n");
  // The expected sum and corner samples reuse WriteProfile's formula, so they follow the generator
  // if it changes.
  std::int64_t sum = 0;
  for (int t = 0; t < 300; ++t)
    for (int s = 0; s < 256; ++s) sum += (t * 7919 + s * 104729) % 65536 - 32768;
  const int first = (0 * 7919 + 1 * 104729) % 65536 - 32768;
  const int last = (299 * 7919 + 255 * 104729) % 65536 - 32768;
  // Trace 299 is numbered 300, so numbering starts at 1. Its distance 299 * 25 mm = 7475 is stored
  // with scalar -1000, and the interval 78.2 ps is reported as 78.
  EXPECT_EQ(report, "256 2-byte signed integer 78 300 256 300 7475 -1000 " + std::to_string(first) + " " +
                        std::to_string(last) + " " + std::to_string(sum) + "\n");
}

}  // namespace
}  // namespace dorvane
