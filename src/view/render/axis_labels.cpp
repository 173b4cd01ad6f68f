/*
 * Functions behind the top axis and its markers. TopAxisSetupOf takes a snapshot of the settings
 * and the window's choices. MarkerMode, TopAxisTitleOf and TopAxisLabelsOf derive the axis's mode,
 * title and kind of labels from that snapshot. The chart's tickers and overlay call the text
 * functions once per tick or marker. MarkerLabelsDrawn and HotMarkerAt work on pixel positions the
 * chart computes, so they share its geometry without calling Qt.
 */
#include "view/render/axis_labels.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "base/number_format.h"
#include "base/rounding.h"
#include "profile/settings_data.h"

namespace dorvane {
namespace {

constexpr double kLabelGap = 10;   // pixels kept free after a marker's label
constexpr double kMarkerReach = 5;  // a press closer than this to a marker's line hits it

std::string WithSeparator(std::string text, char decimalSeparator) {
  for (char& c : text)
    if (c == '.') c = decimalSeparator;
  return text;
}

}  // namespace

TTopAxisSetup TopAxisSetupOf(const TSettingData& settings, bool showMarkers, TMarkerText markerText,
                             bool proportional, double factor) {
  return {showMarkers, markerText, settings.StepofWheell(), settings.Version(), proportional, factor};
}

bool MarkerMode(const TTopAxisSetup& setup) { return setup.showMarkers && setup.stepOfWheel == 0; }

// With markers on but not in marker mode, the title is metres whatever the step's sign; with
// markers off it is traces.
TTopAxisTitle TopAxisTitleOf(const TTopAxisSetup& setup) {
  if (MarkerMode(setup)) {
    switch (setup.markerText) {
      case TMarkerText::Number: return TTopAxisTitle::MarkersNumbers;
      case TMarkerText::Distance: return TTopAxisTitle::DistanceMetres;
      case TMarkerText::Comment: return TTopAxisTitle::MarkersComments;
    }
  }
  return setup.showMarkers ? TTopAxisTitle::DistanceMetres : TTopAxisTitle::Traces;
}

// Marker mode is checked first. For example, markers off, proportional, step 10 and factor 2 give
// TraceNumbers, while step 0 gives Values.
TTopAxisLabels TopAxisLabelsOf(const TTopAxisSetup& setup) {
  if (MarkerMode(setup)) return TTopAxisLabels::None;
  if (setup.showMarkers && setup.stepOfWheel > 0) return TTopAxisLabels::Distance;
  if (setup.proportional && setup.stepOfWheel > 0 && setup.factor != 0) return TTopAxisLabels::TraceNumbers;
  return TTopAxisLabels::Values;
}

std::int64_t LabelInteger(double value) { return RoundHalfEven(value); }

long double DistanceOfValue(std::int64_t n, const TTopAxisSetup& setup) {
  // n × step wraps to 32 bits. For example, n = 3 and step 250 mm give 750 / 1000 = 0.75 m; with
  // version 7 or later, proportional mode and factor 2, they give 0.375 m.
  const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(n * setup.stepOfWheel));
  if (setup.version >= 7 && setup.proportional && setup.factor != 0)
    return product / (static_cast<long double>(setup.factor) * 1000);
  return product / 1000.0L;
}

std::string DistanceLabel(std::int64_t n, const TTopAxisSetup& setup, char decimalSeparator) {
  return FormatFixed2(DistanceOfValue(n, setup), decimalSeparator);
}

std::int64_t TraceOfValue(double value, bool proportional, double factor) {
  // For example, value 5 with factor 2 gives 2.5, which rounds to trace 2.
  if (proportional && factor != 0) return RoundHalfEven(static_cast<long double>(value) / factor);
  return RoundHalfEven(value);
}

std::optional<int> TimeOfSample(const TSettingData& settings, double n) {
  try {
    return settings.SampleToTimeRounded(n);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string MarkerLabel(TMarkerText mode, int index, const TMarkTopo& marker, char decimalSeparator) {
  switch (mode) {
    case TMarkerText::Number: return std::to_string(index);
    case TMarkerText::Distance: {
      char text[32];
      // The shortest form that reads back the same, so ShiftHor 1250 gives "12.5".
      const auto end = std::to_chars(text, text + sizeof text, marker.ShiftHor / 100.0).ptr;
      return WithSeparator(std::string(text, end), decimalSeparator);
    }
    case TMarkerText::Comment: return marker.Description;
  }
  return {};
}

// For example, with edges 0..500, a label at px 10 and width 30 is drawn and sets last = 50. One
// at px 40 is skipped, and one at 60 is drawn.
std::vector<bool> MarkerLabelsDrawn(const std::vector<TMarkerPlace>& places, double leftEdge, double rightEdge) {
  std::vector<bool> drawn(places.size(), false);
  bool any = false;
  double last = leftEdge;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The first label may start on the left edge; later ones must start strictly right of the
    // previous end.
    const bool clear = any ? places[i].px > last : places[i].px >= leftEdge;
    if (clear && places[i].px < rightEdge) {
      drawn[i] = any = true;
      last = places[i].px + places[i].textWidth + kLabelGap;
    }
  }
  return drawn;
}

// The first line closer than kMarkerReach, not the nearest line, wins.
int HotMarkerAt(const std::vector<double>& linePixels, double mouseX) {
  for (std::size_t i = 0; i < linePixels.size(); ++i)
    if (std::fabs(linePixels[i] - mouseX) < kMarkerReach) return static_cast<int>(i);
  return -1;
}

}  // namespace dorvane
