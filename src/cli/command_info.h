// zarn info: what a profile or settings file holds, as text or as one JSON object.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
