// The configuration file of Dorvane2: the program's preferences, its port set-up, the recent-file list
// and the main window's place, read and written in a fixed order. Windows that remember their own place
// use ReadWindowPlacement / WriteWindowPlacement on the same file.
#pragma once
#include <string>

#include "base/ini_file.h"
#include "base/window_placement.h"
#include "profile/profile_environment.h"
#include "shell/recent_files.h"

namespace dorvane {

constexpr int kLanguageEnglish = 1033;
constexpr int kLanguageRussian = 1049;

// Axis labels: 0 samples, 1 time in ns, 2 depth in m (the settings window's horizontal axis only).
enum class TAxisLabel { Samples = 0, Time = 1, Depth = 2 };

struct TPortSettings {
  int comNumber = 0;
  std::string device;  // device path or "sim"; empty: no port chosen
  int baudRate = 115200;
  int dataBits = 8;
  int stopBits = 1;
  bool autoOpenPort = false;
  bool logging = false;
};

struct TShellSettings {
  TWindowPlacement main;  // "Position"; state read later than the rectangle
  std::string initialDir;
  std::string lastFile;
  int language = kLanguageEnglish;
  int odometer = 0;
  int odometerMult = 1;
  TTypeGPR typeOfGPR = TTypeGPR::JEB2_300;
  TAxisLabel settingsHorizontalLabel = TAxisLabel::Time;  // time until the file says otherwise
  TAxisLabel dataLeftLabel = TAxisLabel::Time;
  TPortSettings port;
};

struct TScreenSize {
  int width = 0;
  int height = 0;
};

class TConfiguration {
 public:
  TConfiguration(std::string path, std::string programDir, TScreenSize screen);

  // Beside the program: its file name in lower case with ".ini" in place of its extension (appended when
  // it has none).
  static std::string PathForProgram(const std::string& programPath);

  TIniFile& Ini() { return ini_; }
  const TIniFile& Ini() const { return ini_; }
  const std::string& Path() const { return ini_.Path(); }

  // First reading of the main window's set-up: "Position" rectangle, "InitialDir", the port keys, the
  // general keys, "Logging".
  void ReadMain(TShellSettings& settings) const;
  // The axis-label keys and the recent-file list; also after every language switch.
  void ReadAxisLabelsAndHistory(TShellSettings& settings, TRecentFiles& history) const;
  // "Position" "WindowState", read after the language set-up.
  TWindowState ReadWindowState() const;
  // "InitialDir" for the open-profile dialog.
  std::string ReadInitialDir() const;

  // The main window's part at exit. Throws TIniWriteError at the first refused write.
  void WriteMain(const TShellSettings& settings, const TRecentFiles& history);

 private:
  TIniFile ini_;
  std::string programDir_;
  TScreenSize screen_;
};

}  // namespace dorvane
