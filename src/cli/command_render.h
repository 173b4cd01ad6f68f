// zarn render: the display image of a profile window as a PNG file, drawn by the same code as the window.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
