/*
 * Converts between a TForeignProfile and our profile file through TSettingData. WriteZarn fills a
 * fresh TSettingData in a fixed order: radar type, survey window, acquisition fields, markers and
 * caption. As it goes, it appends a report line to the profile for each field that was taken over
 * or lost. It then writes the header and samples with WriteProfileFile and returns a contrast
 * estimated from the samples' RMS. ReadZarn goes the other way: it loads the header, counts whole
 * traces in the bytes after it, reads the raw 16-bit samples and copies the header fields back.
 */
#include "plugins/formats/profile_mapping.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "base/file_stream.h"
#include "plugins/formats/unit_text.h"
#include "profile/profile_container.h"
#include "profile/settings_data.h"

namespace dorvane::formats {
namespace {

constexpr int kPositions = 1023;  // position steps of the survey window
constexpr int kMaxSpanNs = 65535;

void MapSurveyWindow(TForeignProfile& profile, TSettingData& settings) {
  const int samples = profile.samplesPerTrace;
  // The step increment spreads the samples over the 1023 positions: 512 samples gives round(1.998)
  // = 2, 1024 gives round(0.999) = 1, and 100 gives 10.
  const int overStep = std::max(1, static_cast<int>(std::lround(double(kPositions) / samples)));
  // The exact span makes span / 1023 ns per position, times overStep positions per sample, equal
  // the file's time per sample. For example, 50 ns over 512 samples gives 50 × 1023 / 1024 =
  // 49.95.
  const double exact = profile.timeWindowNs * kPositions / (double(samples) * overStep);
  // The span table holds whole nanoseconds from 1 to 65535, so the span is rounded and clamped;
  // 49.95 becomes 50.
  const int span = static_cast<int>(std::clamp<long>(std::lround(exact), 1, kMaxSpanNs));
  settings.SetSpanEntry(settings.Span(), std::to_string(span));
  settings.SetStart(0);
  // The stop position cannot pass the last position 1022; 512 samples × 2 = 1024 is cut to 1022.
  settings.SetStop(std::min(kPositions - 1, samples * overStep));
  settings.SetOverStep(overStep);
  settings.SetLongTrace(samples);
  profile.mapped.push_back(FormatText(
      QT_TRANSLATE_NOOP("Core", "survey window: span entry %1 = %2 ns, step increment %3, %4 samples per trace"),
      {std::to_string(settings.Span()), std::to_string(span), std::to_string(overStep), std::to_string(samples)}));
  // The relative error is reported only above 0.5 %, in tenths of a percent: 0.0123 becomes
  // round(12.3) / 10 = 1.2. In the 50 ns example, 0.05 / 49.95 ≈ 0.1 % is not reported.
  const double deviation = std::abs(span - exact) / exact;
  if (deviation > 0.005)
    profile.unmapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "time per sample off by %1% (whole nanoseconds in the span table)"),
                   {NumberText(std::round(deviation * 1000) / 10)}));
}

void MapMarkers(TForeignProfile& profile, TSettingData& settings) {
  int dropped = 0;
  for (const TForeignMarker& marker : profile.markers) {
    // The marker's trace field is 16-bit, so later traces cannot be stored; they are counted and
    // reported in one line.
    if (marker.trace > std::numeric_limits<std::int16_t>::max()) {
      ++dropped;
      continue;
    }
    // Millimetres divided by 10 are hundredths of a metre: a 20 mm step at trace 100 gives 200,
    // that is 2 m. A distance beyond ±32767 is stored as 0.
    const double distance = profile.stepMm * marker.trace / 10;  // hundredths of a metre
    const auto shiftHor = static_cast<std::int16_t>(std::abs(distance) <= 32767 ? std::lround(distance) : 0);
    settings.Markers().AddMarker(static_cast<std::int16_t>(marker.trace), shiftHor, marker.description, 0);
  }
  if (dropped > 0)
    profile.unmapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "%1 markers beyond trace 32767"), {std::to_string(dropped)}));
}

void MapAcquisition(TForeignProfile& profile, TSettingData& settings) {
  if (profile.stepMm > 0) {
    // The step is rounded to whole millimetres, so 2.6 mm is stored as 3 without a report line. A
    // step that rounds below 1 mm, such as 0.4, is reported instead of stored.
    const long step = std::lround(profile.stepMm);
    if (step >= 1 && step <= std::numeric_limits<std::int32_t>::max()) {
      settings.SetStepofWheell(static_cast<std::int32_t>(step));
    } else {
      profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "step %1 mm: not a whole number of millimetres"),
                                            {NumberText(profile.stepMm)}));
    }
  }
  if (profile.stacks > 0) {
    settings.SetSum(profile.stacks);
    // SetSum may keep another value than the one asked for, so it is read back and any difference
    // is reported.
    if (settings.Sum() != profile.stacks)
      profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "stacking %1 kept as %2"),
                                            {std::to_string(profile.stacks), std::to_string(settings.Sum())}));
  }
  // The speed is rounded to whole metres per microsecond, with no report line.
  if (profile.speedMPerUs > 0) settings.SetSpeedLight(static_cast<std::int32_t>(std::lround(profile.speedMPerUs)));
}

// Three standard deviations reach the end of the palette: index = value × 100 / (Sum × 4 × Contrast) + 127.
int FittingContrast(const std::vector<std::int16_t>& samples, int sum) {
  // At most about 2^20 evenly strided samples are probed: 3,000,000 samples give stride 2 and
  // 1,500,000 probes.
  constexpr std::size_t kProbes = 1 << 20;
  const std::size_t stride = std::max<std::size_t>(1, samples.size() / kProbes);
  double squares = 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < samples.size(); i += stride, ++count) squares += double(samples[i]) * samples[i];
  // This is the root mean square of the probes, not centred on their mean; with no samples it is
  // 0.
  const double deviation = count > 0 ? std::sqrt(squares / count) : 0;
  // The palette formula is solved for contrast with 3·RMS at 128 steps from the centre. For
  // example, RMS 1000 with Sum 1 gives 300000 / 512 = 585.9, which becomes 586, clamped to
  // 1–12800.
  return static_cast<int>(std::clamp<long>(std::lround(3 * deviation * 100 / (128.0 * 4 * std::max(sum, 1))), 1, 12800));
}

}  // namespace

int WriteZarn(TForeignProfile& profile, const std::string& path, const TProfileEnvironment& environment) {
  TSettingData settings(&environment);
  settings.SetTypeGPR(TTypeGPR::unknown);
  profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "radar model: not one of ours (Unknown)")));
  MapSurveyWindow(profile, settings);
  // MapAcquisition runs before FittingContrast below, so the contrast uses the Sum kept by SetSum;
  // an unknown stacking of 0 counts as 1.
  MapAcquisition(profile, settings);
  MapMarkers(profile, settings);
  settings.SetCaption(profile.comment);
  if (profile.comment.size() > 255)
    profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "comment beyond 255 characters")));
  // The samples go out as raw bytes in the host's byte order.
  WriteProfileFile(path, settings, std::as_bytes(std::span(profile.samples)));
  return FittingContrast(profile.samples, settings.Sum());
}

TForeignProfile ReadZarn(const std::string& path, const std::string& name, const TProfileEnvironment& environment) {
  TSettingData settings(&environment);
  TFileStream stream = TFileStream::OpenRead(path);
  // Any header that does not load as a profile header ends the read here, before the samples are
  // sized.
  if (!settings.ReadHeader(path, stream).Loaded())
    throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: header is not a profile header"), {name}));
  const int samples = settings.LongTrace();
  if (samples < 1 || samples > kMaxSamplesPerTrace)
    throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: samples per trace is out of range (%2)"),
                                  {name, std::to_string(samples)}));
  // Only whole traces count: 10,000 bytes left with 512 samples per trace gives 9 traces (9216
  // bytes), and the 784 bytes after them are ignored.
  const std::uint64_t traces = static_cast<std::uint64_t>(stream.Remaining()) / (2ULL * samples);
  if (traces == 0)
    throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: the profile holds no whole trace"), {name}));
  TForeignProfile profile;
  profile.name = name;
  profile.samplesPerTrace = samples;
  profile.samples.resize(traces * samples);
  stream.Read(profile.samples.data(), profile.samples.size() * 2);
  // The time window is taken as the time of the sample just past the last one, as the header
  // converts it.
  profile.timeWindowNs = settings.SampleToTime(samples);
  profile.stepMm = settings.StepofWheell();
  profile.stacks = settings.Sum();
  profile.speedMPerUs = settings.SpeedLight();
  for (const TMarkTopo& marker : settings.Markers().TopoDataArray())
    profile.markers.push_back({marker.Trace, marker.Description});
  profile.comment = settings.Caption();
  return profile;
}

}  // namespace dorvane::formats
