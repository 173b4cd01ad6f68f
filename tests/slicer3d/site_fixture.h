// A small hand-made site: profiles whose every sample is known, written as profile files (and tool lists)
// in a fresh folder, so the project's checks, volume and slices can be compared with exact values.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "profile/profile_container.h"
#include "support/test_dir.h"

namespace dorvane::test {

struct TLine {
  TTypeGPR type = TTypeGPR::JEB2_300;
  std::int32_t step = 50;  // StepofWheell
  std::int32_t speed = 100;
  std::uint8_t span = 9;
  std::int32_t overStep = 2;
  std::int32_t longTrace = 4;
  int traces = 5;
  // Raw value of trace i, sample b.
  std::function<std::int16_t(int i, int b)> value = [](int, int) { return std::int16_t{0}; };
};

// Sample b of trace i of profile k maps to index 127 + 20 i + 10 k + b at brightness 0, contrast 100, sum 1.
inline TLine Graded(int k) {
  TLine line;
  line.value = [k](int i, int b) { return static_cast<std::int16_t>(4 * (20 * i + 10 * k + b)); };
  return line;
}

inline std::string WriteLine(const std::filesystem::path& dir, const std::string& name, const TLine& line) {
  T2Dview profile;
  TSettingData& settings = profile.Settings();
  settings.SetTypeGPR(line.type);
  settings.LoadSpanTable();
  settings.SetStepofWheell(line.step);
  settings.SetSpeedLight(line.speed);
  settings.SetSpan(line.span);
  settings.SetOverStep(line.overStep);
  settings.SetStart(0);
  settings.SetStop(line.longTrace * line.overStep);
  settings.SetLongTrace(line.longTrace);
  std::vector<std::int16_t> trace(static_cast<std::size_t>(line.longTrace));
  for (int i = 0; i < line.traces; ++i) {
    for (int b = 0; b < line.longTrace; ++b) trace[static_cast<std::size_t>(b)] = line.value(i, b);
    profile.AppendTrace(trace);
  }
  const std::string path = (dir / name).string();
  profile.SaveToFile(path);
  return path;
}

}  // namespace dorvane::test
