#include "shell/zarn_preview.h"

#include <filesystem>
#include <stdexcept>

#include "base/rounding.h"

namespace dorvane {
namespace {

constexpr int kDecimation = 5;

std::uint32_t ThumbnailColour(std::int64_t g) {
  if (g > 255) return 0xE1E2FF;
  if (g < 0) return 0xA00000;
  const auto grey = static_cast<std::uint32_t>(g);
  return (grey << 16) | (grey << 8) | grey;
}

void FillLabels(const TSettingData& settings, TZarnPreview& preview) {
  preview.comment = "Comments: " + settings.Caption();
  preview.start = "Start: " + std::to_string(settings.Start());
  preview.stop = "Stop: " + std::to_string(settings.Stop());
  preview.sum = "Sum: " + std::to_string(settings.Sum());
  preview.overStep = "OverStap: " + std::to_string(settings.OverStep());
}

void MarkNotValid(TZarnPreview& preview) {
  preview.valid = false;
  preview.comment = kNotValid;
}

void PreviewProfile(const std::string& path, const TProfileEnvironment& environment, TZarnPreview& preview) {
  T2Dview profile(&environment);
  profile.LoadFromFile(path);
  const auto& settings = profile.Settings();
  FillLabels(settings, preview);
  const auto& table = settings.SpanTable();
  preview.span = "Span: " + (settings.Span() < table.size() ? table[settings.Span()] : std::string());
  const int type = static_cast<int>(settings.TypeGPR());
  if (type >= 0 && type <= 3) {
    preview.typeGPR = type;
    preview.typeGPRName = TypeGPRName(type);
  }
  preview.thumbnail = MakeThumbnail(profile);
  preview.valid = true;
}

void PreviewSettings(const std::string& path, const TProfileEnvironment& environment, TZarnPreview& preview) {
  TProfileEnvironment quiet = environment;
  quiet.messages = nullptr;
  TSettingData settings(&quiet);
  settings.SetQuietSignatureCheck(true);
  settings.LoadFromFile(path);
  FillLabels(settings, preview);
  preview.span = "Span: " + std::to_string(settings.Span());
  preview.gainCurve = MakeGainCurveImage(settings);
  preview.valid = true;
}

}  // namespace

TThumbnail MakeThumbnail(const T2Dview& profile) {
  TThumbnail thumbnail;
  const auto& raw = profile.RawData();
  const int longTrace = profile.Settings().LongTrace();
  if (raw.empty() || longTrace <= 0) return thumbnail;
  const int sum = profile.Settings().Sum();
  if (sum == 0) throw std::domain_error("Sum is 0");
  const auto height = RoundHalfEven(static_cast<long double>(longTrace) / kDecimation);
  if (height <= 0) return thumbnail;
  const auto width = RoundHalfEven(static_cast<long double>(profile.RawSize()) / (height * 50.0L));
  thumbnail.width = static_cast<int>(width);
  thumbnail.height = static_cast<int>(height);
  thumbnail.pixels.assign(static_cast<std::size_t>(width * height), 0xFFFFFF);
  for (std::int64_t i = 0; i < width; ++i) {
    for (std::int64_t j = 0; j + 1 < height; ++j) {
      const std::int64_t index = kDecimation * (longTrace * i + j);
      // Rounding may ask for one column past the last trace; it stays blank.
      if (index >= static_cast<std::int64_t>(raw.size())) continue;
      const auto g = RoundHalfEven(raw[index] * 10.0L / (sum * 40.0L)) + 127;
      thumbnail.pixels[j * width + i] = ThumbnailColour(g);
    }
  }
  return thumbnail;
}

TGainCurveImage MakeGainCurveImage(const TSettingData& settings) {
  TGainCurveImage image;
  image.polyline.emplace_back(0, 170);
  for (const auto& point : settings.GainPoints().Items()) {
    image.polyline.emplace_back(static_cast<int>(RoundHalfEven(point.x / 4.0L)),
                                static_cast<int>(RoundHalfEven((1024 - point.y) / 6.0L)));
  }
  return image;
}

TPreviewKind PreviewKindOf(const std::string& path) {
  const auto extension = std::filesystem::path(path).extension().string();
  if (extension == ".zarn") return TPreviewKind::Profile;
  if (extension == ".stt") return TPreviewKind::Settings;
  return TPreviewKind::None;
}

TZarnPreview MakeZarnPreview(const std::string& path, const TProfileEnvironment& environment) {
  TZarnPreview preview;
  preview.kind = PreviewKindOf(path);
  try {
    if (preview.kind == TPreviewKind::Profile) PreviewProfile(path, environment, preview);
    if (preview.kind == TPreviewKind::Settings) PreviewSettings(path, environment, preview);
  } catch (const std::exception&) {
    MarkNotValid(preview);
  }
  return preview;
}

}  // namespace dorvane
