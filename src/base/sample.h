// The type of a working sample: what tools, the display and exports compute on. Files keep their own layouts.
#pragma once

using TSample = long double;
