// Between a foreign profile and our profile file: the survey window becomes one entry of the span table with
// the step increment that spreads the samples over the window's positions; step, stacking, speed, markers
// and comment go to their fields; what does not fit is added to the report.
#pragma once
#include <string>

#include "plugins/formats/foreign_profile.h"

namespace dorvane {
struct TProfileEnvironment;
}

namespace dorvane::formats {

// Writes `profile` as a profile file at `path` (replaced once complete); the report lines are added to it.
// Returns the display contrast that shows the samples' spread without saturating the radargram (foreign
// radars record with other amplitudes than ours).
int WriteZarn(TForeignProfile& profile, const std::string& path, const TProfileEnvironment& environment);
// Reads a profile file for export; throws TFormatError, its text beginning with `name`, when it cannot be read.
TForeignProfile ReadZarn(const std::string& path, const std::string& name, const TProfileEnvironment& environment);

}  // namespace dorvane::formats
