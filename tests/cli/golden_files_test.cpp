// zarn's outputs against the files kept in tests/data: a changed header reading or renderer shows here as a
// diff of a file, not only as a failed expectation. DORVANE_UPDATE_GOLDEN=1 rewrites the files after an
// intended change (then review them with git diff).
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "cli/command_info.h"
#include "cli/command_render.h"
#include "profile/header_builder.h"
#include "profile/profile_container.h"
#include "profile/profile_fixture.h"

namespace dorvane {
namespace {

const std::filesystem::path kGoldenDir = DORVANE_TEST_DATA;

bool Updating() {
  const char* value = std::getenv("DORVANE_UPDATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

// Compares with the golden file, or rewrites it when updating.
void ExpectGolden(const std::string& name, const std::string& actual) {
  const auto path = kGoldenDir / name;
  if (Updating()) {
    std::filesystem::create_directories(kGoldenDir);
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path << " is missing; DORVANE_UPDATE_GOLDEN=1 writes it";
  const std::string expected{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(actual, expected) << "differs from " << path;
}

// FNV-1a over the pixels as 32-bit ARGB rows: independent of how the PNG was compressed.
std::string PixelChecksum(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  std::uint64_t hash = 14695981039346656037ULL;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = argb.constScanLine(y);
    for (qsizetype i = 0; i < static_cast<qsizetype>(argb.width()) * 4; ++i) {
      hash ^= row[i];
      hash *= 1099511628211ULL;
    }
  }
  std::ostringstream text;
  text << argb.width() << "x" << argb.height() << " fnv1a64 " << std::hex << std::setw(16) << std::setfill('0')
       << hash << "\n";
  return text.str();
}

class GoldenFiles : public test::ProfileTest {};

// Every header version the reader accepts, as the programs of that version wrote it; 9 stands for a later
// program that added fields after the known ones.
class ZarnInfoGolden : public GoldenFiles, public ::testing::WithParamInterface<int> {};

TEST_P(ZarnInfoGolden, JsonOfEachHeaderVersion) {
  test::THeaderFields fields;
  fields.version = GetParam();
  fields.caption = "line 7, version " + std::to_string(GetParam());
  fields.markers = {{1, 150, -2, "pipe"}, {3, 450, 0, "road"}};
  fields.extraHeaderBytes = GetParam() > 8 ? 6 : 0;
  fields.samples = {1, -2, 3, -4, 50, -60, 70, -80, 900, -1000, 1100, -1200};
  const std::string path = Write("v.zarn", test::BuildProfile(fields));
  std::ostringstream out, err;
  ASSERT_EQ(RunInfo({path, "--json"}, out, err), 0) << err.str();
  ExpectGolden("zarn_info_v" + std::to_string(GetParam()) + ".json", out.str());
}

INSTANTIATE_TEST_SUITE_P(Versions, ZarnInfoGolden, ::testing::Range(0, 10));

TEST_F(GoldenFiles, RenderedImageChecksum) {
  std::filesystem::copy_file(std::filesystem::path(DORVANE_BIN_DIR) / "span.cfg", dir / "span.cfg");
  T2Dview profile(&env);
  profile.Settings().Init();
  for (int t = 0; t < 80; ++t) {
    std::vector<std::int16_t> trace(64);
    for (int s = 0; s < 64; ++s) trace[s] = static_cast<std::int16_t>((t * 37 + s * s * 11) % 4000 - 2000);
    profile.AppendTrace(trace);
  }
  const std::string input = (dir / "line.zarn").string();
  profile.SaveToFile(input);
  const std::string output = (dir / "line.png").string();
  const std::string palette = (std::filesystem::path(DORVANE_BIN_DIR) / "pal" / "BlueWhiteRed.pal").string();
  std::ostringstream out, err;
  ASSERT_EQ(RunRender({input, "-o", output, "--zoom", "150", "--palette", palette, "--brightness", "20",
                       "--contrast", "130", "--no-tools"},
                      out, err),
            0)
      << err.str();
  const QImage image(QString::fromStdString(output));
  ASSERT_FALSE(image.isNull());
  ExpectGolden("zarn_render_blue_white_red.txt", PixelChecksum(image));
}

}  // namespace
}  // namespace dorvane
