/*
 * Draws a profile with the window's code for two commands. Render writes the display image, or
 * with --chart the chart with its axes, in the format the output's extension names; print writes
 * the printed page as a PDF. Both go through RenderProfile, which loads the profile and runs its
 * tool chain unless --no-tools is given. It then applies the brightness, contrast, palette, zoom
 * and proportional options and renders the radargram, returning nothing when there is nothing to
 * draw. Plain PNG and BMP images are saved without creating a GUI application. Vector formats,
 * charts and pages first make an offscreen QApplication.
 */
#include "cli/command_render.h"

#include <QApplication>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <qcustomplot.h>
#include <stdexcept>

#include "cli/batch_profile.h"
#include "cli/cli_args.h"
#include "view/chart_picture.h"
#include "ui/picture_export.h"
#include "view/printed_page.h"
#include "view/render/radargram.h"

namespace dorvane {
namespace {

// These flags and options are shared by both commands, and render adds --chart on top.
const std::set<std::string> kRenderFlags = {"--proportional", "--no-tools"};
const std::set<std::string> kRenderOptions = {"--output", "--zoom",     "--palette",
                                                 "--brightness", "--contrast", "--plugins"};

// The palette the options or the tool list name; the grey ramp (with a warning) when the named one is missing.
TPalette ChoosePalette(const TCliArgs& parsed, const T2Dview& profile, std::ostream& err) {
  // An explicit --palette that cannot be read ends the command, and only a palette named by the
  // profile falls back.
  if (const auto path = parsed.Option("--palette")) {
    try {
      return LoadPalette(*path);
    } catch (const std::exception& error) {
      throw std::runtime_error("cannot read palette " + *path + ": " + error.what());
    }
  }
  return PaletteOfProfile(profile.Settings(), [&err](const std::string& name) {
    err << "File " << name << " not present! Zarn file will be paint with default palette\n";
  });
}

// Keeps the loaded profile alive beside the radargram drawn from it. The profile is held by
// pointer, so moving this struct into the optional does not move the profile.
struct TRendered {
  std::unique_ptr<TBatchProfile> batch;
  TRadargram radargram;
};

// The profile after its chain and the display options, its display image made; nothing (the reason told on
// `err`) when there is nothing to draw.
std::optional<TRendered> RenderProfile(const TCliArgs& parsed, const std::string& command, std::ostream& err) {
  if (parsed.Positionals().size() != 1) throw TUsageError("one profile file expected");
  // --zoom is a percentage from 1 to 1000, or 100 when absent, and is converted to the radargram's
  // zoom scale.
  const std::int32_t zoomScale =
      ZoomScaleOfPercent(static_cast<std::int32_t>(parsed.IntOption("--zoom", 1, 1000).value_or(100)));
  const auto brightness = parsed.IntOption("--brightness", -255, 255);
  const auto contrast = parsed.IntOption("--contrast", 1, 1'000'000);

  const std::string& input = parsed.Positionals()[0];
  TRendered rendered{std::make_unique<TBatchProfile>(input), TRadargram()};
  T2Dview& profile = rendered.batch->Profile();
  // Loader messages go to err even when the profile is drawn.
  for (const std::string& text : rendered.batch->Messages()) err << text << "\n";
  if (profile.NumTraces() < 1) {
    err << "zarn " << command << ": " << input << " holds no whole trace\n";
    return std::nullopt;
  }
  const bool withTools = !parsed.Has("--no-tools");
  const std::string plugins = parsed.Option("--plugins").value_or(DefaultPluginFolder());
  // With --no-tools the chain is loaded without a plug-in folder and is not run.
  TToolChain& chain =
      rendered.batch->LoadChain(ToolListPath(input), withTools ? std::optional(plugins) : std::nullopt);
  if (withTools) chain.RunChain(0);
  // Brightness and contrast apply after the chain, and only when given.
  if (brightness) profile.SetBrightness(static_cast<std::int32_t>(*brightness));
  if (contrast) profile.SetContrast(static_cast<std::int32_t>(*contrast));

  TRadargram& radargram = rendered.radargram;
  radargram.SetPalette(ChoosePalette(parsed, profile, err));
  radargram.SetZoomScale(zoomScale);
  radargram.SetProportional(parsed.Has("--proportional"));
  // The image is rendered at the chosen scale, and a zoom whose image is too large is rejected
  // before Rescale.
  radargram.Render(profile, false);
  if (!radargram.ScaleFits(zoomScale)) {
    err << "zarn " << command << ": the image at " << ZoomPercent(zoomScale) << " % is too large\n";
    return std::nullopt;
  }
  radargram.Rescale();
  return rendered;
}

// Fonts, pixmaps and the chart need a GUI application; zarn makes one on the offscreen platform.
void EnsureGuiApplication() {
  // An application made earlier is reused, and the static below is made at most once.
  if (QCoreApplication::instance()) return;
  // The last argument 0 keeps a QT_QPA_PLATFORM value that is already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // These are static because QApplication keeps references to argc and argv for its whole life,
  // which outlasts this call.
  static int argc = 1;
  static char name[] = "zarn";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}

// Returns a copy of the set with one more name added.
std::set<std::string> With(std::set<std::string> list, const std::string& more) {
  list.insert(more);
  return list;
}

}  // namespace

void WritePng(const TDisplayImage& display, const std::string& path) {
  SaveRaster(ImageOfDisplay(display), QString::fromStdString(path), TPictureFormat::Png);
}

int RunRender(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  // Only render accepts --chart, while print parses the shared set alone.
  const TCliArgs parsed(args, With(kRenderFlags, "--chart"), kRenderOptions);
  const auto output = parsed.Option("--output");
  if (!output) throw TUsageError("-o OUT.{png,bmp,wmf,svg,pdf} is required");
  const QString path = QString::fromStdString(*output);
  const auto format = PictureFormatOf(path);
  if (!format) throw TUsageError("the output must end in .png, .bmp, .wmf, .svg or .pdf");
  const auto rendered = RenderProfile(parsed, "render", err);
  if (!rendered) return 1;
  const TDisplayImage& display = rendered->radargram.DisplayImage();
  // --chart sends even PNG and BMP through the painter path.
  const bool raster = *format == TPictureFormat::Png || *format == TPictureFormat::Bmp;
  if (raster && !parsed.Has("--chart")) {
    // A PNG of palette indices where that is the same picture: far less to compress.
    const auto indexed = *format == TPictureFormat::Png ? IndexedImageOf(rendered->radargram) : std::nullopt;
    // The full-colour image is used when IndexedImageOf gives nothing, and BMP always uses it.
    SaveRaster(indexed ? *indexed : ImageOfDisplay(display), path, *format);
    return 0;
  }
  // The GUI application must exist before any painter draws the vector or chart output.
  EnsureGuiApplication();
  if (parsed.Has("--chart")) {
    const TChartPicture chart(rendered->batch->Profile(), rendered->radargram, {});
    WritePicture(path, *format, chart.Size(),
                 [&chart](QCPPainter& painter) { chart.Paint(painter, QRectF(QPointF(0, 0), chart.Size())); });
  } else {
    const QImage image = ImageOfDisplay(display);
    WritePicture(path, *format, image.size(), [&image](QCPPainter& painter) { painter.drawImage(0, 0, image); });
  }
  return 0;
}

int RunPrint(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  const TCliArgs parsed(args, kRenderFlags, kRenderOptions);
  const auto output = parsed.Option("--output");
  // Only a .pdf output is accepted for a page.
  if (!output || PictureFormatOf(QString::fromStdString(*output)) != TPictureFormat::Pdf)
    throw TUsageError("-o PAGE.pdf is required");
  const auto rendered = RenderProfile(parsed, "print", err);
  if (!rendered) return 1;
  EnsureGuiApplication();
  const TChartPicture chart(rendered->batch->Profile(), rendered->radargram, {});
  WritePagePdf(QString::fromStdString(*output), rendered->batch->Profile(), chart);
  return 0;
}

}  // namespace dorvane
