// One profile read from another radar's file (or to be written to one), before it becomes our profile
// record: samples, what the file said about time, distance and stacking, its marks, and a report of what
// was taken over and what was left out.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/user_text.h"

namespace dorvane::formats {

// A file that cannot be read; the text names the file and the field. what() is English, the windows translate.
class TFormatError : public TUserError {
 public:
  using TUserError::TUserError;
};

// A report line or error text: `pattern` marked with QT_TRANSLATE_NOOP("Core", ...) for the language modules,
// the arguments (file and field names, numbers) shown as they stand in every language.
TUserText FormatText(const char* pattern, const std::vector<std::string>& arguments = {});

struct TForeignMarker {
  int trace = 0;
  std::string description;
};

struct TForeignProfile {
  std::string name;             // file name, with the channel for files of several channels
  int samplesPerTrace = 0;
  std::vector<std::int16_t> samples;  // trace after trace
  double timeWindowNs = 0;      // time covered by one trace's samples; 0 when unknown
  double stepMm = 0;            // distance between traces; 0 when unknown
  int stacks = 0;               // sweeps stacked into one trace; 0 when unknown
  double speedMPerUs = 0;       // propagation speed; 0 when unknown
  std::vector<TForeignMarker> markers;
  std::string comment;          // where the profile came from, and the file's own text
  std::vector<TUserText> mapped;    // what was taken over, one line each
  std::vector<TUserText> unmapped;  // what the file holds that our profile cannot keep

  int Traces() const { return samplesPerTrace > 0 ? static_cast<int>(samples.size() / samplesPerTrace) : 0; }
};

// Reading limits: more traces or samples than these is a damaged header, whatever the file size.
constexpr int kMaxSamplesPerTrace = 65535;
constexpr std::int64_t kMaxSamples = std::int64_t{1} << 30;  // our profile holds at most 2 GB of samples

}  // namespace dorvane::formats
