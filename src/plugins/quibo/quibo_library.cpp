// The two exports of the Quibo library.
#include "plugins/quibo/wavelet_tool.h"

DORVANE_TOOL_LIBRARY(dorvane::quibo::TWavelet)
