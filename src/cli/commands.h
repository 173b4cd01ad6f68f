// The table of zarn's commands: name, one-line usage and the function that runs it.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace dorvane {

struct TZarnCommand {
  std::string name;
  std::string usage;
  std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
};

const std::vector<TZarnCommand>& ZarnCommands();

}  // namespace dorvane
