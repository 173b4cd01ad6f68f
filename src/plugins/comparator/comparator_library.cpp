// The two exports of the Comparator library.
#include "plugins/comparator/comparator_tool.h"

DORVANE_TOOL_LIBRARY(dorvane::comparator::TComparatorTool)
