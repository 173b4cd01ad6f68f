// Tool lists with chosen parameters, written without a window: the manual's pictures of each tool on the sample
// survey and measurements of chains are made from them. A tool is given as "Name" or
// "Name:parameter=value:parameter=value"; the parameters of the delivered tools are
//   Comparator      threshold=N              (samples of smaller magnitude become zero)
//   Wavelet Filter  timescale=N              (1 ... 300, time units per 100 rows of the wavelet)
//   Depthgain       points=X/Y,X/Y,...       (the gain curve: x 140 is gain 1, +20 doubles; y are rows of
//                                             a 1024-sample trace, scaled to the profile's traces on loading)
// Each tool is created by its own library, which reads the parameters as it reads a tool list, so the file
// holds exactly what the tool would save.
#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace dorvane {

struct TToolSetting {
  std::string tool;
  std::vector<std::pair<std::string, std::string>> parameters;
};

class TToolSettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws TToolSettingError on a parameter without "=".
TToolSetting ParseToolSetting(const std::string& text);

// Writes the tools, in order and executing, as a tool list at `path`. Throws TToolSettingError for a tool the
// plug-in folder does not hold or a parameter the tool does not have; file errors as the chain throws them.
void WriteToolList(const std::string& pluginFolder, const std::vector<TToolSetting>& tools, const std::string& path);

}  // namespace dorvane
