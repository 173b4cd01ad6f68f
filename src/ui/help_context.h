// Help contexts: the number of a window's (or control's) topic in the manual, kept in the widget's
// "helpContext" property; F1 opens the manual at the topic of the focused control, else of its window.
// The manual of each language has the anchor "context-N" for every number here.
#pragma once
#include <string_view>

namespace dorvane {

inline constexpr char kHelpContextProperty[] = "helpContext";

namespace help {

inline constexpr int kMainWindow = 10;
inline constexpr int kProfileWindow = 11;
inline constexpr int kPortSettings = 12;
inline constexpr int kPreferences = 13;
inline constexpr int kToolsWindow = 14;
inline constexpr int kListOfTools = 15;
inline constexpr int kInfoWindow = 16;
inline constexpr int kBrightness = 17;
inline constexpr int kNullDepth = 18;
inline constexpr int kMarkerEditor = 19;
inline constexpr int kExport = 20;
inline constexpr int kPrint = 21;
inline constexpr int kTerminal = 22;
inline constexpr int kOpenProfile = 23;

inline constexpr int kAbsTool = 30;
inline constexpr int kComparatorTool = 31;
inline constexpr int kAdaptiveFilterTool = 32;
inline constexpr int kDepthgainTool = 33;
inline constexpr int kWaveletFilterTool = 34;

// The acquisition settings window and its controls.
inline constexpr int kSettingsWindow = 46;
inline constexpr int kSpeedOfLight = 47;
inline constexpr int kSurveyWindow = 48;
inline constexpr int kGainCurve = 50;
inline constexpr int kStepIncrement = 51;
inline constexpr int kTraceStacking = 52;
inline constexpr int kSettingsToolbar = 53;

inline constexpr int kSlicerWindow = 60;
inline constexpr int kProjectWindow = 61;
inline constexpr int kFileProperty = 62;

inline constexpr int kAll[] = {
    kMainWindow,     kProfileWindow,    kPortSettings,       kPreferences,       kToolsWindow,   kListOfTools,
    kInfoWindow,     kBrightness,       kNullDepth,          kMarkerEditor,      kExport,        kPrint,
    kTerminal,       kOpenProfile,      kAbsTool,            kComparatorTool,    kAdaptiveFilterTool,
    kDepthgainTool,  kWaveletFilterTool, kSettingsWindow,    kSpeedOfLight,      kSurveyWindow,  kGainCurve,
    kStepIncrement,  kTraceStacking,    kSettingsToolbar,    kSlicerWindow,      kProjectWindow, kFileProperty};

// The topic of a processing tool's dialog by the tool's name (0: a tool the manual does not describe).
constexpr int ToolContext(std::string_view toolName) {
  if (toolName == "Abs") return kAbsTool;
  if (toolName == "Comparator") return kComparatorTool;
  if (toolName == "Adaptive Filter") return kAdaptiveFilterTool;
  if (toolName == "Depthgain") return kDepthgainTool;
  if (toolName == "Wavelet Filter") return kWaveletFilterTool;
  return 0;
}

}  // namespace help
}  // namespace dorvane
