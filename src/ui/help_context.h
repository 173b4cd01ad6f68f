// The help context of a window: F1 opens the manual at the topic its property names (none: the first topic).
#pragma once

namespace dorvane {

inline constexpr char kHelpContextProperty[] = "helpContext";

}  // namespace dorvane
