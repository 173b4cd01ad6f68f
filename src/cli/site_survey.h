// zarn simulate --site: parallel lines surveyed through the simulated unit over one synthetic 3D ground, so a
// 3D project has a site to work on without a radar.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

int RunSiteSurvey(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
