/*
 * Turns chart positions, times and the speed into the axis and survey-window texts for the three
 * label modes, and maps those modes to and from their stored integer codes. Each label first
 * branches on the scale's mode: Time goes through the record's PosToTime, Depth goes through
 * DepthOfTime, and Samples prints the position itself. Depth is always measured from the first
 * knot of the gain curve, which TPositionScale carries together with the record and the speed.
 */
#include "acquisition/link/axis_labels.h"

#include <cstdio>
#include <cstdlib>

#include "base/number_format.h"
#include "base/rounding.h"

namespace dorvane {

// Codes 1 and any unknown value both give Time, so a damaged configuration entry still shows a
// usable axis.
TAxisLabelMode AxisLabelModeFromCode(int code) {
  switch (code) {
    case 0: return TAxisLabelMode::Samples;
    case 2: return TAxisLabelMode::Depth;
    default: return TAxisLabelMode::Time;
  }
}

// The enum values 0, 1 and 2 are the stored codes themselves, so
// AxisLabelModeFromCode(CodeOfAxisLabelMode(m)) gives m back for every mode.
int CodeOfAxisLabelMode(TAxisLabelMode mode) { return static_cast<int>(mode); }

bool DataAxisIsSamplesFromCode(int code) { return code == 0; }

int CodeOfDataAxisIsSamples(bool samples) { return samples ? 0 : 1; }

std::string FixedTwoDecimals(long double value) { return FormatFixed2(value, '.'); }

// Dividing by 1000 turns ns into µs and dividing by 2 halves the two-way path; 1000 ns at 0.1 m/µs
// gives 0.05 m.
long double DepthOfTime(long double nanoseconds, long double speed) { return nanoseconds * speed / 2000; }

long double DepthOfPosition(const TPositionScale& scale, int position) {
  // Subtracting the depth at the first knot makes that knot read 0; a knot at 12.5 rounds
  // half-even to position 12.
  const int first = static_cast<int>(RoundHalfEven(scale.firstKnotX));
  return DepthOfTime(scale.settings->PosToTime(position), scale.speed) -
         DepthOfTime(scale.settings->PosToTime(first), scale.speed);
}

std::string TraceAxisLabel(const TPositionScale& scale, double position) {
  switch (scale.mode) {
    case TAxisLabelMode::Time:
      // The position goes to PosToTime in hundredths and the time is divided by 100 again, so
      // fractional positions such as 12.34 keep two decimals.
      return FixedTwoDecimals(
          static_cast<long double>(scale.settings->PosToTime(static_cast<int>(RoundHalfEven(100.0L * position)))) /
          100);
    case TAxisLabelMode::Depth:
      return FixedTwoDecimals(DepthOfPosition(scale, static_cast<int>(RoundHalfEven(position))));
    case TAxisLabelMode::Samples: break;
  }
  char text[32];
  // In Samples mode %g prints 12.5 as "12.5" and 100 as "100", without trailing zeros.
  std::snprintf(text, sizeof text, "%g", position);
  return text;
}

std::string GainPositionLabel(const TPositionScale& scale, int position) {
  switch (scale.mode) {
    case TAxisLabelMode::Time: return std::to_string(scale.settings->PosToTime(position));
    case TAxisLabelMode::Depth: return FixedTwoDecimals(DepthOfPosition(scale, position));
    case TAxisLabelMode::Samples: break;
  }
  return std::to_string(position);
}

int GainAxisLabel(double code) {
  // Maps codes 100..1023 linearly onto 1..49; code 550 gives (5.5 - 1) * 47 / 9 + 1 = 24.5, which
  // rounds half-even to 24.
  return static_cast<int>(RoundHalfEven((static_cast<long double>(code) / 100 - 1) * 47 / 9 + 1));
}

std::string SurveyWindowItemText(TAxisLabelMode mode, const std::string& spanText, long double speed) {
  if (mode != TAxisLabelMode::Depth) return spanText;
  // strtold reads the leading number of the table text and gives 0 when it finds none, which then
  // shows as "0.00".
  return FixedTwoDecimals(DepthOfTime(std::strtold(spanText.c_str(), nullptr), speed));
}

TUserText SurveyWindowTitleSuffix(TAxisLabelMode mode) {
  if (mode == TAxisLabelMode::Depth) return TUserText(QT_TRANSLATE_NOOP("Core", ", m"));
  return TUserText(QT_TRANSLATE_NOOP("Core", ", ns"));
}

TUserText TraceAxisTitle(TAxisLabelMode mode) {
  switch (mode) {
    case TAxisLabelMode::Samples: return TUserText(QT_TRANSLATE_NOOP("Core", "Samples"));
    case TAxisLabelMode::Depth: return TUserText(QT_TRANSLATE_NOOP("Core", "Depth, m"));
    case TAxisLabelMode::Time: break;
  }
  return TUserText(QT_TRANSLATE_NOOP("Core", "Time, ns"));
}

}  // namespace dorvane
