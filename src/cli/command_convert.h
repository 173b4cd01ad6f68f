// zarn convert: other radars' files to profiles and profiles to SEG-Y, through the converter plug-ins.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

int RunConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
