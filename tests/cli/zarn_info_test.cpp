/*
 * Tests the info command, run in-process through RunInfo with string streams in place of the
 * console. Each profile is built byte by byte by BuildProfile from THeaderFields and written into
 * the fixture's folder. A file the reader rejects is still reported, with status 0, "valid":
 * false, the fields read so far and the reader's message. A missing file gives status 1 and a
 * message on err, while bad arguments throw TUsageError instead of returning a status.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "../profile/header_builder.h"
#include "../profile/profile_fixture.h"
#include "cli/cli_args.h"
#include "cli/command_info.h"

using namespace dorvane;
using dorvane::test::BuildProfile;
using dorvane::test::THeaderFields;

namespace {

struct TRun {
  int status;
  std::string out, err;
};

// Collects one run's exit status together with everything written to out and err, so each test can
// check all three.
TRun Info(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = RunInfo(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace

using ZarnInfo = dorvane::test::ProfileTest;

TEST_F(ZarnInfo, JsonOfAValidProfile) {
  THeaderFields f;
  f.caption = "a \"quoted\" line";
  f.markers = {{3, 150, -2, "pipe"}};
  f.samples = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::string path = Write("p.zarn", BuildProfile(f));
  const TRun run = Info({path, "--json"});
  EXPECT_EQ(run.status, 0);
  // The numbers follow from the fields: the 8 two-byte samples take the last 16 bytes, so
  // data_offset is the file length minus 16 and raw_size is 16. With long_trace 4, those 8 samples
  // make 2 traces. The caption's quotes come back escaped in the JSON.
  const std::string expected =
      "{\"valid\": true, \"version\": 8, \"file_length\": " + std::to_string(BuildProfile(f).size()) +
      ", \"data_offset\": " + std::to_string(BuildProfile(f).size() - 16) +
      ", \"caption\": \"a \\\"quoted\\\" line\", \"span\": 5, \"start\": 0, \"stop\": 1022, \"long_trace\": 4, "
      "\"over_step\": 2, \"sum\": 1, \"speed_light\": 100, \"span_table\": [300, 300, 300, 300, 300, 300, 300, 300, "
      "300, 300, 300, 300, 300, 300, 300], \"gain_points\": [[0, 100], [1020, 200]], \"markers\": [{\"trace\": 3, "
      "\"shift_hor\": 150, \"shift_ver\": -2, \"description\": \"pipe\"}], \"type_gpr\": 2, \"step_of_wheel\": 25, "
      "\"null_shift\": 7, \"direction\": 1, \"raw_size\": 16, \"traces\": 2, \"messages\": []}\n";
  EXPECT_EQ(run.out, expected);
}

TEST_F(ZarnInfo, RejectedFileReportsItsMessageAndStillSucceeds) {
  auto bytes = BuildProfile(THeaderFields{});
  // Removing one byte from an otherwise valid profile is enough for the reader to refuse it.
  bytes.pop_back();
  const TRun run = Info({Write("bad.zarn", bytes), "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\"valid\": false"), std::string::npos);
  EXPECT_NE(run.out.find("\"caption\": \"Not Valid\""), std::string::npos);
  EXPECT_NE(run.out.find("\"messages\": [\"File is destroyed or format is not correct!\"]"), std::string::npos);
}

// A span index outside the table is refused after every field was read: the report shows them all.
TEST_F(ZarnInfo, RejectedFileShowsTheFieldsReadBeforeTheFailure) {
  THeaderFields f;
  // The span table holds 15 entries, indices 0 to 14, so 15 is out of range. Every field before it
  // has been read, but no data is counted, so raw_size is 0.
  f.span = 15;
  f.start = 40;
  f.samples = {1, 2};
  const TRun run = Info({Write("late.zarn", BuildProfile(f)), "--json"});
  EXPECT_EQ(run.status, 0);
  for (const char* field : {"\"valid\": false", "\"caption\": \"Not Valid\"", "\"span\": 15", "\"start\": 40",
                            "\"type_gpr\": 2", "\"step_of_wheel\": 25", "\"null_shift\": 7", "\"direction\": 1",
                            "\"raw_size\": 0", "\"messages\": [\"File is destroyed or format is not correct\"]"})
    EXPECT_NE(run.out.find(field), std::string::npos) << field << " in " << run.out;
}

TEST_F(ZarnInfo, MissingFileFailsAndBadArgumentsAreUsageErrors) {
  // A missing input is reported through the status and err, and the path appears in the message.
  const TRun run = Info({(dir / "none.zarn").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("none.zarn"), std::string::npos);
  EXPECT_THROW(Info({}), TUsageError);
  EXPECT_THROW(Info({"a", "--yaml"}), TUsageError);
}

TEST_F(ZarnInfo, TextReportNamesTheRadarAndTheSurveyWindow) {
  const TRun run = Info({Write("p.zarn", BuildProfile(THeaderFields{}))});
  EXPECT_EQ(run.status, 0);
  // The default header's radar type is reported by name. The window of 300 ns is the span table's
  // entry at the header's span.
  EXPECT_NE(run.out.find("JEB2-700"), std::string::npos);
  EXPECT_NE(run.out.find("300 ns"), std::string::npos);
}
