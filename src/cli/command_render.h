// zarn render: the display image of a profile window, or with --chart the chart with its axes as File >
// Export writes it, in the format of the output's extension; zarn print: the printed page as a PDF file.
// Both draw with the same code as the window.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "view/render/lanczos_resampler.h"

namespace dorvane {

// Writes a display image as a PNG file through a temporary file; throws when it cannot.
void WritePng(const TDisplayImage& display, const std::string& path);

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dorvane
