// TProfileDocument: the rules of a profile file that the main window and the profile window apply alike: its
// title, its save dialog, the question before a file of a later version is saved over, the tool list beside it
// and the palette it names.
#pragma once
#include <QCoreApplication>
#include <QString>

#include "view/render/palette.h"

class QWidget;

namespace dorvane {

class TSettingData;

class TProfileDocument {
  Q_DECLARE_TR_FUNCTIONS(TProfileDocument)

 public:
  // Files of this header version or later hold data that this program does not write back.
  static constexpr int kLaterVersion = 9;

  // The window title of a profile file: its name without the folder.
  static QString Title(const QString& path);
  // The tool-list file beside a profile.
  static QString ToolListPath(const QString& profilePath);
  // The save dialog of a profile file, opened in `directory` on `selectedFile`; empty when cancelled.
  static QString ChooseSaveFile(QWidget* parent, const QString& directory, const QString& selectedFile);
  // False when the profile was read from a later version and the user refuses to lose its extra data.
  static bool MaySave(QWidget* parent, const TSettingData& settings);
  // The palette the profile names; a missing file is told to the user and gives the grey ramp. An unreadable
  // file throws.
  static TPalette Palette(QWidget* parent, const TSettingData& settings);
};

}  // namespace dorvane
