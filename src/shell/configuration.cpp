/*
 * Reads and writes the program's settings in one INI file held by TConfiguration. ReadMain fills a
 * TShellSettings with the window rectangle, the port keys and the general keys.
 * ReadAxisLabelsAndHistory adds the axis labels and the recent-file list, and ReadWindowState is
 * kept apart so a caller can apply the state later than the rectangle. WriteMain puts the same
 * values back, with the history under numbered keys. Integers stored for enumerations are
 * range-checked on reading, and a value out of range falls back to a current or default value.
 */
#include "shell/configuration.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace dorvane {
namespace {

constexpr const char* kPosition = kMainWindowSection.name;
constexpr const char* kGeneral = "General";
constexpr const char* kCom = "COM";
constexpr const char* kHistory = "History";

// Keeps the caller's current label unless the stored integer lies in 0..highest. For example, with
// highest 1 a stored 2 leaves current unchanged, which is how the data-left label refuses the
// depth value.
TAxisLabel AxisLabelOrCurrent(int stored, TAxisLabel current, int highest) {
  return (stored >= 0 && stored <= highest) ? static_cast<TAxisLabel>(stored) : current;
}

// Only 0 through 3 map onto TTypeGPR; a stored 7 or -1 gives the fallback.
TTypeGPR TypeFromInteger(int value, TTypeGPR fallback) {
  return (value >= 0 && value <= 3) ? static_cast<TTypeGPR>(value) : fallback;
}

}  // namespace

// The file is read and written as UTF-8. programDir is the default for InitialDir, and screen
// gives the default window size.
TConfiguration::TConfiguration(std::string path, std::string programDir, TScreenSize screen)
    : ini_(std::move(path), TIniEncoding::Utf8), programDir_(std::move(programDir)), screen_(screen) {}

std::string TConfiguration::PathForProgram(const std::string& programPath) {
  // Only the name is lowered: folders keep their case, or the file would leave the program's folder on a
  // case-sensitive file system.
  const std::filesystem::path path(programPath);
  std::string name = path.filename().string();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return (path.parent_path() / std::filesystem::path(name).replace_extension(".ini")).string();
}

void TConfiguration::ReadMain(TShellSettings& settings) const {
  // The third and fourth values are the screen's width less 112 and its height less 30, so a
  // 1920x1080 screen gives 1808 and 1050. These apply only when the file has no stored rectangle.
  const TWindowPlacement defaults{2, 0, screen_.width - 112, screen_.height - 30, TWindowState::Normal, true};
  // The state is read later, after the language set-up.
  settings.main = ReadWindowPlacement(ini_, kPosition, defaults, {.size = true, .state = false});
  settings.initialDir = ReadInitialDir();
  auto& port = settings.port;
  port.comNumber = ini_.ReadInteger(kCom, "ComNumber", 0);
  port.device = ini_.ReadString(kCom, "Device", "");
  port.baudRate = ini_.ReadInteger(kCom, "BoudRate", 115200);
  port.dataBits = ini_.ReadInteger(kCom, "DataBits", 8);
  port.stopBits = ini_.ReadInteger(kCom, "StopBits", 1);
  port.autoOpenPort = ini_.ReadBool(kCom, "AutoOpenPort", false);
  settings.lastFile = ini_.ReadString(kGeneral, "LastFile", "");
  settings.language = ini_.ReadInteger(kGeneral, "language", kLanguageEnglish);
  settings.odometer = ini_.ReadInteger(kGeneral, "Odometer", 0);
  settings.odometerMult = ini_.ReadInteger(kGeneral, "OdometerMult", 1);
  settings.typeOfGPR = TypeFromInteger(ini_.ReadInteger(kGeneral, "TypeOfGPR", 1), TTypeGPR::JEB2_300);
  // Logging belongs to the COM section but is read after the general keys.
  port.logging = ini_.ReadBool(kCom, "Logging", false);
}

void TConfiguration::ReadAxisLabelsAndHistory(TShellSettings& settings, TRecentFiles& history) const {
  // The read defaults are inside the allowed range, so a missing key sets Depth here and Time
  // below, not the value already in settings. Only an out-of-range stored number keeps the current
  // label.
  settings.settingsHorizontalLabel =
      AxisLabelOrCurrent(ini_.ReadInteger(kGeneral, "SettingsHorizontalLabelIsTime", 2), settings.settingsHorizontalLabel, 2);
  settings.dataLeftLabel = AxisLabelOrCurrent(ini_.ReadInteger(kGeneral, "DataLeftLabelIsTime", 1), settings.dataLeftLabel, 1);
  // Keys are handed to AddToHistory in the reverse of the order ReadSection returns them, and keys
  // whose value is empty are skipped.
  const auto keys = ini_.ReadSection(kHistory);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const std::string path = ini_.ReadString(kHistory, *key, "");
    if (!path.empty()) history.AddToHistory(path);
  }
}

TWindowState TConfiguration::ReadWindowState() const {
  return WindowStateFromInteger(ini_.ReadInteger(kPosition, "WindowState", 0));
}

// When the key is missing, the program folder is the initial folder.
std::string TConfiguration::ReadInitialDir() const { return ini_.ReadString(kGeneral, "InitialDir", programDir_); }

// Keys are written in the order of the statements below. A TIniWriteError from any write ends the
// method at that point and leaves the later keys unwritten.
void TConfiguration::WriteMain(const TShellSettings& settings, const TRecentFiles& history) {
  WriteWindowPlacement(ini_, kPosition, settings.main, kMainWindowSection.keys);
  const auto& port = settings.port;
  ini_.WriteInteger(kCom, "BoudRate", port.baudRate);
  ini_.WriteInteger(kCom, "ComNumber", port.comNumber);
  ini_.WriteInteger(kCom, "DataBits", port.dataBits);
  ini_.WriteInteger(kCom, "StopBits", port.stopBits);
  ini_.WriteBool(kCom, "AutoOpenPort", port.autoOpenPort);
  ini_.WriteBool(kCom, "Logging", port.logging);
  ini_.WriteString(kCom, "Device", port.device);
  ini_.WriteInteger(kGeneral, "SettingsHorizontalLabelIsTime", static_cast<int>(settings.settingsHorizontalLabel));
  ini_.WriteInteger(kGeneral, "DataLeftLabelIsTime", static_cast<int>(settings.dataLeftLabel));
  ini_.WriteString(kGeneral, "InitialDir", settings.initialDir);
  // An empty last file leaves the stored LastFile as it is, rather than clearing it.
  if (!settings.lastFile.empty()) ini_.WriteString(kGeneral, "LastFile", settings.lastFile);
  ini_.WriteInteger(kGeneral, "language", settings.language);
  ini_.WriteInteger(kGeneral, "Odometer", settings.odometer);
  ini_.WriteInteger(kGeneral, "OdometerMult", settings.odometerMult);
  ini_.WriteInteger(kGeneral, "TypeOfGPR", static_cast<int>(settings.typeOfGPR));
  const auto paths = history.Paths();
  // History entries go under the keys "0", "1", "2", and so on, in the order Paths returns them,
  // each value written with a leading space.
  for (std::size_t i = 0; i < paths.size(); ++i) ini_.WriteString(kHistory, std::to_string(i), " " + paths[i]);
}

}  // namespace dorvane
