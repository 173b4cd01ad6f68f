// zarn simulate: the simulated control unit on a new pseudo-terminal or on an existing device.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

int RunSimulate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
