// The bytes a VT100 keyboard sends for the keys that are not plain characters, in the terminal's modes.
#pragma once
#include <string>

#include "acquisition/terminal/vt_screen.h"

namespace dorvane {

enum class TVtKey { Up, Down, Right, Left, Pf1, Pf2, Pf3, Pf4, Return, Backspace, Delete, Tab, Escape };

std::string EncodeKey(TVtKey key, const TVtScreen& modes);

}  // namespace dorvane
