// The port kinds of the running program: serial devices by default; the program adds its own kinds
// (the simulated unit) at start, before the first port opens.
#pragma once
#include "acquisition/link/port_registry.h"

namespace dorvane {

TPortRegistry& ProgramPorts();

}  // namespace dorvane
