/*
 * Tests the render and print commands, driven in-process through RunRender and RunPrint. The
 * fixture copies span.cfg into its folder, creates a pal folder there and makes that folder the
 * environment's programDir for the length of one test. This lets a bare palette name in a tool
 * list be found in the fixture's pal folder. MakeProfile saves a synthetic profile as line.zarn.
 * Tests compare written images pixel by pixel with a TRadargram rendered the same way, and check
 * the tool list's display settings and chain, command-line overrides, formats chosen by extension,
 * and failures that must leave no file behind.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/cli_args.h"
#include "cli/command_render.h"
#include "profile/header_builder.h"
#include "profile/profile_container.h"
#include "profile/profile_fixture.h"
#include "view/render/radargram.h"
#include "support/external_tool.h"
#include "support/tool_list_file.h"
#include "support/wmf_reader.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane {
namespace {

struct TRun {
  int status;
  std::string err;
};

class ZarnRender : public test::ProfileTest {
 protected:
  ZarnRender() {
    std::filesystem::copy_file(std::filesystem::path(DORVANE_BIN_DIR) / "span.cfg", dir / "span.cfg");
    std::filesystem::create_directories(dir / "pal");
    // programDir is process-wide state, so it is saved here and restored in the destructor.
    // Otherwise later tests would keep looking in this test's folder after it is deleted.
    saved_ = TProfileEnvironment::Current().programDir;
    TProfileEnvironment::Current().programDir = dir.string();
  }
  ~ZarnRender() override { TProfileEnvironment::Current().programDir = saved_; }

  std::string MakeProfile(int traces, int samples) {
    T2Dview profile(&env);
    profile.Settings().Init();
    for (int t = 0; t < traces; ++t) {
      std::vector<std::int16_t> trace(samples);
      // For non-negative t and s the remainder lies in 0..699, so samples run from -350 to 349 and
      // every profile holds both signs. The tool-chain test relies on the negative ones.
      for (int s = 0; s < samples; ++s) trace[s] = static_cast<std::int16_t>((t * 29 + s * 13) % 700 - 350);
      profile.AppendTrace(trace);
    }
    const std::string path = (dir / "line.zarn").string();
    profile.SaveToFile(path);
    return path;
  }
  static TRun Render(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunRender(args, out, err);
    return {status, err.str()};
  }
  static TRun Print(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunPrint(args, out, err);
    return {status, err.str()};
  }
  // Reads the whole named file from the fixture folder as raw bytes.
  std::vector<std::uint8_t> Bytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::string saved_;
};

TEST_F(ZarnRender, WritesTheDisplayImageOfTheWindow) {
  const std::string input = MakeProfile(60, 40);
  TPalette palette = MakeDefaultPalette();
  for (int i = 0; i < 256; ++i) palette.entries[i] = {static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(255 - i), 0};
  SavePalette((dir / "pal" / "BR.pal").string(), palette);
  // The tool list beside line.zarn supplies brightness 5, contrast 150 and BR.pal. The reference
  // below is given the same settings by hand.
  test::WriteToolListDisplay((dir / "line.tls").string(), {5, 150, "BR.pal"});
  const std::string output = (dir / "line.png").string();
  // At zoom 200 the 60 traces by 40 samples become 120 by 80 pixels.
  const TRun run = Render({input, "-o", output, "--zoom", "200"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage image(QString::fromStdString(output));
  ASSERT_EQ(image.width(), 120);
  ASSERT_EQ(image.height(), 80);

  T2Dview profile(&env);
  profile.LoadFromFile(input);
  profile.SetBrightness(5);
  profile.SetContrast(150);
  TRadargram radargram;
  radargram.SetPalette(palette);
  radargram.SetZoomScale(500);
  radargram.Render(profile, false);
  radargram.Rescale();
  // Samples include two opposite corners, so an off-by-one in size or placement would show up.
  for (const auto& [x, y] : {std::pair{0, 0}, {17, 33}, {119, 79}, {64, 2}})
    EXPECT_EQ(image.pixel(x, y), radargram.DisplayImage().At(x, y)) << x << "," << y;
}

// Without --zoom, each trace becomes one column and each sample one row, so 50 traces of 40
// samples give a 50 by 40 image.
TEST_F(ZarnRender, AtFullSizeThePngHoldsPaletteIndicesOfTheSamePicture) {
  const std::string input = MakeProfile(50, 40);
  TPalette coloured = MakeDefaultPalette();
  for (int i = 0; i < 256; ++i) coloured.entries[i] = {static_cast<std::uint8_t>(i), 40, static_cast<std::uint8_t>(255 - i), 0};
  const std::string colouredPath = (dir / "pal" / "Coloured.pal").string();
  SavePalette(colouredPath, coloured);
  T2Dview profile(&env);
  profile.LoadFromFile(input);
  // the grey ramp reads back as grey levels, other palettes as palette indices
  for (const auto& [palette, option] : {std::pair{MakeDefaultPalette(), std::string()}, {coloured, colouredPath}}) {
    const std::string output = (dir / "full.png").string();
    std::vector<std::string> args{input, "-o", output};
    // --palette is passed only for the coloured palette, so the first run relies on the default
    // palette.
    if (!option.empty()) args.insert(args.end(), {"--palette", option});
    ASSERT_EQ(Render(args).status, 0);
    const QImage image(QString::fromStdString(output));
    EXPECT_EQ(image.depth(), 8);
    TRadargram radargram;
    radargram.SetPalette(palette);
    radargram.Render(profile, false);
    radargram.Rescale();
    ASSERT_EQ(image.size(), QSize(50, 40));
    for (int x = 0; x < 50; ++x)
      for (int y = 0; y < 40; ++y) ASSERT_EQ(image.pixel(x, y), radargram.DisplayImage().At(x, y)) << x << "," << y;
  }
}

TEST_F(ZarnRender, OptionsOverrideTheToolListAndAMissingPaletteWarns) {
  const std::string input = MakeProfile(30, 20);
  // Gone.pal does not exist in pal. The render still succeeds and only warns on err.
  test::WriteToolListDisplay((dir / "line.tls").string(), {0, 100, "Gone.pal"});
  const std::string output = (dir / "o.png").string();
  TRun run = Render({input, "-o", output});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("File Gone.pal not present!"), std::string::npos);
  // Options given on the command line take the place of the tool list's palette and brightness,
  // and --no-tools skips its chain.
  run = Render({input, "-o", output, "--palette", (std::filesystem::path(DORVANE_BIN_DIR) / "pal" / "InvertedGrey.pal").string(),
                "--brightness", "255", "--proportional", "--no-tools"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage image(QString::fromStdString(output));
  EXPECT_EQ(image.width(), 30);
  EXPECT_EQ(image.pixel(3, 3), 0xFF000000u);  // brightness 255 maps everything to white, inverted to black
}

TEST_F(ZarnRender, OneTraceAtHalfSizeIsOnePixelWide) {
  // At zoom 50 the 40 samples become 20 rows, while the single trace still gives one column rather
  // than none.
  const std::string input = MakeProfile(1, 40);
  const std::string output = (dir / "one.png").string();
  const TRun run = Render({input, "-o", output, "--zoom", "50"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage image(QString::fromStdString(output));
  EXPECT_EQ(image.width(), 1);
  EXPECT_EQ(image.height(), 20);
}

TEST_F(ZarnRender, BadInputFailsWithoutAnImage) {
  const std::string output = (dir / "none.png").string();
  test::THeaderFields fields;
  // A header with no samples holds no whole trace. The command returns 1 with a message and must
  // not create the output.
  fields.samples = {};
  const std::string empty = Write("empty.zarn", test::BuildProfile(fields));
  TRun run = Render({empty, "-o", output});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("holds no whole trace"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(output));
  // A missing input throws instead of returning a status. Missing -o, zoom 0 and contrast 0 are
  // refused as usage errors before anything is rendered.
  EXPECT_THROW(Render({(dir / "absent.zarn").string(), "-o", output}), std::exception);
  EXPECT_THROW(Render({empty}), TUsageError);
  EXPECT_THROW(Render({empty, "-o", output, "--zoom", "0"}), TUsageError);
  EXPECT_THROW(Render({empty, "-o", output, "--contrast", "0"}), TUsageError);
  // The 10-byte file is too short to be a palette. A valid profile is made next, so the failure
  // can only come from the palette, and no image may be left.
  Write("pal/Short.pal", std::vector<std::uint8_t>(10, 0));
  const std::string input = MakeProfile(3, 4);
  EXPECT_THROW(Render({input, "-o", output, "--palette", (dir / "pal" / "Short.pal").string()}), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(ZarnRender, TheToolChainOfTheToolListIsRunUnlessToldNotTo) {
  const std::string input = MakeProfile(30, 20);
  const std::string plugins = (std::filesystem::path(DORVANE_BIN_DIR) / "plugins").string();
  {
    T2Dview profile(&env);
    profile.LoadFromFile(input);
    TListOfTools registry;
    registry.ScanFolder(plugins, true);
    TProfileHost host(profile);
    TChainRunState state;
    TToolChain chain(profile, host, registry, state);
    chain.Append(registry.CreateTool("Abs", &host));
    chain.SaveToolList(ToolListPath(input));
  }
  const std::string rectified = (dir / "abs.png").string(), raw = (dir / "raw.png").string();
  // Both images use the default grey ramp, on which negative samples show darker than grey 127.
  // Abs leaves no negative samples, so the image made with the tool chain has no dark pixels.
  ASSERT_EQ(Render({input, "-o", rectified, "--plugins", plugins}).status, 0);
  ASSERT_EQ(Render({input, "-o", raw, "--plugins", plugins, "--no-tools"}).status, 0);
  const QImage withTools(QString::fromStdString(rectified)), withoutTools(QString::fromStdString(raw));
  int darkRaw = 0, darkRectified = 0;
  for (int y = 0; y < withTools.height(); ++y)
    for (int x = 0; x < withTools.width(); ++x) {
      darkRaw += qGray(withoutTools.pixel(x, y)) < 127;
      darkRectified += qGray(withTools.pixel(x, y)) < 127;
    }
  EXPECT_GT(darkRaw, 100) << "the raw profile has negative samples";
  EXPECT_EQ(darkRectified, 0) << "the rectifier leaves none";
}

TEST_F(ZarnRender, TheExtensionChoosesTheFormat) {
  const std::string input = MakeProfile(40, 30);
  // Without --chart the display image alone, with it the chart with its axes as File > Export writes it.
  const QSize image(40, 30), chart(40 + 67 + 52, 30 + 33);
  for (const bool withChart : {false, true}) {
    const QSize size = withChart ? chart : image;
    const std::string tag = withChart ? "chart" : "image";
    // All five formats are written first and then checked by the image's real contents. The bmp
    // must be 8-bit, the wmf's bounding box must match the size, the wmf must hold text only when
    // it has a chart, it must be readable by wmf2svg and convert, the svg must not be empty, and
    // the pdf must have one page.
    for (const char* extension : {"png", "bmp", "wmf", "svg", "pdf"}) {
      const std::string name = tag + "." + extension;
      std::vector<std::string> args = {input, "-o", (dir / name).string()};
      if (withChart) args.push_back("--chart");
      const TRun run = Render(args);
      ASSERT_EQ(run.status, 0) << name << ": " << run.err;
    }
    EXPECT_EQ(QImage(QString::fromStdString((dir / (tag + ".png")).string())).size(), size);
    EXPECT_EQ(test::RunTool("identify -format '%m %w %h %z' " + test::Quoted((dir / (tag + ".bmp")).string())),
              "BMP3 " + std::to_string(size.width()) + " " + std::to_string(size.height()) + " 8");
    const test::TWmfPicture wmf = test::ReadWmf(Bytes(tag + ".wmf"));
    EXPECT_EQ(QSize(wmf.bboxWidth, wmf.bboxHeight), size);
    EXPECT_EQ(wmf.Count(0x0F43), 1u);
    EXPECT_EQ(wmf.Texts().empty(), !withChart);
    EXPECT_TRUE(test::RunTool("wmf2svg -o " + test::Quoted((dir / (tag + "_wmf.svg")).string()) + " " +
                              test::Quoted((dir / (tag + ".wmf")).string())));
    EXPECT_TRUE(test::RunTool("convert " + test::Quoted((dir / (tag + ".wmf")).string()) + " info:"));
    EXPECT_NE(std::ifstream(dir / (tag + ".svg")).peek(), EOF);
    const auto pdfInfo = test::RunTool("pdfinfo " + test::Quoted((dir / (tag + ".pdf")).string()));
    ASSERT_TRUE(pdfInfo);
    EXPECT_NE(pdfInfo->find("Pages:           1"), std::string::npos);
  }
  // The depth axis label proves the pdf chart carries its axes as text.
  const auto text = test::RunTool("pdftotext " + test::Quoted((dir / "chart.pdf").string()) + " -");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Depth, m"), std::string::npos);
  // An extension outside the five supported ones is a usage error.
  EXPECT_THROW(Render({input, "-o", (dir / "x.jpg").string()}), TUsageError);
}

TEST_F(ZarnRender, PrintWritesTheLandscapePageWithItsHeader) {
  const std::string input = MakeProfile(40, 30);
  const std::string page = (dir / "page.pdf").string();
  const TRun run = Print({input, "-o", page});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto text = test::RunTool("pdftotext " + test::Quoted(page) + " -");
  ASSERT_TRUE(text);
  // LongTrace=30 is the 30 samples per trace of this profile, printed in the page header.
  for (const std::string& expected : {std::string("Brenquist"), "File: " + input, std::string("LongTrace=30"), std::string("Comments:"),
                                     std::string("Traces")})
    EXPECT_NE(text->find(expected), std::string::npos) << expected << "\n" << *text;
  const auto info = test::RunTool("pdfinfo " + test::Quoted(page));
  ASSERT_TRUE(info);
  EXPECT_NE(info->find("842 x 595 pts (A4)"), std::string::npos) << *info;  // A4, landscape
  // Print writes only pdf, so a png name is refused as a usage error.
  EXPECT_THROW(Print({input, "-o", (dir / "page.png").string()}), TUsageError);
}

TEST_F(ZarnRender, AFolderThatCannotBeWrittenFailsAndLeavesNothing) {
  const std::string input = MakeProfile(10, 10);
  // The folder "missing" does not exist. Every format, with its chart, must fail, and the check
  // after the loop shows that no writer created the folder.
  for (const char* name : {"missing/a.png", "missing/a.bmp", "missing/a.wmf", "missing/a.svg", "missing/a.pdf"}) {
    EXPECT_THROW(Render({input, "-o", (dir / name).string(), "--chart"}), std::runtime_error) << name;
  }
  EXPECT_THROW(Print({input, "-o", (dir / "missing/page.pdf").string()}), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
}  // namespace dorvane
