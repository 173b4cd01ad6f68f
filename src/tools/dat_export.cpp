/*
 * Turns a profile's working samples into text, one trace at a time: DatTraceCount fixes how many
 * traces there are, WriteDat builds each trace's lines in one reused buffer and hands them to the
 * stream in a single write, and ExportDatFile commits the file only after the last trace.
 */
#include "tools/dat_export.h"

#include "base/file_stream.h"
#include "base/number_format.h"
#include "base/rounding.h"
#include "profile/profile_container.h"

namespace dorvane {

int DatTraceCount(const T2Dview& profile) {
  const std::int32_t longTrace = profile.Settings().LongTrace();
  // A zero or negative trace length gives no traces instead of a division by it.
  if (longTrace <= 0) return 0;
  // RawSize counts bytes, two per sample: RawSize 4000 with LongTrace 1000 gives 4000 / 2000 = 2
  // traces.
  return static_cast<int>(RoundHalfEven(profile.RawSize() / (2.0L * longTrace)));
}

void WriteDat(const T2Dview& profile, TByteStream& stream, char decimalSeparator,
              const std::function<void(int)>& afterTrace) {
  const std::int32_t longTrace = profile.Settings().LongTrace();
  const auto& samples = profile.ExDat();
  const int traces = DatTraceCount(profile);
  std::string lines;
  for (int t = 0; t < traces; ++t) {
    lines.clear();
    for (std::int32_t s = 0; s < longTrace; ++s) {
      const std::size_t index = static_cast<std::size_t>(t) * longTrace + s;
      // The count is rounded, so the last trace can reach past the samples held; it stops at the
      // last one.
      if (index >= samples.size()) break;
      AppendInteger(t + 1, lines);
      lines += ' ';
      AppendInteger(s + 1, lines);
      lines += ' ';
      AppendFixed2(samples[index], decimalSeparator, lines);
      lines += "\r\n";
    }
    stream.Write(lines.data(), lines.size());
    if (afterTrace) afterTrace(t);
  }
}

void ExportDatFile(const T2Dview& profile, const std::string& path, char decimalSeparator,
                   const std::function<void(int)>& afterTrace) {
  TReplacingFileStream stream(path);
  WriteDat(profile, stream, decimalSeparator, afterTrace);
  stream.Commit();
}

}  // namespace dorvane
