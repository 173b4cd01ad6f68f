// zarn acquire: records a profile from a control unit (a serial device or the simulated unit "sim") in one
// of the acquisition modes, with the same link and mode code as the main program.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

int RunAcquire(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
