// The type of a working sample: what tools, the display and exports compute on. Files keep their own layouts.
// Double: the widest type the vector units take, half the memory of a 16-byte long double.
#pragma once

using TSample = double;
