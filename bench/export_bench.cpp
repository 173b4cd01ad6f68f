// Exports of a 10 000 x 512 profile: the chart in every picture format, the printed page and the text table.
// `export_bench --write-profile DIR` only writes DIR/long.zarn and its samples DIR/long.i16 (traces of 512
// signed 16-bit samples) for bench/png_vs_matplotlib.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <qcustomplot.h>

#include "profile/profile_container.h"
#include "tools/dat_export.h"
#include "ui/picture_export.h"
#include "view/chart_picture.h"
#include "view/printed_page.h"
#include "view/render/radargram.h"
#include "synthetic_profile.h"

namespace dorvane {
namespace {

constexpr int kTraces = 10000;
using bench::Environment;
using bench::Trace;

const T2Dview& LongProfile() {
  // Built at first use and kept to the program's end, so every benchmark works on the same 10 000
  // traces.
  static const std::unique_ptr<T2Dview> profile = bench::MakeProfile(kTraces);
  return *profile;
}

const TRadargram& LongRadargram() {
  // Rendered and rescaled once; main calls this before the benchmarks, so neither the profile nor
  // the image is built inside a timed loop.
  static const std::unique_ptr<TRadargram> radargram = [] {
    auto made = std::make_unique<TRadargram>();
    made->Render(LongProfile(), false);
    made->Rescale();
    return made;
  }();
  return *radargram;
}

QString OutputPath(const char* name) { return QDir::temp().filePath(QStringLiteral("dorvane_export_bench_") + name); }

// The chart of the whole profile written as File > Export writes it.
void BM_ExportChart(benchmark::State& state, TPictureFormat format, const char* name) {
  const QString path = OutputPath(name);
  // Each pass builds the chart anew and writes it over the same file, which is removed once timing
  // ends.
  for (auto _ : state) {
    const TChartPicture chart(LongProfile(), LongRadargram(), {});
    WritePicture(path, format, chart.Size(),
                 [&chart](QCPPainter& painter) { chart.Paint(painter, QRectF(QPointF(0, 0), chart.Size())); });
  }
  QFile::remove(path);
}
// Each capture adds its format and file name to the benchmark's name and arguments, giving one
// benchmark per picture format.
BENCHMARK_CAPTURE(BM_ExportChart, bmp, TPictureFormat::Bmp, "chart.bmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportChart, wmf, TPictureFormat::Wmf, "chart.wmf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportChart, png, TPictureFormat::Png, "chart.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportChart, svg, TPictureFormat::Svg, "chart.svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportChart, pdf, TPictureFormat::Pdf, "chart.pdf")->Unit(benchmark::kMillisecond);

void BM_PrintedPagePdf(benchmark::State& state) {
  const QString path = OutputPath("page.pdf");
  for (auto _ : state) {
    const TChartPicture chart(LongProfile(), LongRadargram(), {});
    WritePagePdf(path, LongProfile(), chart);
  }
  QFile::remove(path);
}
BENCHMARK(BM_PrintedPagePdf)->Unit(benchmark::kMillisecond);

void BM_ExportDat(benchmark::State& state) {
  const std::string path = OutputPath("table.dat").toStdString();
  for (auto _ : state) ExportDatFile(LongProfile(), path, '.');
  std::remove(path.c_str());
}
BENCHMARK(BM_ExportDat)->Unit(benchmark::kMillisecond);

// Each trace goes both into the profile and raw into long.i16, two bytes per sample, so both files
// hold the same samples; the result is 1 if any write to long.i16 failed.
int WriteProfile(const std::string& folder) {
  T2Dview profile(&Environment());
  profile.Settings().Init();
  std::ofstream samples(folder + "/long.i16", std::ios::binary);
  for (int t = 0; t < kTraces; ++t) {
    const std::vector<std::int16_t> trace = Trace(t);
    profile.AppendTrace(trace);
    samples.write(reinterpret_cast<const char*>(trace.data()), static_cast<std::streamsize>(trace.size() * 2));
  }
  profile.SaveToFile(folder + "/long.zarn");
  return samples ? 0 : 1;
}

}  // namespace
}  // namespace dorvane

int main(int argc, char** argv) {
  // Exactly two arguments, checked before Qt starts, so writing the files creates no QApplication.
  if (argc == 3 && std::string(argv[1]) == "--write-profile") return dorvane::WriteProfile(argv[2]);
  // The last argument 0 keeps a QT_QPA_PLATFORM already set; otherwise Qt draws offscreen, with no
  // display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  // The profile and its display image are made before any timing.
  dorvane::LongRadargram();
  // Runs after QApplication, which may take the arguments it knows out of argc and argv before the
  // benchmark library reads the rest.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
