// zarn process: runs a profile's tool chain over its working samples and writes the text export and/or
// the profile with its tool list.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

int RunProcess(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
