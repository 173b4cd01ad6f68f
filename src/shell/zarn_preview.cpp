/*
 * Builds the open dialog's preview. MakeZarnPreview picks a path by extension: PreviewProfile
 * reads a .zarn header, fills the labels and draws a decimated thumbnail straight from the file's
 * samples. PreviewSettings loads an .stt file and turns its gain points into a polyline. Both
 * helpers report failure by throwing, and MakeZarnPreview turns any std::exception into valid =
 * false with the "Not Valid" comment.
 */
#include "shell/zarn_preview.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "base/file_stream.h"
#include "base/rounding.h"
#include "profile/header_probe.h"

namespace dorvane {
namespace {

// Every fifth trace and every fifth sample within a trace are drawn.
constexpr int kDecimation = 5;

// g is a scaled sample with 127 as zero. Values above 255 and below 0 get fixed colours; values in
// between give a grey with equal red, green and blue.
std::uint32_t ThumbnailColour(std::int64_t g) {
  if (g > 255) return 0xE1E2FF;
  if (g < 0) return 0xA00000;
  const auto grey = static_cast<std::uint32_t>(g);
  return (grey << 16) | (grey << 8) | grey;
}

void FillLabels(const TSettingData& settings, TZarnPreview& preview) {
  preview.comment = TUserText(QT_TRANSLATE_NOOP("Core", "Comments: %1"), {TUserText::Plain(settings.Caption())});
  preview.start =
      TUserText(QT_TRANSLATE_NOOP("Core", "Start: %1"), {TUserText::Plain(std::to_string(settings.Start()))});
  preview.stop = TUserText(QT_TRANSLATE_NOOP("Core", "Stop: %1"), {TUserText::Plain(std::to_string(settings.Stop()))});
  preview.sum = TUserText(QT_TRANSLATE_NOOP("Core", "Sum: %1"), {TUserText::Plain(std::to_string(settings.Sum()))});
  preview.overStep =
      TUserText(QT_TRANSLATE_NOOP("Core", "OverStap: %1"), {TUserText::Plain(std::to_string(settings.OverStep()))});
}

TUserText SpanText(const std::string& span) {
  return TUserText(QT_TRANSLATE_NOOP("Core", "Span: %1"), {TUserText::Plain(span)});
}

void MarkNotValid(TZarnPreview& preview) {
  preview.valid = false;
  preview.comment = TUserText(kNotValid);
}

// The samples a profile holds after its header, as the profile container counts them.
std::int64_t RawSizeAfterHeader(const TByteStream& stream) {
  const std::int64_t remaining = stream.Remaining();
  // Two bytes or fewer count as no samples.
  return remaining > 2 ? remaining : 0;
}

void PreviewProfile(const std::string& path, const TProfileEnvironment& environment, TZarnPreview& preview) {
  TSettingData settings(&environment);
  TFileStream stream = TFileStream::OpenRead(path);
  const TLoadResult result = settings.ReadHeader(path, stream);
  // A rejected header is reported to the user first; the throw then ends as valid = false.
  if (!result.Loaded()) {
    environment.Report(result);
    throw std::runtime_error(kNotValid);
  }
  FillLabels(settings, preview);
  const auto& table = settings.SpanTable();
  // Span is an index into the span table. An index past its end shows an empty span.
  preview.span = SpanText(settings.Span() < table.size() ? table[settings.Span()] : std::string());
  const int type = static_cast<int>(settings.TypeGPR());
  // A type outside 0..3 leaves typeGPR empty and typeGPRName unset.
  if (type >= 0 && type <= 3) {
    preview.typeGPR = type;
    preview.typeGPRName = TypeGPRName(type);
  }
  // The stream now sits just past the header, so its position is where the samples start.
  const std::int64_t dataOffset = stream.Position();
  preview.thumbnail = MakeThumbnail(settings, stream, dataOffset, RawSizeAfterHeader(stream));
  preview.valid = true;
}

void PreviewSettings(const std::string& path, const TProfileEnvironment& environment, TZarnPreview& preview) {
  // Settings files are previewed without a word: whatever is highlighted need not be one.
  if (!ProbeHeader(path).isZarnFile) throw std::runtime_error(kNotValid);
  TSettingData settings(&environment);
  if (!settings.LoadFromFile(path).Loaded()) throw std::runtime_error(kNotValid);
  FillLabels(settings, preview);
  // Unlike profiles, the span shows the raw index, not a table entry.
  preview.span = SpanText(std::to_string(settings.Span()));
  preview.gainCurve = MakeGainCurveImage(settings);
  preview.valid = true;
}

}  // namespace

TThumbnail MakeThumbnail(const TSettingData& settings, TByteStream& stream, std::int64_t dataOffset,
                         std::int64_t rawSize) {
  TThumbnail thumbnail;
  const std::int64_t longTrace = settings.LongTrace();
  // rawSize counts bytes and samples are two bytes each, so 7 bytes give 4 samples.
  const std::int64_t sampleCount = (rawSize + 1) / 2;  // an odd last byte keeps its slot
  if (sampleCount == 0 || longTrace <= 0) return thumbnail;
  const int sum = settings.Sum();
  // Checked only after the empty-data return, so an empty profile whose Sum is 0 gives an empty
  // thumbnail instead of throwing.
  if (sum == 0) throw std::domain_error("Sum is 0");
  // For example, longTrace 512 gives height round(102.4) = 102. rawSize 1,024,000 then gives width
  // round(1024000 / 5100) = round(200.78) = 201.
  const auto height = RoundHalfEven(static_cast<long double>(longTrace) / kDecimation);
  if (height <= 0) return thumbnail;
  const auto width = RoundHalfEven(static_cast<long double>(rawSize) / (height * 50.0L));
  thumbnail.fullWidth = width;
  thumbnail.fullHeight = height;
  thumbnail.width = static_cast<int>(std::min<std::int64_t>(width, TThumbnail::kFrameWidth));
  thumbnail.height = static_cast<int>(std::min<std::int64_t>(height, TThumbnail::kFrameHeight));
  // Starts white, so columns and rows with no data stay white.
  thumbnail.pixels.assign(static_cast<std::size_t>(thumbnail.width) * thumbnail.height, 0xFFFFFF);
  // With height 102, rows = min(101, 102) = 101.
  const std::int64_t rows = std::min<std::int64_t>(height - 1, thumbnail.height);  // the last row is not drawn
  if (rows <= 0) return thumbnail;
  // One read per column: samples 5j of trace 5i for the rows drawn, which lie in one stretch of the file.
  std::vector<std::int16_t> stretch(static_cast<std::size_t>(kDecimation * (rows - 1) + 1));
  for (int i = 0; i < thumbnail.width; ++i) {
    // Column i shows trace 5i, which starts at sample 5·longTrace·i.
    const std::int64_t first = kDecimation * longTrace * i;
    // Rounding may ask for one column past the last trace; it stays blank.
    if (first >= sampleCount) break;
    // Near the end of the data fewer samples remain. The zero fill keeps values from the previous
    // column out of the unread tail.
    const std::int64_t available = std::min<std::int64_t>(static_cast<std::int64_t>(stretch.size()), sampleCount - first);
    std::fill(stretch.begin(), stretch.end(), 0);
    stream.Seek(dataOffset + 2 * first);
    // The byte count is also capped at rawSize − 2·first, so an odd last byte is read on its own.
    stream.ReadSome(stretch.data(), static_cast<std::size_t>(std::min<std::int64_t>(2 * available, rawSize - 2 * first)));
    // Rows past the available samples stay white.
    for (std::int64_t j = 0; j < rows && kDecimation * j < available; ++j) {
      // For example, sample 4000 with Sum 4 gives 4000 × 10 / 160 = 250, plus 127 = 377, which
      // gets the above-range colour.
      const auto g = RoundHalfEven(stretch[static_cast<std::size_t>(kDecimation * j)] * 10.0L / (sum * 40.0L)) + 127;
      thumbnail.pixels[static_cast<std::size_t>(j * thumbnail.width + i)] = ThumbnailColour(g);
    }
  }
  return thumbnail;
}

TGainCurveImage MakeGainCurveImage(const TSettingData& settings) {
  TGainCurveImage image;
  image.polyline.emplace_back(0, 170);
  for (const auto& point : settings.GainPoints().Items()) {
    // x is divided by 4; y is inverted from 1024 and divided by 6, so y = 1024 maps to the top.
    // For example, point (400, 124) becomes (100, 150), and y = 0 becomes 171.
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
    // Kind None runs neither helper and returns valid = false with empty labels.
    if (preview.kind == TPreviewKind::Profile) PreviewProfile(path, environment, preview);
    if (preview.kind == TPreviewKind::Settings) PreviewSettings(path, environment, preview);
  } catch (const std::exception&) {
    MarkNotValid(preview);
  }
  return preview;
}

}  // namespace dorvane
