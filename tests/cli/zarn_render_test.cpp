#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>

#include "cli/cli_args.h"
#include "cli/command_render.h"
#include "profile/header_builder.h"
#include "profile/profile_container.h"
#include "profile/profile_fixture.h"
#include "view/render/radargram.h"
#include "support/tool_list_file.h"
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
    saved_ = TProfileEnvironment::Current().programDir;
    TProfileEnvironment::Current().programDir = dir.string();
  }
  ~ZarnRender() override { TProfileEnvironment::Current().programDir = saved_; }

  std::string MakeProfile(int traces, int samples) {
    T2Dview profile(&env);
    profile.Settings().Init();
    for (int t = 0; t < traces; ++t) {
      std::vector<std::int16_t> trace(samples);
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

 private:
  std::string saved_;
};

TEST_F(ZarnRender, WritesTheDisplayImageOfTheWindow) {
  const std::string input = MakeProfile(60, 40);
  TPalette palette = MakeDefaultPalette();
  for (int i = 0; i < 256; ++i) palette.entries[i] = {static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(255 - i), 0};
  SavePalette((dir / "pal" / "BR.pal").string(), palette);
  test::WriteToolListDisplay((dir / "line.tls").string(), {5, 150, "BR.pal"});
  const std::string output = (dir / "line.png").string();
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
  for (const auto& [x, y] : {std::pair{0, 0}, {17, 33}, {119, 79}, {64, 2}})
    EXPECT_EQ(image.pixel(x, y), radargram.DisplayImage().At(x, y)) << x << "," << y;
}

TEST_F(ZarnRender, OptionsOverrideTheToolListAndAMissingPaletteWarns) {
  const std::string input = MakeProfile(30, 20);
  test::WriteToolListDisplay((dir / "line.tls").string(), {0, 100, "Gone.pal"});
  const std::string output = (dir / "o.png").string();
  TRun run = Render({input, "-o", output});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("File Gone.pal not present!"), std::string::npos);
  run = Render({input, "-o", output, "--palette", (std::filesystem::path(DORVANE_BIN_DIR) / "pal" / "InvertedGrey.pal").string(),
                "--brightness", "255", "--proportional", "--no-tools"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage image(QString::fromStdString(output));
  EXPECT_EQ(image.width(), 30);
  EXPECT_EQ(image.pixel(3, 3), 0xFF000000u);  // brightness 255 maps everything to white, inverted to black
}

TEST_F(ZarnRender, OneTraceAtHalfSizeIsOnePixelWide) {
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
  fields.samples = {};
  const std::string empty = Write("empty.zarn", test::BuildProfile(fields));
  TRun run = Render({empty, "-o", output});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("holds no whole trace"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_THROW(Render({(dir / "absent.zarn").string(), "-o", output}), std::exception);
  EXPECT_THROW(Render({empty}), TUsageError);
  EXPECT_THROW(Render({empty, "-o", output, "--zoom", "0"}), TUsageError);
  EXPECT_THROW(Render({empty, "-o", output, "--contrast", "0"}), TUsageError);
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

}  // namespace
}  // namespace dorvane
