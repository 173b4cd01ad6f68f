// zarn recover: turns an acquisition journal left by a crash into a profile file.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

int RunRecover(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
