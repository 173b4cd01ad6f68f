/*
 * Checks how TConfiguration keeps the shell's settings in an INI file: the first-start defaults,
 * the key order and values WriteMain puts on disk, and how ReadMain, ReadAxisLabelsAndHistory and
 * ReadWindowState read them back. Each test works in a fresh temporary folder from TempDirTest.
 * Open builds a new TConfiguration on the same file for each step, so a read after a write sees
 * only what reached the disk. Several tests seed the file by hand with WriteText to pin the
 * parsing rules for history, axis labels, booleans and window placement. One test points the
 * configuration at a path that cannot be written.
 */
#include "shell/configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_dir.h"

namespace dorvane {
namespace {

using test::TempDirTest;

// Screen size passed to every TConfiguration; the first-start rectangle checked below is derived
// from it.
constexpr TScreenSize kScreen{1600, 1000};

class ConfigurationTest : public TempDirTest {
 protected:
  // The program folder given here, /opt/dorvane, is what first start must report as the initial
  // directory.
  TConfiguration Open() const { return TConfiguration(PathOf("dorvane2.ini"), "/opt/dorvane", kScreen); }
  // Key names of the written file, in file order, as "Section.key".
  std::vector<std::string> KeysInOrder() const {
    std::vector<std::string> keys;
    std::string section;
    std::istringstream lines(ReadText("dorvane2.ini"));
    for (std::string line; std::getline(lines, line);) {
      if (line.empty()) continue;
      if (line.front() == '[') {
        // For "[COM]", find returns 4, so substr(1, 3) yields "COM"; every key line after it gets
        // that prefix until the next header.
        section = line.substr(1, line.find(']') - 1);
      } else {
        // The key is the text before the first '=', so "left=10" under [Position] is recorded as
        // "Position.left".
        keys.push_back(section + "." + line.substr(0, line.find('=')));
      }
    }
    return keys;
  }
};

TEST(ConfigurationPath, NameInLowerCaseBesideTheProgram) {
  // The expected name is the program's base name in lower case with .ini, in the program's own
  // folder; an extension such as .EXE is replaced, not appended to.
  EXPECT_EQ(TConfiguration::PathForProgram("/opt/Survey/Dorvane2"), "/opt/Survey/dorvane2.ini");
  EXPECT_EQ(TConfiguration::PathForProgram("/opt/Survey/Dorvane2.EXE"), "/opt/Survey/dorvane2.ini");
}

// No file exists yet, so both read calls must fill in defaults.
TEST_F(ConfigurationTest, FirstStartGivesTheDefaults) {
  TShellSettings settings;
  TRecentFiles history;
  const auto configuration = Open();
  configuration.ReadMain(settings);
  configuration.ReadAxisLabelsAndHistory(settings, history);
  EXPECT_EQ(settings.main.left, 2);
  EXPECT_EQ(settings.main.top, 0);
  // The default rectangle follows kScreen: 1600 - 112 = 1488 wide and 1000 - 30 = 970 high, at
  // left 2 and top 0.
  EXPECT_EQ(settings.main.width, 1600 - 112);
  EXPECT_EQ(settings.main.height, 1000 - 30);
  EXPECT_EQ(configuration.ReadWindowState(), TWindowState::Normal);
  EXPECT_EQ(settings.initialDir, "/opt/dorvane");
  EXPECT_EQ(settings.lastFile, "");
  EXPECT_EQ(settings.language, 1033);
  EXPECT_EQ(settings.typeOfGPR, TTypeGPR::JEB2_300);
  EXPECT_EQ(settings.odometer, 0);
  EXPECT_EQ(settings.odometerMult, 1);
  EXPECT_EQ(settings.settingsHorizontalLabel, TAxisLabel::Depth);
  EXPECT_EQ(settings.dataLeftLabel, TAxisLabel::Time);
  EXPECT_EQ(settings.port.comNumber, 0);
  EXPECT_EQ(settings.port.device, "");
  EXPECT_EQ(settings.port.baudRate, 115200);
  EXPECT_EQ(settings.port.dataBits, 8);
  EXPECT_EQ(settings.port.stopBits, 1);
  EXPECT_FALSE(settings.port.autoOpenPort);
  EXPECT_FALSE(settings.port.logging);
  EXPECT_TRUE(history.Paths().empty());
  // Reading alone must not create the file.
  EXPECT_FALSE(std::filesystem::exists(PathOf("dorvane2.ini")));
}

TEST_F(ConfigurationTest, WritesInItsOrderAndReadsBack) {
  TShellSettings settings;
  // The fields are given in aggregate order: left, top, width, height, state and a flag; the port
  // takes number, device, baud rate, data bits, stop bits, auto-open and logging.
  settings.main = {10, 20, 800, 600, TWindowState::Normal, true};
  settings.initialDir = "/data/site";
  settings.lastFile = "/data/site/line4.zarn";
  settings.language = 1049;
  settings.odometer = 12;
  settings.odometerMult = 3;
  settings.typeOfGPR = TTypeGPR::JEB2_700;
  settings.settingsHorizontalLabel = TAxisLabel::Samples;
  settings.dataLeftLabel = TAxisLabel::Samples;
  settings.port = {4, "/dev/ttyUSB0", 57600, 7, 2, true, true};
  TRecentFiles history;
  // b is added before a, so a is the most recent; the read-back at the end expects it first.
  history.AddToHistory("/data/b.zarn");
  history.AddToHistory("/data/a.zarn");
  Open().WriteMain(settings, history);

  // WriteMain must lay out sections and keys in exactly this order, and history keys are numbered
  // from 0.
  const std::vector<std::string> expected = {
      "Position.left", "Position.top", "Position.width", "Position.height", "Position.WindowState",
      "COM.BoudRate", "COM.ComNumber", "COM.DataBits", "COM.StopBits", "COM.AutoOpenPort", "COM.Logging",
      "COM.Device", "General.SettingsHorizontalLabelIsTime", "General.DataLeftLabelIsTime", "General.InitialDir",
      "General.LastFile", "General.language", "General.Odometer", "General.OdometerMult", "General.TypeOfGPR",
      "History.0", "History.1"};
  EXPECT_EQ(KeysInOrder(), expected);
  // History values are written with a space after '=', and the newest path, a, takes key 0.
  EXPECT_NE(ReadText("dorvane2.ini").find("0= /data/a.zarn"), std::string::npos);

  TShellSettings read;
  TRecentFiles readHistory;
  // A fresh TConfiguration reads back the file written above, so nothing carries over in memory.
  const auto configuration = Open();
  configuration.ReadMain(read);
  configuration.ReadAxisLabelsAndHistory(read, readHistory);
  EXPECT_EQ(read.main.left, 10);
  EXPECT_EQ(read.main.height, 600);
  EXPECT_EQ(read.initialDir, "/data/site");
  EXPECT_EQ(read.lastFile, settings.lastFile);
  EXPECT_EQ(read.language, 1049);
  EXPECT_EQ(read.odometer, 12);
  EXPECT_EQ(read.odometerMult, 3);
  EXPECT_EQ(read.typeOfGPR, TTypeGPR::JEB2_700);
  EXPECT_EQ(read.settingsHorizontalLabel, TAxisLabel::Samples);
  EXPECT_EQ(read.dataLeftLabel, TAxisLabel::Samples);
  EXPECT_EQ(read.port.comNumber, 4);
  EXPECT_EQ(read.port.device, "/dev/ttyUSB0");
  EXPECT_EQ(read.port.baudRate, 57600);
  EXPECT_EQ(read.port.dataBits, 7);
  EXPECT_EQ(read.port.stopBits, 2);
  EXPECT_TRUE(read.port.autoOpenPort);
  EXPECT_TRUE(read.port.logging);
  EXPECT_EQ(readHistory.Paths(), (std::vector<std::string>{"/data/a.zarn", "/data/b.zarn"}));
}

TEST_F(ConfigurationTest, MaximisedExitKeepsTheEarlierRectangle) {
  // Seeds a normal window at 30,40 sized 900 by 700.
  WriteText("dorvane2.ini", "[Position]\nleft=30\ntop=40\nwidth=900\nheight=700\nWindowState=0\n");
  TShellSettings settings;
  Open().ReadMain(settings);
  settings.main.state = TWindowState::Maximized;
  settings.main.left = 0;  // what a maximised window would report
  // The maximised state is written, but the rectangle read earlier stays on disk, so the reported
  // left of 0 does not replace 30.
  Open().WriteMain(settings, {});
  TShellSettings read;
  const auto configuration = Open();
  configuration.ReadMain(read);
  EXPECT_EQ(read.main.left, 30);
  EXPECT_EQ(read.main.top, 40);
  EXPECT_EQ(read.main.width, 900);
  EXPECT_EQ(configuration.ReadWindowState(), TWindowState::Maximized);
}

TEST_F(ConfigurationTest, HistoryKeysInFileOrderGiveTheListAndLongerEarlierListsStay) {
  // Four keys, where the third differs from the first only in letter case.
  WriteText("dorvane2.ini", "[History]\n0= /d/A.zarn\n1= /d/B.zarn\n2= /d/a.zarn\n3= /d/C.zarn\n");
  TShellSettings settings;
  TRecentFiles history;
  Open().ReadAxisLabelsAndHistory(settings, history);
  // Keys are taken in file order, and /d/a.zarn is dropped as a duplicate of /d/A.zarn when case
  // is ignored, so three paths remain.
  EXPECT_EQ(history.Paths(), (std::vector<std::string>{"/d/A.zarn", "/d/B.zarn", "/d/C.zarn"}));
  Open().WriteMain(settings, history);
  // Three entries written; the fourth key of the earlier list is not removed.
  EXPECT_NE(ReadText("dorvane2.ini").find("3= /d/C.zarn"), std::string::npos);
  // Rewriting gives C the key 2.
  EXPECT_NE(ReadText("dorvane2.ini").find("2= /d/C.zarn"), std::string::npos);
}

TEST_F(ConfigurationTest, AxisLabelsOutsideTheirRangeKeepTheCurrentSetting) {
  struct TCase {
    std::string horizontal, left;
    TAxisLabel expectedHorizontal, expectedLeft;
  };
  // Each case holds the two values written and the labels expected after reading into a default
  // TShellSettings. A 0 gives Samples for both labels, and a 2 gives Depth only for the horizontal
  // one. A 7, a -1, a 2 on the left label and the non-number x all leave Time.
  const TCase cases[] = {{"0", "0", TAxisLabel::Samples, TAxisLabel::Samples},
                         {"2", "1", TAxisLabel::Depth, TAxisLabel::Time},
                         {"7", "2", TAxisLabel::Time, TAxisLabel::Time},
                         {"-1", "x", TAxisLabel::Time, TAxisLabel::Time}};
  // Each round rewrites the whole file and starts from a new TShellSettings, so no label carries
  // over between cases.
  for (const auto& c : cases) {
    WriteText("dorvane2.ini", "[General]\nSettingsHorizontalLabelIsTime=" + c.horizontal +
                                  "\nDataLeftLabelIsTime=" + c.left + "\n");
    TShellSettings settings;
    TRecentFiles history;
    Open().ReadAxisLabelsAndHistory(settings, history);
    // The streamed value names the failing case in the test's message.
    EXPECT_EQ(settings.settingsHorizontalLabel, c.expectedHorizontal) << c.horizontal;
    EXPECT_EQ(settings.dataLeftLabel, c.expectedLeft) << c.left;
  }
}

TEST_F(ConfigurationTest, BooleansReadAnyNonZeroAsTrue) {
  // Section and key are written in lower case here, so the lookup must ignore case; 5 reads as
  // true and only 0 as false.
  WriteText("dorvane2.ini", "[com]\nautoopenport=5\nLogging=0\n");
  TShellSettings settings;
  Open().ReadMain(settings);
  EXPECT_TRUE(settings.port.autoOpenPort);
  EXPECT_FALSE(settings.port.logging);
}

TEST_F(ConfigurationTest, RefusedWriteReportsUnableToWrite) {
  // A folder where the file should be refuses the write even to root; a read-only folder as well, for others.
  std::filesystem::create_directory(dir / "blocked.ini");
  // The configuration path is a directory, so writing a file there fails.
  TConfiguration blocked(PathOf("blocked.ini"), "/opt/dorvane", kScreen);
  // The inner catch checks the message, then rethrows so EXPECT_THROW still sees a TIniWriteError.
  EXPECT_THROW(
      {
        try {
          blocked.WriteMain({}, {});
        } catch (const TIniWriteError& error) {
          // The message names the full path given to the constructor.
          EXPECT_EQ(std::string(error.what()), "Unable to write to " + PathOf("blocked.ini"));
          throw;
        }
      },
      TIniWriteError);
  // Root ignores folder permission bits, so the read-only case is checked only for other users.
  if (geteuid() == 0) return;
  // With owner read and execute only, existing entries can still be listed and reached, but no new
  // file can be created in dir.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  auto configuration = Open();
  EXPECT_THROW(configuration.WriteMain({}, {}), TIniWriteError);
}

TEST_F(ConfigurationTest, OtherWindowsFollowThePlacementRules) {
  auto configuration = Open();
  const auto& settingsWindow = kSettingsWindowSection;
  // With no file yet, the settings window gets DialogWindowDefaults, whose width is 550.
  EXPECT_EQ(ReadWindowPlacement(configuration.Ini(), settingsWindow.name, DialogWindowDefaults(), settingsWindow.keys).width,
            550);
  WriteWindowPlacement(configuration.Ini(), settingsWindow.name, {5, 6, 700, 500, TWindowState::Normal, true},
                       settingsWindow.keys);
  // A maximised write after a normal one must keep the 5,6,700,500 rectangle and store only the
  // new state, as the reads below show.
  WriteWindowPlacement(configuration.Ini(), settingsWindow.name, {0, 0, 1600, 1000, TWindowState::Maximized, true},
                       settingsWindow.keys);
  const auto read = ReadWindowPlacement(Open().Ini(), settingsWindow.name, DialogWindowDefaults(), settingsWindow.keys);
  EXPECT_EQ(read.left, 5);
  EXPECT_EQ(read.width, 700);
  EXPECT_EQ(read.state, TWindowState::Maximized);

  const TWindowPlacement main{2, 0, 1488, 970, TWindowState::Normal, true};
  const auto infoDefaults = InfoWindowDefaults(main);
  // The expected 1490 is main's left of 2 plus its width of 1488, which is the main window's right
  // edge.
  EXPECT_EQ(infoDefaults.left, 1490);
  EXPECT_EQ(infoDefaults.top, 0);
  EXPECT_TRUE(infoDefaults.visible);
  // The arguments 110 and 300 come back as the width and the top.
  const auto toolsDefaults = ToolsWindowDefaults(main, 110, 300);
  EXPECT_EQ(toolsDefaults.top, 300);
  EXPECT_EQ(toolsDefaults.width, 110);
  // The expected 670 is main's height of 970 less the top of 300.
  EXPECT_EQ(toolsDefaults.height, 670);
  const auto& info = kInfoWindowSection;
  // A hidden info window is written with zero size.
  WriteWindowPlacement(configuration.Ini(), info.name, {1500, 0, 0, 0, TWindowState::Normal, false}, info.keys);
  const auto readInfo = ReadWindowPlacement(Open().Ini(), info.name, infoDefaults, info.keys);
  EXPECT_EQ(readInfo.left, 1500);
  EXPECT_FALSE(readInfo.visible);
  // Only left and the visible flag were checked above; the zero width is not written at all.
  EXPECT_FALSE(Open().Ini().ValueExists(info.name, "width"));
}

}  // namespace
}  // namespace dorvane
