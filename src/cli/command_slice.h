// zarn slice: a 3D project of several profiles and one depth slice of it as a PNG, built by the same code as
// the slicer's window.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

int RunSlice(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
