// Loading a settings file (or a profile's settings) into the active profile's record the way the settings
// window does it, without the window: the record keeps its survey-window table, radar model and comment,
// loses its markers, and gets the next file name in sequence.
#pragma once
#include <string>

#include "profile/settings_data.h"

namespace dorvane {

// An empty path does nothing. A rejected file still leaves the fields read before the failure; its message
// is in the result, for the caller to show. The caller commits the gain curve afterwards.
TLoadResult ApplySettingsFile(TSettingData& settings, const std::string& path);

}  // namespace dorvane
