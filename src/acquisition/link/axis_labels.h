// Texts of the settings window's axes and survey-window items in its three label modes, and the codes
// under which the label preferences are kept in the configuration file.
#pragma once
#include <string>

#include "profile/settings_data.h"

namespace dorvane {

enum class TAxisLabelMode { Samples = 0, Time = 1, Depth = 2 };

// "SettingsHorizontalLabelIsTime": 1 Time, 0 Samples, 2 Depth; any other code reads as Time.
TAxisLabelMode AxisLabelModeFromCode(int code);
int CodeOfAxisLabelMode(TAxisLabelMode mode);
// "DataLeftLabelIsTime": 0 samples, 1 time; any other code reads as time.
bool DataAxisIsSamplesFromCode(int code);
int CodeOfDataAxisIsSamples(bool samples);

// Fixed-point text with two decimals and at most five significant digits, "." as separator.
std::string FixedTwoDecimals(long double value);

// Depth in metres of a two-way time in ns at a speed in m/µs.
long double DepthOfTime(long double nanoseconds, long double speed);

// What the charts need to label positions: the record (survey window), the speed box and the first knot.
struct TPositionScale {
  const TSettingData* settings = nullptr;
  TAxisLabelMode mode = TAxisLabelMode::Time;
  long double speed = 0;     // m/µs; 0 when the speed box is empty
  long double firstKnotX = 0;
};

// Depth of a position measured from the first knot.
long double DepthOfPosition(const TPositionScale& scale, int position);
// The trace chart's horizontal axis (value p, a position).
std::string TraceAxisLabel(const TPositionScale& scale, double position);
// The gain chart's horizontal axis (integer position).
std::string GainPositionLabel(const TPositionScale& scale, int position);
// The gain chart's vertical axis: code 100 reads 1, 1000 reads 48, 1023 reads 49.
int GainAxisLabel(double code);
// A survey-window item: the table text, or the depth it reaches at `speed` in Depth mode.
std::string SurveyWindowItemText(TAxisLabelMode mode, const std::string& spanText, long double speed);
// ", m" in Depth mode, ", ns" otherwise.
TUserText SurveyWindowTitleSuffix(TAxisLabelMode mode);
// "Samples", "Time, ns" or "Depth, m".
TUserText TraceAxisTitle(TAxisLabelMode mode);

}  // namespace dorvane
