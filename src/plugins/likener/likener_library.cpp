// The two exports of the Likener library.
#include "plugins/likener/likener_tool.h"

DORVANE_TOOL_LIBRARY(dorvane::likener::TLikener)
