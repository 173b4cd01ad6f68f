/*
 * Runs the slice command from start to finish. Each test writes small profile files through
 * WriteLine, or builds a site with RunSimulate. It then runs RunSlice through Zarn with the
 * argument list a command line would give. It checks the exit status, the text on both streams and
 * the PNG read back through QImage. Graded gives each sample a value that encodes its trace, line
 * and sample index, so a pixel's level shows where it came from.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <sstream>

#include "cli/cli_args.h"
#include "cli/command_simulate.h"
#include "cli/command_slice.h"
#include "slicer3d/site_fixture.h"
#include "view/render/palette.h"

namespace dorvane {
namespace {

using test::TLine;
using test::WriteLine;

// The exit status of one command run, with everything it wrote to its two streams.
struct TRun {
  int status;
  std::string out, err;
};

// Passes string streams in place of the process's own output, so a test can check both streams
// after the call returns.
TRun Zarn(int (*command)(const std::vector<std::string>&, std::ostream&, std::ostream&),
          const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = command(args, out, err);
  return {status, out.str(), err.str()};
}

TLine Graded(int k) {
  TLine line;
  line.value = [k](int i, int b) { return static_cast<std::int16_t>(4 * (20 * i + 10 * k + b)); };
  return line;
}

// Only the red component is read as the grey level, so a colour that differs only in green or blue
// goes unnoticed.
int Grey(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }

class ZarnSlice : public ::testing::Test {
 protected:
  // Each test gets its own empty folder, and the PNG path lies inside it.
  std::filesystem::path dir = test::FreshTestDir();
  std::string png = (dir / "slice.png").string();
};

TEST_F(ZarnSlice, WritesTheSliceOfTheProjectAndItsFields) {
  TLine first = Graded(0);
  first.step = 500;  // one slice row per profile
  TLine second = Graded(1);
  second.step = 500;
  const TRun run = Zarn(RunSlice, {WriteLine(dir, "a.zarn", first), WriteLine(dir, "b.zarn", second), "--sample",
                                   "3", "-o", png, "--no-tools", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The JSON report counts both profiles and gives one slice row for each, and its empty mismatch
  // string means the two profiles agree.
  EXPECT_NE(run.out.find("\"profile_count\": 2"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"slice_height\": 2"), std::string::npos);
  EXPECT_NE(run.out.find("\"mismatch\": \"\""), std::string::npos);
  const QImage image(QString::fromStdString(png));
  // The image has five columns and one row for each of the two profiles.
  ASSERT_EQ(image.size(), QSize(5, 2));
  EXPECT_EQ(Grey(image, 2, 0), 127 + 40 + 3);
  EXPECT_EQ(Grey(image, 4, 1), 127 + 80 + 10 + 3);
}

TEST_F(ZarnSlice, PaletteFileColoursTheSlice) {
  TPalette palette = MakeDefaultPalette();
  // Only the entry for level 170, the level of pixel (2, 0) in the graded slice, gets the marked
  // colour.
  palette.entries[127 + 40 + 3] = {10, 20, 30, 0};
  const std::string pal = (dir / "marked.pal").string();
  SavePalette(pal, palette);
  TLine line = Graded(0);
  line.step = 500;
  const TRun run = Zarn(RunSlice, {WriteLine(dir, "a.zarn", line), "--sample", "3", "-o", png, "--palette", pal});
  ASSERT_EQ(run.status, 0) << run.err;
  // The marked colour can reach this pixel only through the palette file given with --palette.
  EXPECT_EQ(QImage(QString::fromStdString(png)).pixel(2, 0), qRgb(10, 20, 30));
}

TEST_F(ZarnSlice, StretchesAcrossByTheDistanceBetweenLines) {
  // The lines keep their default step here, and --yshift sets the distance between neighbouring
  // lines.
  const TRun run = Zarn(RunSlice, {WriteLine(dir, "a.zarn", Graded(0)), WriteLine(dir, "b.zarn", Graded(1)),
                                   WriteLine(dir, "c.zarn", Graded(2)), "--yshift", "250", "--sample", "0", "-o", png});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(5, 15));  // 250 / 50 × 3
}

TEST_F(ZarnSlice, MismatchFailsWithItsMessageAndWritesNothing) {
  TLine other = Graded(1);
  // A different speed of light on one profile is enough to stop the whole project from slicing.
  other.speed = 120;
  const TRun run =
      Zarn(RunSlice, {WriteLine(dir, "a.zarn", Graded(0)), WriteLine(dir, "b.zarn", other), "--sample", "0", "-o", png});
  EXPECT_EQ(run.status, 1);
  // The message goes to the error stream word for word, and the status is 1.
  EXPECT_EQ(run.err, "zarn slice: In the project does not match the values:  speed of light in media!\n");
  // A failed check must leave no partial image behind.
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST_F(ZarnSlice, DamagedProfileIsReportedAndTheOthersSliced) {
  const std::string damaged = (dir / "damaged.zarn").string();
  // Text that is not a profile stands in for a file that cannot be read.
  std::ofstream(damaged) << "garbage";
  const TRun run = Zarn(RunSlice, {WriteLine(dir, "a.zarn", Graded(0)), damaged, "--sample", "1", "-o", png});
  // A damaged file is only reported, and the command still succeeds with the profiles it could
  // read.
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("zarn slice: " + damaged + " is left out of the project\n"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("1 profiles"), std::string::npos) << run.out;
}

TEST_F(ZarnSlice, FailsWhenNothingCanBeSlicedAtThatDepth) {
  const std::string damaged = (dir / "damaged.zarn").string();
  std::ofstream(damaged) << "garbage";
  // When every profile is damaged, nothing is left to slice, and the command fails.
  EXPECT_EQ(Zarn(RunSlice, {damaged, "--sample", "0", "-o", png}).status, 1);
  // Graded lines have samples 0 to 3, so sample 4 lies below the deepest one.
  const TRun deep = Zarn(RunSlice, {WriteLine(dir, "a.zarn", Graded(0)), "--sample", "4", "-o", png});
  EXPECT_EQ(deep.status, 1);
  EXPECT_NE(deep.err.find("below the deepest sample 3"), std::string::npos) << deep.err;
}

TEST_F(ZarnSlice, NanosecondsChooseTheSample) {
  // Window 300 ns at step 2: 0.5865 ns per sample, so 1.2 ns is sample 2.
  const TRun run = Zarn(RunSlice, {WriteLine(dir, "a.zarn", Graded(0)), "--ns", "1.2", "-o", png, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"sample\": 2"), std::string::npos) << run.out;
}

TEST_F(ZarnSlice, DepthIsGivenOnce) {
  const std::string a = WriteLine(dir, "a.zarn", Graded(0));
  // The depth is required: none at all, both --sample and --ns, or a non-numeric --ns each throw a
  // usage error instead of returning a status.
  EXPECT_THROW(Zarn(RunSlice, {a, "-o", png}), TUsageError);
  EXPECT_THROW(Zarn(RunSlice, {a, "--sample", "1", "--ns", "2", "-o", png}), TUsageError);
  EXPECT_THROW(Zarn(RunSlice, {a, "--ns", "deep", "-o", png}), TUsageError);
}

// The synthetic site: a slice at a pipe's depth shows the pipe across every line, the box only on the lines
// that pass over it.
TEST_F(ZarnSlice, SyntheticSiteShowsThePipesAndTheBox) {
  const std::string site = (dir / "site").string();
  // Simulates a site of five lines spaced 0.5 apart. Its line files are named line01 to line05.
  const TRun made = Zarn(RunSimulate, {"--site", site, "--lines", "5", "--spacing", "0.5"});
  ASSERT_EQ(made.status, 0) << made.err;
  std::vector<std::string> lines;
  for (int k = 1; k <= 5; ++k) lines.push_back(site + "/line0" + std::to_string(k) + ".zarn");
  // The site also gets a .tls file next to its last line.
  EXPECT_TRUE(std::filesystem::exists(site + "/line05.tls"));

  std::vector<std::string> args = lines;
  for (const char* more : {"--sample", "102", "-o", png.c_str(), "--no-tools"}) args.push_back(more);
  ASSERT_EQ(Zarn(RunSlice, args).status, 0);
  const QImage pipe(QString::fromStdString(png));
  // There are fifty rows for five lines, so each line takes ten. The loop below checks the middle
  // row of each line: 5, 15 and so on up to 45.
  ASSERT_EQ(pipe.size(), QSize(400, 50));
  // At the pipe's depth, columns 80 and 40 differ by more than 20 levels on every line.
  for (int row = 5; row < 50; row += 10) EXPECT_GT(std::abs(Grey(pipe, 80, row) - Grey(pipe, 40, row)), 20) << row;

  // The argument after "--sample" sits at lines.size() + 1. Changing it to 123 reslices at the
  // box's depth with the same arguments.
  args[lines.size() + 1] = "123";
  ASSERT_EQ(Zarn(RunSlice, args).status, 0);
  const QImage box(QString::fromStdString(png));
  EXPECT_GT(std::abs(Grey(box, 336, 25) - Grey(box, 250, 25)), 20);  // the middle line crosses the box
  EXPECT_LT(std::abs(Grey(box, 336, 5) - Grey(box, 250, 5)), 8);     // the first line passes beside it
}

}  // namespace
}  // namespace dorvane
