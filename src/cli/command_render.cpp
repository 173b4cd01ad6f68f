#include "cli/command_render.h"

#include <QImage>
#include <QSaveFile>
#include <QString>
#include <stdexcept>

#include "cli/cli_args.h"
#include "cli/batch_profile.h"
#include "view/render/radargram.h"

namespace dorvane {
namespace {

// Light compression: a large radargram is written in a fraction of the time, a little larger.
constexpr int kPngQuality = 80;

// The palette the options or the tool list name; the grey ramp (with a warning) when the named one is missing.
TPalette ChoosePalette(const TCliArgs& parsed, const T2Dview& profile, std::ostream& err) {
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

}  // namespace

void WritePng(const TDisplayImage& display, const std::string& path) {
  QImage image(display.width, display.height, QImage::Format_RGB32);
  if (image.isNull()) throw std::runtime_error("the image of " + std::to_string(display.width) + " x " +
                                               std::to_string(display.height) + " pixels cannot be made");
  CopyDisplayRect(display, 0, 0, display.width, display.height, reinterpret_cast<std::uint32_t*>(image.bits()),
                  static_cast<int>(image.bytesPerLine() / 4));
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG", kPngQuality) || !file.commit())
    throw std::runtime_error("Cannot write file \"" + path + "\". " + file.errorString().toStdString());
}

int RunRender(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  const TCliArgs parsed(args, {"--proportional", "--no-tools"},
                        {"--output", "--zoom", "--palette", "--brightness", "--contrast", "--plugins"});
  if (parsed.Positionals().size() != 1) throw TUsageError("one profile file expected");
  const auto output = parsed.Option("--output");
  if (!output) throw TUsageError("-o OUT.png is required");
  const std::int32_t zoomScale = ZoomScaleOfPercent(static_cast<std::int32_t>(parsed.IntOption("--zoom", 1, 1000).value_or(100)));
  const auto brightness = parsed.IntOption("--brightness", -255, 255);
  const auto contrast = parsed.IntOption("--contrast", 1, 1'000'000);

  const std::string& input = parsed.Positionals()[0];
  TBatchProfile batch(input);
  T2Dview& profile = batch.Profile();
  for (const std::string& text : batch.Messages()) err << text << "\n";
  if (profile.NumTraces() < 1) {
    err << "zarn render: " << input << " holds no whole trace\n";
    return 1;
  }
  const bool withTools = !parsed.Has("--no-tools");
  const std::string plugins = parsed.Option("--plugins").value_or(DefaultPluginFolder());
  TToolChain& chain = batch.LoadChain(ToolListPath(input), withTools ? std::optional(plugins) : std::nullopt);
  if (withTools) chain.RunChain(0);
  if (brightness) profile.SetBrightness(static_cast<std::int32_t>(*brightness));
  if (contrast) profile.SetContrast(static_cast<std::int32_t>(*contrast));

  TRadargram radargram;
  radargram.SetPalette(ChoosePalette(parsed, profile, err));
  radargram.SetZoomScale(zoomScale);
  radargram.SetProportional(parsed.Has("--proportional"));
  radargram.Render(profile, false);
  if (!radargram.ScaleFits(zoomScale)) {
    err << "zarn render: the image at " << ZoomPercent(zoomScale) << " % is too large\n";
    return 1;
  }
  radargram.Rescale();
  WritePng(radargram.DisplayImage(), *output);
  return 0;
}

}  // namespace dorvane
