// Loading a settings file (or another profile's settings) into a profile, as the settings window's
// "Open" and File > Create with the last file do it. A profile that already holds traces keeps everything
// its samples were recorded with; it takes only the speed of light and, if confirmed, the direction.
#pragma once
#include <QString>

#include <functional>

class QWidget;

#include "profile/profile_container.h"

namespace dorvane {

struct TSettingsLoadResult {
  bool loaded = false;        // the file was read and taken
  bool layoutKept = false;    // the profile holds traces: survey window, sampling and gain were kept
};

// `confirmDirection` is asked before a saved profile's direction changes. Reading errors reach the
// operator through the message facade, with `parent` as the owner of the box.
TSettingsLoadResult LoadSettingsInto(T2Dview& profile, const QString& path, QWidget* parent,
                                     const std::function<bool()>& confirmDirection);

// "New" settings: the defaults on an empty profile; a profile with traces keeps its record.
bool ResetSettings(T2Dview& profile, QWidget* parent);

}  // namespace dorvane
