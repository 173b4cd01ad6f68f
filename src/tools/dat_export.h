// The text export of a profile's working samples: one line "trace sample value" per sample, trace after
// trace, numbers counted from 1, the value with two decimals, every line ending in CR LF.
#pragma once
#include <functional>
#include <string>

namespace dorvane {

class T2Dview;
class TByteStream;

// round(RawSize / (2 LongTrace)) traces; a trace cut short ends with the last sample the profile holds.
int DatTraceCount(const T2Dview& profile);
// afterTrace(t) runs after each trace t (progress and pending events).
void WriteDat(const T2Dview& profile, TByteStream& stream, char decimalSeparator,
              const std::function<void(int)>& afterTrace = {});
// Writes the file through a temporary one, so a failed export leaves no half-written file.
void ExportDatFile(const T2Dview& profile, const std::string& path, char decimalSeparator,
                   const std::function<void(int)>& afterTrace = {});

}  // namespace dorvane
