// What the axes of a profile window read: the top axis's mode and title, the texts of sample, distance and
// trace labels, the markers' texts along the top axis, which of their labels fit, and the marker under the
// mouse. Everything works on one value or one marker at a time, so its cost does not grow with the profile.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/topo_data.h"

namespace dorvane {

class TSettingData;

// What the markers on the top axis show (the chart's pop-up menu "Top Axis").
enum class TMarkerText { Number, Distance, Comment };

// The top axis as a window has it set.
struct TTopAxisSetup {
  bool showMarkers = false;
  TMarkerText markerText = TMarkerText::Number;
  std::int32_t stepOfWheel = 0;  // mm between traces; 0: traces not tied to distance
  std::uint8_t version = 8;      // settings version the profile was read with
  bool proportional = false;
  double factor = 1.0;  // proportional factor
};
TTopAxisSetup TopAxisSetupOf(const TSettingData& settings, bool showMarkers, TMarkerText markerText,
                             bool proportional, double factor);

// Markers drawn along the top axis instead of its values: markers on and traces not tied to distance.
bool MarkerMode(const TTopAxisSetup& setup);

enum class TTopAxisTitle { MarkersNumbers, DistanceMetres, MarkersComments, Traces };
TTopAxisTitle TopAxisTitleOf(const TTopAxisSetup& setup);

// How the top axis's own values are labelled.
enum class TTopAxisLabels { None, Distance, TraceNumbers, Values };
TTopAxisLabels TopAxisLabelsOf(const TTopAxisSetup& setup);

// A chart value as the integer the labels are computed from: halves to even.
std::int64_t LabelInteger(double value);

// Distance in metres of top-axis value `n` (the product n × step is 32-bit, as the file's fields are).
long double DistanceOfValue(std::int64_t n, const TTopAxisSetup& setup);
// The distance label: two decimals after rounding to 5 significant digits.
std::string DistanceLabel(std::int64_t n, const TTopAxisSetup& setup, char decimalSeparator);
// The trace a top-axis value stands for: the value divided by the factor in proportional mode.
std::int64_t TraceOfValue(double value, bool proportional, double factor);
// The nanoseconds of sample `n`; nothing when the survey-window table holds no number for the profile.
std::optional<int> TimeOfSample(const TSettingData& settings, double n);

// The text of marker `index` in the chosen mode; distances in the shortest general notation.
std::string MarkerLabel(TMarkerText mode, int index, const TMarkTopo& marker, char decimalSeparator);

// A marker's label on the top axis: where its line is and how wide its text is (pixels).
struct TMarkerPlace {
  double px = 0;
  int textWidth = 0;
};
// Which labels are drawn: left to right in list order, a label only inside the plotting area (`leftEdge` to
// `rightEdge`) and right of the previous drawn label's end plus 10 pixels. Every marker keeps its line.
std::vector<bool> MarkerLabelsDrawn(const std::vector<TMarkerPlace>& places, double leftEdge, double rightEdge);
// The first marker in list order whose line lies within 4 pixels of `mouseX`, or -1.
int HotMarkerAt(const std::vector<double>& linePixels, double mouseX);

}  // namespace dorvane
