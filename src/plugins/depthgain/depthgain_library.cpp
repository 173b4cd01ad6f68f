// The two exports of the Depthgain library.
#include "plugins/depthgain/depthgain_tool.h"

DORVANE_TOOL_LIBRARY(dorvane::depthgain::TDepthgain)
